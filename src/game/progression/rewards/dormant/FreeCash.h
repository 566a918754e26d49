#pragma once

#include "engine/data/DateTime.h"
#include "game/sdk/core/IManager.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

class FreeCashManager;
class RVButton;
class TovakProgressBar;

// The town's dearest next Income upgrade, on which these rewards are measured; 0 without a town.
double RewardBase();

// The side button that offers free cash for a video. It slides in, counts down, and slides out again.
class FreeCashIngressUI : public Component, public IGameStateUpdateListener {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<FreeCashManager> freeCashManager);

    void ShowWith(double cash);
    void Hide();
    void OnRVClosed(bool isRewarded);
    void OnGameStateUpdate(GameStates state) override;

    bool IsAvailable = false;
    double LastCash() const { return m_LastCash; }

protected:
    void OnDestroy() override;

private:
    Ref<UiTransition> m_MoveTransition;
    Ref<Label> m_CashText;
    Ref<TovakProgressBar> m_ProgressBar;
    Ref<RVButton> m_RVButton;
    Ref<GameObject> m_CurrencyStartTransform;
    SerializedDictionary<int, GameStates> m_AvailabilityDict;

    Ref<FreeCashManager> m_FreeCashManager;
    GameStates m_GameStateForAvailability = GameStates::NONE;
    double m_LastCash = 0;
};

// Offers seven times the reward base for a video, three minutes into the scene and then every two minutes, once free
// cash is available in the era. Its switch starts off in every scene, and nothing in the game turns it on.
class FreeCashManager : public Component, public IManager {
public:
    static constexpr double k_CashMultiplier = 7;

    void Describe(Fields& fields) override;
    void OnAwake() override;

    void OfferFreeCash();
    void OnFreeCashConsumed();
    void EnableAfter(double seconds);
    static double GetMaxZoneProductionValue() { return RewardBase(); }

    DateTime NextShowTime() const { return m_NextShowTime; }

protected:
    void LateUpdate() override;

private:
    Ref<FreeCashIngressUI> m_FreeCashIngressUI;
    DateTime m_NextShowTime;
    bool m_ShouldOfferFreeCash = false;
};

// Gives one video button the free look in the first era, until the button's first video is marked used.
class FreeRVHandler : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize();
    void MarkFreeClaimed();
    bool IsFreeClaimed() const { return m_Payload.WasFreeClaimed; }
    void HandleUI();
    std::string DBKey() const { return "FreeRV_" + m_UniqueId; }

private:
    struct Payload {
        bool WasFreeClaimed = false;

        void Describe(Fields& fields);
    };

    std::string m_UniqueId;
    Ref<RVButton> m_RVButton;
    Ref<Image> m_RVIconImage;
    Ref<Sprite> m_RVFreeIcon;
    Ref<Sprite> m_RVDefaultIcon;
    Ref<GameObject> m_HelperHand;
    Payload m_Payload;
};

// The pointing image over a video button.
class FreeRVOnboarding : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(bool isEnabled);
    void ShowClickHere() {}
    void StopClickHere();

private:
    Ref<GameObject> m_Image;
};

// Points at the profit boost's video button, and lays a free overlay on it, until its first video closes.
class FreeRVHelper : public Component {
public:
    // A label and the text it was to show; the helper keeps none.
    struct TextReferences {
        Ref<Label> TextGO;
        std::string Text;
    };

    void Describe(Fields& fields) override;

    void UpdateValues();
    void OnRewarded(bool wasRewarded);
    void EnableHelper() {}
    bool WasFreeClaimed() const { return m_WasFreeClaimed; }

protected:
    void Start() override;

private:
    bool IsProfitButton() const;

    Ref<RVButton> m_RVButton;
    Ref<GameObject> m_IngressUI;
    Ref<FreeRVOnboarding> m_FreeRvOnboarding;
    Ref<GameObject> m_FreeOverlay;
    bool m_WasFreeClaimed = false;
};

// Offers a multiple of the reward base, or three times as much for a video.
class BonusRewardPanelUI : public Component {
public:
    static constexpr double k_VideoMultiplier = 3;

    void Describe(Fields& fields) override;

    void Initialize() {}
    void Show(double multiplier);
    void Hide();
    void NoThanks();
    void GiveReward(double reward);
    void OnRVClosed(bool isRewarded);
    static double GetMaxZoneProductionValue() { return RewardBase(); }

    double RewardValue() const { return m_RewardValue; }
    double RVRewardValue() const { return m_RVRewardValue; }

protected:
    void Awake() override;

private:
    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_Panel;
    Ref<Label> m_RewardValueTM;
    Ref<Label> m_RVRewardValueTM;
    Ref<RVButton> m_RVButton;
    double m_RewardValue = 0;
    double m_RVRewardValue = 0;
};

} // namespace Tovak
