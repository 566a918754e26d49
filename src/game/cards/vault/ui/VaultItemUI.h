#pragma once

#include "game/cards/CardView.h"
#include "game/cards/vault/data/VaultItem.h"

namespace Tovak {

class VaultItemSO;

// The bar of a vault card's fragments toward its next level. It never counts past full.
class VaultItemSliderUI : public Component {
public:
    void Describe(Fields& fields) override;

    // The first fills the bar at once, the second smoothly.
    void Configure(double current, int required);
    void ProgressTo(double current, int required);

private:
    // Gives the share of the bar to fill.
    float ShowCount(double current, int required);

    Ref<Image> m_FillImage;
    Ref<Label> m_ProgressText;
    Ref<GameObject> m_CompleteBadge;
};

// A vault card as every screen shows it. Get one from VaultUI, and paint it with VaultHelper::PaintVaultItemUI.
class VaultItemUI : public CardView {
public:
    struct Data {
        VaultItem Item = VaultItem::NONE;
        VaultRarity Rarity = VaultRarity::Common;
        std::string CardName;
        Ref<Sprite> CardIcon;
        int CardLevel = 0;
        double FragmentCount = 0;
        int FragmentsRequired = 0;
        Callback<VaultItem> OnCardClicked;
        bool ShowUpgradeReady = false;
    };

    void Describe(Fields& fields) override;

    void Configure(Data data);

    // The bare card, without the player's progress, and deaf to taps.
    void ConfigureForReveal(const VaultItemSO& itemSO);

    void UpdateFragmentProgress(double current, int required) { m_FragmentSlider->ProgressTo(current, required); }

    VaultItem Item() const { return m_CurrentData.Item; }
    Ref<Button> CardButton() const { return m_CardButton; }

protected:
    void Awake() override;

private:
    void Paint(Data data, bool showsProgress);

    Ref<Image> m_CardIcon;
    Ref<Image> m_BackgroundImage;
    Ref<Label> m_CardName;
    Ref<GameObject> m_CardLevelContainer;
    Ref<Image> m_CardLevelBG;
    Ref<Label> m_CardLevel;
    Ref<VaultItemSliderUI> m_FragmentSlider;
    Ref<GameObject> m_UpgradeReadyBadge;
    Ref<GameObject> m_CardBadge;
    Ref<Button> m_CardButton;

    // Takes the bar's place on a bare card.
    Ref<Label> m_RarityText;

    Data m_CurrentData;
};

} // namespace Tovak
