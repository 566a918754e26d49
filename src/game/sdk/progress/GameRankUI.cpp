/*
 * Draws one RankData at a time. Awake fetches the current one and passes it to OnRankDataUpdated,
 * the same method that takes later changes, so the first drawing and the updates cannot differ.
 */
#include "game/sdk/progress/GameRankUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/ui/TovakProgressBar.h"

namespace Tovak {

REGISTER_CLASS(GameRankUI);

namespace {

constexpr float k_FillSeconds = 0.3f;

} // namespace

void GameRankUI::Describe(Fields& fields) {
    fields.Required("m_RankTM", m_RankTM);
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields.Required("m_RankUpDisplayUI", m_RankUpDisplayUI);
    fields.Required("m_RankUpBtn", m_RankUpBtn);
}

void GameRankUI::Awake() {
    OnRankDataUpdated(TovakSDK::Instance()->GetManager<GameRankManager>()->GetRankData());
}

void GameRankUI::OnRankDataUpdated(const GameRankManager::RankData& rankData) {
    const bool canRankUp = rankData.StepsCompleted >= rankData.StepsNeededForRankUp;
    m_RankTM->SetText(std::to_string(rankData.Rank));
    m_RankUpDisplayUI->SetActive(!canRankUp);
    m_RankUpBtn->SetActive(canRankUp);
    // Once the rank can be taken, the bar's display is hidden and needs no share. Below that
    // point, with a step count of zero or more, the need is above zero and can be divided by: 3 of
    // 12 steps fill a quarter.
    if (!canRankUp) {
        const float share =
            static_cast<float>(rankData.StepsCompleted) / static_cast<float>(rankData.StepsNeededForRankUp);
        m_ProgressBar->ProgressTo(Clamp01(share), k_FillSeconds);
    }
}

} // namespace Tovak
