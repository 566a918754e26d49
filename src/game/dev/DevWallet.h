#pragma once

#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

// The coins of a developer scene: it tops the wallet up to an amount when the scene starts, and shows the balance.
class DevWallet : public Component, public ICurrencyUpdateListener {
public:
    void Describe(Fields& fields) override;

    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override { return {Bindings::Currency::Coin}; }
    void OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double change) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<Label> m_Label;
    double m_Coins = 0;
};

} // namespace Tovak
