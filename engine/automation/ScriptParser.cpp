/*
 * Turns script text into argument lists in one pass from left to right. Parse cuts the text at
 * newlines and hands each piece to ParseLine, which builds one argument at a time and closes it at
 * a blank. Nothing is carried from one line to the next, so a quote has to close on the line that
 * opened it. A syntax error drops the arguments and lines gathered so far.
 */
#include "engine/automation/ScriptParser.h"

namespace engine {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

ScriptParser::LineResult ScriptParser::ParseLine(std::string_view line) {
    LineResult result;
    // Without this the last byte of a CRLF line would be refused as a control character below.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    std::string current;
    // Kept apart from current.empty() so that `""` still pushes an argument.
    bool inArgument = false;   // an argument has started (possibly empty: "")
    size_t end = line.size();  // where the written command ends (before a comment)
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (IsBlank(c)) {
            if (inArgument) {
                result.args.push_back(std::move(current));
                current.clear();
                inArgument = false;
            }
            ++i;
            continue;
        }
        // Inside an argument `#` is an ordinary character: `a#b` is one argument, `a #b` is `a`
        // and a comment.
        if (c == '#' && !inArgument) {
            end = i;
            break;
        }
        if (c == '"') {
            inArgument = true;
            size_t start = i;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i];
                // Any other backslash stays as written, so "C:\dir" keeps its one backslash.
                if (q == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    current += line[i + 1];
                    i += 2;
                    continue;
                }
                if (q == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                current += q;
                ++i;
            }
            if (!closed) {
                result.args.clear();
                result.error = "unterminated quote starting at column " + std::to_string(start + 1);
                return result;
            }
            // inArgument stays set, so whatever follows the closing quote joins the same argument.
            continue;
        }
        // The cast keeps bytes from 0x80 up, such as UTF-8 text, from comparing as negative where
        // char is signed.
        if (c == '\0' || (static_cast<unsigned char>(c) < 0x20 && c != '\t')) {
            result.args.clear();
            result.error = "control character at column " + std::to_string(i + 1);
            return result;
        }
        inArgument = true;
        current += c;
        ++i;
    }
    if (inArgument) result.args.push_back(std::move(current));

    std::string_view text = line.substr(0, end);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    result.text = std::string(text);
    return result;
}

ParsedScript ScriptParser::Parse(std::string_view script) {
    ParsedScript parsed;
    int number = 0;
    size_t pos = 0;
    // `<=` admits the empty piece after a final newline; it has no arguments and is dropped.
    while (pos <= script.size()) {
        size_t newline = script.find('\n', pos);
        size_t stop = newline == std::string_view::npos ? script.size() : newline;
        ++number;
        LineResult line = ParseLine(script.substr(pos, stop - pos));
        if (line.error) {
            parsed.lines.clear();
            parsed.error = ScriptSyntaxError{number, std::move(*line.error)};
            return parsed;
        }
        // Dropped lines have already been counted, so the numbers match the script as written.
        if (!line.args.empty()) {
            parsed.lines.push_back(ScriptLine{number, std::move(line.args), std::move(line.text)});
        }
        if (newline == std::string_view::npos) break;
        pos = newline + 1;
    }
    return parsed;
}

}  // namespace engine
