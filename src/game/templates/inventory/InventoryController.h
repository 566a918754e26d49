#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/data/OrderedSet.h"
#include "game/sdk/core/Singletons.h"

namespace Tovak {

class CurrencyManager;
class InventoryBuilder;
class InventoryPanelUI;
class InventoryTabUI;

// The name of the value is its tab's label.
NAMED_ENUM(InventoryType, BASIC, EPIC);

// A cosmetic item of the item shop: two models on the display stand, and a price in coins or a video.
struct InventoryItem {
    std::string ItemId;
    Ref<Sprite> Icon;
    Ref<GameObject> BowPrefab;
    Ref<GameObject> ArrowPrefab;
    bool ByRV = false;
    int Cost = 100;
    // Filled in when the shop is built.
    bool IsItemBought = false;

    void Describe(Fields& fields);
};

// The items of one tab, in the order they are shown.
class InventoryCollection : public Asset {
public:
    Tovak::InventoryType InventoryType = Tovak::InventoryType::BASIC;
    Ref<Sprite> TabButtonSprite;
    Ref<Sprite> PanelSprite;
    std::vector<InventoryItem> InventoryItems;

    void Describe(Fields& fields) override;

    void Initialize(InventoryTabUI& tab, InventoryPanelUI& panelUI, InventoryBuilder& builder, GameObject& content);
};

// The tabs of the shop, in order, and the tab buttons and panels made for them.
class Inventory : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<InventoryCollection>>& Collections() { return m_InventoryCollections; }
    const std::vector<Ref<GameObject>>& Panels() const { return m_Panels; }
    const std::vector<Ref<InventoryTabUI>>& TabButtons() const { return m_TabButtons; }

    void Initialize(InventoryBuilder& builder);
    void Clean();

private:
    std::vector<Ref<InventoryCollection>> m_InventoryCollections;
    std::vector<Ref<GameObject>> m_Panels;
    std::vector<Ref<InventoryTabUI>> m_TabButtons;
};

// What the player owns of the shop's items and which one is equipped, kept in the preferences.
class InventoryController : public SingletonInstance<InventoryController> {
public:
    // Owned from the start, and equipped when nothing else is.
    static constexpr std::string_view k_FirstItemId = "Item1";

    Signal<const InventoryItem&> OnItemBought;

    void Describe(Fields& fields) override;

    void Init();

    bool IsItemBought(std::string_view id) const { return m_AvailableItems.Contains(std::string(id)); }
    InventoryItem* GetInventoryItemForId(std::string_view id) const;
    InventoryItem* CurrentItem() const { return m_CurrentItem; }
    const OrderedSet<std::string>& AvailableItems() const { return m_AvailableItems; }

    // Buys with coins when the wallet holds enough, and equips what it bought. Otherwise nothing happens.
    void BuyItemWithCoins(InventoryItem& item);
    void BuyItemWithRV(InventoryItem&) {}

    // Only an owned item can be equipped.
    void EquipItem(InventoryItem& item);

protected:
    void Setup() override;

private:
    void BuyItem(InventoryItem& item);

    Ref<Tovak::Inventory> m_Inventory;
    bool m_InitOnAwake = true;
    std::string m_OverrideItem;
    std::string m_InventoryBoughtString;
    OrderedMap<std::string, InventoryItem*> m_InventoryIdToItemDict;
    InventoryItem* m_CurrentItem = nullptr;
    OrderedSet<std::string> m_AvailableItems;
    Ref<CurrencyManager> m_CurrencyManager;
};

} // namespace Tovak
