/*
 * Eases an object's picture between a hidden look and its place by adjusting the state passed to
 * Affect, so the object's own transform stays untouched. TransitionIn and TransitionOut only set
 * the stage and restart the clock; Update advances that clock and ends the stage, and Presence
 * turns stage and clock into the single number that Affect draws from.
 */
#include "engine/ui/UiTransition.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

REGISTER_CLASS(UiTransition);
REGISTER_OBJECT_KEY("popIn", UiShorthand("UiTransition", "from"));

void TransitionSettings::Describe(Fields& fields) {
    fields("delay", Delay);
    fields("seconds", Seconds);
    fields("ease", Ease);
    fields.Check(Seconds > 0, "seconds", "a time above zero");
}

void UiTransition::Describe(Fields& fields) {
    // The entry settings sit at the top level of the data, while those for leaving are nested
    // under "out".
    In.Describe(fields);
    fields("out", Out);
    fields("from", m_HiddenScale);
    fields("offset", m_HiddenOffset);
    fields("fade", m_Fades);
    fields.Method("TransitionIn", [this] { TransitionIn(); });
    fields.Method("TransitionOut", [this] { TransitionOut(); });
}

void UiTransition::Affect(UiState& state) const {
    if (m_Stage == Stage::Shown)
        return;
    const float presence = Presence();
    if (m_Fades || presence == 0)
        state.Alpha *= Clamp01(presence);
    // What is on its way out lets the next tap through at once, to what will be there once it has gone.
    if (m_Stage == Stage::Leaving || m_Stage == Stage::Hidden)
        state.BlocksHits = false;

    // With 0 as the fourth component the matrix turns and scales the offset but adds no position.
    const Vec3 shift = Object().WorldMatrix() * Vec4(m_HiddenOffset * (1 - presence), 0, 0);
    state.Flourish = glm::translate(state.Flourish.value_or(Mat4(1)), shift);
    ScalePicture(state, std::max(LerpUnclamped(m_HiddenScale, 1.0f, presence), 0.0f));
}

void UiTransition::TransitionIn() {
    m_Stage = Stage::Entering;
    m_Elapsed = 0;
}

void UiTransition::TransitionOut() {
    // Must be read before the stage and clock change. Leaving at presence 0.5 with progress 0.4
    // gives 0.5 * (1 - 0.4) = 0.3.
    m_PresenceWhenLeaving = Presence();
    m_Stage = Stage::Leaving;
    m_Elapsed = 0;
}

void UiTransition::Awake() {
    for (Ref<GameObject> object = Object(); object; object = object->Parent())
        if (const Ref<Canvas> canvas = object->GetComponent<Canvas>())
            canvas->OnShown.Connect(this, &UiTransition::TransitionIn);
}

void UiTransition::Update() {
    if (!IsMoving())
        return;
    const bool isEntering = m_Stage == Stage::Entering;
    const TransitionSettings& settings = isEntering ? In : Out;
    m_Elapsed += Time::UnscaledDelta();
    if (m_Elapsed < settings.Delay + settings.Seconds)
        return;
    // The stage is settled before the signal, so a handler may start another transition without it
    // being overwritten.
    m_Stage = isEntering ? Stage::Shown : Stage::Hidden;
    (isEntering ? OnInComplete : OnOutComplete)();
}

float UiTransition::Presence() const {
    const auto progress = [this](const TransitionSettings& settings) {
        return Eased(settings.Ease, (m_Elapsed - settings.Delay) / settings.Seconds);
    };
    if (!IsMoving())
        return m_Stage == Stage::Shown ? 1 : 0;
    return m_Stage == Stage::Entering ? progress(In) : m_PresenceWhenLeaving * (1 - progress(Out));
}

} // namespace Engine
