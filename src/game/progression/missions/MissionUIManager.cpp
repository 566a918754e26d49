/*
 * Shows the active missions as pooled rows in fixed slots, along with the button that opens the
 * panel and its badge. MissionManager passes in the whole active list after each change, and
 * BuildActiveUIPanels matches it to the rows by mission. Rows point to missions they do not own,
 * so a row has to be removed before its mission is destroyed. Opening and closing the panel also
 * switches the button, the piggy mini panel and the popup events.
 */
#include "game/progression/missions/MissionUIManager.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "game/progression/missions/IMission.h"
#include "game/progression/missions/MissionActiveUIPanel.h"
#include "game/progression/missions/MissionCompleteUI.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/pools/TovakPool.h"
#include "game/services/store/piggy/PiggyManager.h"
#include "game/services/store/piggy/PiggyUIHandler.h"
#include "game/tutorials/SceneRegistry.h"

namespace Tovak {

REGISTER_CLASS(MissionUIManager);

namespace {

// Both the size of the row pool and the least number of slots the content must provide.
constexpr int k_Rows = 3;
constexpr float k_FadeSeconds = 0.15f;
constexpr float k_SlideSeconds = 0.5f;

void SlideTo(GameObject& row, Vec3 slot) {
    // A slide still under way is stopped first, or two tweens would pull the row to different
    // heights. The new one starts from wherever the row was stopped. Only the height is compared
    // and moved, so slots are expected to differ in y alone.
    Tween::Kill(row);
    if (row.LocalPosition().y != slot.y)
        Tween::LocalMoveY(row, slot.y, k_SlideSeconds).Ease(Ease::InOutSine);
}

} // namespace

void MissionUIManager::Describe(Fields& fields) {
    fields.Required("m_RowTemplate", m_RowTemplate);
    fields.Required("m_LocalPositions", m_LocalPositions);
    fields.Required("m_TovakPool", m_TovakPool);
    fields.Required("m_PanelGO", m_PanelGO);
    fields.Required("m_IngressButton", m_IngressButton);
    fields.Required("m_IngressExclamation", m_IngressExclamation);
    fields.Required("m_MissionIngressBtn", m_MissionIngressBtn);
    fields.Required("m_TheMissionCompleteUI", m_TheMissionCompleteUI);
    fields.Method("ShowUI", [this] { ShowUI(); });
    fields.Method("HideUI", [this] { HideUI(); });
    fields.Check(m_LocalPositions.size() >= k_Rows, "m_LocalPositions", "a place for each of the three rows");
}

void MissionUIManager::Initialise() {
    m_TovakPool->SetupPool(PoolKey, {m_RowTemplate, k_Rows});
    TovakSDK::Events->AddListener(this, {TovakEvent::Localization::LanguageChanged});
}

void MissionUIManager::OnEvent(TovakEvent /*event*/, const IEventData& /*data*/) {
    for (const Ref<MissionActiveUIPanel>& row : m_ActiveMissionUIPanels)
        row->UpdateMissionText();
}

void MissionUIManager::StartMissionInvoked() const {
    TovakSDK::SceneRegistry->Set(TovakConstants::SceneRegistry_MissionIngressBtn, m_MissionIngressBtn);
}

void MissionUIManager::ShowUI() {
    // Made transparent before it is activated, so the panel does not flash at full strength ahead
    // of the fade.
    m_PanelGO->Alpha = 0;
    m_PanelGO->Object().SetActive(true);
    UiTween::Fade(m_PanelGO, 1, k_FadeSeconds);
    HideIngress();
    if (TovakSDK::Piggy)
        TovakSDK::Piggy->UI()->ShowMiniPanel();
    TovakSDK::Events->TriggerEvent(TovakEvent::Mission::PopupOpen);
}

// Closes at once, without a fade, and always brings the button back. A caller that wants both gone
// must call HideIngress afterwards.
void MissionUIManager::HideUI() {
    m_PanelGO->Object().SetActive(false);
    ShowIngress();
    if (TovakSDK::Piggy)
        TovakSDK::Piggy->UI()->HideMiniPanel();
    TovakSDK::Events->TriggerEvent(TovakEvent::Mission::PopupClosed);
}

bool MissionUIManager::IsPanelUIOpen() const {
    return m_PanelGO->Object().IsActiveInHierarchy();
}

void MissionUIManager::ShowIngress() {
    m_IngressButton->SetActive(true);
    UpdateIngress();
}

void MissionUIManager::HideIngress() {
    m_IngressButton->SetActive(false);
}

// Asks the mission of every listed row, so no row may outlast its mission. With no rows the badge
// is off.
void MissionUIManager::UpdateIngress() {
    m_IngressExclamation->SetActive(std::ranges::any_of(
        m_ActiveMissionUIPanels, [](Ref<MissionActiveUIPanel> row) { return row->ActiveMission()->IsComplete(); }));
}

// Text, progress and icon are read during the call and no reference to the mission is kept, so the
// notice can outlast a claim.
void MissionUIManager::MarkMissionComplete(const IMission& mission) {
    m_TheMissionCompleteUI->MissionTM->SetText(mission.GetMissionText());
    m_TheMissionCompleteUI->ProgressTM->SetText(mission.GetProgressStr());
    m_TheMissionCompleteUI->Icon->SetSprite(mission.GetIcon());
    m_TheMissionCompleteUI->Show();
}

// The position in the list decides the slot. When A of A, B, C is claimed and D follows, the list
// is B, C, D: B and C keep their rows and slide up to the first two slots, while D has no row yet
// and gets one in the third.
void MissionUIManager::BuildActiveUIPanels(const std::vector<Ref<IMission>>& missions) {
    for (std::size_t index = 0; index < missions.size(); ++index) {
        if (const Ref<MissionActiveUIPanel> row = RowOf(missions[index]))
            SlideTo(row->Object(), m_LocalPositions.at(index));
        else
            AddRow(missions[index], m_LocalPositions.at(index));
    }
    if (!missions.empty())
        TovakSDK::SceneRegistry->Set(TovakConstants::SceneRegistry_MissionClaimBtn,
                                     RowOf(missions.front())->ClaimRewardBtn());
    UpdateIngress();
}

// Compares the mission itself, not its id, and gives an empty Ref when no row shows it.
Ref<MissionActiveUIPanel> MissionUIManager::RowOf(Ref<IMission> mission) const {
    for (const Ref<MissionActiveUIPanel>& row : m_ActiveMissionUIPanels)
        if (row->ActiveMission() == mission)
            return row;
    return {};
}

void MissionUIManager::AddRow(Ref<IMission> mission, Vec3 slot) {
    const auto row = m_TovakPool->GetFromPool<MissionActiveUIPanel>(PoolKey);
    // It may have been claimed in the middle of a slide.
    Tween::Kill(row->Object());
    row->Object().SetLocalPosition(slot);
    row->Object().SetActive(true);
    row->Build(mission);
    m_ActiveMissionUIPanels.push_back(row);
}

void MissionUIManager::UpdateMissionUIPanels() {
    for (const Ref<MissionActiveUIPanel>& row : m_ActiveMissionUIPanels)
        row->UpdateUI();
    UpdateIngress();
}

void MissionUIManager::RemoveMission(Ref<IMission> mission) {
    // The row is held by a copy, so it can still be returned to the pool after it has left the
    // list. A mission without a row is ignored.
    if (const Ref<MissionActiveUIPanel> row = RowOf(mission)) {
        std::erase(m_ActiveMissionUIPanels, row);
        m_TovakPool->ReturnToPool(row);
    }
}

void MissionUIManager::ClearAllMissionPanels() {
    m_ActiveMissionUIPanels.clear();
    m_TovakPool->ReturnAll();
}

} // namespace Tovak
