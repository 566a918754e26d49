/*
 * Supplies the upgrade panel with what zones have in common. Levels, costs and reached milestones
 * come from the upgrade handler, names, icons and limits from the zone's configuration, and the
 * card's figures from the gacha manager. A subclass must call Bind before the panel asks anything,
 * since the getters use the handler and configuration without a check.
 */
#include "game/town/zones/ZonePanelUIUser.h"

#include "game/cards/gacha/GachaManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/economy/ZoneUpgradeHandler.h"

namespace Tovak {

// The configuration is taken from the handler, so the two belong to the same zone.
void ZonePanelUIUser::Bind(Ref<ZoneUpgradeHandler> handler) {
    m_ZoneUpgradeHandler = handler;
    m_ZoneSO = handler->ZoneSO();
}

std::vector<UpgradeProperty> ZonePanelUIUser::UpgradeProperties() const {
    return m_ZoneSO->UpgradePropertiesDict.Keys();
}

std::string ZonePanelUIUser::ZoneTitle() const {
    return TovakSDK::Localization->GetText(m_ZoneSO->ZoneTitle);
}

Ref<Sprite> ZonePanelUIUser::ZoneIcon() const {
    return m_ZoneSO->ZoneIcon;
}

GachaCard ZonePanelUIUser::GachaCard() const {
    return m_ZoneSO->GachaCard;
}

// This is the bare name of the enum value and does not pass through localization, unlike
// ZoneTitle.
std::string ZonePanelUIUser::GetTitleForGachaStats() const {
    return std::string(EnumName(TovakSDK::Gacha->GetCardDetails(GachaCard()).CardSO->GachaCat));
}

// Formats the stats for the level the card has at this moment, so a card upgrade shows the next
// time the panel asks.
std::string ZonePanelUIUser::GetGachaStats() const {
    const GachaCardDetails& card = TovakSDK::Gacha->GetCardDetails(GachaCard());
    return card.CardSO->GetFormattedStats(card.CardData->CurrentLevel);
}

int ZonePanelUIUser::GetGachaAutomationLevel() const {
    return m_ZoneSO->AutomationLevel;
}

std::string ZonePanelUIUser::GetTileFor(UpgradeProperty property) const {
    return TovakSDK::Localization->GetText(m_ZoneSO->GetNameFor(property));
}

// Income is counted in the era's own coins, whatever the zone's table shows for it.
Ref<Sprite> ZonePanelUIUser::GetIconFor(UpgradeProperty property) const {
    return property == UpgradeProperty::Income ? TovakSDK::Currency->GetCoinIconForLevel()
                                               : m_ZoneSO->GetIconFor(property);
}

int ZonePanelUIUser::GetLevelFor(UpgradeProperty property) const {
    return m_ZoneUpgradeHandler->CurrentLevel(property);
}

// Takes no level, as the handler prices the step from where the property stands now.
double ZonePanelUIUser::GetCostFor(UpgradeProperty property) const {
    return m_ZoneUpgradeHandler->CostForNextUpgrade(property);
}

std::string ZonePanelUIUser::GetValueFormatterFor(UpgradeProperty property) const {
    return m_ZoneSO->GetValueFormatterFor(property);
}

// Makes the same exception for Income as GetIconFor, so both icons show the same coin.
Ref<Sprite> ZonePanelUIUser::GetValueIconFor(UpgradeProperty property) const {
    return property == UpgradeProperty::Income ? TovakSDK::Currency->GetCoinIconForLevel()
                                               : m_ZoneSO->GetValueIconFor(property);
}

int ZonePanelUIUser::GetMaxLevelFor(UpgradeProperty property) const {
    return m_ZoneSO->GetMaxLevelFor(property);
}

// The table comes from the configuration and does not depend on progress, which GetMilestoneFor
// reports.
const MilestoneTable& ZonePanelUIUser::GetMultipliersFor(UpgradeProperty property) const {
    return m_ZoneSO->GetUpgradePropertyConfig(property).SortedMultipliers();
}

int ZonePanelUIUser::GetMilestoneFor(UpgradeProperty property) const {
    return m_ZoneUpgradeHandler->MilestonesAchievedFor(property);
}

} // namespace Tovak
