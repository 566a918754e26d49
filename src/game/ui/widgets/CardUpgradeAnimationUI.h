#pragma once

#include "game/Game.h"

namespace Tovak {

// Celebrates a card's new level: it spins, wobbles and lands with a punch.
class CardUpgradeAnimationUI : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayUpgradeTween(Action onComplete = {});

protected:
    void OnLoaded() override;

private:
    void RestoreRotations() const;
    void ShowTheSideInView() const;

    // Each is this object unless content names another.
    Ref<GameObject> m_YSpinRoot;
    Ref<GameObject> m_ZWobbleTarget;

    // Shown in place of the card's face while it turns its back to the player, who would otherwise see it in a mirror.
    Ref<GameObject> m_Face;
    Ref<GameObject> m_Back;

    float m_SpinDuration = 1;
    int m_MinRotations = 3;
    int m_MaxRotations = 4;
    float m_ZWobbleAngle = 10;
    float m_PunchDuration = 0.2f;

    Quat m_OriginalYRot;
    Quat m_OriginalZRot;
};

} // namespace Tovak
