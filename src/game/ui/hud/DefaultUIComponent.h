#pragma once

#include "game/ui/hud/IUIComponent.h"

namespace Tovak {

// An element with no rules of its own, which comes and goes with its menu.
class DefaultUIComponent : public IUIComponent {
public:
    void Describe(Fields& fields) override;

    Tovak::UICompType UICompType() const override { return m_UICompType; }
    Ref<Button> Btn() const override { return m_Btn; }

    void OnAwake() override {}
    void Show() override { Object().SetActive(true); }
    void Hide() override { Object().SetActive(false); }

private:
    Tovak::UICompType m_UICompType = Tovak::UICompType::CurrencyComponent;
    Ref<Button> m_Btn;
};

} // namespace Tovak
