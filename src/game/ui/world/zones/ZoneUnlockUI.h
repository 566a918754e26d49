#pragma once

#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

class IStation;
class IStationZone;
class Pulse;

// The price tag and button of a locked zone. A tap leads on to the zone's BUILD button, and takes no coins itself.
class ZoneUnlockUI : public Component, public ICurrencyUpdateListener {
public:
    Ref<IStationZone> AssociatedZone;
    Ref<Button> BuildButton;

    void Describe(Fields& fields) override;
    void Initialize(Ref<IStationZone> associatedZone);

    // It shows only for a zone that costs something and whose first station is hidden.
    void EnableUI();
    void DisableUI() { SetShown(false); }

    // Greys the button out unless that many coins are enough.
    void HandleBuildButton(double currencyAmount);
    void Btn_Build();

    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override;
    void OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double change) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetShown(bool isShown);

    Ref<Canvas> m_Canvas;
    Ref<Label> m_UnlockCostTM;
    Ref<Image> m_ZoneIcon;
    Ref<Pulse> m_Pulse;
    Ref<GameObject> m_EnabledBG;
    Ref<GameObject> m_DisabledBG;
    Ref<Image> m_CurrencyIcon;
    Ref<Label> m_EnabledUnlockTM;
    Ref<Label> m_DisabledUnlockTM;

    double m_UnlockCost = 0;
    Ref<IStation> m_FirstStation; // empty for a zone that is never offered here
};

} // namespace Tovak
