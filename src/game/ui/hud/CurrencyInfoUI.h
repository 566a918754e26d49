#pragma once

#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/hud/IUIComponent.h"

namespace Tovak {

// What the HUD's two kinds of counter share: a balance beside its picture.
class CurrencyCounterUI : public IUIComponent {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;
    Tovak::UICompType UICompType() const override { return Tovak::UICompType::CurrencyComponent; }

    Bindings::Currency Currency() const { return m_Currency; }

    // Where flights of this currency start and land.
    Ref<GameObject> UICollectTransform() const { return m_UICollectTransform; }

protected:
    virtual std::string BalanceText(double balance) const = 0;

    void WriteBalance();
    void Punch(GameObject& part) const;

    Ref<Label> m_CurrencyText;
    Ref<Image> m_CurrencyIcon;

private:
    Bindings::Currency m_Currency = Bindings::Currency::Coin;
    Ref<GameObject> m_UICollectTransform;

    Vec3 m_StartingScale{1};
};

// A counter that follows the wallet.
class CurrencyInfoUI : public CurrencyCounterUI, public ICurrencyUpdateListener {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;

    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override { return {Currency()}; }
    void OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double change) override;

protected:
    void OnDestroy() override;
    std::string BalanceText(double balance) const override;

private:
    // Where a counter without a format of its own shortens its number.
    static constexpr double k_LeastShortened = 1e9;

    bool m_UseFormatter = true;
    std::string m_Formatter{LargeNumberCalculator::k_MoneyFormat};
};

// A counter that changes only when it is told to.
class ManualUpdateCurrencyInfoUI : public CurrencyCounterUI {
public:
    void UpdateCurrency();

protected:
    std::string BalanceText(double balance) const override;
};

} // namespace Tovak
