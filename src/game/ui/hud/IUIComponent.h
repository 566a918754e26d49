#pragma once

#include "game/Game.h"

namespace Tovak {

NAMED_ENUM(UICompType, CurrencyComponent, PowerUpComponent, MenuBarButtonComponent);

// One element of a HUD menu. The menu manager wakes it, wires its button, and tells it when its menu comes and goes.
class IUIComponent : public Component {
public:
    virtual Tovak::UICompType UICompType() const = 0;
    virtual Ref<Button> Btn() const { return nullptr; }

    virtual void OnAwake() = 0;
    virtual void Show() {}
    virtual void Hide() {}
    virtual void OnBtnClicked() {}
};

// The rules of a whole menu, on the object of its canvas.
class IUIMenu {
public:
    virtual ~IUIMenu() = default;

    virtual void OnAwake() = 0;
    virtual void OnAllAwakeDone() {}
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace Tovak
