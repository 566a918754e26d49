/*
 * Scales and fades its object for a short time after a stored start, working out the progress from
 * unscaled time at each call, so once that time is up the state is left alone.
 */
#include "engine/ui/PopIn.h"

#include "engine/content/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"

namespace Engine {

REGISTER_CLASS(PopIn);
REGISTER_OBJECT_KEY("popIn", UiShorthand("PopIn", "from"));

void PopIn::Describe(Fields& fields) {
    fields("from", m_FromScale);
    fields("seconds", m_Seconds);
    fields.Check(m_Seconds > 0, "seconds", "a time above zero");
}

void PopIn::Affect(UiState& state) const {
    const float progress = static_cast<float>(Time::UnscaledNow() - m_StartedAt) / m_Seconds;
    if (progress >= 1)
        return;
    state.Alpha *= Eased(Ease::OutQuart, progress);
    // OutBack runs past 1 before it settles, which a clamped lerp would cut off.
    ScalePicture(state, LerpUnclamped(m_FromScale, 1.0f, Eased(Ease::OutBack, progress)));
}

void PopIn::Awake() {
    for (Ref<GameObject> object = Object(); object; object = object->Parent())
        if (const Ref<Canvas> canvas = object->GetComponent<Canvas>())
            canvas->OnShown.Connect(this, &PopIn::Play);
}

} // namespace Engine
