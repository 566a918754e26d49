/*
 * Wraps OpenGL ES objects and turns a missing driver, an unusable framebuffer or a refused shader
 * into an Error with a readable message. The methods work through GL's global bindings and mostly
 * leave their object bound, so a call can replace what the caller had bound.
 */
#include "engine/render/Gl.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <string>

namespace Engine::Gl {

namespace {

constexpr std::string_view k_Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

void RequireCompleteFramebuffer() {
    // This looks at the framebuffer that is bound, so Attach binds its own first. As it runs after
    // each Attach, the framebuffer has to be complete from the first attachment on.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw Error(fmt::format("The graphics driver cannot draw to a picture of this kind (status {:#x}).", status));
}

// The first line of what the driver has to say about a shader or a program.
std::string Complaint(GLuint id, void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    // A longer log is cut off at the array's size, and an empty one gives an empty string.
    std::array<char, 400> text{};
    getLog(id, text.size(), nullptr, text.data());
    const std::string log = text.data();
    return log.substr(0, log.find('\n'));
}

// Gives the driver's complaint when it fails.
std::optional<std::string> AttachShader(GLuint program, GLenum stage, std::string_view source) {
    const std::string whole = fmt::format("{}{}", k_Preamble, source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Attaching comes before the compile check, so a shader that failed goes when its program is
    // deleted.
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lives on with its program
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    return isCompiled ? std::nullopt : std::optional(Complaint(shader, glGetShaderInfoLog));
}

std::optional<std::string> Link(GLuint program) {
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    return isLinked ? std::nullopt : std::optional(Complaint(program, glGetProgramInfoLog));
}

} // namespace

void RequireContext() {
    GLint version = 0;
    // A driver that does not know this query leaves the 0 in place, which counts as too old.
    glGetIntegerv(GL_MAJOR_VERSION, &version);
    if (version < 3)
        throw Error("Nothing can be drawn: there is no OpenGL ES 3.0 driver.");
}

// The buffer to read from must be bound to GL_ARRAY_BUFFER already. Types other than float are
// normalised, so an unsigned byte of 255 arrives as 1. A divisor of 0 steps per vertex, 1 per
// instance.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    // With a buffer bound, GL takes the offset into it in the place of a pointer.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
    glVertexAttribDivisor(location, divisor);
}

Texture::Texture(glm::ivec2 size, GLenum format, int levels) {
    glBindTexture(GL_TEXTURE_2D, Id());
    // This storage is immutable: its size, format and number of levels stay as they are for the
    // texture's life.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// This fills level 0 and leaves the smaller levels of a mipmapped texture as they were.
void Texture::Write(glm::ivec2 corner, glm::ivec2 size, GLenum layout, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, Id());
    // Rows are taken as tightly packed. At GL's default of 4, a row of 5 single bytes would be
    // read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, layout, GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind(int unit) const {
    // The unit stays active, so a later Write or a new Texture replaces the binding on this very
    // unit.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, Id());
}

Renderbuffer::Renderbuffer(glm::ivec2 size, GLenum format, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
}

void Framebuffer::Attach(GLenum attachment, const Texture& texture) {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
    RequireCompleteFramebuffer();
}

void Framebuffer::Attach(GLenum attachment, const Renderbuffer& buffer) {
    Bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    RequireCompleteFramebuffer();
}

void SetViewport(glm::ivec2 corner, glm::ivec2 size) {
    glViewport(corner.x, corner.y, size.x, size.y);
}

// Both rectangles are equal, as OpenGL ES asks when it resolves a multisampled source, and nearest
// is the one filter it allows for depth. Afterwards `to` is bound for reading and drawing.
void Blit(GLuint from, GLuint to, glm::ivec2 size, GLbitfield what) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, what, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : m_Id(glCreateProgram()) {
    std::optional<std::string> fault = AttachShader(m_Id, GL_VERTEX_SHADER, vertexSource);
    if (!fault)
        fault = AttachShader(m_Id, GL_FRAGMENT_SHADER, fragmentSource);
    if (!fault)
        fault = Link(m_Id);
    if (fault) {
        // The destructor does not run for a constructor that throws, so the program is deleted by
        // hand.
        glDeleteProgram(m_Id);
        throw Error(fmt::format("The graphics driver refused the {} shader: {}", name, *fault));
    }
}

// Uniforms go to the program in use, so this one must be current. A name that the linked program
// lacks gives location -1, which GL ignores without an error.
void Program::Set(const char* name, int value) const {
    glUniform1i(glGetUniformLocation(m_Id, name), value);
}

void Program::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(m_Id, name), value);
}

void Program::Set(const char* name, const Vec2& value) const {
    glUniform2fv(glGetUniformLocation(m_Id, name), 1, glm::value_ptr(value));
}

void Program::Set(const char* name, const Vec3& value) const {
    glUniform3fv(glGetUniformLocation(m_Id, name), 1, glm::value_ptr(value));
}

void Program::Set(const char* name, const Vec4& value) const {
    glUniform4fv(glGetUniformLocation(m_Id, name), 1, glm::value_ptr(value));
}

void Program::Set(const char* name, const Mat4& value) const {
    // GLM and GL both store matrices by column, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(m_Id, name), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace Engine::Gl
