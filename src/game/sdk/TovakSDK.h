#pragma once

#include "game/sdk/core/ManagerHost.h"
#include "game/sdk/core/ManagerSlot.h"

namespace Tovak {

class ABTestManager;
class AdsManager;
class CameraSwitcher;
class CloudDBManager;
class CounterUIManager;
class CurrencyManager;
class DBManager;
class EventManager;
class Events;
class FXManager;
class FeatureUnlocker;
class FeedbackManager;
class GachaManager;
class GameData;
class GameLevelManagerV2;
class HapticManager;
class IAPManager;
class IBUpgradeManager;
class IGameController;
class IManager;
class IncomeCollector;
class LevelPool;
class LocalizationManager;
class MMPManager;
class MissionManager;
class NarrationManager;
class OnboardingManager;
class PiggyManager;
class RewardCardManager;
class SKANManager;
class SagaMapV2;
class SceneRegistry;
class ScreenManager;
class SettingsManager;
class StackedPowerUpManager;
class Stats;
class TextToastManager;
class TimerManager;
class TownManager;
class TutorialManagerV2;
class UIMenuManager;
class UIPanelManager;
class UIUnlocker;
class UsageManager;
class VaultManager;
class XPManager;

// The object that every other part of the game reaches first. It wakes in the splash scene, starts the managers on its
// children in order, and stays for the whole run.
//
//     TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin);
//     TovakSDK::Instance()->GetManager<SoundManager>();
class TovakSDK : public ManagerHost {
public:
    static constexpr int GAME_VERSION = 2;

    // The SDK managers. Each slot is empty until its manager's Init has returned.
    static inline ManagerSlot<DBManager> DB;
    static inline ManagerSlot<Tovak::Stats> Stats;
    static inline ManagerSlot<CurrencyManager> Currency;
    static inline ManagerSlot<Tovak::EventManager> EventManager;
    static inline ManagerSlot<Tovak::Events> Events;
    static inline ManagerSlot<Tovak::GameData> GameData;
    static inline ManagerSlot<MissionManager> Missions;
    static inline ManagerSlot<GachaManager> Gacha;
    static inline ManagerSlot<XPManager> XP;
    static inline ManagerSlot<IAPManager> IAP;
    static inline ManagerSlot<FXManager> FX;
    static inline ManagerSlot<HapticManager> Haptic;
    static inline ManagerSlot<Tovak::SceneRegistry> SceneRegistry;
    static inline ManagerSlot<GameLevelManagerV2> GameLevel;
    static inline ManagerSlot<SagaMapV2> SagaMap;
    static inline ManagerSlot<FeatureUnlocker> Features;
    static inline ManagerSlot<MMPManager> MMP;
    static inline ManagerSlot<CloudDBManager> CloudDB;
    static inline ManagerSlot<TimerManager> Timer;
    static inline ManagerSlot<Tovak::UIUnlocker> UIUnlocker;
    static inline ManagerSlot<UsageManager> Usage;
    static inline ManagerSlot<ABTestManager> ABTest;
    static inline ManagerSlot<AdsManager> Ads;
    static inline ManagerSlot<SKANManager> SKAN;
    static inline ManagerSlot<Tovak::ScreenManager> ScreenManager;
    static inline ManagerSlot<TutorialManagerV2> Tutorial;
    static inline ManagerSlot<SettingsManager> Settings;
    static inline ManagerSlot<LocalizationManager> Localization;
    static inline ManagerSlot<PiggyManager> Piggy;
    static inline ManagerSlot<FeedbackManager> Feedback;
    static inline ManagerSlot<VaultManager> Vault;
    static inline ManagerSlot<TextToastManager> Toast;
    static inline ManagerSlot<RewardCardManager> RewardCard;

    // The managers of the game scene. These slots are empty between scenes.
    static inline ManagerSlot<Tovak::LevelPool> LevelPool;
    static inline ManagerSlot<CameraSwitcher> Cam;
    static inline ManagerSlot<UIMenuManager> UIMenu;
    static inline ManagerSlot<IBUpgradeManager> Secondary;
    static inline ManagerSlot<OnboardingManager> Onboarding;
    static inline ManagerSlot<StackedPowerUpManager> StackedPowerUp;
    static inline ManagerSlot<TownManager> Town;
    static inline ManagerSlot<NarrationManager> Narration;
    static inline ManagerSlot<UIPanelManager> UIPanel;
    static inline ManagerSlot<Tovak::IncomeCollector> IncomeCollector;
    static inline ManagerSlot<CounterUIManager> CounterUI;

    static Ref<TovakSDK> Instance();

    // A GUID made at the first start of this install.
    static const std::string& UserID() { return Instance()->m_UserID; }

    // Scene managers take their slot in OnAwake and give it up when they are destroyed.
    static void RegisterGameManagerComponent(Ref<IManager> manager);
    static void UnRegisterGameManagerComponent(Ref<IManager> manager);

    void Describe(Fields& fields) override;
    int ExecutionOrder() const override { return -200; }

    // Announces that the game scene's managers are awake.
    void GameReady();

    // Authoring: adds the managers that no game can do without.
    void AddAllNecessaryManagers();

    // The level controller of the templates, which puts itself here. Asking for another class than it has throws.
    template <class T>
    Ref<T> GetGameController() const {
        return Controller ? Ref<T>(dynamic_cast<T&>(*Controller.Life().Find())) : nullptr;
    }
    Ref<IGameController> Controller;

protected:
    void Awake() override;
    bool IsManager(const Configurable& candidate) const override;
    std::vector<Ref<GameObject>> PossibleCarriers() const override;

private:
    void Setup();
    void LoadUserID();
    void Init();
    void PostInit();
    void MigrateSave();

    static inline Ref<TovakSDK> m_Instance;

    bool m_InitOnAwake = true;
    bool m_IsSDKInitialized = false;
    std::string m_UserID;
};

} // namespace Tovak
