/*
 * Holds the shop's stock and what the player owns of it. Init loads the owned ids and the equipped
 * id from the preferences and indexes the items of each collection by id; this has to happen
 * before the shop is built, because the buttons ask for both. Inventory and its collections then
 * create the tabs, panels and item buttons from the builder's prefabs. Buying and equipping write
 * to the preferences at once and update the state in memory, and a purchase is announced through
 * OnItemBought. The map and the current item are pointers into the collections' item lists, so
 * those lists must keep their size and order after Init.
 */
#include "game/templates/inventory/InventoryController.h"

#include "engine/content/Fields.h"
#include "engine/data/Strings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTransition.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/Constants.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/templates/inventory/InventoryBuilder.h"
#include "platform/Preferences.h"

namespace Tovak {

REGISTER_CLASS(InventoryCollection);
REGISTER_CLASS(Inventory);
REGISTER_CLASS(InventoryController);

namespace {

constexpr float k_AppearDelayPerItem = 0.1f;

} // namespace

void InventoryItem::Describe(Fields& fields) {
    fields.Required("ItemId", ItemId);
    fields("Icon", Icon);
    fields("BowPrefab", BowPrefab);
    fields("ArrowPrefab", ArrowPrefab);
    fields("ByRV", ByRV);
    fields("Cost", Cost);
}

void InventoryCollection::Describe(Fields& fields) {
    fields("InventoryType", InventoryType);
    fields("TabButtonSprite", TabButtonSprite);
    fields("PanelSprite", PanelSprite);
    fields("InventoryItems", InventoryItems);
}

void InventoryCollection::Initialize(InventoryTabUI& tab, InventoryPanelUI& panelUI, InventoryBuilder&,
                                     GameObject& content) {
    // The label is the enum value's name, such as "EPIC".
    tab.Setup(EnumName(InventoryType), panelUI.Object(), TabButtonSprite);
    panelUI.Setup(panelUI.Object(), PanelSprite);
    float delay = 0;
    // Taken by reference, because the button and the controller keep the item's address.
    for (InventoryItem& item : InventoryItems) {
        const Ref<GameObject> button = Instantiate(InventoryBuilder::Instance()->ItemPrefab(), content);
        button->SetName(item.ItemId);
        // Must come before the button's Setup, which reads the flag to hide the price.
        item.IsItemBought = InventoryController::Instance()->IsItemBought(item.ItemId);
        button->GetComponent<InventoryItemUI>()->Setup(item);
        if (const Ref<UiTransition> appear = button->GetComponent<UiTransition>()) {
            // The buttons appear one after another: the first at once, the third after 0.2 s. The
            // delay has to be set before the transition starts.
            appear->In.Delay = delay;
            appear->TransitionIn();
        }
        delay += k_AppearDelayPerItem;
    }
}

void Inventory::Describe(Fields& fields) {
    fields("m_InventoryCollections", m_InventoryCollections);
}

void Inventory::Initialize(InventoryBuilder& builder) {
    // What an earlier visit to the shop made is gone with its scene.
    std::erase_if(m_Panels, [](const Ref<GameObject>& panel) { return !panel; });
    // This asset outlives the scene, so its references to destroyed tabs are dropped before new
    // ones are added.
    std::erase_if(m_TabButtons, [](const Ref<InventoryTabUI>& tab) { return !tab; });
    for (const Ref<InventoryCollection>& collection : m_InventoryCollections) {
        const Ref<InventoryTabUI> tab =
            Instantiate(builder.TabButtonPrefab(), builder.TabButtonParent())->GetComponent<InventoryTabUI>();
        const Ref<InventoryPanelUI> panel =
            Instantiate(builder.TabPanelPrefab(), builder.TabPanelParent())->GetComponent<InventoryPanelUI>();
        collection->Initialize(*tab, *panel, builder, *panel->Content());
        // Tab and panel are added as a pair, which keeps the two lists parallel for the builder.
        m_TabButtons.push_back(tab);
        m_Panels.push_back(panel->Object());
    }
}

void Inventory::Clean() {
    // References already emptied by a scene change are skipped.
    for (const Ref<GameObject>& panel : m_Panels)
        if (panel)
            panel->DestroyNow();
    for (const Ref<InventoryTabUI>& tab : m_TabButtons)
        if (tab)
            tab->Object().DestroyNow();
    m_Panels.clear();
    m_TabButtons.clear();
}

void InventoryController::Describe(Fields& fields) {
    fields.Required("m_Inventory", m_Inventory);
    fields("m_InitOnAwake", m_InitOnAwake);
    fields("m_OverrideItem", m_OverrideItem);
}

void InventoryController::Setup() {
    // With the flag off, Init has to be called from elsewhere; until then nothing counts as owned
    // and CurrentItem is null.
    if (m_InitOnAwake)
        Init();
}

void InventoryController::Init() {
    m_CurrencyManager = TovakSDK::Currency.Get();
    Platform::Preferences& preferences = Helper::Preferences();

    // Ids are joined by colons: "Item1:Item5" gives two owned items. With nothing stored, the
    // first item alone is owned.
    m_InventoryBoughtString = preferences.GetString(Constants::KEY_INVENTORY_BOUGHT, k_FirstItemId);
    m_AvailableItems = {};
    for (const std::string& id : Strings::Split(m_InventoryBoughtString, ':'))
        if (!id.empty())
            m_AvailableItems.Add(id);

    m_InventoryIdToItemDict = {};
    for (const Ref<InventoryCollection>& collection : m_Inventory->Collections())
        for (InventoryItem& item : collection->InventoryItems) {
            // Preferences store ids alone, so two items with one id could not be told apart.
            if (m_InventoryIdToItemDict.Contains(item.ItemId))
                throw std::invalid_argument("the item id " + item.ItemId + " is listed twice");
            m_InventoryIdToItemDict.Set(item.ItemId, &item);
        }

    // An id that no item has any longer, such as one of an older version, equips the first item.
    const std::string stored = preferences.GetString(Constants::KEY_INVENTORY_CURRENT_ITEM_ID, k_FirstItemId);
    // A non-empty override wins over the stored id and is not written to the preferences.
    m_CurrentItem = GetInventoryItemForId(m_OverrideItem.empty() ? stored : m_OverrideItem);
    if (!m_CurrentItem) {
        Log::Warning("[InventoryController] There is no item {}; {} is equipped",
                     m_OverrideItem.empty() ? stored : m_OverrideItem, k_FirstItemId);
        // The result is still null if no collection lists the first item, so CurrentItem can be
        // null even after Init.
        m_CurrentItem = GetInventoryItemForId(k_FirstItemId);
    }
}

InventoryItem* InventoryController::GetInventoryItemForId(std::string_view id) const {
    InventoryItem* const* found = m_InventoryIdToItemDict.Find(id);
    return found ? *found : nullptr;
}

void InventoryController::BuyItemWithCoins(InventoryItem& item) {
    // An exact amount is enough: 100 coins buy an item that costs 100 and leave 0. With no wallet
    // nothing is bought.
    if (!m_CurrencyManager || m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin) < item.Cost)
        return;
    m_CurrencyManager->ReduceCurrencyCountBy(Bindings::Currency::Coin, item.Cost);
    BuyItem(item);
}

// Records the item as owned and equipped without asking for payment; BuyItemWithCoins has taken
// the price by then.
void InventoryController::BuyItem(InventoryItem& item) {
    Platform::Preferences& preferences = Helper::Preferences();
    // The default keeps the first item in the list at the first purchase: buying Item5 with
    // nothing stored writes "Item1:Item5".
    m_InventoryBoughtString = preferences.GetString(Constants::KEY_INVENTORY_BOUGHT, k_FirstItemId) + ":" + item.ItemId;
    preferences.SetString(Constants::KEY_INVENTORY_BOUGHT, m_InventoryBoughtString);
    preferences.SetString(Constants::KEY_INVENTORY_CURRENT_ITEM_ID, item.ItemId);
    preferences.Save();
    m_AvailableItems.Add(item.ItemId);
    m_CurrentItem = &item;
    item.IsItemBought = true;
    // Raised last, because the shop's handler calls EquipItem, which refuses an item not yet in
    // m_AvailableItems.
    OnItemBought(item);
}

void InventoryController::EquipItem(InventoryItem& item) {
    // Callers learn of a refusal by comparing CurrentItem, which is left unchanged along with the
    // preferences.
    if (!IsItemBought(item.ItemId)) {
        Log::Warning("[InventoryController] {} is not owned, so it cannot be equipped", item.ItemId);
        return;
    }
    Helper::Preferences().SetString(Constants::KEY_INVENTORY_CURRENT_ITEM_ID, item.ItemId);
    Helper::Preferences().Save();
    m_CurrentItem = &item;
}

} // namespace Tovak
