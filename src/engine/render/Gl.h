#pragma once

// For the source files of drawing code only. Everything here needs a current OpenGL ES 3.0 context.

#include "engine/core/Math.h"

#include <GLES3/gl3.h>

#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Engine::Gl {

// Drawing is not possible. The message is one line that a player can be shown.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws an Error unless a good enough context is current.
void RequireContext();

// Owns one GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &m_Id); }
    Object(Object&& other) noexcept : m_Id(std::exchange(other.m_Id, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(m_Id, other.m_Id);
        return *this;
    }
    ~Object() { Delete(1, &m_Id); }

    GLuint Id() const { return m_Id; }

private:
    GLuint m_Id = 0;
};

class Buffer : public Object<glGenBuffers, glDeleteBuffers> {
public:
    // Binds the buffer and replaces all that it holds.
    template <class T>
    void Upload(GLenum target, std::span<const T> items, GLenum usage = GL_STATIC_DRAW) {
        glBindBuffer(target, Id());
        glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
    }
};

class VertexArray : public Object<glGenVertexArrays, glDeleteVertexArrays> {
public:
    void Bind() const { glBindVertexArray(Id()); }
};

// Feeds an attribute of the bound vertex array from the bound buffer. Whole-number types arrive as fractions of 1.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset, GLuint divisor = 0);

// A 2D texture, filtered linearly and clamped at its edges. It is left bound.
class Texture : public Object<glGenTextures, glDeleteTextures> {
public:
    // `format` is a sized one, such as GL_RGBA8 or GL_R8.
    Texture(glm::ivec2 size, GLenum format, int levels = 1);

    // `layout` is GL_RGBA or GL_RED; rows are tightly packed bytes.
    void Write(glm::ivec2 corner, glm::ivec2 size, GLenum layout, const void* pixels);
    void Bind(int unit = 0) const;
};

class Renderbuffer : public Object<glGenRenderbuffers, glDeleteRenderbuffers> {
public:
    Renderbuffer(glm::ivec2 size, GLenum format, int samples = 0);
};

class Framebuffer : public Object<glGenFramebuffers, glDeleteFramebuffers> {
public:
    // These bind it. Attaching throws an Error when the driver cannot draw to the result.
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, Id()); }
    void Attach(GLenum attachment, const Texture& texture);
    void Attach(GLenum attachment, const Renderbuffer& buffer);
};

// In pixels from the bottom left.
void SetViewport(glm::ivec2 corner, glm::ivec2 size);

// Copies, or resolves, a whole picture between framebuffers of one size. 0 is the window.
void Blit(GLuint from, GLuint to, glm::ivec2 size, GLbitfield what);

class Program {
public:
    // The sources come without the version and precision lines. Throws an Error that has `name` in it.
    Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(m_Id); }

    void Use() const { glUseProgram(m_Id); }

    // Uniforms of the program in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const Vec2& value) const;
    void Set(const char* name, const Vec3& value) const;
    void Set(const char* name, const Vec4& value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    GLuint m_Id = 0;
};

} // namespace Engine::Gl
