/*
 * Places a marker on the next station that income upgrades will open, with its target level and a
 * progress bar. Paint works everything out afresh from the zone and its upgrade handler, so no
 * progress is kept here that could go stale. Initialize stores the zone and the permission to show
 * before it connects the events and paints once.
 */
#include "game/ui/world/zones/ZoneUINextStationUnlockUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/town/economy/ZoneUpgradeHandler.h"
#include "game/town/stations/IStation.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/TovakProgressBar.h"
#include "game/ui/world/FacesCamera.h"

namespace Tovak {

namespace {

// Level 0, each milestone's level, and the last level.
std::vector<int> StageLevels(const UpgradePropertyConfig& config) {
    // Milestones at levels 10 and 25 with a last level of 50 give {0, 10, 25, 50}. The list must
    // rise, since Paint takes neighbouring entries as the start and end of a stage.
    std::vector<int> levels{0};
    for (const auto& [level, multiplier] : config.SortedMultipliers())
        levels.push_back(level);
    levels.push_back(config.MaxLevel);
    return levels;
}

} // namespace

REGISTER_CLASS(ZoneUINextStationUnlockUI);

void ZoneUINextStationUnlockUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields.Required("m_UnlockLevelTM", m_UnlockLevelTM);
}

void ZoneUINextStationUnlockUI::Initialize(Ref<IStationZone> stationZone, bool canShowAtStart) {
    m_StationZone = stationZone;
    m_CanShow = canShowAtStart;
    stationZone->OnStationStateChangedInZone.Connect(this, [this](auto, auto, auto) { Paint(); });
    // The handler tells of an upgrade in the frame of the purchase; the zone only once its coins have landed.
    stationZone->ZoneUpgradeHandler->OnUpgrade.Connect(this, [this](const ZoneUpgradeInfo&) { Paint(); });
    Paint();
}

void ZoneUINextStationUnlockUI::OnDisable() {
    // Without a zone, Initialize has not run and there is nothing to disconnect.
    if (!m_StationZone)
        return;
    m_StationZone->OnStationStateChangedInZone.Disconnect(this);
    m_StationZone->ZoneUpgradeHandler->OnUpgrade.Disconnect(this);
}

void ZoneUINextStationUnlockUI::Paint() {
    if (!m_CanShow || !m_StationZone->IsFirstStationUnlocked() || m_StationZone->IsZoneMaxed())
        return Hide();

    ZoneUpgradeHandler& handler = *m_StationZone->ZoneUpgradeHandler;
    const std::vector<Ref<IStation>> stations = m_StationZone->Stations();
    const std::vector<int> levels = StageLevels(handler.ZoneSO()->GetUpgradePropertyConfig(UpgradeProperty::Income));
    const auto milestones = static_cast<std::size_t>(handler.MilestonesAchievedFor(UpgradeProperty::Income));
    // The first station that is not a reception needs no milestone, so the marker starts one place
    // after it. With no milestones yet, {reception, A, B} gives index 2, which is B, and {A, B}
    // gives index 1, also B. The list must not be empty, as front() is read.
    const std::size_t next = milestones + (stations.front().Is<IReception>() ? 2 : 1);
    // Both indexes are checked before use: one into the stations, the other into the stage levels,
    // where milestones + 1 is read as the target.
    if (next >= stations.size() || milestones + 1 >= levels.size())
        return Hide();

    const int from = levels[milestones];
    const int target = levels[milestones + 1];
    StandOn(*stations[next]->UnlockCenterTM);
    m_UnlockLevelTM->SetText(TovakSDK::Localization->GetTextFormat("<size=0.9>LVL.</size>\n{0}", target));
    // Progress counts from the last milestone, not from zero: level 15 between 10 and 25 gives 5 /
    // 15, a third of the bar. The casts keep integer division from cutting that to 0.
    m_ProgressBar->SetProgressTo(static_cast<float>(handler.CurrentLevel(UpgradeProperty::Income) - from) /
                                 static_cast<float>(target - from));
    m_Canvas->SetEnabled(true);
}

void ZoneUINextStationUnlockUI::Hide() {
    m_Canvas->SetEnabled(false);
}

// The marker is turned like the station, and its sign toward the player.
void ZoneUINextStationUnlockUI::StandOn(const GameObject& marker) {
    Object().SetPositionAndRotation(marker.Position(), marker.Rotation());
    Object().SetLocalScale(marker.LocalScale());
    FaceCamera(m_Canvas->Object());
}

} // namespace Tovak
