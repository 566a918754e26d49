#pragma once

#include "game/sdk/core/Singletons.h"
#include "game/templates/inventory/InventoryController.h"

namespace Tovak {

// One item's button: its icon, its price or "FREE", and whether it is selected and equipped.
class InventoryItemUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(InventoryItem& item);
    InventoryItem* ThisItem() const { return m_ThisItem; }

    void ShowAsOwned();
    void SetHighlighted(bool isHighlighted);
    void SetEquipped(bool isEquipped);

    // Bound to the button.
    void OnClickHandler();

private:
    Ref<Image> m_ItemIconPlaceholder;
    Ref<Image> m_CurrencyIconPlaceholder;
    Ref<Label> m_CoinText;
    Ref<GameObject> m_RVIcon;
    Ref<GameObject> m_HighlightImage;
    Ref<GameObject> m_CurrentMarker;
    Ref<GameObject> m_3dDisplayObject;
    InventoryItem* m_ThisItem = nullptr;
};

// A tab button, which grows while its tab is the one shown.
class InventoryTabUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(std::string_view label, Ref<GameObject> panel, Ref<Sprite> sprite);
    Ref<GameObject> Panel() const { return m_Panel; }

    void OnSelected();
    void OnDeSelected();

    // Bound to the button.
    void OnClickHandler();

private:
    Ref<RectTransform> m_ThisTransform;
    Ref<Image> m_BG;
    Ref<Label> m_ButtonText;
    Ref<GameObject> m_Panel;
    Vec2 m_OriginalSizeDelta{0};
};

// The page of one tab.
class InventoryPanelUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(Ref<GameObject> panel, Ref<Sprite> sprite);

    // Where the item buttons go.
    Ref<GameObject> Content() const;

private:
    Ref<Image> m_PanelBG;
    Ref<GameObject> m_Panel;
};

// Builds the item shop's tabs and buttons, shows the selected item on the display stand, and buys and equips.
class InventoryBuilder : public SingletonMB<InventoryBuilder> {
public:
    void Describe(Fields& fields) override;

    Ref<GameObject> TabButtonParent() const { return m_TabButtonParent; }
    Ref<GameObject> TabPanelParent() const { return m_TabPanelParent; }
    Ref<GameObject> TabButtonPrefab() const { return m_TabButtonPrefab; }
    Ref<GameObject> ItemPrefab() const { return m_ItemButtonPrefab; }
    Ref<GameObject> TabPanelPrefab() const { return m_TabPanelPrefab; }
    Ref<InventoryItemUI> SelectedItemUI() const { return m_SelectedItemUI; }

    void GenerateButtons();
    void ActivatePanel(Ref<InventoryTabUI> tab, Ref<GameObject> panel);
    void ActivateItem(InventoryItem& inventoryItem, InventoryItemUI& inventoryItemUI);
    void CurrentItem(InventoryItem& inventoryItem, InventoryItemUI& inventoryItemUI);

    // Bound to the shop's buttons.
    void HandleBuy();
    void HandleEquip();
    void ExitShop();
    void HandleGetCoinsRV(int) {}

    void DeleteButtonsAndPannel();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemBought(const InventoryItem& item);

    Ref<Tovak::Inventory> m_Inventory;
    Ref<GameObject> m_TabButtonParent;
    Ref<GameObject> m_TabPanelParent;
    Ref<GameObject> m_TabButtonPrefab;
    Ref<GameObject> m_ItemButtonPrefab;
    Ref<GameObject> m_TabPanelPrefab;
    Ref<Label> m_BuyText;
    Ref<GameObject> m_BuyButton;
    Ref<GameObject> m_FreeButton;
    Ref<GameObject> m_EquipButton;
    std::vector<Ref<InventoryTabUI>> m_TabButtons;
    std::vector<Ref<GameObject>> m_TabItemPanels;
    Ref<GameObject> m_3DObjectPlaceholderTransform;
    Ref<GameObject> m_CurrentBowDisplayPrefab;
    Ref<GameObject> m_CurrentArrowDisplayPrefab;
    Ref<InventoryItemUI> m_SelectedItemUI;
    Ref<InventoryItemUI> m_CurrentEquipedItem;
    Ref<InventoryTabUI> m_ActiveTabPanel;
    bool m_ConvertedOnceOnShop = false;
    std::string m_ExitScene = "ArtScene2";
};

} // namespace Tovak
