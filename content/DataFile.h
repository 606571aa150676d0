#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/DataFields.h"
#include "engine/core/Result.h"

namespace content::data {

/// A data file's text as one JSON object; the error names the file ("<file>: not valid JSON",
/// "<file>: not a JSON object").
engine::Result<nlohmann::json> ParseObject(std::string_view text, std::string_view fileLabel);
/// A data file's bytes; the error is "<file>: cannot be opened".
engine::Result<std::string> ReadText(const std::filesystem::path& file);

/// How every data file of the game is read: the text is parsed as a JSON object and handed to `read`,
/// which builds the T and throws BadEntry at the first bad value, naming the entry and the field. Every
/// failure comes back as one error that starts with the file: "<fileLabel>: <entry>: <what is wrong>".
template <class T, class Read>
engine::Result<T> ParseDocument(std::string_view text, std::string_view fileLabel, Read&& read) {
    engine::Result<nlohmann::json> doc = ParseObject(text, fileLabel);
    if (!doc) return engine::Error{doc.error()};
    try {
        return engine::Result<T>(std::forward<Read>(read)(std::as_const(*doc)));
    } catch (const BadEntry& bad) {
        return engine::Result<T>::Fail(std::string(fileLabel) + ": " + bad.message);
    } catch (const nlohmann::json::exception& bad) {
        // A reader that forgot a type check still ends with the file's name, never with the game.
        return engine::Result<T>::Fail(std::string(fileLabel) + ": " + bad.what());
    }
}

/// The same for a file on disk, named by its path in errors.
template <class T, class Read>
engine::Result<T> LoadDocument(const std::filesystem::path& file, Read&& read) {
    engine::Result<std::string> text = ReadText(file);
    if (!text) return engine::Error{text.error()};
    return ParseDocument<T>(*text, file.string(), std::forward<Read>(read));
}

}  // namespace content::data
