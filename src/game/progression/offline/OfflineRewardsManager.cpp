/*
 * Offers coins for the time since the last saved moment of play. The check runs on awake and
 * shortly after focus returns, and the amount goes to the UI manager to be shown. Checking does
 * not move the saved time: that happens when focus is lost or when the UI manager calls the
 * callback it was given.
 */
#include "game/progression/offline/OfflineRewardsManager.h"

#include "engine/content/Fields.h"
#include "game/cards/vault/VaultManager.h"
#include "game/progression/offline/OfflineRewardsUIManager.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/store/IAPManager.h"
#include "game/town/service/TownTrainSystem.h"

namespace Tovak {

REGISTER_CLASS(OfflineRewardsManager);

namespace {

constexpr float k_MinutesPerUpgrade = 40;
constexpr float k_LeastUpgrades = 1.5f;
constexpr float k_MostUpgrades = 3;

// For owners of the offline boost.
constexpr float k_BoostedMostUpgrades = 10;
constexpr float k_BoostedMaxMinutes = 420;

constexpr double k_NewTownGraceMinutes = 5;
constexpr double k_RecheckSeconds = 0.5;

// Without the boost, 20 minutes give 0.5, raised to 1.5; 80 give 2; 200 give 5, cut to 3. With the
// boost, 200 keep their 5, and the limit of 10 is reached at 400.
float UpgradesEarnedIn(float minutes) {
    const float most = TovakSDK::IAP->IS_OFFLINE_BOOST_ACQUIRED ? k_BoostedMostUpgrades : k_MostUpgrades;
    return std::clamp(minutes / k_MinutesPerUpgrade, k_LeastUpgrades, most);
}

} // namespace

void OfflineRewardsManager::Payload::Describe(Fields& fields) {
    fields("DateTime", DateTime);
}

void OfflineRewardsManager::Describe(Fields& fields) {
    fields.Required("m_UIManager", m_UIManager);
    fields("m_MinMinutesForReward", m_MinMinutesForReward);
    fields("m_MaxMinutesAllowed", m_MaxMinutesAllowed);
}

void OfflineRewardsManager::OnAwake() {
    // The starting time lies five minutes ahead, so a first absence measured from it comes out
    // that much shorter.
    const Payload newTown{DateTime::Now().AddMinutes(k_NewTownGraceMinutes)};
    m_Payload = TovakSDK::DB->GetPayload(KEY_OFFLINE_EARNINGS, newTown);
    m_UIManager->Initialize({this, &OfflineRewardsManager::SaveLastPlayTime});
    // Replaces the limit from the content, and has to do so before the check below uses it.
    if (TovakSDK::IAP->IS_OFFLINE_BOOST_ACQUIRED)
        m_MaxMinutesAllowed = k_BoostedMaxMinutes;
    CheckForRewards();
}

void OfflineRewardsManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus)
        After(k_RecheckSeconds, [this] { CheckForRewards(); });
    else
        SaveLastPlayTime();
}

void OfflineRewardsManager::SaveLastPlayTime() {
    // The record is empty until OnAwake loads it, so a change of focus before then writes nothing.
    if (!m_Payload)
        return;
    m_Payload->DateTime = DateTime::Now();
    TovakSDK::DB->SetPayload(KEY_OFFLINE_EARNINGS, *m_Payload);
}

// A clock that was set back gives a negative absence.
void OfflineRewardsManager::CheckForRewards() const {
    if (!m_Payload)
        return;
    const TimeSpan timeAway = DateTime::Now() - m_Payload->DateTime;
    if (timeAway.TotalMinutes() >= m_MinMinutesForReward)
        GrantOfflineEarnings(timeAway);
}

// The vault bonus lengthens the time that counts, not the limit on upgrades. With a limit of 420
// and a bonus of 30, 500 minutes away count as 450 and fill the bar. The town must be loaded, as
// its best zone sets the rate.
void OfflineRewardsManager::GrantOfflineEarnings(TimeSpan timeAway) const {
    const int bonusMinutes = RoundToInt(VaultManager::ValueOf(VaultItem::Common_OfflineEarningsTime));
    const float cap = m_MaxMinutesAllowed + static_cast<float>(bonusMinutes);
    const float minutes = std::min(static_cast<float>(timeAway.TotalMinutes()), cap);
    const double reward = TownTrainSystem::Current()->GetMaxZoneProductionValue() * UpgradesEarnedIn(minutes);
    if (reward < 1)
        return;
    // Minutes come before hours: 135 minutes are passed as 15 and 2.
    m_UIManager->SetupProgressBar(ToInt(minutes) % 60, ToInt(minutes) / 60, ToInt(cap), minutes / cap, bonusMinutes);
    m_UIManager->Show(reward);
}

} // namespace Tovak
