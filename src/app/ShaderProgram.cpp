/*
 * Compiles two shader bodies behind a version line chosen for the current context and links them
 * into one program. Any failure throws with the driver's log, so a constructed object holds a
 * linked program. A context must be current from construction to destruction.
 */
#include "app/ShaderProgram.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// One set of shader bodies for both APIs: GLSL 3.30 on desktop OpenGL, GLSL ES 3.00 on OpenGL ES 3.0 (and WebGL 2).
// The bodies keep to what both languages share and give the fragment stage its float precision themselves.
const char* versionLine() {
    // OpenGL ES version strings start with "OpenGL ES"; desktop ones start with a number. A null
    // string counts as desktop.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const bool es = version && std::string_view(version).starts_with("OpenGL ES");
    return es ? "#version 300 es\n" : "#version 330 core\n";
}

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing zero. With no log it is 0, and the single zeroed
    // character makes an empty string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum stage, const std::string& body) {
    const GLuint shader = glCreateShader(stage);
    // The version directive must come before all other code, so it goes in as the first of two
    // strings that GL joins.
    const char* parts[] = {versionLine(), body.c_str()};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& vertexBody, const std::string& fragmentBody) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexBody);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentBody);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log is read first, as deleting the program discards it.
        const std::string log = infoLog(program_, true);
        glDeleteProgram(program_);
        throw std::runtime_error("shader program does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }
