#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/economy/ZoneSO.h"

namespace Tovak {

class ZoneUpgradeHandler;

// A property just after its upgrade. CurrentIncome is its value, whichever property it is.
struct ZoneUpgradeInfo {
    int CurrentLevel = 0;
    int MilestonesAchieved = 0;
    bool WasMilestoneUpgrade = false;
    double CostForNextUpgrade = 0;
    double CurrentIncome = 0;
    bool HasReachedMaxLevel = false;
    UpgradeProperty UpgradedProperty = UpgradeProperty::Income;
};

// Carried by ZoneUpgrade.AutomationEnabled and ZoneUpgrade.AutomationDisabled.
struct ZoneAutomationEventData : IEventData {
    Tovak::GachaCard GachaCard{};
    Ref<Tovak::ZoneUpgradeHandler> ZoneUpgradeHandler;
};

// Keeps the player's levels in one zone and sells the next ones.
class ZoneUpgradeHandler : public Component, public ICurrencyUpdateListener {
public:
    struct Config {
        std::string UniqueID;
        Bindings::Currency Currency = Bindings::Currency::Coin;
    };

    // The first also tells of the unlock, as level 1.
    Signal<const ZoneUpgradeInfo&> OnUpgrade;
    Signal<bool> OnZoneUpgradableStateChange;

    void Describe(Fields& fields) override;
    void Initialize(Config config);
    std::string DBKey() const { return "ZoneUpgradeHandler_" + m_Config.UniqueID; }

    // The twin configuration takes over while its experiment runs.
    Ref<Tovak::ZoneSO> ZoneSO() const;

    // A zone is locked while its default property is at level 0. The caller decides whether it may be unlocked: the
    // cost is taken only if the wallet holds it.
    bool IsUnlocked() const;
    void Unlock();
    double UnlockCost() const { return ZoneSO()->UnlockCost; }
    bool CanPayUnlock() const { return Balance() >= UnlockCost(); }

    // Buys one level. At the last level, or with too little money, it changes nothing and answers false.
    bool Upgrade(UpgradeProperty property);
    bool CanPayNextUpgrade(UpgradeProperty property) { return Balance() >= CostForNextUpgrade(property); }
    bool IsZoneUpgradable() const { return m_IsZoneUpgradable; }

    // Setting the switch announces it, also when it stood so already.
    bool IsManualAutomationToggleOn() const { return m_Payload.IsManualAutomationToggleOn; }
    void SetManualAutomationToggleState(bool isOn);

    // A property that has no record yet gets one at level 1, which is saved.
    int GetCurrentLevelFor(UpgradeProperty property) { return RecordOf(property).CurrentLevel; }
    int CurrentLevel(UpgradeProperty property) { return GetCurrentLevelFor(property); }
    int MaxLevel(UpgradeProperty property) const { return ZoneSO()->GetMaxLevelFor(property); }
    bool IsAtMaxLevel(UpgradeProperty property) { return CurrentLevel(property) >= MaxLevel(property); }

    double CurrentValueForProperty(UpgradeProperty property);
    double NextValueForProperty(UpgradeProperty property);
    double CostForNextUpgrade(UpgradeProperty property);
    double GetSecondaryValueAtLevel(UpgradeProperty property, int level) const;

    // The sum of all properties' values.
    double GetAccumulatedIncome();

    // The first is counted from the levels at start-up; the second is the saved counter.
    int MilestonesAchievedFor(UpgradeProperty property) const { return m_MilestonesAchievedDict.At(property); }
    int GetMilestonesAchievedFor(UpgradeProperty property) { return RecordOf(property).MilestonesAchieved; }

    // Gives every property a record, without saving.
    void UpdatePayloadDict();

    const std::string& NameFor(UpgradeProperty property) const { return ZoneSO()->GetNameFor(property); }
    const std::string& DescriptionFor(UpgradeProperty property) const { return ZoneSO()->GetDescriptionFor(property); }
    const std::string& ValueFormatterFor(UpgradeProperty property) const;
    Ref<Sprite> IconFor(UpgradeProperty property) const { return ZoneSO()->GetIconFor(property); }
    Ref<Sprite> ValueIconFor(UpgradeProperty property) const { return ZoneSO()->GetValueIconFor(property); }
    Ref<Sprite> ZoneIcon() const { return ZoneSO()->ZoneIcon; }

    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override;
    void OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double change) override;

protected:
    void OnDestroy() override;

private:
    struct UpgradeData {
        int CurrentLevel = 1;
        int MilestonesAchieved = 0;

        void Describe(Fields& fields);
    };
    struct Payload {
        OrderedMap<UpgradeProperty, UpgradeData> UpgradeDataDict;
        bool IsManualAutomationToggleOn = false;

        void Describe(Fields& fields);
    };

    UpgradeData& RecordOf(UpgradeProperty property);
    void KeepLevelsWithinTheirMaximum();
    void Save() const;
    double Balance() const;
    ZoneUpgradeInfo InfoFor(UpgradeProperty property);
    void EvaluateUpgradable(double balance);

    Ref<Tovak::ZoneSO> m_ZoneSO;
    Ref<Tovak::ZoneSO> m_ZoneSO_AB;
    UpgradeProperty m_DefaultUpgradeProperty = UpgradeProperty::Income;

    Config m_Config;
    Payload m_Payload;
    bool m_IsZoneUpgradable = false;
    OrderedMap<UpgradeProperty, int> m_MilestonesAchievedDict;
};

} // namespace Tovak
