/*
 * Plays the part of a zone, so a test can open the singular upgrade panel without a town and see
 * what the panel asked for. The panel reads its contents through the getters, most of whose
 * changing numbers come from Level, and reports the player's actions through the On methods, which
 * mostly just record them in public fields. OnUpgrade closes the circle: it pays, raises Level and
 * repaints the panel with the new numbers.
 */
#pragma once

#include "game/cards/gacha/data/GachaCard.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/economy/ZoneSO.h"
#include "game/ui/panels/ISingularPanelUIUser.h"
#include "game/ui/panels/UIPanelPainter.h"

namespace Testing {

// A zone as the panel sees it. Leaving level L costs 10 x L, and while it is held the test buys for it.
struct PanelUser : Engine::Tracked, Tovak::ISingularPanelUIUser {
    using Property = Tovak::UpgradeProperty;
    using Picture = Engine::Ref<Engine::Sprite>;

    // Mutable because the const getter ZoneSO hands out a Ref through which it can be changed.
    mutable Tovak::ZoneSO Economy;
    std::vector<Property> Properties{Property::Income};
    // Keyed by level in rising order, which the upper_bound in GetMilestoneFor depends on.
    Tovak::MilestoneTable Milestones{{5, 2}, {10, 3}, {25, 5}};
    // Empty means that no action is running. A test fills it in before it opens or refreshes the
    // panel to show one.
    std::optional<Tovak::ActionStateInfo> Action;
    int Level = 1;
    bool IsHeld = false;
    bool IsAutomated = false;
    int Skips = 0;
    int Closes = 0;

    void Open() { Tovak::UIPanelPainter::PaintPanel(Tovak::UIPanelType::UpgradePanelSingular, this); }
    void Refresh() { Tovak::UIPanelPainter::UpdatePanel(Tovak::UIPanelType::UpgradePanelSingular, this); }

    // As in a real zone, the wallet tells of the payment before the level rises.
    void OnUpgrade(Property property) override {
        // The price is taken from the level being left, so this has to come before the increment:
        // at level 3 the wallet loses 30, and the refresh then shows 40. Refreshing any earlier
        // would paint the old level.
        Tovak::TovakSDK::Currency->ReduceCurrencyCountBy(Tovak::Bindings::Currency::Coin, GetCostFor(property));
        ++Level;
        Refresh();
    }
    void OnUpgradeHeld(Property) override { IsHeld = true; }
    void OnUpgradeReleased(Property) override { IsHeld = false; }
    void OnPanelClose() override { ++Closes; }
    void OnAutomationToggleChanged(bool isOn) override { IsAutomated = isOn; }
    bool IsManualAutomationToggleOn() const override { return IsAutomated; }

    bool HasActionInZone() const override { return Action.has_value(); }
    // Throws std::bad_optional_access when there is no action, so HasActionInZone has to be asked
    // first.
    Tovak::ActionStateInfo GetActionStateInfo() const override { return Action.value(); }
    void OnActionStart() override {}
    void OnActionEnd() override {}
    void SkipActionWithGems() override { ++Skips; }

    Engine::Ref<Tovak::ZoneSO> ZoneSO() const override { return Economy; }
    std::vector<Property> UpgradeProperties() const override { return Properties; }
    std::string ZoneTitle() const override { return "Test Line"; }
    Picture ZoneIcon() const override { return nullptr; }
    Tovak::GachaCard GachaCard() const override { return Tovak::GachaCard::Automator_Zone6; }
    std::string GetTitleForGachaStats() const override { return {}; }
    std::string GetGachaStats() const override { return {}; }
    int GetGachaAutomationLevel() const override { return 2; }
    std::string GetTileFor(Property) const override { return "Fare"; }
    Picture GetIconFor(Property) const override { return nullptr; }
    int GetLevelFor(Property) const override { return Level; }
    double GetValueFor(Property) const override { return Level; }
    double GetCostFor(Property) const override { return 10 * Level; }
    double GetNextLevelValueFor(Property) const override { return Level + 1; }
    std::string GetFormattedStat2Value(Property, int) const override { return "1"; }
    std::string GetValueFormatterFor(Property) const override { return "{0:0}"; }
    Picture GetValueIconFor(Property) const override { return nullptr; }
    // Lies beyond the last milestone at 25, so a test can also reach levels with no milestone
    // ahead.
    int GetMaxLevelFor(Property) const override { return 40; }
    const Tovak::MilestoneTable& GetMultipliersFor(Property) const override { return Milestones; }
    int GetMilestoneFor(Property) const override {
        // Counts the milestones already reached, the one at the current level included: level 4
        // gives 0, 5 gives 1, 10 gives 2. From 25 on it gives 3, the size of the table, which is
        // no valid index into it.
        return static_cast<int>(std::distance(Milestones.begin(), Milestones.upper_bound(Level)));
    }
};

} // namespace Testing
