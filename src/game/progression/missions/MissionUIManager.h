#pragma once

#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

class IMission;
class MissionActiveUIPanel;
class MissionCompleteUI;
class TovakPool;

// The missions panel with its rows, the button that opens it, and the notice of a completion.
class MissionUIManager : public Component, public IEventsListener {
public:
    static constexpr std::string_view PoolKey = "ActiveMissionUIPanelPool_Key";

    void Describe(Fields& fields) override;
    void Initialise();
    void OnEvent(TovakEvent event, const IEventData& data) override;

    // Leaves the button where tutorials find it.
    void StartMissionInvoked() const;

    // The button hides while the panel is open.
    void ShowUI();
    void HideUI();
    bool IsPanelUIOpen() const;

    // The button wears a badge while there is something to claim.
    void ShowIngress();
    void HideIngress();

    void MarkMissionComplete(const IMission& mission);

    // Gives each mission a row in its slot; a row that it already has slides there.
    void BuildActiveUIPanels(const std::vector<Ref<IMission>>& missions);
    void UpdateMissionUIPanels();
    void RemoveMission(Ref<IMission> mission);
    void ClearAllMissionPanels();

private:
    Ref<MissionActiveUIPanel> RowOf(Ref<IMission> mission) const;
    void AddRow(Ref<IMission> mission, Vec3 slot);
    void UpdateIngress();

    Ref<MissionActiveUIPanel> m_RowTemplate;
    std::vector<Vec3> m_LocalPositions;
    Ref<TovakPool> m_TovakPool;
    Ref<CanvasGroup> m_PanelGO;
    Ref<GameObject> m_IngressButton;
    Ref<GameObject> m_IngressExclamation;
    Ref<Button> m_MissionIngressBtn;
    Ref<MissionCompleteUI> m_TheMissionCompleteUI;

    std::vector<Ref<MissionActiveUIPanel>> m_ActiveMissionUIPanels;
};

} // namespace Tovak
