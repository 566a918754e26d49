#pragma once

#include "game/cards/gacha/data/GachaCardDetails.h"

namespace Tovak {

class CardUpgradeAnimationUI;
class GachaCardUI;
class GachaUI;
class GachaUpgradeBtnUI;

// One card, enlarged: what it does now and at its next level, and the way to get there.
class GachaCardPopupUI : public Component {
public:
    // The "gems" are whatever upgrades are paid in.
    enum class GachaAvailabilityState { AVAILABLE, NOT_ENOUGH_GEMS, NOT_ENOUGH_CARDS };

    void Describe(Fields& fields) override;
    void Init(Ref<GachaUI> gachaUI);

    // A currency card has no popup.
    void ShowFor(const GachaCardDetails& details);
    void Hide();
    bool IsOpen() const;

    // Upgrades the card, or offers what the player lacks for that, as the button last found.
    void HandleUpgrade();
    void SetAvailability(GachaAvailabilityState state) { m_GachaAvailabilityState = state; }

    void HandleGoToShop();

private:
    void Paint(const GachaCardDetails& details);
    void ReturnView();
    void Upgrade();
    void RefreshAfterUpgrade();
    void OfferWhatIsMissing();

    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_PopupParent;
    Ref<GameObject> m_GachaCardUIPlacementTM;
    Ref<CardUpgradeAnimationUI> m_CardUpgradeAnimationUI;
    Ref<Label> m_GachaNameTM;
    Ref<Label> m_GachaDescriptionTM;
    Ref<Label> m_GachaRarityTM;
    Ref<Label> m_CategoryTM;
    Ref<Label> m_StatsValueTM;
    Ref<GachaUpgradeBtnUI> m_GachaUpgradeBtnUI;

    Ref<GachaUI> m_GachaUI;
    Ref<GachaCardUI> m_LastGachaCardUI;
    GachaCard m_LastCard = GachaCard::NONE;
    GachaAvailabilityState m_GachaAvailabilityState = GachaAvailabilityState::NOT_ENOUGH_CARDS;
};

} // namespace Tovak
