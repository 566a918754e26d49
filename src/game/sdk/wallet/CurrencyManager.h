#pragma once

#include "engine/data/OrderedMap.h"
#include "game/sdk/Bindings.h"
#include "game/sdk/core/ITovakManager.h"

#include <map>

namespace Tovak {

class ICurrencyUpdateListener {
public:
    virtual ~ICurrencyUpdateListener() = default;

    // Asked when the listener is added and again when it is removed.
    virtual std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const = 0;
    virtual void OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double change) = 0;
};

// The wallet: the balance of every currency and resource. Each change is saved and then told to that currency's
// listeners.
class CurrencyManager : public Component, public ITovakManager {
public:
    static constexpr std::string_view PayloadKey = "CurrencyManagerDBKey";

    void Init() override;

    double GetCurrencyCount(Bindings::Currency currency) const { return m_Payload.CurrencyToCountDict.GetOr(currency); }

    // Reducing stops at zero, and ignores a currency that the player has never had. Setting reports a change of zero.
    void IncrementCurrencyCountBy(Bindings::Currency currency, double value);
    void ReduceCurrencyCountBy(Bindings::Currency currency, double value);
    void SetCurrencyCount(Bindings::Currency currency, double value);

    // A listener that is added twice is called twice.
    void AddCurrencyUpdateListener(Ref<ICurrencyUpdateListener> listener);
    void RemoveCurrencyUpdateListener(Ref<ICurrencyUpdateListener> listener);

    void DumpAllCurrencies() const;

private:
    struct Payload {
        OrderedMap<Bindings::Currency, double> CurrencyToCountDict;

        void Describe(Fields& fields);
    };

    void StoreAndNotify(Bindings::Currency currency, double balance, double change);

    Payload m_Payload;
    std::map<Bindings::Currency, std::vector<Ref<ICurrencyUpdateListener>>> m_CurrencyUpdateListenersDict;
};

} // namespace Tovak
