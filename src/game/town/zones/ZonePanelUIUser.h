#pragma once

#include "game/ui/panels/ISingularPanelUIUser.h"

namespace Tovak {

class ZoneUpgradeHandler;

// The answers for the upgrade panel that every kind of zone takes from its upgrade handler, its configuration and its
// card. They are read when asked, so the panel never shows a stale level.
class ZonePanelUIUser : public Component, public ISingularPanelUIUser {
public:
    Ref<Tovak::ZoneSO> ZoneSO() const override { return m_ZoneSO; }
    std::vector<UpgradeProperty> UpgradeProperties() const override;
    std::string ZoneTitle() const override;
    Ref<Sprite> ZoneIcon() const override;

    Tovak::GachaCard GachaCard() const override;
    std::string GetTitleForGachaStats() const override;
    std::string GetGachaStats() const override;
    int GetGachaAutomationLevel() const override;

    std::string GetTileFor(UpgradeProperty property) const override;
    Ref<Sprite> GetIconFor(UpgradeProperty property) const override;
    int GetLevelFor(UpgradeProperty property) const override;
    double GetCostFor(UpgradeProperty property) const override;
    std::string GetValueFormatterFor(UpgradeProperty property) const override;
    Ref<Sprite> GetValueIconFor(UpgradeProperty property) const override;
    int GetMaxLevelFor(UpgradeProperty property) const override;
    const MilestoneTable& GetMultipliersFor(UpgradeProperty property) const override;
    int GetMilestoneFor(UpgradeProperty property) const override;

protected:
    void Bind(Ref<ZoneUpgradeHandler> handler);

    Ref<ZoneUpgradeHandler> m_ZoneUpgradeHandler;
    Ref<Tovak::ZoneSO> m_ZoneSO;
};

} // namespace Tovak
