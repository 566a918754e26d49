#pragma once

#include "game/tutorials/framework/PlainSteps.h"

namespace Tovak {

// The panels that a tutorial can wait for.
enum class TutorialPanel { Singular, Missions, Gacha, GachaReward, IAP, SagaMap, Vault, VaultPopup, VaultReveal };

// Whether a panel's event of opening or closing tells how that panel stands now. A step that waits for such an event
// has then nothing left to wait for.
bool IsPanelEventTrueNow(TovakEvent event);

// Waits until a panel is open, or closed. If it is so from the start, the step ends a frame later.
class WaitForPanelStep : public WaitForEventStep {
public:
    WaitForPanelStep(TutorialPanel panel, bool waitForActive);

    void StartStep(Ref<TutorialContext> context, Action onComplete) override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

private:
    bool CheckExitCondition() const;

    TutorialPanel m_Panel;
    bool m_WaitForActive;
};

} // namespace Tovak
