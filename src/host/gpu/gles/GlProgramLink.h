#pragma once
// Compiling and linking a GLSL ES vertex/fragment pair, shared by the device backend and the window's
// compositor. Needs a current GL context.
#include <GLES3/gl3.h>

#include <string_view>

namespace host {

// Returns the linked program; on failure raises PlatformError "<what> does not compile|link: <driver log>"
// and leaves no GL object behind.
GLuint linkGlProgram(std::string_view what, const char* vertexSource, const char* fragmentSource);

}  // namespace host
