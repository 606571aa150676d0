#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Which content folders a folder may include: the car data at the bottom, the maps on it, and the
// garage on top of the cars, the maps' scene kit and the settings and online screens it opens. The
// files directly in content/ (the data readers, the widgets, the content entry) are outside the table.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"cars", {}},
    {"boot", {}},
    {"settings", {}},
    {"online", {}},
    {"drive", {"cars"}},
    {"garage", {"cars", "drive", "settings", "online"}},
    {"mountain", {"cars", "drive"}},
};

TEST(ContentFolders, IncludesRunOnlyDownTheTableOfFolders) {
    const fs::path root = fs::path(VORNIK_SOURCE_DIR) / "content";
    const std::regex include(R"re(^\s*#\s*include\s*"content/([^/"]+)/)re");
    size_t files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const fs::path relative = fs::relative(entry.path(), root);
        if (!entry.is_regular_file() || relative.begin() == relative.end()) continue;
        const std::string ext = entry.path().extension().string();
        if ((ext != ".h" && ext != ".cpp") || std::next(relative.begin()) == relative.end()) continue;
        const std::string folder = relative.begin()->string();
        auto allowed = kAllowed.find(folder);
        ASSERT_NE(allowed, kAllowed.end())
            << "content/" << folder << " is a new folder: give it its row in this test's table";
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1].str();
            if (target == folder) continue;
            EXPECT_TRUE(allowed->second.count(target))
                << "content/" << relative.string() << ":" << number << " includes content/" << target
                << "/, which content/" << folder << " may not include";
        }
    }
    EXPECT_GT(files, 20u) << "the content folders were not found under " << root;
}

}  // namespace
