#pragma once

#include "game/sdk/Bindings.h"

namespace Tovak {

// Shows a balance as it was when the panel was enabled or last told. Gems and skip tickets stay hidden until the player
// has had some.
class CurrencyPanelUI : public Component {
public:
    Bindings::Currency ThisCurrency = Bindings::Currency::Coin;
    Ref<Image> CurrencyImage;
    Ref<Label> CurrencyText;

    void Describe(Fields& fields) override;

    // The first also punches the text, and ignores other currencies.
    void OnCurruencyUpdated(Bindings::Currency currency, double value, double change);
    void UpdateCurrencyText(double value);

protected:
    void OnEnable() override;

private:
    std::string_view EarnedKey() const;
    bool IsStillUnearned() const;

    Ref<GameObject> m_ContentParent;
    bool m_DisableIfZero = false;
};

} // namespace Tovak
