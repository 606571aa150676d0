/*
 * Wraps std::filesystem so that folder checks, folder creation and file listing report trouble
 * through return values. The calls use the std::error_code overloads; CreateFolder and ListFiles
 * turn a failure into text naming the folder, while FolderExists simply answers false. The
 * functions share no state, and CreateFolder uses FolderExists to confirm its result.
 */
#include "game/settings/DeviceStorage.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace game {
namespace {

// The sizes are compared first because this form of std::equal reads as many characters from `b`
// as `a` has. The cast matters since std::tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool FolderExists(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

engine::Result<void> CreateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return engine::Error{"cannot create " + folder.string() + ": " + ec.message()};
    // Confirms that a directory really stands at the path, since the absence of an error code
    // alone is not taken as proof.
    if (!FolderExists(folder))
        return engine::Error{"cannot create " + folder.string() + ": a file of that name is in the way"};
    return {};
}

engine::Result<std::vector<std::filesystem::path>> ListFiles(const std::filesystem::path& folder,
                                                             std::string_view extension) {
    using R = engine::Result<std::vector<std::filesystem::path>>;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return R::Fail("cannot list " + folder.string() + ": " + ec.message());
    std::vector<std::filesystem::path> files;
    const std::filesystem::directory_iterator end;
    while (it != end) {
        // Separate from `ec`, so an entry whose type cannot be read is skipped without ending the
        // listing. The extension includes its dot: "Song.MP3" matches ".mp3", but "mp3" would
        // match nothing.
        std::error_code typeError;
        // Folders, sockets and broken links are not music files.
        if (it->is_regular_file(typeError) && SameIgnoringCase(it->path().extension().string(), extension))
            files.push_back(it->path());
        // Advances with an error code where ++ would throw. A failure here discards the files
        // found so far and fails the whole listing.
        it.increment(ec);
        if (ec) return R::Fail("cannot list " + folder.string() + ": " + ec.message());
    }
    // Directory iteration has no specified order. The comparison is by character value, so "B.mp3"
    // comes before "a.mp3".
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    return files;
}

}  // namespace game
