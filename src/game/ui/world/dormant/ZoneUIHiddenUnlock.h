#pragma once

#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

class IStation;

// A price tag over a station for as long as that is hidden. It only tells whether the player could pay.
class ZoneUIHiddenUnlock : public Component, public ICurrencyUpdateListener {
public:
    void Describe(Fields& fields) override;

    void HandleUI(double currency);
    void ShowEnabledUI() { ShowLook(true); }
    void ShowDisabledUI() { ShowLook(false); }

    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override { return {Bindings::Currency::Coin}; }
    void OnCurrencyUpdated(Bindings::Currency, double updatedCurrency, double) override { HandleUI(updatedCurrency); }

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void ShowLook(bool isAffordable);

    Ref<GameObject> m_DisabledUI;
    Ref<GameObject> m_EnabledUI;
    double m_UnlockCost = 0;
    Ref<IStation> m_Station;
    Ref<Canvas> m_Canvas;
};

} // namespace Tovak
