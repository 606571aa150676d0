#pragma once

#include <string>
#include <string_view>

namespace frontend {

/// A linked GLSL program built from vertex and fragment sources; owns the GL object.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// Compiles and links; on failure returns false and fills `error` with the driver's log.
    bool Build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error);
    void Use() const;
    /// Location of a uniform (-1 when the driver optimised it away).
    int Uniform(const char* name) const;
    unsigned Id() const { return id_; }

private:
    unsigned id_ = 0;
};

}  // namespace frontend
