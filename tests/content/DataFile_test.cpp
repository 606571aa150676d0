#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/DataFile.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;

// A reader as the data files have them: one whole number, checked with its range.
int ReadLevel(const json& doc) {
    return content::data::Int(doc, "level", 0, 9);
}

TEST(DataFile, EveryFailureComesBackAsOneErrorThatStartsWithTheFile) {
    struct Case {
        const char* text;
        const char* error;  // empty: read
    };
    const Case cases[] = {
        {R"({"level": 4})", ""},
        {R"({"level": 12})", "d.json: level 12 is outside 0..9"},
        {R"({"level": "4"})", "d.json: level is not a whole number"},
        {R"({})", "d.json: level is missing"},
        {R"({"level": 4)", "d.json: not valid JSON"},
        {R"([4])", "d.json: not a JSON object"},
        {"", "d.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        engine::Result<int> level = content::data::ParseDocument<int>(c.text, "d.json", ReadLevel);
        EXPECT_EQ(level.error(), c.error) << c.text;
        if (level) {
            EXPECT_EQ(*level, 4);
        }
    }
}

// A reader that forgot a type check (get<std::string>() of a number) throws the JSON library's own
// error: it still ends as the file's error, not as an exception out of the game's start.
TEST(DataFile, AReaderThatMissedACheckStillGivesAnErrorNamingTheFile) {
    engine::Result<std::string> name = content::data::ParseDocument<std::string>(
        R"({"name": 3})", "d.json", [](const json& doc) { return doc.at("name").get<std::string>(); });
    ASSERT_FALSE(name);
    EXPECT_EQ(name.error().rfind("d.json: ", 0), 0u) << name.error();
}

TEST(DataFile, AFileIsReadAndNamedByItsPath) {
    testsupport::TempFolder folder;
    const auto file = folder.path() / "levels.json";
    { std::ofstream(file) << R"({"level": 7})"; }
    engine::Result<int> level = content::data::LoadDocument<int>(file, ReadLevel);
    ASSERT_TRUE(level) << level.error();
    EXPECT_EQ(*level, 7);
    { std::ofstream(file) << R"({"level": -1})"; }
    EXPECT_EQ(content::data::LoadDocument<int>(file, ReadLevel).error(),
              file.string() + ": level -1 is outside 0..9");
    const auto missing = folder.path() / "missing.json";
    EXPECT_EQ(content::data::LoadDocument<int>(missing, ReadLevel).error(),
              missing.string() + ": cannot be opened");
}

}  // namespace
