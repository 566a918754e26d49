#pragma once

#include "game/production/items/Item.h"
#include "game/sdk/core/IManager.h"
#include "game/sdk/touch/ITouchReceiver.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/business/IBServiceType.h"
#include "game/town/upgrades/IBUpgrade.h"

#include <any>
#include <optional>
#include <set>

namespace Tovak {

class CustomPulse;
class DBManager;
class IBUpgradeManager;
class IdleUpgradePanel;
class IStationZone;
class RVButton;
class ZoneSO;

// What an idle upgrade zone is: its name, its levels and milestones, and what it serves or makes.
struct ZoneInfo {
    std::string Name;
    int MaxLevel = 1;
    std::vector<int> UpgradeMilestones;
    IBServiceType ServiceType = IBServiceType::NONE;
    Item::Type ItemType = Item::Type::WheatCollectable;

    void Describe(Fields& fields);
};

// The saved state of one idle upgrade zone.
struct IdleUpgradeZonePayload {
    bool IsZoneUnlocked = false;
    int CurrentLevel = 1;
    int MilestonesAchieved = 1;

    void Describe(Fields& fields);
};

// The one-property upgrades of a zone of a walk-in business: whether it is unlocked, its level and its milestones,
// saved under the zone's name, with the prices, the income per service and the service time that its panel shows.
// The zone takes one level a run, as every set-up gives it a top level of 1.
class IdleUpgradeSystem : public Component {
public:
    static constexpr std::string_view k_KeyPrefix = "IdleUpgradeZone_";

    Signal<> OnMilestoneReached;
    Signal<> OnUnlock;
    // The level, whether it is a milestone, and whether it is the top one.
    Signal<int, bool, bool> OnUpgrade;

    void Describe(Fields& fields) override;

    void Init(IBServiceType zoneServiceType);
    void Init(Item::Type pickableItemType);
    void Init(ZoneInfo zoneInfo, Ref<ZoneSO> upgradeZoneSO);

    Ref<ZoneSO> IdleUpgradeZoneSO() const { return m_IdleUpgradeZoneSO; }
    IBUpgrade ServiceTimeUpgrade() const { return m_ServiceTimeUpgrade; }
    IBUpgrade IncomeMultiplierUpgrade() const { return m_IncomeMultiplierUpgrade; }
    const IdleUpgradeZonePayload& ZonePayload() const { return m_CurrentPayload; }
    const Tovak::ZoneInfo& ZoneInfo() const { return m_ZoneInfo; }
    Ref<Sprite> GetIcon() const { return m_Icon; }
    std::string DBKey() const { return std::string(k_KeyPrefix) + m_ZoneInfo.Name; }

    int CurrentLevel() const { return m_CurrentPayload.CurrentLevel; }
    int MaxLevel() const { return m_ZoneInfo.MaxLevel; }
    int GetCurrentMilestoneLevel() const { return m_CurrentPayload.MilestonesAchieved; }
    bool HasReachedMaxLevel() const { return CurrentLevel() > 0; }
    bool IsZoneUnlocked() const { return m_CurrentPayload.IsZoneUnlocked; }
    double GetCostForUnlock() const;
    bool CanUpdateCanvases() const { return true; }

    // Charges nothing: the panel takes the coins.
    void Unlock();
    // Whether the new level is a milestone; false, with nothing changed, once the zone has had its level this run.
    bool Upgrade();

    double GetCostForCurrentLevel() const;
    double GetCostForPreviousLevel() const;
    double GetIncomePerService() const;
    float GetServiceTime() const;

private:
    void InitCommon();

    Ref<ZoneSO> m_IdleUpgradeZoneSO;
    Ref<IdleUpgradePanel> m_IdleUpgradePanel;
    IBUpgrade m_ServiceTimeUpgrade = IBUpgrade::SERVICE_1_SPEED;
    IBUpgrade m_IncomeMultiplierUpgrade = IBUpgrade::SERVICE_1_PROFIT_MULTIPLIER;
    Ref<Sprite> m_Icon;

    Ref<DBManager> m_DBManager;
    IdleUpgradeZonePayload m_CurrentPayload;
    std::set<int> m_MilestoneLevelSet;
    Tovak::ZoneInfo m_ZoneInfo;
    Ref<IBUpgradeManager> m_IBUpgradeManager;
    bool m_HasReachedMaxLevel = false;
};

NAMED_ENUM(UpgradePanelState, None, Locked, Unlocked, AlreadyUnlocked);

// One star of a panel's row of milestones.
class IdleUpgradeMilestoneUI : public Component {
public:
    void Describe(Fields& fields) override;

    void MarkActive();
    void MarkInActive();

private:
    Ref<GameObject> m_Active;
    Ref<GameObject> m_InActive;
};

// The panel of an idle upgrade zone: its level, price, income, service time and the way to its next milestone. It sells
// the zone's unlock and its levels for coins, gives levels for a video, and offers a first unlock for a few coins.
class IdleUpgradePanel : public Component, public ICurrencyUpdateListener {
public:
    static constexpr double k_FirstLevelUnlockCost = 4;
    static constexpr float k_TweenSeconds = 0.3f;
    static constexpr double k_InfoSeconds = 2;
    static constexpr int k_FreeUpgrades = 5;

    Signal<> OnPanelOpen;
    Signal<> OnPanelClose;
    Signal<> OnFirstLevelUnlockBtnClicked;

    void Describe(Fields& fields) override;

    Ref<GameObject> PanelCanvas() const { return m_PanelCanvas; }
    Ref<GameObject> ButtonCanvas() const { return m_ButtonCanvas; }
    Ref<GameObject> UnlockCanvas() const { return m_UnlockZoneCanvas; }
    bool IsShown() const { return m_PanelParent && m_PanelParent->IsActive(); }
    UpgradePanelState CurrentState() const { return m_CurrentState; }
    bool HasGameStarted() const { return m_HasGameStarted; }
    Ref<GameObject> BuyButtonTM() const;

    void Init(Ref<IdleUpgradeSystem> idleUpgradeZone);
    void UpdatePanelDataForZone();
    void HandleBuyBtnState() { UpdatePanelDataForZone(); }
    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override { return {Bindings::Currency::Coin}; }
    void OnCurrencyUpdated(Bindings::Currency currency, double value, double change) override;

    void HandleBuyBtnClick();
    void HandleUnlockBtnClick();
    void OnFreeUpgradeRVClosed(bool isRewarded);
    void DoFreeUpgrade();
    void DoFreeUpgrade5Times();
    void TweenTexts();
    void ShowAdditionalInfo();
    void HideAdditionalInfo();
    void ShowFirstLevelUnlockUI();
    void HandleFirstLevelUnlock_Click();
    void ShowPanelBtnClick();
    void Show();
    void Hide();
    void OnClickOnScreen();
    void ToggleInitialPanel(bool show);
    void SetState(UpgradePanelState state);

    // The fill towards the next milestone, and the stars, for a level.
    void SetupUpgradeMilestones(int currentLevel, int maxLevel, const std::vector<int>& milestones);
    void UpdateMilestoneIfApplicable(int currentLevel, int maxLevel, const std::vector<int>& milestones);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnGameStart(const std::any& data);
    Routine FreeUpgrades();
    void AfterUpgrade();
    static void SetActive(const Ref<GameObject>& object, bool isActive);
    static void SetText(const Ref<Label>& label, std::string_view text);
    double Coins() const;

    Ref<GameObject> m_PanelCanvas;
    Ref<GameObject> m_ButtonCanvas;
    Ref<GameObject> m_UnlockZoneCanvas;
    Ref<GameObject> m_IngressButton;
    Ref<Button> m_ZoneUnlockButton;
    Ref<CustomPulse> m_UnlockCustomPulse;
    Ref<Image> m_ZoneIconImage;
    Ref<Label> m_ZoneUnlockTM;
    Ref<GameObject> m_PanelParent;
    Ref<Label> m_PriceText;
    Ref<Label> m_TimerText;
    Ref<Label> m_IncomeText;
    Ref<Label> m_LevelText;
    Ref<Label> m_NameText;
    Ref<GameObject> m_MilestoneImage;
    Ref<GameObject> m_SecondaryCurrencyImage;
    Ref<GameObject> m_XLevelsTM;
    Ref<GameObject> m_RVUpgradeButtonScale;
    Ref<GameObject> m_OnboardingPointerParent;
    Ref<Button> m_BuyButton;
    Ref<GameObject> m_BuyButtonUpArrow;
    Ref<GameObject> m_InitalUnlockPanel;
    Ref<GameObject> m_BgPanel;
    Ref<GameObject> m_TopPanel;
    Ref<GameObject> m_LevelProgressPanel;
    Ref<GameObject> m_BottomPanel;
    Ref<GameObject> m_IncomeIncreaseBox;
    Ref<GameObject> m_MachineIncreaseBox;
    Ref<GameObject> m_MilestoneUIParent;
    std::vector<Ref<IdleUpgradeMilestoneUI>> m_IdleUpgradeMilestoneUIs;
    Ref<Image> m_ProgressImage;
    Ref<GameObject> m_UnlockFirstZoneUI;
    Ref<GameObject> m_RegularUnlockUI;
    Ref<RVButton> m_FreeUpgradeRVButton;

    std::vector<bool> m_WasStarActivated;
    Vec3 m_InitialPos;
    Vec3 m_DefaultPos;
    bool m_HasUnlock = false;
    UpgradePanelState m_CurrentState = UpgradePanelState::None;
    Ref<IdleUpgradeSystem> m_IdleUpgradeZone;
    bool m_HasGameStarted = false;
    bool m_HasReachedMaxLevel = false;
    bool m_WasUpgradeDoneLast = false;
    bool m_ShowFirstLievelUnlockUI = false;
    int m_CurrentLevelNumber = 1;
    RoutineHandle m_HideInfo;
    bool m_IsListeningToCoins = false;
};

// The thing in the world that opens a zone's panel when tapped, and bounces when the panel opens.
class IBStationTrigger : public Component, public ITouchReceiver {
public:
    static constexpr int k_OpenAnywayLevel = 3;
    static constexpr float k_BounceSeconds = 0.1f;

    void Describe(Fields& fields) override;

    void OnSelect(Action onSelectionDone) override;
    void ForceDeselect() override {}

protected:
    void Awake() override { m_StartingScale = Object().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bounce();

    Ref<IStationZone> m_IBStationZone;
    Ref<IdleUpgradePanel> m_Panel;
    Ref<IdleUpgradeSystem> m_IdleSystem;
    bool m_CheckForButtonCanvas = false;
    Vec3 m_StartingScale{1};
};

// A floating panel over a zone, which shows nothing yet.
class IBFloatingUpgradePanelUI : public Component {
public:
    struct Config {
        Vec3 PanelPosition;
    };

    void Describe(Fields& fields) override;
    void Build() {}

private:
    Ref<Label> m_LevelText;
    Ref<Label> m_NameText;
};

class IBFloatingUpgradePanelManager : public Component, public IManager {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override {}
    void Show(const IBFloatingUpgradePanelUI::Config& /*config*/) {}
    void Hide() {}

private:
    Ref<IBFloatingUpgradePanelUI> m_IBFloatingUpgradePanelUI;
};

} // namespace Tovak
