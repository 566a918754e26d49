/*
 * Queues chests, reveals them one at a time and pays out what they hold. GiveRewards adds to the
 * queue, Reveal deals the front chest's cards, and the tap starts Collect, which waits for the
 * currency flights before Close removes that chest and opens the next. The front of m_Chests stays
 * the one on screen throughout. Its IsCredited flag settles whether the flights or
 * CreditUncollected pay the currencies.
 */
#include "game/cards/gacha/chest/GachaRewardsUI.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/chest/ChestUI.h"
#include "game/cards/gacha/ui/GachaCardUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

REGISTER_CLASS(GachaRewardsUI);

namespace {

// A gold chest: its potions and seven cards.
constexpr std::size_t k_MostLines = 8;

constexpr double k_OpeningSeconds = 2;
// With eight lines the last card starts to drop after 0.7 seconds and lands at 1, just as this
// wait ends; its flip runs on until 1.3.
constexpr double k_DealingSeconds = 1;
constexpr double k_ClosingSeconds = 0.5;

constexpr float k_DropHeight = 1000;
constexpr float k_DropSeconds = 0.3f;
constexpr float k_SecondsBetweenCards = 0.1f;
constexpr Vec3 k_EdgeOn{0, 90, 0};
constexpr float k_FlipSeconds = 0.6f;

} // namespace

void GachaRewardsUI::Describe(Fields& fields) {
    fields.Required("m_ChestUIDict", m_ChestUIDict);
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_CardPointTMs", m_CardPointTMs);
    fields.Required("m_TapToContinueBTN", m_TapToContinueBTN);
    fields.Method("ClosePanel", [this] { ClosePanel(); });
    fields.Check(m_CardPointTMs.size() >= k_MostLines, "m_CardPointTMs", "a place for each line of a gold chest");
}

void GachaRewardsUI::Init(Ref<GachaUI> gachaUI) {
    m_GachaUI = gachaUI;
    TovakSDK::DB->OnBeforeWipe.Connect(this, &GachaRewardsUI::CreditUncollected);
}

bool GachaRewardsUI::IsOpen() const {
    return m_Canvas->IsEnabled();
}

void GachaRewardsUI::GiveRewards(ChestType chestType, const std::vector<GachaReward>& rewards,
                                 std::optional<GachaCurrencySource> source) {
    m_Chests.push_back({chestType, rewards, source ? std::string(EnumName(*source)) : ""});
    for (const GachaReward& reward : rewards)
        TovakSDK::Gacha->AddCardFragments(reward.GachaCard, reward.RewardValue);
    // While the canvas is enabled the new chest only waits; Close starts it when its turn comes.
    if (!IsOpen())
        OpenNext();
}

void GachaRewardsUI::OpenNext() {
    StartRoutine(Reveal(m_Chests.front()));
    TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::RewardUIPanelOpen);
}

// The routine keeps its own copy of the chest across the waits. IsCredited in that copy can go
// stale, so Collect reads the flag from the queue instead.
Routine GachaRewardsUI::Reveal(Chest chest) {
    m_TapToContinueBTN->SetActive(false);
    // Places beyond the chest's lines are hidden: a chest of three lines shows places 0 to 2.
    for (std::size_t index = 0; index < m_CardPointTMs.size(); ++index)
        m_CardPointTMs[index]->SetActive(index < chest.Rewards.size());
    m_Canvas->SetEnabled(true);
    const Ref<ChestUI> picture = m_ChestUIDict.At(chest.Type);
    picture->Object().SetActive(true);
    picture->Animator->SetTrigger("ChestOpen");
    co_await Seconds(k_OpeningSeconds);

    // Close has emptied m_CardsUIs, so its size before each push is the index of the next free
    // place.
    for (const GachaReward& reward : chest.Rewards)
        m_CardsUIs.push_back(DropCard(reward, chest.Source, m_CardsUIs.size()));
    co_await Seconds(k_DealingSeconds);
    m_TapToContinueBTN->SetActive(true);
}

Ref<GachaCardUI> GachaRewardsUI::DropCard(const GachaReward& reward, std::string_view source, std::size_t index) {
    // A chest that waits its turn has left its own amount on the currency's card.
    if (IsCurrencyCard(reward.GachaCard))
        TovakSDK::Gacha->AddCardFragments(reward.GachaCard, reward.RewardValue);
    const GachaCardDetails& details = TovakSDK::Gacha->GetCardDetails(reward.GachaCard);
    const double fragments = details.CardData->FragmentCount;
    // GiveRewards has already added the fragments, so the view starts from the count before them:
    // with 30 now held and a reward of 10, it shows 20 and counts up to 30 after landing.
    const Ref<GachaCardUI> view =
        m_GachaUI->GetCardUIFor(details, std::max(0, ToInt(fragments - reward.RewardValue)), source);

    const Ref<GameObject> place = m_CardPointTMs.at(index);
    const float delay = static_cast<float>(index) * k_SecondsBetweenCards;
    view->ShowUnder(place);
    view->Object().SetLocalPosition({0, k_DropHeight, 0});
    Tween::LocalMove(view->Object(), Vec3(0), k_DropSeconds)
        .Ease(Ease::OutBack)
        .Delay(delay)
        .OnComplete(view, [view, fragments] {
            if (!view->IsCurrencyCard())
                view->AnimateCard(ToInt(fragments));
        });

    // Edge on, a card is unseen until its turn comes.
    place->SetLocalRotation(Euler(k_EdgeOn));
    Tween::LocalRotate(place, Vec3(0), k_FlipSeconds).Ease(Ease::OutBack).Delay(delay);
    return view;
}

void GachaRewardsUI::ClosePanel() {
    // Hidden before collecting starts, so a second tap cannot run another Collect and remove a
    // second chest from the queue.
    m_TapToContinueBTN->SetActive(false);
    StartRoutine(Collect());
}

Routine GachaRewardsUI::Collect() {
    // Set before any flight starts, so losing focus during the flights does not pay again. The old
    // value tells the flights whether the currencies were already credited.
    const bool isCredited = std::exchange(m_Chests.front().IsCredited, true);
    for (const Ref<GachaCardUI>& view : m_CardsUIs) {
        if (!view->IsCurrencyCard())
            continue;
        // Counted before the call, so the total stays right even if the callback runs at once.
        ++m_OpenFlights;
        view->CollectCurrency({this, [this] { --m_OpenFlights; }}, isCredited);
    }
    // A chest without currency cards starts no flights, so this condition holds from the start.
    co_await Until([this] { return m_OpenFlights == 0; });
    co_await Seconds(k_ClosingSeconds);
    Close();
}

void GachaRewardsUI::Close() {
    m_Canvas->SetEnabled(false);
    for (const auto& [type, picture] : m_ChestUIDict)
        picture->Object().SetActive(false);
    for (const Ref<GachaCardUI>& view : std::exchange(m_CardsUIs, {}))
        m_GachaUI->ReturnCardToPool(view);
    m_Chests.pop_front();

    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstChestGiven);
    TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::RewardUIPanelClosed);
    // A listener to the closing event may have given a chest and so opened the panel already; the
    // second test avoids opening the front chest twice.
    if (!m_Chests.empty() && !IsOpen())
        OpenNext();
}

void GachaRewardsUI::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        CreditUncollected();
}

// The reveal goes on as if nothing had happened, but its icons will fly empty.
void GachaRewardsUI::CreditUncollected() {
    for (Chest& chest : m_Chests) {
        // The flag is kept for each chest, so repeated losses of focus pay it once. Card fragments
        // are left out below because GiveRewards credited them.
        if (std::exchange(chest.IsCredited, true))
            continue;
        for (const GachaReward& reward : chest.Rewards)
            if (const std::optional<Bindings::Currency> currency = CurrencyOf(reward.GachaCard))
                TovakSDK::Currency->IncrementCurrencyCountBy(*currency, reward.RewardValue);
    }
}

void GachaRewardsUI::OnApplicationQuit() {
    CreditUncollected();

    // The reveal will never close, and the cards must not stay out of reach until the next chest.
    if (IsOpen())
        TovakSDK::GameData->SetGameStateSilent(GameStates::FirstChestGiven);
}

} // namespace Tovak
