#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Tovak {

// One toast: it fades in as it rises, stays a moment and fades out, in real time.
class TextToastUI : public Component {
public:
    void Describe(Fields& fields) override;

    // It deactivates itself at the end, also when its tween is killed, and then calls back.
    void Play(std::string_view text, Vec2 startLocalPos, float riseDistance, float riseDuration, float holdTime,
              Action onComplete);

protected:
    void OnDisable() override { Stop(); }

private:
    void Stop();
    Vec2 KeptInsideParent(Vec2 point) const;

    Ref<Label> m_Text;
    Ref<CanvasGroup> m_CanvasGroup;
    Tween m_Sequence;
};

} // namespace Tovak
