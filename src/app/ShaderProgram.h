#pragma once
#include <string>

#include "app/Gl.h"

// A linked vertex + fragment shader program. The sources are the shader bodies; the version line of the current
// context's shading language (desktop GLSL 3.30 or GLSL ES 3.00) is added here.
class ShaderProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not compile or the program does not link.
    ShaderProgram(const std::string& vertexBody, const std::string& fragmentBody);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};
