/*
 * Plays the two small effects of a train piece: a colour flash written to the renderer's
 * properties, and a swelling of its scale.
 */
#include "game/trains/core/TrainWagon.h"

#include "engine/content/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenSequence.h"

namespace Tovak {

REGISTER_CLASS(TrainWagon);

namespace {

constexpr int k_FlashCount = 5;
constexpr double k_FlashSeconds = 0.15;
constexpr float k_PopScale = 1.3f;
constexpr float k_PopSeconds = 0.1f;

} // namespace

void TrainWagon::Describe(Fields& fields) {
    fields("m_WagonType", m_WagonType);
    fields.Required("m_Renderer", m_Renderer);
    fields("m_HightlightColor_Rim", m_HightlightColor_Rim);
    fields("m_DefaultColor_Rim", m_DefaultColor_Rim);
    fields("m_HightlightColor_RedMask", m_HightlightColor_RedMask);
    fields("m_DefaultColor_RedMask", m_DefaultColor_RedMask);
}

void TrainWagon::HighlightWagonFull() {
    if (m_WagonType != WagonType::MIDDLE)
        return;
    // A new call replaces a flash still under way, so two routines never paint in turn over each
    // other. The new run ends on the default colours, whatever the old one left.
    m_HighlightRoutine.Stop();
    m_HighlightRoutine = StartRoutine(Flash());
}

void TrainWagon::AnimatePiece(float delay) {
    // The second step goes to scale 1, not to the scale the piece had before, so a piece is
    // expected to rest at 1.
    TweenSequence(Object())
        .Append(Tween::Scale(Object(), k_PopScale, k_PopSeconds))
        .Append(Tween::Scale(Object(), 1, k_PopSeconds))
        .Delay(delay);
}

// Five rounds of 0.15 seconds lit and 0.15 unlit take about 1.5 seconds.
Routine TrainWagon::Flash() {
    for (int flash = 0; flash < k_FlashCount; ++flash) {
        Paint(m_HightlightColor_Rim, m_HightlightColor_RedMask);
        co_await Seconds(k_FlashSeconds);
        Paint(m_DefaultColor_Rim, m_DefaultColor_RedMask);
        co_await Seconds(k_FlashSeconds);
    }
}

void TrainWagon::Paint(const Color& rim, const Color& redMask) {
    m_Renderer->Properties().SetColor(MaterialProperty::k_Rim, rim);
    m_Renderer->Properties().SetColor("_RedMask", redMask);
}

} // namespace Tovak
