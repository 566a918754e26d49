/*
 * Fills a scrolling screen with card views borrowed from GachaUI, one section for each card state.
 * Show builds the sections and Hide gives the views back, with m_GachaCardUIDict holding the
 * borrowed views in between. Init must run before the first Show, since Fill and ReturnViews go
 * through m_GachaUI. While the screen is open, card events repaint single views in place.
 */
#include "game/cards/gacha/ui/GachaCardsPanelUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/ui/GachaCardUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/tutorials/SceneRegistry.h"

namespace Tovak {

REGISTER_CLASS(GachaCardsPanelUI);

namespace {

constexpr int k_CardsPerRow = 3;
constexpr float k_RowHeight = 400;
constexpr float k_EmptyHeight = 100;
constexpr float k_HeadingsHeight = 300;
constexpr float k_MarginsHeight = 200;

} // namespace

void GachaCardsPanelUI::Describe(Fields& fields) {
    fields.Required("m_FoundCardsTM", m_FoundCardsTM);
    fields.Required("m_NotFoundCardsTM", m_NotFoundCardsTM);
    fields.Required("m_LockedCardsTM", m_LockedCardsTM);
    fields.Required("m_FoundHeading", m_FoundHeading);
    fields.Required("m_NotFoundHeading", m_NotFoundHeading);
    fields.Required("m_LockedHeading", m_LockedHeading);
    fields.Required("m_ScrollContent", m_ScrollContent);
    fields.Required("m_ThisCanvas", m_ThisCanvas);
    fields.Method("Close", [this] { Hide(); });
}

void GachaCardsPanelUI::Init(Ref<GachaUI> gachaUI) {
    m_GachaUI = gachaUI;
    TovakSDK::Events->AddListener(this, {TovakEvent::Gacha::CardUpgraded, TovakEvent::Gacha::CardUnlocked});
}

bool GachaCardsPanelUI::IsOpen() const {
    return m_ThisCanvas->IsEnabled();
}

void GachaCardsPanelUI::Show() {
    // Gives back what an earlier Show borrowed, so that showing twice without a Hide neither loses
    // views nor enters a card twice.
    ReturnViews();
    float height = k_HeadingsHeight + k_MarginsHeight;
    height += Fill(*m_FoundCardsTM, *m_FoundHeading, GachaCardState::Found);
    // Only found cards have a view so far.
    if (!m_GachaCardUIDict.IsEmpty())
        TovakSDK::SceneRegistry->Set(TovakConstants::SceneRegistry_GachaFirstCardBtn,
                                     m_GachaCardUIDict.begin()->second->ThisButton);
    height += Fill(*m_NotFoundCardsTM, *m_NotFoundHeading, GachaCardState::NotFound);
    height += Fill(*m_LockedCardsTM, *m_LockedHeading, GachaCardState::Locked);

    // With 4 found, 2 not found and no locked cards this is 300 + 200 + 800 + 400 + 100 = 1800.
    m_ScrollContent->SetHeight(height);
    m_ScrollContent->SetAnchoredPosition({});
    m_ThisCanvas->SetEnabled(true);
    TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::PanelUIOpen);
}

float GachaCardsPanelUI::Fill(RectTransform& container, GameObject& heading, GachaCardState state) {
    int count = 0;
    for (const GachaCardDetails& details : TovakSDK::Gacha->GetAllCardDetailsByExperience()) {
        // Currency cards have no place in the collection, whatever their state.
        if (IsCurrencyCard(details.Card) || details.CardData->CardState != state)
            continue;
        m_GachaCardUIDict.Add(details.Card, m_GachaUI->GetCardUIFor(details))->ShowUnder(container.Object());
        ++count;
    }
    // Rounds up to whole rows: 6 cards give 8 / 3 = 2, 7 cards give 9 / 3 = 3, and none gives 2 /
    // 3 = 0, which selects k_EmptyHeight below.
    const int rows = (count + k_CardsPerRow - 1) / k_CardsPerRow;
    heading.SetActive(count > 0);
    container.Object().SetActive(count > 0);
    container.SetHeight(rows > 0 ? k_RowHeight * static_cast<float>(rows) : k_EmptyHeight);
    return container.Height();
}

void GachaCardsPanelUI::Hide() {
    m_ThisCanvas->SetEnabled(false);
    ReturnViews();
    TovakSDK::Events->TriggerEvent(TovakEvent::Gacha::PanelUIClosed);
}

void GachaCardsPanelUI::ReturnViews() {
    for (const auto& [card, view] : m_GachaCardUIDict)
        m_GachaUI->ReturnCardToPool(view);
    // The views belong to the pool again, so ViewOf and OnEvent must no longer find them.
    m_GachaCardUIDict.Clear();
}

void GachaCardsPanelUI::OnEvent(TovakEvent, const IEventData& data) {
    const auto* changed = data.As<GachaCardEventData>();
    // Other event data and cards without a view end here. A repainted view stays in its section
    // until the next Show sorts the cards again.
    if (const Ref<GachaCardUI> view = changed ? m_GachaCardUIDict.GetOr(changed->Card) : nullptr)
        m_GachaUI->UpdateCardUI(view, TovakSDK::Gacha->GetCardDetails(changed->Card));
}

} // namespace Tovak
