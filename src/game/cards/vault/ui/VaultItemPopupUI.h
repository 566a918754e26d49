#pragma once

#include "game/cards/vault/data/VaultItem.h"

namespace Tovak {

class CardUpgradeAnimationUI;
class VaultItemUI;
class VaultManager;
class VaultUpgradeBtnUI;
struct VaultItemDetails;

// One vault card, enlarged: what it does now and at its next level, and the button that gets it there.
class VaultItemPopupUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<VaultManager> manager);

    // Throws for a card outside the collection.
    void ShowForItem(VaultItem item);
    void Hide();
    bool IsOpen() const;

    void OnUpgradeClicked();

private:
    void ConfigureUI(const VaultItemDetails& details);
    void RefreshAfterUpgrade();

    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_PopupParent;
    Ref<Image> m_RarityBackground;
    Ref<GameObject> m_CardContainer;
    Ref<Label> m_CardNameText;
    Ref<Label> m_DescriptionText;
    Ref<Label> m_RarityText;
    Ref<Label> m_CategoryText;
    Ref<Label> m_StatsProgressionText;
    Color m_CurrentStatColor{1, 0.92156863f, 0.015686275f, 1};
    Color m_NextStatColor{0, 1, 0, 1};
    Ref<VaultUpgradeBtnUI> m_UpgradeButton;
    Ref<CardUpgradeAnimationUI> m_CardUpgradeAnimationUI;

    Ref<VaultManager> m_VaultManager;
    VaultItem m_CurrentItem = VaultItem::NONE;
    Ref<VaultItemUI> m_CardUI;
};

} // namespace Tovak
