/*
 * Adds up the income of the town's built zones and shows the total on a label. The sum is taken
 * once all managers have woken and again after each profit upgrade, which also jolts the display.
 * The boost badge follows its own path, through power-up state changes, and does not affect the
 * sum. Both signals are connected only while the component is enabled.
 */
#include "game/ui/world/dormant/IncomStatsManager.h"

#include "engine/content/Fields.h"
#include "engine/ui/Label.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/town/income/IncomeCollectionHelper.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/world/Punch.h"
#include "game/ui/world/income/ProfitUpgrades.h"

namespace Tovak {

REGISTER_CLASS(IncomStatsManager);

void IncomStatsManager::Describe(Fields& fields) {
    fields.Required("m_BoostGO", m_BoostGO);
    fields.Required("m_Holder", m_Holder);
    fields.Required("m_IncomeText", m_IncomeText);
}

// The sum reads the railway and its zones, so it waits until the other managers have woken.
void IncomStatsManager::OnAllAwakeDone() {
    CalculateIncome();
    UpdateIncomeText();
}

void IncomStatsManager::OnEnable() {
    TovakSDK::Secondary->OnUpgradeDone.Connect(this, &IncomStatsManager::OnUpgradeDone);
    TovakSDK::StackedPowerUp->OnPowerUpStateChange.Connect(this, &IncomStatsManager::OnPowerUpStateChange);
    // Changes made while this was disabled were not heard, so the badge is set from the current
    // state.
    m_BoostGO->SetActive(TovakSDK::StackedPowerUp->IsPowerUpActive(PowerUp::Overall_Profit_Boost_2x));
}

void IncomStatsManager::OnDisable() {
    // The services can be gone before this component when the game shuts down, hence the checks.
    if (TovakSDK::Secondary)
        TovakSDK::Secondary->OnUpgradeDone.Disconnect(this);
    if (TovakSDK::StackedPowerUp)
        TovakSDK::StackedPowerUp->OnPowerUpStateChange.Disconnect(this);
}

void IncomStatsManager::CalculateIncome() {
    const Ref<TownTrainSystem> railway = TownTrainSystem::Current();
    // Counted afresh each time, so repeated calls do not pile up.
    m_TotalIncome = 0;
    for (const ServiceType service : railway->AllServices()) {
        const Ref<IStationZone> zone = railway->GetStationZoneFor(service);
        // Income level 0 means that the zone is not built and pays nothing yet. Zones paying 100
        // and 250 beside one at level 0 give 350.
        if (zone->ZoneUpgradeHandler->CurrentLevel(UpgradeProperty::Income) != 0)
            m_TotalIncome += IncomeCollectionHelper::GetIncomeForZone(*zone, *TovakSDK::Secondary);
    }
}

void IncomStatsManager::UpdateIncomeText() {
    m_IncomeText->SetText(LargeNumberCalculator::FormatNumber(m_TotalIncome));
}

void IncomStatsManager::TweenDisplay() {
    // The holder settles at scale 1, whatever scale it had before the jolt.
    PunchAmount(m_Holder, Vec3(1));
}

void IncomStatsManager::OnUpgradeDone(IBUpgrade upgrade, float, double) {
    // Upgrades that raise no service's profit leave the total unchanged, so they cause neither a
    // recount nor a jolt.
    if (!ServiceProfitingFrom(upgrade))
        return;
    CalculateIncome();
    UpdateIncomeText();
    TweenDisplay();
}

void IncomStatsManager::OnPowerUpStateChange(PowerUp powerUp, PowerUpState state) {
    if (powerUp == PowerUp::Overall_Profit_Boost_2x)
        m_BoostGO->SetActive(state == PowerUpState::Active);
}

} // namespace Tovak
