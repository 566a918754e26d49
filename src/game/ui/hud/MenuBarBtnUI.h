#pragma once

#include "game/ui/hud/IUIComponent.h"

namespace Tovak {

// The values are in save files and never change.
NAMED_ENUM(MenuBarItem, Saga = 1, Gacha, ProfitBoost, SECONDARY_UPGRADE, SHOP, SpeedBoost, StarterBundle = 9);

// A button of the menu bar, with a locked and an unlocked face. A feature whose button shows more derives from it.
class MenuBarBtnUI : public IUIComponent {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override {}
    Tovak::UICompType UICompType() const override { return Tovak::UICompType::MenuBarButtonComponent; }

    Tovak::MenuBarItem MenuBarItem() const { return m_MenuBarItem; }

    // The one on its own object, unless content names another.
    Ref<Button> Btn() const override;

    virtual void MarkUnlocked() { ShowFace(false); }
    virtual void MarkLocked() { ShowFace(true); }
    bool IsLocked() const { return m_Locked->IsActive(); }

    // Opens the item's screen, unless it is locked. The boosts open theirs by themselves.
    void Select();
    void Highlight();

private:
    void ShowFace(bool isLocked);

    Tovak::MenuBarItem m_MenuBarItem = Tovak::MenuBarItem::Saga;
    Ref<Button> m_Button;
    Ref<GameObject> m_Locked;
    Ref<GameObject> m_UnLocked;
};

} // namespace Tovak
