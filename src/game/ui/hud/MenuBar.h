#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/data/OrderedSet.h"
#include "game/ui/hud/MenuBarBtnUI.h"

namespace Tovak {

// The bar along the bottom, with a button for each feature. A button is unlocked once, for the rest of the era.
class MenuBar : public Component, public IUIMenu {
public:
    using MenuBarItem = Tovak::MenuBarItem;

    static constexpr std::string_view Key = "MenuBar_Key";

    // The bar of the running scene; empty between scenes.
    static Ref<MenuBar> Current();

    void Describe(Fields& fields) override;
    void OnAwake() override;
    void Show() override;
    void Hide() override;

    // Saves at once. With the effect, a button that was locked turns live, and `onUnlocked` runs, when its icon lands.
    void UnlockAndShowMenuBarItem(MenuBarItem item, Action onUnlocked, bool withEffect);
    bool IsMenuBarItemUnlocked(MenuBarItem item) const { return m_Payload.UnlockedMenuBarItems.Contains(item); }

    // These throw for an item without a button. Locking changes only the button's face.
    Ref<MenuBarBtnUI> GetMenuBarBtn(MenuBarItem item) const { return m_MenuBarBtnDict.At(item); }
    void ShowMenuBarItem(MenuBarItem item) { GetMenuBarBtn(item)->Show(); }
    void HideMenuBarItem(MenuBarItem item) { GetMenuBarBtn(item)->Hide(); }
    void LockMenuBarItem(MenuBarItem item) { GetMenuBarBtn(item)->MarkLocked(); }

    // What a click on the item does.
    void SelectMenuBarItem(MenuBarItem item);

private:
    struct Payload {
        OrderedSet<MenuBarItem> UnlockedMenuBarItems;

        void Describe(Fields& fields);
    };

    void RegisterTutorialTargets() const;

    std::vector<Ref<MenuBarBtnUI>> m_MenuBarBtns;
    Ref<Canvas> m_Canvas;

    OrderedMap<MenuBarItem, Ref<MenuBarBtnUI>> m_MenuBarBtnDict;
    Payload m_Payload;
};

} // namespace Tovak
