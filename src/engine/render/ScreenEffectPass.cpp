/*
 * Resolves the source into a texture, then draws one triangle that runs the effect's Filter on
 * each pixel.
 */
#include "engine/render/ScreenEffectPass.h"

namespace Engine {

namespace {

// One triangle that covers the window.
constexpr char k_VertexSource[] = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

// The effect's source goes in front, since main calls its Filter. Pixels are fetched one to one,
// without filtering.
constexpr char k_FragmentMain[] = R"(
uniform sampler2D picture;
out vec4 filtered;
void main() {
    filtered = vec4(Filter(texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb), 1.0);
}
)";

} // namespace

ScreenEffectPass::ScreenEffectPass(const std::string& shader, glm::ivec2 size)
    : m_Shader(shader), m_Size(size), m_Program("screen effect", k_VertexSource, shader + k_FragmentMain),
      m_Picture(size, GL_RGBA8) {
    m_Resolved.Attach(GL_COLOR_ATTACHMENT0, m_Picture);
}

void ScreenEffectPass::Draw(const Gl::Framebuffer& from, const Gl::Framebuffer& to) const {
    // A sampler2D cannot read multisampled storage, so the samples are resolved into m_Picture
    // first.
    Gl::Blit(from.Id(), m_Resolved.Id(), m_Size, GL_COLOR_BUFFER_BIT);
    to.Bind();
    Gl::SetViewport({0, 0}, m_Size);
    m_Program.Use();
    m_Picture.Bind();
    m_NoVertices.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace Engine
