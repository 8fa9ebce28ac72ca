/*
 * Turns a vertex and a fragment source into a linked GL program. linkGlProgram sends both stages
 * through compile and links the results; a step that fails reads the driver's log, deletes its own
 * object and throws through fail.
 */
#include "host/gpu/gles/GlProgramLink.h"

#include <string>

#include "host/core/Error.h"
#include "host/core/ScopeGuard.h"

namespace host {

namespace {

[[noreturn]] void fail(std::string_view what, const char* verb, const char* log) {
    throw PlatformError(std::string(what) + " does not " + verb + ": " + log);
}

GLuint compile(std::string_view what, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    fail(std::string(what) + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)"), "compile", log);
}

}  // namespace

GLuint linkGlProgram(std::string_view what, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = compile(what, GL_VERTEX_SHADER, vertexSource);
    // Covers only the fragment compile, which can throw; afterwards the deletes that follow the
    // link take over.
    host::ScopeGuard deleteVertexOnFailure([&] { glDeleteShader(vertex); });
    const GLuint fragment = compile(what, GL_FRAGMENT_SHADER, fragmentSource);
    deleteVertexOnFailure.dismiss();
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Shaders still attached are only flagged here and go when the program is deleted, so success
    // and failure share this cleanup.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    fail(what, "link", log);
}

}  // namespace host
