#pragma once

#include "game/Game.h"

namespace Tovak {

class Pulse;
class TovakProgressBar;

// The bar that claimed missions fill toward a chest. Steps beyond a threshold count toward the next.
class RewardWithProgressUI : public Component {
public:
    Signal<> OnRewardClaimed;

    void Describe(Fields& fields) override;

    // Reads the record and the era, once for the whole run.
    void Initialize();

    // In the table economy a chest claims itself with the step that earns it. Otherwise it waits for the button.
    void AddProgress(int steps);
    void HandleRewardClaim();

    int CurrentThreshold() const;
    bool IsRewardAvailable() const { return m_Payload.StepsCompleted >= CurrentThreshold(); }
    Ref<GameObject> RewardButtonTransform() const;

private:
    struct Payload {
        int StepsCompleted = 0;
        int RewardsClaimed = 0;

        void Describe(Fields& fields);
    };

    void UpdateUI(bool fromInitialize);
    void Save() const;

    std::string m_UniqueId = "RewardWithProgressUI_1";
    Ref<TovakProgressBar> m_ProgressBar;
    Ref<Label> m_ProgressTM;
    Ref<Button> m_RewardButton;
    Ref<Pulse> m_RewardButtonPulse;
    std::vector<int> m_StepThresholds{6, 5}; // of the first era's first chests
    int m_DefaultStepsRequired = 5;

    Payload m_Payload;
    int m_CurrentLevelNumber = 1;
};

} // namespace Tovak
