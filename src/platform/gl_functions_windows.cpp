// Windows' own OpenGL library holds only the functions of OpenGL 1.1. The rest are the driver's, and are
// found through the context: each is defined here under its own name, and looks its driver function up
// the first time that it is called, which is always after the window has made the context current.

#include "platform/gl.h"

#include <SDL.h>

namespace ossuvel {
namespace {

// Takes the OpenGL name as it is spelt in the headers. A missing function does not stop the
// program here: its name is logged and null goes back to the caller.
void* address_of(const char* name) {
    void* function = SDL_GL_GetProcAddress(name);
    if (!function) SDL_LogCritical(SDL_LOG_CATEGORY_VIDEO, "the OpenGL driver lacks %s", name);
    return function;
}

} // namespace
} // namespace ossuvel

// Defines one OpenGL function that passes its call on. For `glCreateShader`, `#name` makes the
// string to look up and `decltype(&name)` takes the pointer type from the prototype in the header,
// so neither can drift from the name. `parameters` and `arguments` come in their own brackets,
// which keeps their commas from splitting them, and a function without any takes `(void)` and
// `()`. Returning a void call is allowed in C++, so one form serves every result type. The static
// keeps the address for the rest of the run. The macro stands outside the namespace because the
// functions must be global, hence `ossuvel::address_of`.
#define GL_FUNCTION(result, name, parameters, arguments)                                            \
    result APIENTRY name parameters {                                                               \
        static const auto function = reinterpret_cast<decltype(&name)>(ossuvel::address_of(#name)); \
        return function arguments;                                                                  \
    }

// Each line must agree with its prototype in gl.h, and must list the arguments in the order of the
// parameters. A newer function that the program starts to call needs a line here too, or the
// linker finds no definition for it. The Gen and Delete pairs at the end are template arguments of
// `GlObject`, which needs real functions with fixed addresses, not pointers filled in at run time.
// `glGenTextures` and `glDeleteTextures` have no line, as they belong to OpenGL 1.1.
GL_FUNCTION(void, glActiveTexture, (GLenum texture), (texture))
GL_FUNCTION(void, glAttachShader, (GLuint program, GLuint shader), (program, shader))
GL_FUNCTION(void, glBindBuffer, (GLenum target, GLuint buffer), (target, buffer))
GL_FUNCTION(void, glBindFramebuffer, (GLenum target, GLuint framebuffer), (target, framebuffer))
GL_FUNCTION(void, glBindRenderbuffer, (GLenum target, GLuint renderbuffer), (target, renderbuffer))
GL_FUNCTION(void, glBindVertexArray, (GLuint array), (array))
GL_FUNCTION(void, glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage),
            (target, size, data, usage))
GL_FUNCTION(void, glCompileShader, (GLuint shader), (shader))
GL_FUNCTION(GLuint, glCreateProgram, (void), ())
GL_FUNCTION(GLuint, glCreateShader, (GLenum type), (type))
GL_FUNCTION(void, glDeleteProgram, (GLuint program), (program))
GL_FUNCTION(void, glDeleteShader, (GLuint shader), (shader))
GL_FUNCTION(void, glEnableVertexAttribArray, (GLuint index), (index))
GL_FUNCTION(void, glFramebufferRenderbuffer,
            (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer),
            (target, attachment, renderbuffertarget, renderbuffer))
GL_FUNCTION(void, glFramebufferTexture2D,
            (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level),
            (target, attachment, textarget, texture, level))
GL_FUNCTION(void, glGetProgramiv, (GLuint program, GLenum pname, GLint* params), (program, pname, params))
GL_FUNCTION(GLint, glGetUniformLocation, (GLuint program, const GLchar* name), (program, name))
GL_FUNCTION(void, glLinkProgram, (GLuint program), (program))
GL_FUNCTION(void, glRenderbufferStorage,
            (GLenum target, GLenum internalformat, GLsizei width, GLsizei height),
            (target, internalformat, width, height))
GL_FUNCTION(void, glShaderSource,
            (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length),
            (shader, count, string, length))
GL_FUNCTION(void, glUniform1i, (GLint location, GLint v0), (location, v0))
GL_FUNCTION(void, glUniform2f, (GLint location, GLfloat v0, GLfloat v1), (location, v0, v1))
GL_FUNCTION(void, glUseProgram, (GLuint program), (program))
GL_FUNCTION(void, glVertexAttribIPointer,
            (GLuint index, GLint size, GLenum type, GLsizei stride, const void* pointer),
            (index, size, type, stride, pointer))
GL_FUNCTION(void, glVertexAttribPointer,
            (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
             const void* pointer),
            (index, size, type, normalized, stride, pointer))
GL_FUNCTION(void, glGenBuffers, (GLsizei n, GLuint* buffers), (n, buffers))
GL_FUNCTION(void, glDeleteBuffers, (GLsizei n, const GLuint* buffers), (n, buffers))
GL_FUNCTION(void, glGenFramebuffers, (GLsizei n, GLuint* framebuffers), (n, framebuffers))
GL_FUNCTION(void, glDeleteFramebuffers, (GLsizei n, const GLuint* framebuffers), (n, framebuffers))
GL_FUNCTION(void, glGenRenderbuffers, (GLsizei n, GLuint* renderbuffers), (n, renderbuffers))
GL_FUNCTION(void, glDeleteRenderbuffers, (GLsizei n, const GLuint* renderbuffers), (n, renderbuffers))
GL_FUNCTION(void, glGenVertexArrays, (GLsizei n, GLuint* arrays), (n, arrays))
GL_FUNCTION(void, glDeleteVertexArrays, (GLsizei n, const GLuint* arrays), (n, arrays))
