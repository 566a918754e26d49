#pragma once

#include "game/town/economy/MultiplierConfig.h"
#include "game/town/economy/UpgradeProperty.h"

namespace Tovak {

class ZoneSO;
enum class GachaCard;

// Whether a zone's timed action can be started, or is running.
NAMED_ENUM(ActionState, ActionAllowed, ActionNotAllowed);

// InfoString is the caption of the action's button. Times are in seconds.
struct ActionStateInfo {
    ActionState State = ActionState::ActionAllowed;
    std::string InfoString;
    float TotalActionTime = 0;
    float RemainingTimeInSeconds = 0;
    std::string RemainingTimeString;
};

// Whoever a panel was opened for.
class IUIPanelUser {
public:
    virtual ~IUIPanelUser() = default;

    // The player pressed the close button.
    virtual void OnPanelClose() = 0;
};

// How a zone feeds and drives the single-zone upgrade panel, which reads all it shows from here and sends every press
// back. Titles come translated.
class ISingularPanelUIUser : public IUIPanelUser {
public:
    // The zone. It gets one row for each property, and the first is the panel's main figure.
    virtual Ref<Tovak::ZoneSO> ZoneSO() const = 0;
    virtual std::vector<UpgradeProperty> UpgradeProperties() const = 0;
    virtual std::string ZoneTitle() const = 0;
    virtual Ref<Sprite> ZoneIcon() const = 0;

    // Its card, and the level of it from which the zone can be automated.
    virtual Tovak::GachaCard GachaCard() const = 0;
    virtual std::string GetTitleForGachaStats() const = 0;
    virtual std::string GetGachaStats() const = 0;
    virtual int GetGachaAutomationLevel() const = 0;

    // Where the panel slides to.
    virtual Vec3 GetPanelAnchoredPosition() const { return {0, 250, 0}; }

    // What one row shows. The cost is that of the next level, and the formatter is for LargeNumberCalculator.
    virtual std::string GetTileFor(UpgradeProperty property) const = 0;
    virtual Ref<Sprite> GetIconFor(UpgradeProperty property) const = 0;
    virtual int GetLevelFor(UpgradeProperty property) const = 0;
    virtual double GetValueFor(UpgradeProperty property) const = 0;
    virtual double GetCostFor(UpgradeProperty property) const = 0;
    virtual double GetNextLevelValueFor(UpgradeProperty property) const = 0;
    virtual std::string GetFormattedStat2Value(UpgradeProperty property, int level) const = 0;
    virtual std::string GetValueFormatterFor(UpgradeProperty property) const = 0;
    virtual Ref<Sprite> GetValueIconFor(UpgradeProperty property) const = 0;
    virtual int GetMaxLevelFor(UpgradeProperty property) const = 0;
    virtual const MilestoneTable& GetMultipliersFor(UpgradeProperty property) const = 0;
    virtual int GetMilestoneFor(UpgradeProperty property) const = 0;

    // A row's button: a click buys one level, and a hold goes on buying until its release.
    virtual void OnUpgrade(UpgradeProperty property) = 0;
    virtual void OnUpgradeHeld(UpgradeProperty property) = 0;
    virtual void OnUpgradeReleased(UpgradeProperty property) = 0;

    // The timed action of a goods zone, and the press and release of its button. The panel has taken the gems before it
    // asks for a skip.
    virtual bool HasActionInZone() const = 0;
    virtual void OnActionStart() = 0;
    virtual void OnActionEnd() = 0;
    virtual ActionStateInfo GetActionStateInfo() const = 0;
    virtual Ref<Sprite> GetActionIconSprite() const { return nullptr; }
    virtual void SkipActionWithGems() {}

    // A harvest that luck finished at once, and the text of its badge.
    virtual bool IsInstantLuckActive() const { return false; }
    virtual std::string GetInstantBadgeText() const { return {}; }

    // The automation block and its switch.
    virtual bool IsAutomationApplicable() const { return true; }
    virtual void OnAutomationToggleChanged(bool /*isOn*/) {}
    virtual bool IsManualAutomationToggleOn() const { return false; }

    // A row can show the values of this level and the next side by side.
    virtual bool ShouldShowUpgradeInfo() const { return false; }
    virtual std::string GetFormattedValueForUpgradeInfo(UpgradeProperty /*property*/, int /*level*/) const {
        return "0";
    }
};

} // namespace Tovak
