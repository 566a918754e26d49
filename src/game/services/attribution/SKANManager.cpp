/*
 * Condenses ad watches, purchases and game depth into a fine value from 0 to 63 and a coarse
 * grade, and stores both when they count as news. Ad watches and purchases are read live from
 * their managers, while the depth flags live in the saved payload. Events and SetDepthFlag both
 * save the flags and then run SendConversionValue, which does nothing until ManualInit has handed
 * over the Tenjin manager.
 */
#include "game/services/attribution/SKANManager.h"

#include "engine/data/Format.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/attribution/TenjinManager.h"
#include "game/services/store/IAPManager.h"

namespace Tovak {

REGISTER_CLASS(SKANManager);

namespace {

// Where each bucket after the first begins. The measuring side decodes the value by these, so they are not tuning.
constexpr std::array k_AdWatchBuckets{1, 3, 5, 8, 12, 16, 24};
constexpr std::array k_PurchaseTierCents{200, 700, 1500};

constexpr int k_MediumAdWatches = 5;
constexpr int k_HighAdWatches = 12;
constexpr float k_FineValueHours = 48;

// Counts the starts that are not above the amount, which needs them in ascending order. For ad
// watches, 0 gives bucket 0, 5 gives 3 because 1, 3 and 5 are reached, and 24 or more gives 7.
int BucketOf(int amount, std::span<const int> starts) {
    return static_cast<int>(std::ranges::upper_bound(starts, amount) - starts.begin());
}

int AdWatches() {
    return TovakSDK::Ads->GetLifetimeAdWatches();
}

bool IsPurchaser() {
    return TovakSDK::IAP->HasMadeAnyPurchase();
}

int CentsSpent() {
    // Rounded, because a dollar sum in binary may lie just under its cent, and cutting it off
    // could put a total at the start of a tier into the one below.
    return RoundToInt(TovakSDK::IAP->GetTotalPurchaseValueUSD() * 100);
}

} // namespace

void SKANManager::Payload::Describe(Fields& fields) {
    fields("IsTutorialComplete", IsTutorialComplete);
    fields("HasReachedMidGameMilestone", HasReachedMidGameMilestone);
    fields("HasReachedStrongDepth", HasReachedStrongDepth);
    fields("LastSentConversionValue", LastSentConversionValue);
    fields("LastSentCoarseValue", LastSentCoarseValue);
}

void SKANManager::Init() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DB_KEY);
    TovakSDK::Events->AddListener(
        this, {TovakEvent::Ads::AdWatched, TovakEvent::IAP::ProductPurchasedUnique, TovakEvent::GameLevel::Complete});
}

void SKANManager::ManualInit(Ref<TenjinManager> tenjinManager) {
    m_TenjinManager = tenjinManager;
    SendConversionValue();
}

void SKANManager::OnEvent(TovakEvent event, const IEventData&) {
    if (event == TovakEvent::GameLevel::Complete)
        HandleLevelUnlocked();
    // The flags are saved on their own, since SendConversionValue returns without saving when the
    // value is no news.
    Save();
    SendConversionValue();
}

void SKANManager::HandleLevelUnlocked() {
    // This only ever sets the flag; a lower level number later does not take it back.
    if (TovakSDK::GameLevel->CurrentLevelNumber() > GameLevelManagerV2::k_FirstEra)
        m_Payload.HasReachedStrongDepth = true;
}

void SKANManager::SetDepthFlag(bool& flag, bool isReached) {
    // The flag is expected to be a field of m_Payload, since that is what Save writes. An
    // unchanged flag costs neither a write nor a recalculation.
    if (std::exchange(flag, isReached) == isReached)
        return;
    Save();
    SendConversionValue();
}

int SKANManager::CalculateFineConversionValue() const {
    // Purchasers fill 32 to 63 and all others 0 to 31, so a first purchase always raises the
    // value. With 1000 cents spent and 4 ad watches, tier 2 and bucket 2 give 32 + 16 + 2 = 50.
    if (IsPurchaser())
        return 32 + GetPurchaseTier() * 8 + GetAdEngagementBucket();
    // The factor 4 leaves room for the depth buckets 0 to 3: 9 ad watches are bucket 4, and with
    // depth 2 the value is 18.
    return GetAdEngagementBucket() * 4 + GetDepthBucket();
}

CoarseValue SKANManager::CalculateCoarseValue() const {
    // Any purchase is enough for the top grade, whatever its size.
    if (AdWatches() >= k_HighAdWatches || IsPurchaser())
        return CoarseValue::HIGH;
    return AdWatches() >= k_MediumAdWatches || m_Payload.HasReachedStrongDepth ? CoarseValue::MEDIUM : CoarseValue::LOW;
}

int SKANManager::GetAdEngagementBucket() const {
    return BucketOf(AdWatches(), k_AdWatchBuckets);
}

int SKANManager::GetDepthBucket() const {
    // The flags are read as a ladder: a later one counts only when those before it are set, so
    // strong depth without a finished tutorial is still bucket 0.
    if (!m_Payload.IsTutorialComplete)
        return 0;
    if (!m_Payload.HasReachedMidGameMilestone)
        return 1;
    return m_Payload.HasReachedStrongDepth ? 3 : 2;
}

int SKANManager::GetPurchaseTier() const {
    return BucketOf(CentsSpent(), k_PurchaseTierCents);
}

// In the first two days the fine value may only rise. After them only a change of the coarse value counts.
void SKANManager::SendConversionValue() {
    if (!m_TenjinManager)
        return;
    const int fine = CalculateFineConversionValue();
    const CoarseValue coarse = CalculateCoarseValue();
    const bool isEarly = TovakSDK::DB->TimeSpanSinceInstallHrs() < k_FineValueHours;
    // Within the first 48 hours a stored 18 is replaced by 19 but not by 17, even if the coarse
    // grade has changed. Later the fine value no longer decides, so it may be stored lower along
    // with a new grade.
    if (isEarly ? fine <= m_Payload.LastSentConversionValue : coarse == m_Payload.LastSentCoarseValue)
        return;
    // Both are stored together, whichever of them decided, so that the next comparison starts from
    // one matching pair.
    m_Payload.LastSentConversionValue = fine;
    m_Payload.LastSentCoarseValue = coarse;
    Save();
}

void SKANManager::Save() const {
    TovakSDK::DB->SetPayload(DB_KEY, m_Payload);
}

void SKANManager::DebugCurrentState() const {
    // The fine and coarse values are worked out afresh for the log, so they can differ from the
    // last stored value printed beside them.
    Log::Info("{}", Format("[SKANManager]\n"
                           "Ad watches: {0} (bucket {1})\n"
                           "Purchases: {2:C} (tier {3}, purchaser {4})\n"
                           "Depth: tutorial {5}, mid game {6}, strong {7} (bucket {8})\n"
                           "Fine value: {9}, coarse value: {10}, last stored: {11}\n"
                           "Hours since install: {12:F1}",
                           AdWatches(), GetAdEngagementBucket(), CentsSpent() / 100.0, GetPurchaseTier(), IsPurchaser(),
                           m_Payload.IsTutorialComplete, m_Payload.HasReachedMidGameMilestone,
                           m_Payload.HasReachedStrongDepth, GetDepthBucket(), CalculateFineConversionValue(),
                           CalculateCoarseValue(), m_Payload.LastSentConversionValue,
                           TovakSDK::DB->TimeSpanSinceInstallHrs()));
}

} // namespace Tovak
