/*
 * Runs a reveal as a queue: ShowUnlocks stores the cards and features the first, each tap moves
 * the featured view down to the row and steps the index, and the tap after the last card ends in
 * CompleteSequence. The card views are borrowed from the pool behind the manager's UI, and
 * ReturnCards hands them back whether a reveal ends or is replaced. Initialize must come first,
 * since even Hide reaches that pool through the manager.
 */
#include "game/cards/vault/ui/VaultUnlockUI.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/ui/VaultHelper.h"
#include "game/cards/vault/ui/VaultItemUI.h"
#include "game/cards/vault/ui/VaultUI.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"

namespace Tovak {

REGISTER_CLASS(VaultUnlockUI);

namespace {

constexpr float k_TwirlSeconds = 0.6f;

void Twirl(GameObject& object) {
    // A quick tap can find the last turn unfinished, so it is killed and the rotation reset; the
    // new turn then starts and ends upright.
    Tween::Kill(&object);
    object.SetLocalRotation(Quat());
    Tween::LocalRotate(object, {0, 360, 0}, k_TwirlSeconds, RotateMode::Full).Ease(Ease::OutCubic);
}

} // namespace

void VaultUnlockUI::Describe(Fields& fields) {
    fields.Required("m_UnlockCanvas", m_UnlockCanvas);
    fields.Required("m_CardQueueParent", m_CardQueueParent);
    fields.Required("m_FeaturedCardParent", m_FeaturedCardParent);
    fields.Required("m_ContinueButton", m_ContinueButton);
    fields.Required("m_Stage", m_Stage);
    fields("m_Lights", m_Lights);
    fields.Required("m_TitleText", m_TitleText);
    fields.Required("m_DescriptionText", m_DescriptionText);
}

void VaultUnlockUI::Initialize(Ref<VaultManager> manager) {
    m_VaultManager = manager;
    m_ContinueButton->OnClick.Connect(this, &VaultUnlockUI::OnTapToContinue);
    Hide();
}

void VaultUnlockUI::ShowUnlocks(std::vector<VaultUnlockData> cards, Action onComplete) {
    if (cards.empty())
        return;
    // The views of a reveal under way go back before its queue is overwritten. Its completion is
    // replaced without being run.
    ReturnCards();
    m_UnlockQueue = std::move(cards);
    m_OnComplete = std::move(onComplete);
    m_CurrentIndex = 0;
    m_IsShowing = true;
    m_UnlockCanvas->SetEnabled(true);
    ShowCurrentCard();
}

void VaultUnlockUI::ShowCurrentCard() {
    const VaultItemSO& card = *m_UnlockQueue.at(m_CurrentIndex).ItemSO;
    m_FeaturedCard = m_VaultManager->UI()->GetPooledCard();
    m_FeaturedCard->ConfigureForReveal(card);
    m_FeaturedCard->ShowUnder(m_FeaturedCardParent);
    m_TitleText->SetKey(card.Title);
    m_DescriptionText->SetKey(card.Description);
    for (const Ref<Image>& light : m_Lights)
        light->SetColor(VaultHelper::GetRarityColor(card.Rarity));

    // From the second card on the stage is already active, so it has to go off before it can be
    // activated again.
    m_Stage->SetActive(false);
    m_Stage->SetActive(true);
    Twirl(*m_FeaturedCardParent);
}

void VaultUnlockUI::OnTapToContinue() {
    // With no reveal open there is no featured view to move to the row.
    if (!m_IsShowing)
        return;
    m_QueueCards.emplace_back(std::exchange(m_FeaturedCard, nullptr))->ShowUnder(m_CardQueueParent);
    // With three cards the taps take the index to 1, 2 and 3, and the third tap completes the
    // sequence.
    if (++m_CurrentIndex < m_UnlockQueue.size())
        ShowCurrentCard();
    else
        CompleteSequence();
}

void VaultUnlockUI::CompleteSequence() {
    // Whoever hears it close may start the next reveal.
    const Action onComplete = std::exchange(m_OnComplete, {});
    // Hiding after the callback would close a reveal that the callback had just opened.
    Hide();
    onComplete();
}

void VaultUnlockUI::Hide() {
    m_UnlockCanvas->SetEnabled(false);
    m_Stage->SetActive(false);
    ReturnCards();
    // The event goes out last, with the flag already down, so a listener finds the reveal fully
    // closed. Hiding when nothing shows raises no event.
    if (std::exchange(m_IsShowing, false))
        TovakSDK::Events->TriggerEvent(TovakEvent::Vault::RevealClosed);
}

void VaultUnlockUI::ReturnCards() {
    // After the last tap the featured view is already in the row, so an empty handle is passed
    // here.
    m_VaultManager->UI()->ReturnCardToPool(std::exchange(m_FeaturedCard, nullptr));
    for (const Ref<VaultItemUI>& view : std::exchange(m_QueueCards, {}))
        m_VaultManager->UI()->ReturnCardToPool(view);
}

} // namespace Tovak
