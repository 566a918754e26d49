#pragma once

#include "game/sdk/Bindings.h"
#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/sdk/wallet/CollectionData.h"

#include <map>

namespace Tovak {

class CurrencyCollector;

using LevelToCoinIconDict = SerializedDictionary<int, Ref<Sprite>>;

// The larger pictures of an era's money, drawn from its own coin.
struct CoinPictures {
    Ref<Sprite> Heap;    // a few coins, for an amount of them
    Ref<Sprite> Takings; // a sack among heaps, for earnings

    void Describe(Fields& fields);
};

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

    using CollectionData = Tovak::CollectionData;

    // One end of a flight. Without an object it is the middle of the screen.
    struct TransformData {
        Ref<GameObject> TM;
        Tovak::UISpace UISpace = Tovak::UISpace::Screen;

        Vec2 ScreenPoint() const;
    };

    void Describe(Fields& fields) override;
    void Init() override;

    double GetCurrencyCount(Bindings::Currency currency) const { return m_Payload.CurrencyToCountDict.GetOr(currency); }
    // The most that the wallet holds of a currency: a credit beyond it fills the wallet, and a save beyond it is
    // damaged.
    static double LargestAmountOf(Bindings::Currency currency);

    // Reducing stops at zero, and ignores a currency that the player has never had. Setting reports a change of zero.
    void IncrementCurrencyCountBy(Bindings::Currency currency, double value);
    void ReduceCurrencyCountBy(Bindings::Currency currency, double value);
    void SetCurrencyCount(Bindings::Currency currency, double value);

    // A listener that is added twice is called twice.
    void AddCurrencyUpdateListener(Ref<ICurrencyUpdateListener> listener);
    void RemoveCurrencyUpdateListener(Ref<ICurrencyUpdateListener> listener);

    // Fly icons that credit or debit their shares as they land, unless silent. The shares add up exactly, and
    // `onComplete` always runs, after the last of them and never within this call.
    //
    //     CollectCurrencyWithUIEffect(Currency::Coin, {m_Chest}, {counter}, CollectionData::InTenths(reward));
    void CollectCurrencyWithUIEffect(Bindings::Currency currency, const TransformData& from, const TransformData& to,
                                     const CollectionData& collectionData, bool isSilent = false,
                                     Action onComplete = {});
    void CollectCurrencyWithTextUIEffect(Bindings::Currency currency, const TransformData& from,
                                         const TransformData& to, const CollectionData& collectionData,
                                         bool isSilent = false, Action onComplete = {});
    // For what the player paid money for: the whole amount is credited now, so that it reaches the save at once, and
    // the icons fly for show.
    void GrantCurrencyWithUIEffect(Bindings::Currency currency, const TransformData& from, const TransformData& to,
                                   const CollectionData& collectionData, Action onComplete = {});
    void SpendCurrencyWithUIEffect(Bindings::Currency currency, const TransformData& from, const TransformData& to,
                                   double spendCount, bool isSilent = false, Action onComplete = {});

    // Pays what is still in the air and runs the completions, now. It happens by itself at focus loss, at quit, before
    // the era wipe and before a scene goes.
    void SettleFlights();

    // An endless stream of icons that changes no balance.
    void StartCurrencyUIEffect(Bindings::Currency currency, const TransformData& from, const TransformData& to,
                               bool isCollect);
    void EndCurrencyUIEffect();

    // Each era has its own coin; one without shows the first era's. Any other currency without a picture gives none.
    Ref<Sprite> GetCoinIconForLevel() const;
    Ref<Sprite> GetCoinIconForLevel(int level) const;
    // The same for the pictures made of the era's coins.
    const CoinPictures& GetCoinPicturesForLevel() const;
    const CoinPictures& GetCoinPicturesForLevel(int level) const;
    Ref<Sprite> GetCurrencySprite(Bindings::Currency currency) const;

    Ref<CurrencyCollector> GetCurrencyCollector() const { return m_CurrencyCollector; }

    void DumpAllCurrencies() const;

private:
    struct Payload {
        OrderedMap<Bindings::Currency, double> CurrencyToCountDict;

        void Describe(Fields& fields);
    };

    void StoreAndNotify(Bindings::Currency currency, double balance, double change);

    Ref<CurrencyCollector> m_CurrencyCollector;
    LevelToCoinIconDict m_LevelToCoinIconDict;
    SerializedDictionary<int, CoinPictures> m_LevelToCoinPicturesDict;

    Payload m_Payload;
    std::map<Bindings::Currency, std::vector<Ref<ICurrencyUpdateListener>>> m_CurrencyUpdateListenersDict;
};

} // namespace Tovak
