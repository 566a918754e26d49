#include "game/sdk/wallet/CurrencyManager.h"

#include "engine/ui/Sprite.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"

namespace Tovak {

REGISTER_CLASS(CurrencyManager);

using Bindings::Currency;

void CurrencyManager::Payload::Describe(Fields& fields) {
    fields("CurrencyToCountDict", CurrencyToCountDict);
}

void CurrencyManager::Describe(Fields& fields) {
    fields("m_LevelToCoinIconDict", m_LevelToCoinIconDict);
}

void CurrencyManager::Init() {
    // TODO(CurrencyCollector): start it, and add the entry points of its flights and the currency sprites
    m_Payload = TovakSDK::DB->GetPayload<Payload>(PayloadKey);
}

void CurrencyManager::IncrementCurrencyCountBy(Currency currency, double value) {
    StoreAndNotify(currency, GetCurrencyCount(currency) + value, value);
}

void CurrencyManager::ReduceCurrencyCountBy(Currency currency, double value) {
    if (const double* balance = m_Payload.CurrencyToCountDict.Find(currency))
        StoreAndNotify(currency, std::clamp(*balance - value, 0.0, std::numeric_limits<double>::max()), -value);
}

void CurrencyManager::SetCurrencyCount(Currency currency, double value) {
    StoreAndNotify(currency, value, 0);
}

void CurrencyManager::StoreAndNotify(Currency currency, double balance, double change) {
    m_Payload.CurrencyToCountDict.Set(currency, balance);
    TovakSDK::DB->SetPayload(PayloadKey, m_Payload);

    const std::vector<Ref<ICurrencyUpdateListener>> listeners = m_CurrencyUpdateListenersDict[currency];
    for (const Ref<ICurrencyUpdateListener>& listener : listeners)
        if (listener)
            Guarded("a wallet listener",
                    [&] { listener->OnCurrencyUpdated(currency, GetCurrencyCount(currency), change); });
}

void CurrencyManager::AddCurrencyUpdateListener(Ref<ICurrencyUpdateListener> listener) {
    for (const Currency currency : listener->CurrencyToListenToForUpdates()) {
        std::vector<Ref<ICurrencyUpdateListener>>& listeners = m_CurrencyUpdateListenersDict[currency];
        std::erase(listeners, nullptr);
        listeners.push_back(listener);
    }
}

void CurrencyManager::RemoveCurrencyUpdateListener(Ref<ICurrencyUpdateListener> listener) {
    for (const Currency currency : listener->CurrencyToListenToForUpdates()) {
        std::vector<Ref<ICurrencyUpdateListener>>& listeners = m_CurrencyUpdateListenersDict[currency];
        if (const auto first = std::ranges::find(listeners, listener); first != listeners.end())
            listeners.erase(first);
    }
}

void CurrencyManager::DumpAllCurrencies() const {
    for (const Currency currency : EnumValues<Currency>())
        Log::Info("{} : {}", EnumName(currency), GetCurrencyCount(currency));
}

} // namespace Tovak
