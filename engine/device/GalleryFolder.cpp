/*
 * Turns a picture's path into a plain file name and copies the picture under it into a folder,
 * numbering the name while it is taken. Copy relies on FileName for refusing other file types too,
 * which it reports as an empty string.
 */
#include "engine/device/GalleryFolder.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMaxStemLength = 64;
constexpr int kMaxNumber = 1000;

}  // namespace

std::string GalleryFolder::FileName(std::string_view imagePath) {
    const std::filesystem::path path{std::string(imagePath)};
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (extension != ".png" && extension != ".jpg" && extension != ".jpeg") return {};
    // The cut counts bytes and leaves the extension alone. Dots inside the stem become '_' as
    // well: "My.Shot 1.PNG" ends up as "My_Shot_1.png".
    std::string stem = path.stem().string().substr(0, kMaxStemLength);
    for (char& c : stem) {
        bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-';
        if (!safe) c = '_';
    }
    if (stem.empty()) stem = "picture";
    return stem + extension;
}

Result<std::filesystem::path> GalleryFolder::Copy(const std::filesystem::path& picture,
                                                  const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    using Saved = Result<fs::path>;
    std::error_code ec;
    if (!fs::is_regular_file(picture, ec)) return Saved::Fail("no picture file at " + picture.string());
    const std::string name = FileName(picture.string());
    if (name.empty()) return Saved::Fail("not a PNG or JPEG file name: " + picture.filename().string());
    if (folder.empty()) return Saved::Fail("no gallery folder");
    fs::create_directories(folder, ec);
    if (ec) return Saved::Fail("cannot make " + folder.string() + ": " + ec.message());
    // FileName leaves only the extension's dot, so the name splits cleanly for the numbered forms.
    const std::string stem = fs::path(name).stem().string(), extension = fs::path(name).extension().string();
    for (int n = 0; n < kMaxNumber; ++n) {
        fs::path target = folder / (n == 0 ? name : stem + "-" + std::to_string(n) + extension);
        ec.clear();
        // With copy_options::none an existing target is an error, so the copy itself finds out
        // whether a name is taken. Only that error moves on to the next number, up to
        // "shot-999.png"; any other ends the loop at once.
        if (fs::copy_file(picture, target, fs::copy_options::none, ec)) return target;
        if (ec != std::errc::file_exists)
            return Saved::Fail("cannot copy to " + target.string() + ": " + ec.message());
    }
    return Saved::Fail("too many pictures named " + name + " in " + folder.string());
}

}  // namespace engine
