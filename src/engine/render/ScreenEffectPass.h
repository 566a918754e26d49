#pragma once

#include "engine/render/Gl.h"

#include <string>

namespace Engine {

// Copies a picture between framebuffers of one size through the shader of a ScreenEffect.
class ScreenEffectPass {
public:
    ScreenEffectPass(const std::string& shader, glm::ivec2 size);

    bool Fits(const std::string& shader, glm::ivec2 size) const { return shader == m_Shader && size == m_Size; }
    void Draw(const Gl::Framebuffer& from, const Gl::Framebuffer& to) const;

private:
    std::string m_Shader;
    glm::ivec2 m_Size;
    Gl::Program m_Program;
    Gl::Texture m_Picture;
    Gl::Framebuffer m_Resolved;
    Gl::VertexArray m_NoVertices;
};

} // namespace Engine
