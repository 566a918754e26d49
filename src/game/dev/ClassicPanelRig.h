#pragma once

#include "game/sdk/touch/ITouchReceiver.h"
#include "game/ui/UIPanelType.h"

namespace Tovak {

class IStationZone;
class ResourceFieldZone;
struct IPanelConfig;

// What a classic panel needs from a caller, for the developer scene of the field zones: a tap on its object builds the
// panel from a zone's values and keeps it up to date while it is open. A field zone is entered as any zone, and its
// timer is loaded at the start; collecting it starts the next growth, lays the harvest on its stations' piles, and the
// crops grow again with the timer. A rig that does not select its zone leaves the camera and the zone's own panel be,
// and one may build and initialise a zone that no town system owns.
class ClassicPanelRig : public Component, public ITouchReceiver {
public:
    static constexpr double k_RefreshSeconds = 1;

    void Describe(Fields& fields) override;

    void OnSelect(Action onSelectionDone) override;
    void ForceDeselect() override;

    int Harvests() const { return m_Harvests; }

protected:
    void Start() override;

private:
    void Update() override;

    std::unique_ptr<IPanelConfig> MakeConfig();
    void Refresh();
    void OnClosePanel();
    void OnActionEnd();
    void Harvest();
    void ShowStatus() const;
    float Growth() const;

    Ref<IStationZone> m_Zone;
    UIPanelType m_PanelType = UIPanelType::UpgradePanel;
    bool m_SelectsZone = true;
    // For a zone that no town system builds.
    bool m_BuildsZone = false;
    std::vector<Ref<GameObject>> m_Crops;
    int m_HarvestSize = 4;
    Ref<Label> m_Status;

    Ref<ResourceFieldZone> m_Field;
    Action m_OnSelectionDone;
    RoutineHandle m_Refresh;
    bool m_IsOpen = false;
    int m_Harvests = 0;
};

} // namespace Tovak
