#pragma once

#include "game/Game.h"

namespace Tovak {

class IAPManager;

// "Not enough": says what is missing and leads into the shop at the section that sells it.
class IAPUpsellPopupUI : public Component {
public:
    NESTED_NAMED_ENUM(IAPUpsellType, GEMS, CHEST);

    void Describe(Fields& fields) override;

    void Init(Ref<IAPManager> manager) { m_IAPManager = manager; }
    void ShowPanel(IAPUpsellType kind);
    void HidePanel();
    bool IsOpen() const;
    void HandleGoBtnClick();

private:
    Ref<Canvas> m_PopupCanvas;
    Ref<GameObject> m_PopupPanel;
    Ref<Label> m_Text;
    IAPUpsellType m_IAPUpsellType = IAPUpsellType::GEMS;
    Ref<IAPManager> m_IAPManager;
};

// The older form of the same for gems alone. Nothing in the game opens it.
class IAPGemUpsellPopupUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<IAPManager> manager) { m_IAPManager = manager; }
    void ShowPanel();
    void HidePanel();
    void HandleGoBtnClick();

private:
    Ref<Canvas> m_PopupCanvas;
    Ref<GameObject> m_PopupPanel;
    Ref<IAPManager> m_IAPManager;
};

// Asked before interstitials begin: watch ads, or see what no-ads gives.
class IAPNoAdsUpsellPopupUI : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowPanel();
    void HidePanel();
    bool IsOpen() const;
    void HandleWatchAdsBtnClick();
    void HandleShowBenefitsBtnClick();

private:
    void SetShown(bool isShown);

    Ref<Canvas> m_PopupCanvas;
    Ref<GameObject> m_LPopupPanel;
    Ref<GameObject> m_RPopupPanel;
};

} // namespace Tovak
