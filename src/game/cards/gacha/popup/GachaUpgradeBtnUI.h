#pragma once

#include "game/cards/gacha/data/GachaCardDetails.h"

namespace Tovak {

class GachaCardPopupUI;

// The foot of the card popup: what the next level takes, with any shortfall in red, or the way to the shop for a card
// that is still to be found. Both wait until the player has the shop.
class GachaUpgradeBtnUI : public Component {
public:
    void Describe(Fields& fields) override;

    // Also enables the button, and tells the popup whether the player can pay.
    void Configure(const GachaCardDetails& details);
    void DisableButton();

    Ref<Button> ThisButton() const { return m_ThisBtn; }

private:
    Ref<Button> m_ThisBtn;
    Ref<Label> m_GemTM;
    Ref<Label> m_CardFragmentTM;
    Ref<GameObject> m_UpgradeBtnGO;
    Ref<GameObject> m_GoToShopBtnGO;
    Ref<GachaCardPopupUI> m_CardPopupUI;
};

} // namespace Tovak
