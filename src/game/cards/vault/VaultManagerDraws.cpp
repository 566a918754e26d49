// How cards come into the vault: pulls for gems, and the grants of the paid offers.

#include "engine/data/Format.h"
#include "engine/data/Random.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/data/VaultCollectionSO.h"
#include "game/cards/vault/offers/IAPVaultFastLaneOfferUI.h"
#include "game/cards/vault/offers/VaultIAPHandler.h"
#include "game/cards/vault/ui/VaultUI.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/store/IAPManager.h"
#include "game/tutorials/framework/TutorialManagerV2.h"

namespace Tovak {

namespace {

// They lengthen or raise the video boosts, which are of no use to the owner of the royal offer.
const VaultItemSet s_RoyalExcludedCards = {VaultItem::Common_ProfitBoostDuration, VaultItem::Common_SpeedBoostDuration,
                                           VaultItem::Epic_ProfitBoostValue};

constexpr int k_PullsBeforeUpsell = 2;

// A missing store, handler or offer counts as not on offer, so the checks run from the outermost
// object inwards.
bool IsFastLaneOnOffer() {
    const Ref<VaultIAPHandler> offers = TovakSDK::IAP ? TovakSDK::IAP->VaultIAPHandler() : nullptr;
    return offers && offers->FastLaneOffer() && offers->FastLaneOffer()->IsAvailable();
}

// The commons, then the rares, then the epics.
std::vector<VaultItem> DrawLadder(int common, int rare, int epic, std::invocable<VaultRarity, int> auto draw) {
    using enum VaultRarity;
    std::vector<VaultItem> drawn;
    // The callback runs once for each rarity, even for a count of 0, and its cards are appended in
    // this order, which is also the order of the reveal. Counts of 3, 1 and 0 give three commons
    // and then one rare.
    for (const auto& [rarity, count] : {std::pair(Common, common), {Rare, rare}, {Epic, epic}})
        std::ranges::copy(draw(rarity, count), std::back_inserter(drawn));
    return drawn;
}

} // namespace

// TotalDraws is the player's position in the script of first draws. Maxed cards are not passed on,
// because a random draw gives up its exclusions rather than come back empty.
bool VaultManager::CanDraw() const {
    return m_VaultCollection->CanDraw(m_Payload.TotalDraws, CurrentEra(), GetRoyalExclusions());
}

std::vector<VaultItem> VaultManager::DrawAndReveal(int count) {
    Log::Info("[VaultManager] DrawAndReveal({0}) called", count);
    // Counted before the upsell check at the end, so that this pull is included there.
    ++m_Payload.TotalPulls;
    // Has to be read before DrawCounted, which raises TotalDraws. It holds for the whole pull: if
    // the first pull draws ten cards, all ten are logged as first.
    const bool isFirstFree = !HasDrawnBefore();
    const std::vector<VaultItem> drawn = DrawCounted(count);

    // Taken before GrantCards, which unlocks what it grants. Afterwards a new card could not be
    // told from one the player already had.
    VaultItemSet preUnlocked;
    for (const VaultItem card : drawn)
        if (IsItemUnlocked(card))
            preUnlocked.Add(card);
    GrantCards(drawn);
    SavePayload();
    // Comes after the grant because the logged fragment counts and levels are those the cards have
    // afterwards.
    LogCardDrops(drawn, count, isFirstFree, preUnlocked);
    ShowReveal(drawn);
    TryPlayFastLaneUpsell();
    return drawn;
}

// Nothing is granted inside the loop, so the exclusions are worked out once and hold for the whole
// pull. Each card raises TotalDraws, which moves the next turn one place on in the script: from 0,
// with a script of two cards, a pull of three takes places 0 and 1 and then one random card. A
// turn that gives NONE leaves the counter alone, and the result is shorter than count.
std::vector<VaultItem> VaultManager::DrawCounted(int count) {
    const VaultItemSet exclude = GetDrawExclusions();
    const VaultItemSet riggedSkip = GetRoyalExclusions();
    std::vector<VaultItem> drawn;
    for (int i = 0; i < count; ++i) {
        // The two sets are not interchangeable. The first limits random draws, the second takes
        // entries out of the script, so a maxed card can still come from the script while a royal
        // exclusion cannot.
        const VaultItem card = m_VaultCollection->DrawForIndex(m_Payload.TotalDraws, CurrentEra(), exclude, riggedSkip);
        if (card == VaultItem::NONE)
            continue;
        drawn.push_back(card);
        ++m_Payload.TotalDraws;
        Log::Info("[VaultManager] Drawn card {0}/{1} (global #{2}): {3}", drawn.size(), count, m_Payload.TotalDraws,
                  EnumName(card));
    }
    return drawn;
}

// Goes straight to the random draw, past the script, and leaves TotalDraws as it is. The result
// can be shorter than count when the era has no cards.
std::vector<VaultItem> VaultManager::Draw(int count) const {
    const VaultItemSet exclude = GetDrawExclusions();
    std::vector<VaultItem> drawn;
    for (int i = 0; i < count; ++i) {
        const VaultItem card = m_VaultCollection->DrawRandomItem(CurrentEra(), exclude);
        if (card == VaultItem::NONE)
            continue;
        drawn.push_back(card);
        Log::Info("[VaultManager] Drawn card {0}/{1}: {2}", drawn.size(), count, EnumName(card));
    }
    return drawn;
}

void VaultManager::GrantCards(std::span<const VaultItem> items) {
    for (const VaultItem item : items) {
        // Checked anew for each copy, so of two copies of a new card the first unlocks it and the
        // second only adds a fragment.
        if (!IsItemUnlocked(item))
            UnlockItem(item);
        AddItemFragments(item, 1);
    }
}

void VaultManager::LogCardDrops(std::span<const VaultItem> drawn, int count, bool isFirstFree,
                                VaultItemSet known) const {
    for (const VaultItem card : drawn) {
        const std::optional<VaultItemDetails> details = GetItemDetails(card);
        if (!details)
            continue;
        // The set is a copy of the caller's and grows with each row, so of two copies of a new
        // card only the first is logged as new. The details are a live view read after the whole
        // grant, so both rows show the same final fragments and level.
        LogVaultBQ("vault_card_drop", {{"item_id", EnumName(card)},
                                       {"rarity", EnumName(details->ItemSO->Rarity)},
                                       {"is_new", known.Add(card)},
                                       {"fragment_count_after", details->ItemData->FragmentCount},
                                       {"card_level_after", details->ItemData->CurrentLevel},
                                       {"pull_type", Format("{0}x", count)},
                                       {"is_first_free", isFirstFree}});
    }
}

// Cards without an entry in the collection are left out. The others keep their order, and
// duplicates are shown once for each copy.
void VaultManager::ShowReveal(std::span<const VaultItem> items) const {
    std::vector<VaultUnlockUI::VaultUnlockData> cards;
    for (const VaultItem item : items)
        if (const Ref<VaultItemSO> asset = m_VaultCollection->VaultItemsDict.GetOr(item))
            cards.push_back({item, asset});
    m_VaultUI->ShowUnlocks(std::move(cards));
}

// The flag is set only when all conditions hold. If the offer is unavailable at the second pull, a
// later pull can still lead to it. The flag is not part of the payload, so a new run starts
// without it.
void VaultManager::TryPlayFastLaneUpsell() {
    if (!ABTestManager::IS_VAULT_AB_T1 || m_FastLaneUpsellShownThisSession ||
        m_Payload.TotalPulls < k_PullsBeforeUpsell || !TovakSDK::Features->IsUnlocked(FeatureID::VaultFastLane) ||
        !IsFastLaneOnOffer())
        return;
    m_FastLaneUpsellShownThisSession = true;
    TovakSDK::Tutorial->ForcePlayTutorial(Tutorial::VaultFastLaneUpsellTutorial);
}

// A card whose MaxLevel is 0 or less has no limit and is not added. With a MaxLevel of 8, a card
// is added from level 8 on.
VaultItemSet VaultManager::GetMaxedItems() const {
    VaultItemSet maxed;
    for (const auto& [item, asset] : m_VaultCollection->VaultItemsDict)
        if (const std::optional<VaultItemDetails> details = GetItemDetails(item);
            details && asset->IsAtMaxLevel(details->ItemData->CurrentLevel))
            maxed.Add(item);
    return maxed;
}

VaultItemSet VaultManager::GetRoyalExclusions() {
    return TovakSDK::IAP && TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED ? s_RoyalExcludedCards : VaultItemSet();
}

VaultItemSet VaultManager::GetDrawExclusions() const {
    VaultItemSet excluded = GetMaxedItems();
    for (const VaultItem item : GetRoyalExclusions())
        excluded.Add(item);
    return excluded;
}

// The empty candidate list makes DrawByRarityFrom take all cards of the rarity.
std::vector<VaultItem> VaultManager::DrawByRarity(VaultRarity rarity, int count) const {
    return DrawByRarityFrom({}, count, rarity);
}

std::vector<VaultItem> VaultManager::DrawByRarityFrom(std::vector<Ref<VaultItemSO>> candidates, int count,
                                                      VaultRarity fallbackRarity) const {
    if (count < 1)
        return {};
    // Era and pool limits end here: when they leave no candidate, the whole rarity is used,
    // including cards of later eras.
    if (candidates.empty())
        candidates = m_VaultCollection->GetItemsByRarity(fallbackRarity);
    if (candidates.empty()) {
        Log::Warning("[VaultManager] DrawByRarity: no {0} cards in the collection.", EnumName(fallbackRarity));
        return {};
    }
    // The cast relies on the check for a count below 1, since a negative number would become an
    // enormous size.
    std::vector<VaultItem> drawn(static_cast<std::size_t>(count));
    // Each pick is made from the full list, so cards can repeat. Three picks from a single
    // candidate give that card three times.
    std::ranges::generate(drawn, [&] { return Random::Pick(candidates)->VaultItem; });
    return drawn;
}

// No exclusions are passed, so maxed cards remain candidates.
std::vector<Ref<VaultItemSO>> VaultManager::EraGatedCandidates(VaultRarity rarity, int era) const {
    return m_VaultCollection->DrawablePool(era, rarity);
}

std::vector<Ref<VaultItemSO>> VaultManager::PoolCandidates(VaultRarity rarity, std::span<const VaultItem> pool) const {
    std::vector<Ref<VaultItemSO>> candidates = m_VaultCollection->GetItemsByRarity(rarity);
    // GetItemsByRarity has already dropped null entries, which this dereference relies on. The
    // filter runs over the collection, so naming a card twice in the pool does not raise its odds,
    // and pool cards of another rarity have no effect.
    std::erase_if(candidates, [&](const Ref<VaultItemSO>& card) { return !ContainsItem(pool, card->VaultItem); });
    return candidates;
}

bool VaultManager::ContainsItem(std::span<const VaultItem> pool, VaultItem item) {
    return std::ranges::find(pool, item) != pool.end();
}

std::vector<VaultItem> VaultManager::GrantFastLaneLadder(int common, int rare, int epic) {
    return GrantAndReveal(
        DrawLadder(common, rare, epic, [this](VaultRarity rarity, int count) { return DrawByRarity(rarity, count); }));
}

std::vector<VaultItem> VaultManager::GrantFastLaneLadderEraGated(int common, int rare, int epic) {
    return GrantAndReveal(DrawLadder(common, rare, epic, [this](VaultRarity rarity, int count) {
        return DrawByRarityFrom(EraGatedCandidates(rarity, CurrentEra()), count, rarity);
    }));
}

std::vector<VaultItem> VaultManager::GrantFastLaneLadderFromPool(int common, int rare, int epic,
                                                                 std::span<const VaultItem> pool) {
    return GrantAndReveal(DrawLadder(common, rare, epic, [&](VaultRarity rarity, int count) {
        return DrawByRarityFrom(PoolCandidates(rarity, pool), count, rarity);
    }));
}

// TotalDraws and TotalPulls stay as they are, so an offer neither uses up places in the script nor
// brings the upsell closer.
std::vector<VaultItem> VaultManager::GrantAndReveal(std::vector<VaultItem> drawn) {
    GrantCards(drawn);
    ShowReveal(drawn);
    return drawn;
}

} // namespace Tovak
