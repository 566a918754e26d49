/*
 * Keeps the state of every card and writes it to the database whenever it changes, apart from the
 * amounts on currency cards. Init loads the record and builds one details entry per card, whose
 * CardData leads back into that record, so a change made through an entry is what SavePayload
 * stores. Two lists follow the states: the cards still locked and those with enough fragments for
 * an upgrade. State changes that start a card over go through StartCardAfresh, which keeps both
 * lists and the record in step.
 */
#include "game/cards/gacha/GachaManager.h"

#include "game/cards/gacha/GachaRewardManager.h"
#include "game/cards/gacha/data/GachaCollectionSO.h"
#include "game/cards/gacha/data/GachaConfigLoader.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/progression/xp/XPManager.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/Stats.h"

namespace Tovak {

REGISTER_CLASS(GachaManager);

namespace {

// Analytics may start after the cards do.
void ReportLevel(GachaCard card, int level) {
    // Part minutes are dropped: 150 seconds count as 2.
    const auto wholeMinutes = static_cast<float>(std::floor(TovakSDK::DB->GetTotalPlayTimeSeconds() / 60));
    if (TovakSDK::Stats)
        TovakSDK::Stats->PublishGachaUpgrade(EnumName(card), level, wholeMinutes);
}

void ReportLevelUp(const GachaCardDetails& details, float fragmentsSpent, float potionsSpent) {
    // Runs after the level has gone up, so the level read here is the new one.
    ReportLevel(details.Card, details.CardData->CurrentLevel);
    if (TovakSDK::Stats)
        TovakSDK::Stats->LogBQEvent("gacha_card_levelup", {{"card_id", EnumName(details.Card)},
                                                           {"rarity", EnumName(details.CardSO->Rarity)},
                                                           {"new_level", details.CardData->CurrentLevel},
                                                           {"fragments_spent", ToInt(fragmentsSpent)},
                                                           {"potions_spent", ToInt(potionsSpent)}});
}

} // namespace

void GachaManager::Payload::Describe(Fields& fields) {
    fields("CardsDataDict", CardsDataDict);
    fields("HasPlayedTutorial", HasPlayedTutorial);
}

void GachaManager::Describe(Fields& fields) {
    fields.Required("m_GachaCollection", m_GachaCollection);
    fields.Required("m_GachaUI", m_GachaUI);
    fields.Required("m_GachaCurrencyManager", m_GachaCurrencyManager);
}

void GachaManager::Init() {
    // The order matters: the details refer to the payload, so it has to be loaded first, and the
    // reward manager draws its cards from the finished details.
    GachaConfigLoader::Load();
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DB_KEY);
    BuildCardDetails();
    m_GachaUI->Init();
    m_GachaCurrencyManager->Init(this);

    // Currency cards are started again at level 1 on every Init, which also clears the amount they
    // last showed.
    AcquireCard(GachaCard::Currency_Coins);
    AcquireCard(GachaCard::Currency_Gems);
    if (ABTestManager::IS_ECONOMY_ITERATION_AB_T1)
        AcquireCard(GachaCard::Currency_Potion);
}

// The collection lists its cards by experience, which leaves the locked list sorted.
void GachaManager::BuildCardDetails() {
    m_GachaCollection->Initialize();
    for (const GachaCard card : m_GachaCollection->GetAllCards()) {
        const GachaCardDetails details{card, m_Payload.CardsDataDict[card], m_GachaCollection->GetGachaCardSO(card)};
        // The entry has to be in the dictionary before IsCardUnlocked is asked, because that looks
        // the card up and throws when it is absent.
        m_GachaCardDetailsDict[card] = details;
        if (IsCardUnlocked(card)) {
            if (!IsCurrencyCard(card) && details.HasEnoughFragments())
                m_EnoughFragmentsCards.Add(card);
        } else if (TovakSDK::XP->CurrentXP() >= details.CardSO->MinXP) {
            // Experience gained earlier may already cover this card. It becomes NotFound and is
            // saved, but no CardUnlocked event is sent.
            UnlockSilently(card);
        } else {
            m_SortedLockedDetailsList.push_back(details);
        }
    }
}

const GachaCardDetails& GachaManager::GetCardDetails(GachaCard card) const {
    const auto found = m_GachaCardDetailsDict.find(card);
    if (found == m_GachaCardDetailsDict.end())
        throw std::out_of_range("the card collection lacks " + EnumName(card));
    // The reference is to the stored entry, so callers see later changes to the card through it.
    return found->second;
}

bool GachaManager::IsCardFound(GachaCard card) const {
    return GetCardDetails(card).CardData->CardState == GachaCardState::Found;
}

bool GachaManager::IsCardUnlocked(GachaCard card) const {
    return GetCardDetails(card).CardData->CardState != GachaCardState::Locked;
}

std::vector<GachaCardDetails> GachaManager::GetAllCardDetails() const {
    std::vector<GachaCardDetails> all;
    all.reserve(m_GachaCardDetailsDict.size());
    for (const auto& [card, details] : m_GachaCardDetailsDict)
        all.push_back(details);
    return all;
}

std::vector<GachaCardDetails> GachaManager::GetAllCardDetailsByExperience() const {
    std::vector<GachaCardDetails> all;
    for (const GachaCard card : m_GachaCollection->GetAllCards())
        all.push_back(GetCardDetails(card));
    return all;
}

std::vector<GachaCardDetails> GachaManager::GetAllNonLockedCardDetails() const {
    std::vector<GachaCardDetails> pool = GetAllCardDetails();
    // Currency cards are left out even though they are found, so random fragments never land on
    // them.
    std::erase_if(pool, [this](const GachaCardDetails& details) {
        return IsCurrencyCard(details.Card) || !IsCardUnlocked(details.Card);
    });
    return pool;
}

void GachaManager::UnlockCard(GachaCard card) {
    UnlockSilently(card);
    TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::CardUnlocked, GachaCardEventData(card));
}

void GachaManager::AcquireCard(GachaCard card) {
    AcquireSilently(card);
    // Acquiring announces the same event as unlocking; a listener has to look at the card's state
    // to tell them apart.
    TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::CardUnlocked, GachaCardEventData(card));
}

void GachaManager::AddCardFragments(GachaCard card, double count) {
    // A card that is not yet found starts from 0 fragments at level 1, and the grant is then added
    // on top. This path sends no CardUnlocked event.
    if (!IsCardFound(card))
        AcquireSilently(card);
    const GachaCardDetails& details = GetCardDetails(card);
    if (IsCurrencyCard(card)) {
        // The amount replaces the last one instead of adding to it, and is neither saved nor
        // announced.
        details.CardData->FragmentCount = count;
        return;
    }

    // Only whole fragments count: 2.7 adds 2.
    details.CardData->FragmentCount += std::trunc(count);
    SavePayload();
    TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::CardFragmentsAdded, GachaCardEventData(card, details));
    // Checked after every grant, so CardReadyForUpgrade is sent again for a card that was ready
    // before.
    if (details.HasEnoughFragments()) {
        m_EnoughFragmentsCards.Add(card);
        TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::CardReadyForUpgrade, GachaCardEventData(card, details));
    }
}

void GachaManager::UpgradeCard(GachaCard card) {
    // The dictionary is asked first because IsCardUnlocked throws for a card outside the
    // collection. Such a card, or a locked one, is left alone without payment.
    if (!m_GachaCardDetailsDict.contains(card) || !IsCardUnlocked(card))
        return;
    const GachaCardDetails& details = GetCardDetails(card);
    // Both figures are taken before the level rises, so that the payment, the deduction and the
    // report all speak of the same step.
    const float fragments = details.FragmentsNeeded();
    const float price = details.UpgradePrice();
    const bool isPaidInGems = UpgradeCurrency() == Bindings::Currency::Jewel;

    TovakSDK::Currency->ReduceCurrencyCountBy(UpgradeCurrency(), price);
    if (isPaidInGems && TovakSDK::Stats)
        TovakSDK::Stats->PublishResourceSink(ToInt(price), "Gacha_Upgrade", EnumName(card));

    ++details.CardData->CurrentLevel;
    // Fragments beyond the need are kept for the next level: 7 held with 5 needed leaves 2.
    details.CardData->FragmentCount -= fragments;
    SavePayload();
    // What is left may already cover the next level, in which case the card stays among those
    // ready.
    if (!details.HasEnoughFragments())
        m_EnoughFragmentsCards.Remove(card);

    // Sent after the save and the update of the ready list, so listeners find the new level in
    // place.
    TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::CardUpgraded, GachaCardEventData(card));
    ReportLevelUp(details, fragments, isPaidInGems ? 0 : price);
}

Bindings::Currency GachaManager::UpgradeCurrency() {
    return ABTestManager::IS_ECONOMY_ITERATION_AB_T1 ? Bindings::Currency::Potion : Bindings::Currency::Jewel;
}

void GachaManager::ShowUI() {
    m_GachaUI->ShowCardsPanel();
}

void GachaManager::HideUI() {
    m_GachaUI->HideCardsPanel();
}

void GachaManager::MarkTutorialPlayed() {
    // Saves only the first time, when the flag really changes.
    if (!std::exchange(m_Payload.HasPlayedTutorial, true))
        SavePayload();
}

void GachaManager::UnlockSilently(GachaCard card) {
    StartCardAfresh(card, GachaCardState::NotFound, 0);
}

void GachaManager::AcquireSilently(GachaCard card) {
    StartCardAfresh(card, GachaCardState::Found, 1);
    // Every acquisition reports level 1, including those of the currency cards during Init.
    ReportLevel(card, 1);
}

void GachaManager::StartCardAfresh(GachaCard card, GachaCardState state, int level) {
    // Shared by unlocking and acquiring: any earlier level and fragments are lost. With no
    // fragments the card cannot stay among the ready ones, and it is no longer locked, so it
    // leaves both lists.
    GachaCardData& data = *GetCardDetails(card).CardData;
    data.CardState = state;
    data.CurrentLevel = level;
    data.FragmentCount = 0;
    m_EnoughFragmentsCards.Remove(card);
    // Erasing keeps the order of the rest, so the next card to unlock remains in front.
    std::erase_if(m_SortedLockedDetailsList, [card](const GachaCardDetails& locked) { return locked.Card == card; });
    SavePayload();
}

// What a currency card carries is for show, and stays out of the record.
void GachaManager::SavePayload() const {
    // The zeroing is done on a copy, so the amounts noted for display survive in m_Payload.
    Payload saved = m_Payload;
    for (auto& [card, data] : saved.CardsDataDict)
        if (IsCurrencyCard(card))
            data.FragmentCount = 0;
    TovakSDK::DB->SetPayload(DB_KEY, saved);
}

} // namespace Tovak
