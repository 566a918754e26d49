#pragma once

#include "engine/data/TimeSpan.h"
#include "game/progression/boosts/PowerUp.h"
#include "game/services/ads/PlacementId.h"
#include "game/ui/hud/IUIComponent.h"

namespace Tovak {

class AdsManager;
class CurrencyManager;
class PowerUpManager;
class RVButton;
class SimplePulse;

NAMED_ENUM(PowerUpSelectionType, FREE, BUY_COIN, WATCH_RV);

// Which offers the player is shown: first the fixed lists, in order, then three of the pool at random.
class PowerUpSelectionManager : public Component {
public:
    struct PowerUpSelectionConfig {
        Tovak::PowerUp PowerUp = PowerUp::NONE;
        PowerUpSelectionType SelectionType = PowerUpSelectionType::FREE;
        int Cost = 0;

        void Describe(Fields& fields);
    };
    struct RiggedPowerUpSelectionConfig {
        std::vector<PowerUpSelectionConfig> Rewards;

        void Describe(Fields& fields);
    };

    static constexpr int k_RandomOffers = 3;
    static constexpr int k_CheapestOffer = 10;
    static constexpr int k_DearestOffer = 999;

    void Describe(Fields& fields) override;

    // Three offers of different power-ups, or every one of the pool when it holds fewer.
    std::vector<PowerUpSelectionConfig> GetNextRewards(int iterationCount) const;

private:
    std::vector<RiggedPowerUpSelectionConfig> m_RiggedPowerUps;
    std::vector<PowerUp> m_PowerUps;
};

// One offer of the selection panel: free, for coins, or for a video.
class PowerUpSelectionUIItem : public Component {
public:
    struct Config {
        Tovak::PowerUp PowerUp = PowerUp::NONE;
        PowerUpSelectionType SelectionItemType = PowerUpSelectionType::FREE;
        std::string Title;
        Ref<Sprite> Icon;
        int Cost = 0;
    };

    void Describe(Fields& fields) override;

    void Build(const Config& config, Ref<PowerUpManager> powerUpManager);
    // A coin offer is paid for only when the coins are there.
    void Btn_BuyCoin();
    void Btn_Free();
    void GiveReward();

    const Config& GetConfig() const { return m_Config; }

protected:
    void Start() override;

private:
    void BounceVideoButton();
    void PaintCost();

    Ref<Label> m_TitleText;
    Ref<Image> m_Icon;
    Ref<RVButton> m_RVButton;
    Ref<Button> m_BuyCoinButton;
    Ref<GameObject> m_FreeHolder;
    Ref<GameObject> m_BuyHolder;
    Ref<GameObject> m_RVHolder;
    Ref<Label> m_CostText;
    Ref<Label> m_BuyText;
    Ref<GameObject> m_BuyCover;

    Ref<PowerUpManager> m_PowerUpManager;
    Config m_Config;
};

// The selection panel, the open button with its timer, and the canvas of the running power-ups.
class PowerUpUIManager : public Component {
public:
    static constexpr float k_ClaimAllChance = 0.7f;

    void Describe(Fields& fields) override;

    void ShowSelectionPanel(const std::vector<PowerUpSelectionManager::PowerUpSelectionConfig>& powerUps);
    void HideSelectionPanel();
    void ShowPowerUpDisplayCanvas();
    void HidePowerUpDisplayCanvas();
    void ShowTimerCanvas();
    void HideTimerCanvas();
    void UpdateTimerDisplay(TimeSpan remaining);
    void EnableOpenBtn();
    void DisableOpenBtn();
    void HighlightSelectionBtn();
    void Btn_OpenSelectionPanel();
    bool CanShowGetAllBtn() const;

    const std::vector<PowerUp>& ActivePowerUps() const { return m_ActivePowerUps; }

private:
    void SetPulse(bool isOn) const;

    Ref<PowerUpManager> m_PowerUpManager;
    std::vector<Ref<PowerUpSelectionUIItem>> m_UIItems;
    Ref<GameObject> m_TimerHolder;
    Ref<GameObject> m_AvailableHolder;
    Ref<GameObject> m_GetAllBtnHolder;
    Ref<Label> m_TimerText;
    Ref<SimplePulse> m_SimplePulse;
    Ref<GameObject> m_SelectionPanelCanvas;
    Ref<GameObject> m_PowerUpDisplayCanvas;
    Ref<GameObject> m_PowerUpTimerCanvas;
    Ref<Button> m_OpenButton;

    std::vector<PowerUp> m_ActivePowerUps;
};

// Takes every offer on the panel for one video.
class PowerUpClaimAllBtn : public Component {
public:
    void Describe(Fields& fields) override;
    void ClaimAll();

protected:
    void Start() override;

private:
    Ref<PowerUpManager> m_PowerUpManager;
    Ref<PowerUpUIManager> m_PowerUpUIManager;
    Ref<RVButton> m_RVButton;
};

// A button that starts one power-up for a video. A stackable one can be used five times before it rests.
class PowerUpButtonUI : public IUIComponent {
public:
    static constexpr int k_MostUses = 5;

    void Describe(Fields& fields) override;

    Tovak::UICompType UICompType() const override { return UICompType::PowerUpComponent; }
    Ref<Button> Btn() const override { return m_PowerUpButton; }
    void Show() override;
    void Hide() override;
    void OnAwake() override {}
    void OnBtnClicked() override;

    int UseCount() const { return m_UseCount; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowAvailability(bool isAvailable);
    void OnAdRewarded();
    void OnAdClosed();
    void GiveRewardWhenBothArrived();
    void GiveReward();

    Ref<Button> m_PowerUpButton;
    Ref<PowerUpManager> m_PowerUpManager;
    PowerUp m_PowerUp = PowerUp::NONE;
    Tovak::PlacementId m_PlacementId{};
    Ref<UiTransition> m_Transition;
    bool m_CanStack = false;
    Ref<Image> m_FillImage;
    int m_UseCount = 0;
    Ref<AdsManager> m_AdsManager;

    bool m_WasRewarded = false;
    bool m_WasClosed = false;
};

} // namespace Tovak
