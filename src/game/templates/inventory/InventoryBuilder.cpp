/*
 * Runs the item shop's screen: it has the Inventory build tabs and item buttons, then answers
 * clicks on them. Start builds the buttons, and each button whose item is the equipped one calls
 * back into ActivateItem and CurrentItem during that build, so the InventoryController must be
 * initialised by then. A click on an item selects it, and HandleBuy and HandleEquip act on that
 * selection. Ownership and the equipped item live in the controller; the classes here keep the
 * display in step with it, partly through its OnItemBought signal.
 */
#include "game/templates/inventory/InventoryBuilder.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "game/sdk/support/Constants.h"
#include "game/sdk/support/Helper.h"
#include "platform/Preferences.h"

namespace Tovak {

REGISTER_CLASS(InventoryItemUI);
REGISTER_CLASS(InventoryTabUI);
REGISTER_CLASS(InventoryPanelUI);
REGISTER_CLASS(InventoryBuilder);

namespace {

constexpr float k_ShrinkSeconds = 0.1f;
constexpr float k_GrowSeconds = 0.3f;
// A factor on the width alone: a tab 200 wide grows to 240 and keeps its height.
constexpr float k_SelectedWidth = 1.2f;
constexpr float k_StandTilt = -75;

// Ignores an empty reference, so optional parts of a prefab can be left unset.
void ShowIf(const Ref<GameObject>& object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

} // namespace

void InventoryItemUI::Describe(Fields& fields) {
    fields("m_ItemIconPlaceholder", m_ItemIconPlaceholder);
    fields("m_CurrencyIconPlaceholder", m_CurrencyIconPlaceholder);
    fields.Required("m_CoinText", m_CoinText);
    fields("m_RVIcon", m_RVIcon);
    fields("m_HighlightImage", m_HighlightImage);
    fields("m_CurrentMarker", m_CurrentMarker);
    fields.Method("OnClickHandler", [this] { OnClickHandler(); });
}

void InventoryItemUI::Setup(InventoryItem& item) {
    // The address of the item inside its collection is kept, so the collection's item list must
    // not be resized while the button is in use.
    m_ThisItem = &item;
    if (m_ItemIconPlaceholder && item.Icon)
        m_ItemIconPlaceholder->SetSprite(item.Icon);
    m_3dDisplayObject = item.BowPrefab;
    const bool showsCurrency = !item.ByRV;
    ShowIf(m_RVIcon, item.ByRV);
    if (m_CurrencyIconPlaceholder)
        m_CurrencyIconPlaceholder->Object().SetActive(showsCurrency);
    m_CoinText->SetText(item.ByRV ? "FREE" : Constants::GetCointCountAsString(item.Cost));
    // Reads the flag that InventoryCollection::Initialize sets just before it calls Setup. It
    // comes after the price and icons are set, so that an owned item ends with them hidden.
    if (item.IsItemBought)
        ShowAsOwned();
    SetHighlighted(false);
    SetEquipped(false);
    // Items are compared by address, not by id. For the equipped item the shop opens with its
    // model on the stand and its button selected, as if it had been clicked.
    if (InventoryController::Instance()->CurrentItem() == &item) {
        InventoryBuilder::Instance()->ActivateItem(item, *this);
        InventoryBuilder::Instance()->CurrentItem(item, *this);
        SetHighlighted(true);
    }
}

void InventoryItemUI::ShowAsOwned() {
    ShowIf(m_RVIcon, false);
    m_CoinText->Object().SetActive(false);
    if (m_CurrencyIconPlaceholder)
        m_CurrencyIconPlaceholder->Object().SetActive(false);
}

void InventoryItemUI::SetHighlighted(bool isHighlighted) {
    ShowIf(m_HighlightImage, isHighlighted);
}

void InventoryItemUI::SetEquipped(bool isEquipped) {
    ShowIf(m_CurrentMarker, isEquipped);
}

void InventoryItemUI::OnClickHandler() {
    if (!m_ThisItem)
        return;
    // ActivateItem takes the highlight off the button selected before; this button then puts on
    // its own.
    InventoryBuilder::Instance()->ActivateItem(*m_ThisItem, *this);
    SetHighlighted(true);
}

void InventoryTabUI::Describe(Fields& fields) {
    fields("m_ThisTransform", m_ThisTransform);
    fields("m_BG", m_BG);
    fields.Required("m_ButtonText", m_ButtonText);
    fields.Method("OnClickHandler", [this] { OnClickHandler(); });
}

void InventoryTabUI::Setup(std::string_view label, Ref<GameObject> panel, Ref<Sprite> sprite) {
    if (!m_ThisTransform)
        m_ThisTransform = GetComponent<RectTransform>();
    m_Panel = panel;
    // The size at Setup is the one OnDeSelected returns to and OnSelected grows from, so Setup has
    // to run before either.
    m_OriginalSizeDelta = m_ThisTransform->Size();
    if (m_BG && sprite)
        m_BG->SetSprite(sprite);
    m_ButtonText->SetText(label);
}

void InventoryTabUI::OnSelected() {
    // A tab that is not at its original size is already grown or in the middle of a change, so no
    // growth is started.
    if (m_ThisTransform->Size() != m_OriginalSizeDelta)
        return;
    UiTween::SizeDelta(m_ThisTransform, {m_OriginalSizeDelta.x * k_SelectedWidth, m_OriginalSizeDelta.y}, k_GrowSeconds)
        .Ease(Ease::OutBack);
}

void InventoryTabUI::OnDeSelected() {
    UiTween::SizeDelta(m_ThisTransform, m_OriginalSizeDelta, k_ShrinkSeconds).Ease(Ease::Linear);
}

void InventoryTabUI::OnClickHandler() {
    InventoryBuilder::Instance()->ActivatePanel(this, m_Panel);
}

void InventoryPanelUI::Describe(Fields& fields) {
    fields("m_PanelBG", m_PanelBG);
}

void InventoryPanelUI::Setup(Ref<GameObject> panel, Ref<Sprite> sprite) {
    m_Panel = panel;
    if (m_PanelBG && sprite)
        m_PanelBG->SetSprite(sprite);
}

Ref<GameObject> InventoryPanelUI::Content() const {
    const Ref<GameObject> content = Object().Find("Content");
    // A panel prefab with no child called "Content" takes the item buttons directly.
    return content ? content : Ref<GameObject>(Object());
}

void InventoryBuilder::Describe(Fields& fields) {
    fields.Required("m_Inventory", m_Inventory);
    fields.Required("m_TabButtonParent", m_TabButtonParent);
    fields.Required("m_TabPanelParent", m_TabPanelParent);
    fields.Required("m_TabButtonPrefab", m_TabButtonPrefab);
    fields.Required("m_ItemButtonPrefab", m_ItemButtonPrefab);
    fields.Required("m_TabPanelPrefab", m_TabPanelPrefab);
    fields.Required("m_BuyText", m_BuyText);
    fields.Required("m_BuyButton", m_BuyButton);
    fields("m_FreeButton", m_FreeButton);
    fields.Required("m_EquipButton", m_EquipButton);
    fields.Required("m_3DObjectPlaceholderTransform", m_3DObjectPlaceholderTransform);
    fields("m_ExitScene", m_ExitScene);
    fields.Method("HandleBuy", [this] { HandleBuy(); });
    fields.Method("HandleEquip", [this] { HandleEquip(); });
    fields.Method("ExitShop", [this] { ExitShop(); });
    fields.Method<int>("HandleGetCoinsRV", [this](int value) { HandleGetCoinsRV(value); });
}

void InventoryBuilder::OnEnable() {
    InventoryController::Instance()->OnItemBought.Connect(this, &InventoryBuilder::OnItemBought);
}

void InventoryBuilder::OnDisable() {
    // The controller may be gone before this component is disabled, so it is looked up again and
    // tested.
    if (const Ref<InventoryController> controller = InventoryController::Instance())
        controller->OnItemBought.Disconnect(this, &InventoryBuilder::OnItemBought);
}

void InventoryBuilder::Start() {
    // A missing key reads as -1, which counts as not converted.
    m_ConvertedOnceOnShop = Helper::Preferences().GetInt(Constants::KEY_CONVERTED_ON_SHOP_ONCE, -1) == 1;
    GenerateButtons();
    ShowIf(m_FreeButton, true);
}

void InventoryBuilder::GenerateButtons() {
    m_Inventory->Initialize(*this);
    // The Inventory adds a tab and its panel together, so the same index in both lists means the
    // same page.
    m_TabButtons = m_Inventory->TabButtons();
    m_TabItemPanels = m_Inventory->Panels();
    if (!m_TabButtons.empty())
        ActivatePanel(m_TabButtons.front(), m_TabItemPanels.front());
}

void InventoryBuilder::ActivatePanel(Ref<InventoryTabUI> tab, Ref<GameObject> panel) {
    // Clicking the open tab changes nothing. m_ActiveTabPanel holds the tab button, not the panel.
    if (tab == m_ActiveTabPanel)
        return;
    for (const Ref<GameObject>& each : m_Inventory->Panels())
        ShowIf(each, false);
    ShowIf(panel, true);
    // The loop also deselects the tab being opened, so OnSelected has to come after it.
    for (const Ref<InventoryTabUI>& each : m_Inventory->TabButtons())
        if (each)
            each->OnDeSelected();
    tab->OnSelected();
    m_ActiveTabPanel = tab;
}

// Puts the item's models on the stand, chooses which shop button to offer and makes this button
// the selected one. It equips nothing.
void InventoryBuilder::ActivateItem(InventoryItem& inventoryItem, InventoryItemUI& inventoryItemUI) {
    // The old models go before the holder is looked up, since with no holder of its own the stand
    // has them as direct children.
    if (m_CurrentBowDisplayPrefab)
        m_CurrentBowDisplayPrefab->DestroyNow();
    if (m_CurrentArrowDisplayPrefab)
        m_CurrentArrowDisplayPrefab->DestroyNow();
    m_3DObjectPlaceholderTransform->SetLocalRotation({});
    // The first child of the stand carries the models; a stand with no children carries them
    // itself.
    const Ref<GameObject> holder = m_3DObjectPlaceholderTransform->ChildCount() > 0
                                       ? m_3DObjectPlaceholderTransform->Children().front()
                                       : m_3DObjectPlaceholderTransform;
    if (inventoryItem.BowPrefab) {
        m_CurrentBowDisplayPrefab = Instantiate(inventoryItem.BowPrefab, holder);
        // The half turn is multiplied on the right, so it is about the model's own up axis and
        // adds to the rotation the prefab came with.
        m_CurrentBowDisplayPrefab->SetLocalRotation(m_CurrentBowDisplayPrefab->LocalRotation() *
                                                    glm::angleAxis(glm::radians(180.0f), Axis::Up));
    }
    if (inventoryItem.ArrowPrefab)
        m_CurrentArrowDisplayPrefab = Instantiate(inventoryItem.ArrowPrefab, holder);

    // Only an owned item offers to be equipped: one that is still to be had, for coins or a video, does not.
    const bool owned = InventoryController::Instance()->IsItemBought(inventoryItem.ItemId);
    // An owned item that is not equipped shows the equip button, and an unowned coin item shows
    // the buy button. The equipped item and an unowned video item show neither.
    ShowIf(m_EquipButton, owned && InventoryController::Instance()->CurrentItem() != &inventoryItem);
    ShowIf(m_BuyButton, !owned && !inventoryItem.ByRV);
    if (!owned && !inventoryItem.ByRV)
        m_BuyText->SetText(Constants::GetCointCountAsString(inventoryItem.Cost));

    // Selecting the same button again must not clear its highlight.
    if (m_SelectedItemUI && m_SelectedItemUI != &inventoryItemUI)
        m_SelectedItemUI->SetHighlighted(false);
    m_SelectedItemUI = inventoryItemUI;
    // This comes last because the holder can be the stand itself, whose rotation was reset above.
    holder->SetLocalRotation(Euler({k_StandTilt, 0, 0}));
}

// Moves the equipped mark from one button to the other. It does not tell the controller;
// HandleEquip does that first.
void InventoryBuilder::CurrentItem(InventoryItem&, InventoryItemUI& inventoryItemUI) {
    if (m_CurrentEquipedItem)
        m_CurrentEquipedItem->SetEquipped(false);
    m_CurrentEquipedItem = inventoryItemUI;
    inventoryItemUI.SetEquipped(true);
}

void InventoryBuilder::HandleBuy() {
    // There is no result to check: a purchase that goes through comes back as the OnItemBought
    // signal, and one that fails leaves the screen as it was.
    if (m_SelectedItemUI && m_SelectedItemUI->ThisItem())
        InventoryController::Instance()->BuyItemWithCoins(*m_SelectedItemUI->ThisItem());
}

void InventoryBuilder::OnItemBought(const InventoryItem&) {
    // The signal's item is not used. HandleBuy buys the selected item, so the selected button is
    // the one to update.
    if (m_SelectedItemUI)
        m_SelectedItemUI->ShowAsOwned();
    ShowIf(m_BuyButton, false);
    // The controller has already made the bought item current. Going through HandleEquip moves the
    // mark to its button and hides the equip button.
    HandleEquip();
    if (!m_ConvertedOnceOnShop) {
        Helper::Preferences().SetInt(Constants::KEY_CONVERTED_ON_SHOP_ONCE, 1);
        Helper::Preferences().Save();
    }
}

void InventoryBuilder::HandleEquip() {
    if (!m_SelectedItemUI || !m_SelectedItemUI->ThisItem())
        return;
    InventoryItem& item = *m_SelectedItemUI->ThisItem();
    InventoryController::Instance()->EquipItem(item);
    // EquipItem returns nothing and refuses an item that is not owned, so the current item tells
    // whether it worked.
    if (InventoryController::Instance()->CurrentItem() != &item)
        return;
    CurrentItem(item, *m_SelectedItemUI);
    ShowIf(m_EquipButton, false);
}

void InventoryBuilder::ExitShop() {
    // Stops running tweens before the scene they act on is replaced.
    Tween::KillAll();
    Scenes::Get().Load(m_ExitScene);
}

void InventoryBuilder::DeleteButtonsAndPannel() {
    // These lists are copies. Clean destroys the objects themselves and empties the Inventory's
    // own lists.
    m_TabItemPanels.clear();
    m_TabButtons.clear();
    m_Inventory->Clean();
}

} // namespace Tovak
