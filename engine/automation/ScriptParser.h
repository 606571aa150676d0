#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One command line of an automation script: its arguments (the command name first) and the
/// line number it came from (1-based), so that a failure can name the line.
struct ScriptLine {
    int number = 0;
    std::vector<std::string> args;
    /// The line as written, without the trailing comment and blanks.
    std::string text;
};

/// A syntax error of a script line.
struct ScriptSyntaxError {
    int line = 0;
    std::string message;
};

/// Result of parsing a whole script: the command lines (blank and comment lines dropped) or
/// the first syntax error.
struct ParsedScript {
    std::vector<ScriptLine> lines;
    std::optional<ScriptSyntaxError> error;
};

/// Splits automation scripts into command lines and arguments.
///
/// One command per line. Arguments are separated by blanks (spaces or tabs). A `#` at the start
/// of an argument (outside quotes) begins a comment that runs to the end of the line. A double
/// quoted part keeps its blanks and `#` verbatim; inside it `\"` is a quote and `\\` a backslash.
/// Quoted and plain parts written next to each other form one argument (`a"b c"` is `ab c`);
/// `""` is an empty argument. A carriage return at the end of a line (CRLF files) is ignored.
class ScriptParser {
public:
    /// Parses one line. Returns the arguments (empty for a blank or comment line) or an error.
    struct LineResult {
        std::vector<std::string> args;
        std::string text;
        std::optional<std::string> error;
    };
    static LineResult ParseLine(std::string_view line);

    /// Parses a whole script; stops at the first syntax error.
    static ParsedScript Parse(std::string_view script);
};

}  // namespace engine
