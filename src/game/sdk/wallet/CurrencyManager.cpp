/*
 * Keeps one payload of balances and passes each credit, debit and setting through StoreAndNotify,
 * which limits the new balance, hands the payload to the database and then calls the listeners.
 * Init has to run before any balance changes, because it replaces the whole payload with the
 * stored one. Icon effects go to the collector, with both ends already turned into points on the
 * screen. A flight that is not silent pays its shares back through the same increment and reduce
 * calls.
 */
#include "game/sdk/wallet/CurrencyManager.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/wallet/CurrencyCollector.h"
#include "game/sdk/wallet/CurrencyFlight.h"

#include <cmath>

namespace Tovak {

REGISTER_CLASS(CurrencyManager);

using Bindings::Currency;

namespace {

// Every price and income comes from curves reckoned in single precision, at most 3.4e38 each, so that no balance
// reaches this in any number of runs.
constexpr double k_LargestAmount = 1e100;
// Gems, tickets and the piggy's gems come from the shop's packs, the largest of which pays 3,200 gems (or 100
// tickets), and from play, which pays a few at a time: that pack bought every minute for a century of play pays 1.7e11.
constexpr double k_MostBoughtAmount = 1e12;
// The experience is counted in whole numbers of 32 bits, and only grows.
constexpr double k_MostStars = std::numeric_limits<std::int32_t>::max();

// Serves both the reading of a save, through Payload::Describe, and the capping in StoreAndNotify,
// through LargestAmountOf, so that what the wallet stores stays within what it accepts when read
// again. A currency without a case of its own gets the widest range, up to 1e100.
NumberRange RangeOf(Currency currency) {
    switch (currency) {
    case Currency::Jewel:
    case Currency::SkipIt:
    case Currency::PiggyJewel: return Between(0, k_MostBoughtAmount);
    case Currency::Star: return Between(0, k_MostStars).Growing();
    default: return Between(0, k_LargestAmount);
    }
}

} // namespace

double CurrencyManager::LargestAmountOf(Currency currency) {
    return RangeOf(currency).Highest;
}

void CurrencyManager::Payload::Describe(Fields& fields) {
    fields("CurrencyToCountDict", CurrencyToCountDict, std::function(RangeOf));
}

// An object in screen space already has its position on the screen, while any other is projected
// through the main camera. Without an object, or without a camera to project it, the middle is
// used: (540, 960) on a screen of 1080 by 1920.
Vec2 CurrencyManager::TransformData::ScreenPoint() const {
    if (TM && UISpace == Tovak::UISpace::Screen)
        return Vec2(TM->Position());
    if (TM && Camera::Main())
        return Vec2(Canvas::ScreenPointOf(*TM, *Camera::Main()));
    return Screen::Get().Size() / 2.0f;
}

void CoinPictures::Describe(Fields& fields) {
    fields.Required("Heap", Heap);
    fields.Required("Takings", Takings);
}

void CurrencyManager::Describe(Fields& fields) {
    fields.Required("m_CurrencyCollector", m_CurrencyCollector);
    fields("m_LevelToCoinIconDict", m_LevelToCoinIconDict);
    fields("m_LevelToCoinPicturesDict", m_LevelToCoinPicturesDict);
}

void CurrencyManager::Init() {
    m_CurrencyCollector->Init();
    // Balances changed before this line would be lost, as the stored payload takes the place of
    // the one in memory.
    m_Payload = TovakSDK::DB->GetPayload<Payload>(PayloadKey);
}

void CurrencyManager::IncrementCurrencyCountBy(Currency currency, double value) {
    StoreAndNotify(currency, GetCurrencyCount(currency) + value, value);
}

// Clamping here keeps an ordinary overdraft from reaching StoreAndNotify as a negative balance,
// which would log a warning: 30 less 50 stores 0. A currency without an entry returns with nothing
// stored and no listener called.
void CurrencyManager::ReduceCurrencyCountBy(Currency currency, double value) {
    if (const double* balance = m_Payload.CurrencyToCountDict.Find(currency))
        StoreAndNotify(currency, std::clamp(*balance - value, 0.0, std::numeric_limits<double>::max()), -value);
}

void CurrencyManager::SetCurrencyCount(Currency currency, double value) {
    StoreAndNotify(currency, value, 0);
}

// Every credit, debit and setting of a balance ends here, and none leaves the wallet with what the next start would
// refuse to read: a balance beyond the largest amount of its currency is capped at it, below zero it is zero, and one
// that is infinite or no number at all leaves the balance as it was.
void CurrencyManager::StoreAndNotify(Currency currency, double balance, double change) {
    // Read before the new balance is stored, since both the warnings and the corrected change need
    // the old one.
    const double before = GetCurrencyCount(currency);
    // This has to come before the range test. A comparison with NaN is false, so NaN would pass
    // that test and be stored, and infinity would be capped and fill the wallet.
    if (!std::isfinite(balance)) {
        Log::Warning("[Currency] {} refused a balance of {}; it stays {:g}", EnumName(currency), balance, before);
        return;
    }
    const double largest = LargestAmountOf(currency);
    if (balance > largest || balance < 0) {
        const double capped = std::clamp(balance, 0.0, largest);
        Log::Warning("[Currency] {} would be {:g}, outside what a wallet holds (0 to {:g}); it is {:g}",
                     EnumName(currency), balance, largest, capped);
        // Listeners hear what was really added or taken: 999,999,999,900 gems plus 3,200 are
        // capped at 1e12, so the change becomes 100. A change of zero stays zero, because it marks
        // a setting and not a credit or debit.
        if (change != 0)
            change = capped - before;
        balance = capped;
    }
    // Stored before the listeners run, so that one which reads the wallet, or changes it again,
    // starts from the new balance.
    m_Payload.CurrencyToCountDict.Set(currency, balance);
    TovakSDK::DB->SetPayload(PayloadKey, m_Payload);

    // A copy, because a listener may add or remove listeners while it is called, which would
    // invalidate a loop over the live list. One that is removed during the round can therefore
    // still be called in it.
    const std::vector<Ref<ICurrencyUpdateListener>> listeners = m_CurrencyUpdateListenersDict[currency];
    // The count is read afresh for each listener. If an earlier one changed this balance, those
    // after it get the newest count, together with the change of this call.
    for (const Ref<ICurrencyUpdateListener>& listener : listeners)
        if (listener)
            Guarded("a wallet listener",
                    [&] { listener->OnCurrencyUpdated(currency, GetCurrencyCount(currency), change); });
}

void CurrencyManager::AddCurrencyUpdateListener(Ref<ICurrencyUpdateListener> listener) {
    for (const Currency currency : listener->CurrencyToListenToForUpdates()) {
        std::vector<Ref<ICurrencyUpdateListener>>& listeners = m_CurrencyUpdateListenersDict[currency];
        // Empty references are cleared out at each addition, so that listeners which no longer
        // exist do not pile up in the list.
        std::erase(listeners, nullptr);
        listeners.push_back(listener);
    }
}

void CurrencyManager::RemoveCurrencyUpdateListener(Ref<ICurrencyUpdateListener> listener) {
    for (const Currency currency : listener->CurrencyToListenToForUpdates()) {
        std::vector<Ref<ICurrencyUpdateListener>>& listeners = m_CurrencyUpdateListenersDict[currency];
        // Erases one entry per currency, so a listener that was added twice has to be removed
        // twice. It also has to name the same currencies as when it was added, or its entries
        // under the others stay behind.
        if (const auto first = std::ranges::find(listeners, listener); first != listeners.end())
            listeners.erase(first);
    }
}

void CurrencyManager::CollectCurrencyWithUIEffect(Currency currency, const TransformData& from, const TransformData& to,
                                                  const CollectionData& collectionData, bool isSilent,
                                                  Action onComplete) {
    m_CurrencyCollector->Collect(currency, {from.ScreenPoint(), to.ScreenPoint()}, collectionData, isSilent,
                                 std::move(onComplete));
}

void CurrencyManager::CollectCurrencyWithTextUIEffect(Currency currency, const TransformData& from,
                                                      const TransformData& to, const CollectionData& collectionData,
                                                      bool isSilent, Action onComplete) {
    CollectCurrencyWithUIEffect(currency, from, to, collectionData, isSilent, std::move(onComplete));
}

void CurrencyManager::GrantCurrencyWithUIEffect(Currency currency, const TransformData& from, const TransformData& to,
                                                const CollectionData& collectionData, Action onComplete) {
    // TotalOf also sets the total of a flight, so the credit equals what the icons would have
    // paid: 10 icons of weight 25 give 250. The flight below is silent, or the same amount would
    // be paid twice.
    IncrementCurrencyCountBy(currency, CurrencyFlight::TotalOf(currency, collectionData));
    CollectCurrencyWithUIEffect(currency, from, to, collectionData, true, std::move(onComplete));
}

void CurrencyManager::SpendCurrencyWithUIEffect(Currency currency, const TransformData& from, const TransformData& to,
                                                double spendCount, bool isSilent, Action onComplete) {
    m_CurrencyCollector->Spend(currency, {from.ScreenPoint(), to.ScreenPoint()}, spendCount, isSilent,
                               std::move(onComplete));
}

void CurrencyManager::SettleFlights() {
    m_CurrencyCollector->SettleFlights();
}

void CurrencyManager::StartCurrencyUIEffect(Currency currency, const TransformData& from, const TransformData& to,
                                            bool isCollect) {
    m_CurrencyCollector->StartUIEffect(currency, {from.ScreenPoint(), to.ScreenPoint()}, isCollect);
}

void CurrencyManager::EndCurrencyUIEffect() {
    m_CurrencyCollector->EndUIEffect();
}

Ref<Sprite> CurrencyManager::GetCoinIconForLevel() const {
    return GetCoinIconForLevel(TovakSDK::GameLevel->CurrentLevelNumber());
}

Ref<Sprite> CurrencyManager::GetCoinIconForLevel(int level) const {
    return m_LevelToCoinIconDict.GetOr(level, m_LevelToCoinIconDict.GetOr(GameLevelManagerV2::k_FirstEra));
}

const CoinPictures& CurrencyManager::GetCoinPicturesForLevel() const {
    return GetCoinPicturesForLevel(TovakSDK::GameLevel->CurrentLevelNumber());
}

const CoinPictures& CurrencyManager::GetCoinPicturesForLevel(int level) const {
    // Static, because the function returns a reference, which has to stay valid after the call
    // when neither the level nor the first era has an entry.
    static const CoinPictures k_None;
    if (const CoinPictures* own = m_LevelToCoinPicturesDict.Find(level))
        return *own;
    const CoinPictures* first = m_LevelToCoinPicturesDict.Find(GameLevelManagerV2::k_FirstEra);
    return first ? *first : k_None;
}

Ref<Sprite> CurrencyManager::GetCurrencySprite(Currency currency) const {
    // Only the coin's picture depends on the current level, so it comes from the dictionary here,
    // and the others come from the collector.
    return currency == Currency::Coin ? GetCoinIconForLevel() : m_CurrencyCollector->GetSpriteForCurrency(currency);
}

void CurrencyManager::DumpAllCurrencies() const {
    for (const Currency currency : EnumValues<Currency>())
        Log::Info("{} : {}", EnumName(currency), GetCurrencyCount(currency));
}

} // namespace Tovak
