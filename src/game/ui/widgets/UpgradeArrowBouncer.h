#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Tovak {

// Makes an arrow hop, and squash as it lands.
class UpgradeArrowBouncer : public Component {
public:
    void Describe(Fields& fields) override;

    // It hops from where it stands, and stopping puts it at height zero.
    void StartBounce();
    void StopBounce();

protected:
    void Start() override;

private:
    bool m_ShouldAutoStart = true;
    float m_BounceHeight = 10;
    float m_UpDuration = 0.5f;
    float m_DownDuration = 0.3f;
    float m_SquashScaleX = 1.2f;
    float m_SquashScaleY = 0.75f;
    float m_SquashDuration = 0.15f;
    float m_SettleDuration = 0.6f;
    float m_RestPause = 0.2f;

    Tween m_BounceSequence;
};

} // namespace Tovak
