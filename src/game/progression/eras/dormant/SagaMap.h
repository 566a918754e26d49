#pragma once

#include "engine/content/Asset.h"
#include "engine/data/DateTime.h"
#include "engine/tween/Tween.h"
#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/progress/GameData.h"

namespace Tovak {

class SagaMap;

// One place of the first era map, and what it produces.
class SagaMapLocationInfoSO : public Asset {
public:
    std::string LocationName;
    std::string LocationDescription;
    Ref<Sprite> LocationSprite;
    int CurrencyProduced = 0;
    double UnlockCost = 0;
    std::vector<Ref<Sprite>> NextUnlockItems;
    std::string YearInText;
    std::string YearNameText;
    float ProductionMultiplier = 1;
    std::string ProfitMultiplierText = "1.1";
    float ProductionTime = 60;

    void Describe(Fields& fields) override;
};

// One place on the panel: its picture, names, income, markers, the path to the next place, and what it has made.
class LocationInfo : public Component {
public:
    void Describe(Fields& fields) override;

    void Build(Ref<SagaMap> map, int index, const SagaMapLocationInfoSO& config, bool isBeyondEra, bool isPathFilled,
               bool isLast, float appearDelay);
    void Refresh();
    void FillPath(float seconds, Action onComplete);
    void HideCollectButton();

    Ref<Button> CollectButton() const { return m_CollectButton; }
    int Index() const { return m_Index; }

    // Amounts below a thousand show no decimals.
    static std::string AmountText(double amount);

private:
    void OnCollectClicked();

    Ref<Image> m_LocationImage;
    Ref<Label> m_NameText;
    Ref<Label> m_YearText;
    Ref<Label> m_YearNameText;
    Ref<Label> m_IncomeText;
    Ref<GameObject> m_NextItemsParent;
    Ref<Image> m_NextItemTemplate;
    Ref<GameObject> m_PlayerMarker;
    Ref<GameObject> m_CompletedMarker;
    Ref<GameObject> m_DisabledOverlay;
    Ref<Label> m_AmountText;
    Ref<GameObject> m_CoinIcon;
    Ref<Image> m_ProgressFill;
    Ref<Button> m_CollectButton;
    Ref<GameObject> m_PathLine;
    Ref<Image> m_PathFill;

    Ref<SagaMap> m_Map;
    int m_Index = 0;
    bool m_IsCoinShown = false;
};

// The panel of the first era map: its places, last to first, the collect-all button and the time-travel button.
class SagaMapUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Build(Ref<SagaMap> map);
    void Show();
    void Hide();
    bool IsOpen() const;
    void Refresh();
    void SetTimeTravelInteractable(bool isInteractable);
    void HideCollectButtons();

    Ref<LocationInfo> Location(int index) const;
    Ref<Button> TimeTravelButton() const { return m_TimeTravelButton; }
    Ref<GameObject> CollectCanvasTarget() const { return m_CollectCanvasTarget; }
    Ref<GameObject> CoinFlightOrigin() const { return m_CollectCanvasTarget; }

private:
    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_Content;
    Ref<LocationInfo> m_LocationTemplate;
    Ref<Button> m_TimeTravelButton;
    Ref<Button> m_CollectAllButton;
    Ref<GameObject> m_CollectCanvasTarget;

    Ref<SagaMap> m_Map;
    std::vector<Ref<LocationInfo>> m_Locations;
};

// The first version of the era map: three places that each make a coin sum on a timer once the player has moved on
// from them, and a button to travel on. The game's map is SagaMapV2; this one is reached only by its own buttons.
class SagaMap : public Component, public ITovakManager, public IGameStateUpdateListener {
public:
    static constexpr std::string_view DB_KEY = "SagaMapSystem_DB_KEY";
    static constexpr int k_LocationCount = 3;
    static constexpr double k_FirstCollectionAmount = 250;
    static constexpr double k_CollectCanvasAmount = 4000;

    struct LocationInfoData {
        bool IsUnlocked = false;
        bool IsUnlockable = false;
        bool HasCurrencyToUnlock = false;
        bool IsPlayerInLocation = false;
        float CurrentPercentage = 0;
        float RemainingTime = 0;
        double CurrentCollectedValue = 0;

        bool CanCountDown() const { return RemainingTime > 0 && IsUnlocked && !IsPlayerInLocation; }
        bool CanCollect() const { return RemainingTime <= 0 && IsUnlocked && !IsPlayerInLocation; }
        bool IsPassiveIncomeActive() const { return IsUnlocked && !IsPlayerInLocation; }
        bool IsExtraPanelShown() const { return !IsPlayerInLocation && IsUnlockable; }
    };

    // The map of the running game, if it has one.
    static Ref<SagaMap> Current();

    void Describe(Fields& fields) override;
    void Init() override;
    bool IsInitialized() const override { return m_IsInitialized; }
    void OnGameStateUpdate(GameStates state) override;

    void Show();
    void Hide();
    bool IsOpen() const { return m_SagaMapUI->IsOpen(); }
    void CollectLocation(int index);
    void CollectAll();
    void CollectCanvas();
    void TimeTravel();

    const std::vector<LocationInfoData>& Locations() const { return m_CurrentInfoData; }
    const SagaMapLocationInfoSO& Config(int index) const {
        return *m_LocationConfigs.at(static_cast<std::size_t>(index));
    }
    Ref<SagaMapUI> UI() const { return m_SagaMapUI; }
    bool IsFirstCollection() const { return m_CurrentPayload.IsFirstCollection; }

    // Each is true once after its collection, and reading it clears it.
    bool WasCurrencyCollected() { return std::exchange(m_WasCurrencyCollected, false); }
    bool WasLocationCurrencyCollected() { return std::exchange(m_WasLocationCurrencyCollected, false); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Payload {
        bool IsFirstCollection = true;
        std::vector<DateTime> LastCollectTimes;

        void Describe(Fields& fields);
    };

    void BuildLocations();
    void UpdateTimeTravelButton();
    void Save() const;
    void RestartTimer(int index);
    // The switch outlives the map's town, so these belong to the save database.
    static void LeaveEra();
    static void WipeEra();
    static void EndTravel();

    Ref<Label> m_ProgressText;
    float m_FirstCollectProductionTime = 0;
    std::vector<Ref<SagaMapLocationInfoSO>> m_LocationConfigs;
    Ref<SagaMapUI> m_SagaMapUI;

    Payload m_CurrentPayload;
    std::vector<LocationInfoData> m_CurrentInfoData;
    bool m_WasCurrencyCollected = false;
    bool m_WasLocationCurrencyCollected = false;
    bool m_WasFirstSagaMapCollected = false;
    bool m_IsInitialized = false;
    bool m_IsTravelling = false;
};

// A background that follows a scroll view, exactly or by a share of its scroll and with some lag.
class ParallaxBackground : public Component {
public:
    void Describe(Fields& fields) override;
    void ToggleFollowScroll(bool followScroll) { followScrollExactly = followScroll; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Ref<ScrollView> scrollRect;
    Ref<RectTransform> background;
    float parallaxFactor = 0.5f;
    bool followScrollExactly = false;
    float smoothSpeed = 5;

    Vec2 m_InitialPosition;
    float m_ScrollableHeight = 0;
};

} // namespace Tovak
