#pragma once

#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/store/IAPProduct.h"

namespace Tovak {

class PiggyManager;

// The piggy's button in the HUD: how full it is, and a mark once it can be broken.
class PiggyIngressUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    bool IsShown() const;
    void Refresh();
    void OnUpgraded() { Refresh(); }
    Ref<GameObject> Target() const;
    Ref<Button> Btn() const { return m_Button; }

private:
    Ref<Canvas> m_Canvas;
    Ref<Button> m_Button;
    Ref<Image> m_Icon;
    Ref<Label> m_CounterText;
    Ref<GameObject> m_ExclamationMark;
};

// The piggy's own screen, with its break button.
class PiggyUIPanel : public Component {
public:
    static constexpr float k_RefreshAfterUpgradeSeconds = 1;

    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    bool IsOpen() const;
    void Refresh();

    // Shows the upgrade effect in place of the piggy, and the new level a second later.
    void OnUpgraded();
    Ref<GameObject> PiggyPicture() const;
    Ref<Button> BreakButton() const { return m_BreakButton; }

private:
    Ref<Canvas> m_Canvas;
    IAPProduct m_IAPProduct = IAPProduct::PIGGY_BREAK_1;
    Ref<Button> m_BreakButton;
    Ref<Image> m_ProgressFill;
    Ref<GameObject> m_UpgradeEffect;
    Ref<Image> m_Picture;
    std::vector<Ref<Label>> m_LevelTexts;
    Ref<Label> m_ContentText;
    Ref<Label> m_MinimumText;
    Ref<Label> m_CapacityText;
    Ref<Label> m_PriceText;
    Ref<Label> m_UpgradePreviewText;
};

// The piggy beside the missions, which the gems of a claim fly into.
class PiggyUIMiniPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    bool IsShown() const;
    void Refresh();

    // Springs the piggy, unless it is springing already, and then writes the new content.
    void OnContentChanged();
    Ref<GameObject> CollectPoint() const { return m_CollectPoint; }

private:
    Ref<Canvas> m_Canvas;
    Ref<Image> m_Picture;
    Ref<Image> m_ProgressFill;
    Ref<Label> m_ContentText;
    Ref<Label> m_MinimumText;
    Ref<Label> m_CapacityText;
    Ref<GameObject> m_CollectPoint;

    std::optional<Vec3> m_StartingScale;
};

// A card that compares two levels of the piggy.
class PiggyInfoUIPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Build(int currentLevel, double currentCapacity, double nextCapacity);

private:
    Ref<Label> m_HeaderText;
    Ref<Label> m_CurrentLevelText;
    Ref<Label> m_NextLevelText;
    Ref<Label> m_CurrentCapacityText;
    Ref<Label> m_NextCapacityText;
};

// A piggy that bursts into pieces as soon as it is placed, and is gone two seconds later.
class PiggyFractured : public Component {
public:
    static constexpr float k_Force = 500;
    static constexpr float k_Radius = 2;
    static constexpr float k_UpwardsModifier = 0.3f;

    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    std::vector<Ref<Rigidbody>> m_Pieces;
    std::vector<Ref<GameObject>> m_DisplayPieces;
};

// The piggy's widgets: the HUD button, the panel, the missions screen's piggy and the onboarding. It hears the piggy
// gems, and keeps what is on screen up to date with them.
class PiggyUIHandler : public Component, public ICurrencyUpdateListener {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<PiggyManager> manager);

    void ShowIngress();
    void HideIngress();
    void ShowPanel();
    void HidePanel();
    void ShowInfoPanel() { ShowPanel(); }
    void HideInfoPanel() { HidePanel(); }

    // The missions screen's piggy shows only while the piggy is active.
    void ShowMiniPanel();
    void HideMiniPanel();

    // `onClose` runs once, when the player closes it.
    void ShowOnboardingPanel(Action onClose);
    void HideOnboardingPanel();
    bool IsOnboardingPanelShown() const;

    // After a break has been paid out.
    void OnPiggyUpgraded();

    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override;
    void OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double change) override;

    Ref<PiggyIngressUI> Ingress() const { return m_Ingress; }
    Ref<PiggyUIPanel> Panel() const { return m_Panel; }
    Ref<PiggyUIMiniPanel> MiniPanel() const { return m_MiniPanel; }

protected:
    void OnDestroy() override;

private:
    Ref<PiggyIngressUI> m_Ingress;
    Ref<PiggyUIPanel> m_Panel;
    Ref<PiggyUIMiniPanel> m_MiniPanel;
    Ref<PiggyInfoUIPanel> m_InfoPanel;
    Ref<Canvas> m_OnboardingCanvas;
    Ref<GameObject> m_OnboardingPanel;

    Ref<PiggyManager> m_Manager;
    Action m_OnOnboardingClosed;
    bool m_IsListening = false;
};

} // namespace Tovak
