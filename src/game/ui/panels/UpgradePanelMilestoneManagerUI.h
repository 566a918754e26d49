#pragma once

#include "game/Game.h"

namespace Tovak {

// One dot in the row of milestones.
class UpgradePanelMilestoneUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(bool isComplete);
    void Hide() { Object().SetActive(false); }

private:
    Ref<GameObject> m_Complete;
    Ref<GameObject> m_Incomplete;
};

// A dot for the start, which is always complete, and one for each milestone as far as the dots go.
class UpgradePanelMilestoneManagerUI : public Component {
public:
    struct Config {
        int TotalMilestones = 0;
        int MilestonesCompleted = 0;
    };

    void Describe(Fields& fields) override;

    void Setup(const Config& config);

    // Takes the dots below its object, as it does when content lists none.
    void Cache();

private:
    std::vector<Ref<UpgradePanelMilestoneUI>> m_UpgradePanelMilestoneUIs;
};

} // namespace Tovak
