#pragma once

#include "game/tutorials/framework/PlainSteps.h"

#include <memory>

namespace Tovak {

// The panels that a tutorial can wait for, each with its wait below.
enum class TutorialPanel { Singular, Missions, Gacha, GachaReward, IAP, SagaMap, Vault, VaultPopup, VaultReveal };

// Whether a panel's event of opening or closing tells how that panel stands now: of one of those above, of a card's
// popup or of a boost's. A step that waits for such an event has then nothing left to wait for.
bool IsPanelEventTrueNow(TovakEvent event);

// Waits until a panel is open, or closed. If it is so from the start, the step ends a frame later. The panel's own
// events only prompt a look at it: the step ends when the panel is as it waits for, whatever the event said. The nine
// waits below differ only in their panel.
class WaitForPanelStep : public WaitForEventStep {
public:
    // The wait of that panel, by its name.
    static std::unique_ptr<WaitForPanelStep> For(TutorialPanel panel, bool waitForActive);

    void StartStep(Ref<TutorialContext> context, Action onComplete) override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    WaitForPanelStep(TutorialPanel panel, bool waitForActive);

private:
    bool CheckExitCondition() const;
    static void CompleteNextFrame(TutorialContext& context, Action onComplete);

    TutorialPanel m_Panel;
    bool m_WaitForActive;
};

// The zone's upgrade panel.
class WaitForSingularPanelUIStep final : public WaitForPanelStep {
public:
    explicit WaitForSingularPanelUIStep(bool waitForActive)
        : WaitForPanelStep(TutorialPanel::Singular, waitForActive) {}
};

// The missions panel.
class WaitForMissionsUIStep final : public WaitForPanelStep {
public:
    explicit WaitForMissionsUIStep(bool waitForActive) : WaitForPanelStep(TutorialPanel::Missions, waitForActive) {}
};

// The cards panel.
class WaitForGachaPanelUIStep final : public WaitForPanelStep {
public:
    explicit WaitForGachaPanelUIStep(bool waitForActive) : WaitForPanelStep(TutorialPanel::Gacha, waitForActive) {}
};

// The chest's reveal of its cards.
class WaitForGachaRewardPanelUIStep final : public WaitForPanelStep {
public:
    explicit WaitForGachaRewardPanelUIStep(bool waitForActive)
        : WaitForPanelStep(TutorialPanel::GachaReward, waitForActive) {}
};

// The shop.
class WaitForIAPUIStep final : public WaitForPanelStep {
public:
    explicit WaitForIAPUIStep(bool waitForActive) : WaitForPanelStep(TutorialPanel::IAP, waitForActive) {}
};

// The era map.
class WaitForSagaMapPanelUIStep final : public WaitForPanelStep {
public:
    explicit WaitForSagaMapPanelUIStep(bool waitForActive) : WaitForPanelStep(TutorialPanel::SagaMap, waitForActive) {}
};

// The vault. Without a vault, its UI or this panel, it waits for ever, for the open panel as for the closed one.
class WaitForVaultPanelUIStep final : public WaitForPanelStep {
public:
    explicit WaitForVaultPanelUIStep(bool waitForActive) : WaitForPanelStep(TutorialPanel::Vault, waitForActive) {}
};

// A vault card's popup. Without a vault, its UI or the popup, it ends a frame after it starts.
class WaitForVaultPopupUIStep final : public WaitForPanelStep {
public:
    explicit WaitForVaultPopupUIStep(bool waitForActive) : WaitForPanelStep(TutorialPanel::VaultPopup, waitForActive) {}
};

// The vault's reveal of a drawn card. Only its closing prompts a look. Without a vault, its UI or the reveal, it ends
// a frame after it starts.
class WaitForVaultRevealUIStep final : public WaitForPanelStep {
public:
    explicit WaitForVaultRevealUIStep(bool waitForActive)
        : WaitForPanelStep(TutorialPanel::VaultReveal, waitForActive) {}
};

} // namespace Tovak
