#pragma once

#include "game/town/zones/ZonePanelUIUser.h"

namespace Tovak {

class GoodsZoneV2;

// Stands between the upgrade panel and a goods zone.
class GoodsZoneSingularPanelUIUser : public ZonePanelUIUser {
public:
    void Initialize(Ref<GoodsZoneV2> goodsZone);

    // Higher than others, to leave room for the action beneath it.
    Vec3 GetPanelAnchoredPosition() const override { return {0, 450, 0}; }

    // The two figures are the property's value and the card's. A zone that counts its goods shows its growth time and
    // the property's value.
    double GetValueFor(UpgradeProperty property) const override;
    double GetNextLevelValueFor(UpgradeProperty property) const override;
    std::string GetFormattedStat2Value(UpgradeProperty property, int level) const override;
    bool ShouldShowUpgradeInfo() const override { return true; }
    std::string GetFormattedValueForUpgradeInfo(UpgradeProperty property, int level) const override;

    void OnUpgrade(UpgradeProperty property) override;
    void OnUpgradeHeld(UpgradeProperty property) override;
    void OnUpgradeReleased(UpgradeProperty property) override;
    void OnAutomationToggleChanged(bool isOn) override;
    bool IsManualAutomationToggleOn() const override;
    void OnPanelClose() override;

    // The action is the harvest.
    bool HasActionInZone() const override { return true; }
    void OnActionStart() override;
    void OnActionEnd() override;
    ActionStateInfo GetActionStateInfo() const override;
    Ref<Sprite> GetActionIconSprite() const override;
    void SkipActionWithGems() override;
    bool IsInstantLuckActive() const override;
    std::string GetInstantBadgeText() const override;

private:
    Ref<GoodsZoneV2> m_GoodsZone;
};

} // namespace Tovak
