/*
 * Keeps the saved set of unlocked items and the buttons that stand for them. OnAwake loads the
 * set, gives each button its locked or unlocked face, and fills the dictionary that the other
 * methods look buttons up in. An unlock is saved first, and then the button is revealed, either
 * directly or at the end of an effect.
 */
#include "game/ui/hud/MenuBar.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/progression/unlocks/UIUnlocker.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/tutorials/SceneRegistry.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(MenuBar);

namespace {

std::optional<UIUnlockEffectType> UnlockEffectOf(MenuBarItem item) {
    switch (item) {
    case MenuBarItem::Saga: return UIUnlockEffectType::Saga;
    case MenuBarItem::Gacha: return UIUnlockEffectType::Gacha;
    case MenuBarItem::ProfitBoost: return UIUnlockEffectType::ProfitBoost;
    case MenuBarItem::SECONDARY_UPGRADE: return UIUnlockEffectType::Secondary;
    case MenuBarItem::SHOP: return UIUnlockEffectType::ShopUI;
    case MenuBarItem::SpeedBoost: return UIUnlockEffectType::SpeedBoost;
    // An item without an effect is revealed at once, even if the caller asked for one.
    default: return std::nullopt;
    }
}

} // namespace

Ref<MenuBar> MenuBar::Current() {
    return TovakSDK::UIMenu ? TovakSDK::UIMenu->GetMenu(UIPanel::MenuBar).As<MenuBar>() : nullptr;
}

void MenuBar::Payload::Describe(Fields& fields) {
    fields("UnlockedMenuBarItems", UnlockedMenuBarItems);
}

void MenuBar::Describe(Fields& fields) {
    fields("m_MenuBarBtns", m_MenuBarBtns);
    fields.Required("m_Canvas", m_Canvas);
}

void MenuBar::OnAwake() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(Key);
    bool hasUnlockedButton = false;
    for (const Ref<MenuBarBtnUI>& button : m_MenuBarBtns) {
        const MenuBarItem item = button->MenuBarItem();
        IsMenuBarItemUnlocked(item) ? button->MarkUnlocked() : button->MarkLocked();
        hasUnlockedButton |= IsMenuBarItemUnlocked(item);
        m_MenuBarBtnDict.Set(item, button);
        // The item is captured by value, as the loop's variable is gone by the time of a click.
        button->Btn()->OnClick.Connect(this, [this, item] { SelectMenuBarItem(item); });
    }
    // A bar with nothing unlocked stays off the screen until Show is called.
    m_Canvas->SetEnabled(hasUnlockedButton);
    RegisterTutorialTargets();
}

void MenuBar::RegisterTutorialTargets() const {
    using namespace TovakConstants;
    // These lookups throw for an item without a button, so the bar needs all four, and the
    // dictionary must be filled first.
    SceneRegistry& registry = *TovakSDK::SceneRegistry;
    registry.Set(SceneRegistry_ProfitBtn, GetMenuBarBtn(MenuBarItem::ProfitBoost)->Btn());
    registry.Set(SceneRegistry_SpeedBoostBtn, GetMenuBarBtn(MenuBarItem::SpeedBoost)->Btn());
    registry.Set(SceneRegistry_GachaIngressBtn, GetMenuBarBtn(MenuBarItem::Gacha)->Btn());
    registry.Set(SceneRegistry_SagaMapIngressBtn, GetMenuBarBtn(MenuBarItem::Saga)->Btn());
}

void MenuBar::Show() {
    m_Canvas->SetEnabled(true);
}

void MenuBar::Hide() {
    m_Canvas->SetEnabled(false);
}

void MenuBar::SelectMenuBarItem(MenuBarItem item) {
    // The lock is checked at each click, so a button unlocked later works without being connected
    // again.
    if (IsMenuBarItemUnlocked(item))
        GetMenuBarBtn(item)->Select();
}

void MenuBar::UnlockAndShowMenuBarItem(MenuBarItem item, Action onUnlocked, bool withEffect) {
    Show();
    // An item unlocked before is neither saved again nor given the effect, but the caller's action
    // still runs.
    if (IsMenuBarItemUnlocked(item)) {
        ShowMenuBarItem(item);
        onUnlocked();
        return;
    }
    // Saving comes before the reveal, so an unlock survives even if the game closes during the
    // effect. The next OnAwake then marks the button unlocked.
    m_Payload.UnlockedMenuBarItems.Add(item);
    TovakSDK::DB->SetPayload(Key, m_Payload);

    const Ref<MenuBarBtnUI> button = GetMenuBarBtn(item);
    // The caller's action moves into the reveal, so below this point it can be run only through
    // that.
    const Action reveal{button, [button, onUnlocked = std::move(onUnlocked)] {
                            button->MarkUnlocked();
                            button->Show();
                            onUnlocked();
                        }};
    if (const auto effect = UnlockEffectOf(item); effect && withEffect)
        TovakSDK::UIUnlocker->Unlock(*effect, button->Object(), reveal);
    else
        reveal();
}

} // namespace Tovak
