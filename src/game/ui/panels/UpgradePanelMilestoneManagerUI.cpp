/*
 * Draws progress through milestones as a row of dots. Setup numbers the dots from 0 in list order
 * and compares each number with the two counts in its config, after looking the dots up if the
 * list is empty.
 */
#include "game/ui/panels/UpgradePanelMilestoneManagerUI.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(UpgradePanelMilestoneUI);
REGISTER_CLASS(UpgradePanelMilestoneManagerUI);

void UpgradePanelMilestoneUI::Describe(Fields& fields) {
    fields.Required("m_Complete", m_Complete);
    fields.Required("m_Incomplete", m_Incomplete);
}

void UpgradePanelMilestoneUI::Show(bool isComplete) {
    Object().SetActive(true);
    m_Complete->SetActive(isComplete);
    m_Incomplete->SetActive(!isComplete);
}

void UpgradePanelMilestoneManagerUI::Describe(Fields& fields) {
    fields("m_UpgradePanelMilestoneUIs", m_UpgradePanelMilestoneUIs);
}

void UpgradePanelMilestoneManagerUI::Cache() {
    m_UpgradePanelMilestoneUIs = Object().GetComponentsInChildren<UpgradePanelMilestoneUI>(Inactive::Include);
}

void UpgradePanelMilestoneManagerUI::Setup(const Config& config) {
    if (m_UpgradePanelMilestoneUIs.empty())
        Cache();
    int milestone = 0;
    for (const Ref<UpgradePanelMilestoneUI>& dot : m_UpgradePanelMilestoneUIs) {
        // With 4 milestones, 2 of them completed, and 6 dots, dots 0 to 2 show as complete, 3 and
        // 4 as incomplete, and 5 is hidden.
        if (milestone <= config.TotalMilestones)
            dot->Show(milestone <= config.MilestonesCompleted);
        else
            dot->Hide();
        ++milestone;
    }
}

} // namespace Tovak
