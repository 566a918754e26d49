/*
 * Relays between the upgrade panel and one goods zone: presses and toggles go on to the zone, and
 * what the panel paints is read afresh at each call. Nothing is cached here, so a repaint shows
 * the zone's present state. Initialize has to come before the panel uses this object, since most
 * methods reach through m_GoodsZone without a test; the two that end a press do test it.
 */
#include "game/production/goods_zones/GoodsZoneSingularPanelUIUser.h"

#include "game/cards/gacha/GachaManager.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/town/economy/ZoneUpgradeHandler.h"

namespace Tovak {

REGISTER_CLASS(GoodsZoneSingularPanelUIUser);

void GoodsZoneSingularPanelUIUser::Initialize(Ref<GoodsZoneV2> goodsZone) {
    m_GoodsZone = goodsZone;
    // GoodsZoneV2 initialises its upgrade handler before it calls this, so the handler bound here
    // can already be read.
    Bind(goodsZone->ZoneUpgradeHandler());
}

double GoodsZoneSingularPanelUIUser::GetValueFor(UpgradeProperty property) const {
    return m_ZoneSO->IsPartOf3VectorSystem ? m_GoodsZone->ActionTimeInSeconds()
                                           : m_ZoneUpgradeHandler->CurrentValueForProperty(property);
}

double GoodsZoneSingularPanelUIUser::GetNextLevelValueFor(UpgradeProperty property) const {
    return m_ZoneUpgradeHandler->NextValueForProperty(property);
}

// The choice is the reverse of the one in GetValueFor: where the growth time takes the first
// place, the property's value moves here, and otherwise the card's value fills it. The level is
// ignored, so this is the present figure.
std::string GoodsZoneSingularPanelUIUser::GetFormattedStat2Value(UpgradeProperty property, int) const {
    const double figure = m_ZoneSO->IsPartOf3VectorSystem ? m_ZoneUpgradeHandler->CurrentValueForProperty(property)
                                                          : TovakSDK::Gacha->GetCardDetails(GachaCard()).CurrentValue();
    return LargeNumberCalculator::FormatNumber(figure, m_ZoneSO->SecondStatFormatter);
}

// Reads the value for the level asked for, which need not be the zone's own. A zone that counts
// its goods takes one fixed pattern in place of the property's formatter.
std::string GoodsZoneSingularPanelUIUser::GetFormattedValueForUpgradeInfo(UpgradeProperty property, int level) const {
    return LargeNumberCalculator::FormatNumber(m_ZoneSO->GetValue(level, property),
                                               m_ZoneSO->IsPartOf3VectorSystem ? "{0:0}"
                                                                               : GetValueFormatterFor(property));
}

void GoodsZoneSingularPanelUIUser::OnUpgrade(UpgradeProperty property) {
    m_GoodsZone->OnUpgradeClicked(property);
}

void GoodsZoneSingularPanelUIUser::OnUpgradeHeld(UpgradeProperty property) {
    m_GoodsZone->OnUpgradeHeld(property);
}

// Buttons also let go when the scene ends, and the zone may have gone first.
void GoodsZoneSingularPanelUIUser::OnUpgradeReleased(UpgradeProperty property) {
    if (m_GoodsZone)
        m_GoodsZone->OnUpgradeReleased(property);
}

// The collect button, too, can let go after the zone has gone, hence the test. A press comes from
// a panel in use, so OnActionStart does without it.
void GoodsZoneSingularPanelUIUser::OnActionEnd() {
    if (m_GoodsZone)
        m_GoodsZone->OnStationActionEnd();
}

void GoodsZoneSingularPanelUIUser::OnActionStart() {
    m_GoodsZone->OnStationActionStart();
}

void GoodsZoneSingularPanelUIUser::OnAutomationToggleChanged(bool isOn) {
    m_GoodsZone->SetManualAutomationToggleState(isOn);
}

bool GoodsZoneSingularPanelUIUser::IsManualAutomationToggleOn() const {
    return m_GoodsZone->IsManualAutomationToggleOn();
}

void GoodsZoneSingularPanelUIUser::OnPanelClose() {
    m_GoodsZone->OnPanelClose();
}

ActionStateInfo GoodsZoneSingularPanelUIUser::GetActionStateInfo() const {
    return m_GoodsZone->GetActionStateInfo();
}

Ref<Sprite> GoodsZoneSingularPanelUIUser::GetActionIconSprite() const {
    return TovakSDK::Currency->GetCurrencySprite(ItemTypeExtentions::Currency(m_GoodsZone->ItemToGrow()));
}

void GoodsZoneSingularPanelUIUser::SkipActionWithGems() {
    m_GoodsZone->SkipCooldown();
}

bool GoodsZoneSingularPanelUIUser::IsInstantLuckActive() const {
    return m_GoodsZone->IsInstantLuckActive();
}

std::string GoodsZoneSingularPanelUIUser::GetInstantBadgeText() const {
    return m_GoodsZone->GetInstantBadgeText();
}

} // namespace Tovak
