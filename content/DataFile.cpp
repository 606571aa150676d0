/*
 * Turns a file into text and text into a JSON object, reporting failures as returned errors.
 */
#include "content/DataFile.h"

#include <fstream>
#include <sstream>

namespace content::data {

engine::Result<nlohmann::json> ParseObject(std::string_view text, std::string_view fileLabel) {
    // The false turns parse exceptions off; bad text gives a discarded value instead.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return engine::Error{std::string(fileLabel) + ": not valid JSON"};
    if (!doc.is_object()) return engine::Error{std::string(fileLabel) + ": not a JSON object"};
    return doc;
}

engine::Result<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::Error{file.string() + ": cannot be opened"};
    std::ostringstream text;
    // An empty file gives an empty text, which ParseObject then rejects.
    text << in.rdbuf();
    return text.str();
}

}  // namespace content::data
