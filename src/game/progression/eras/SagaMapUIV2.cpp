/*
 * Builds the scrolling map of eras and paints its rows, lines, travel button and passive income
 * widgets from the state of SagaMapV2. Initialise must run first and only once: it sets up the
 * pool and lays down the rows that the other methods look up by era index. Show repaints from the
 * current era, and Hide gives the income widgets back to the pool. A widget reports through
 * OnIncomeTaken, which books the amount and starts that era's next cycle.
 */
#include "game/progression/eras/SagaMapUIV2.h"

#include "engine/content/Fields.h"
#include "engine/data/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTween.h"
#include "game/progression/eras/EraInfoUI.h"
#include "game/progression/eras/SagaMapAngelInvestmentUI.h"
#include "game/progression/eras/SagaMapPassiveIncomeUI.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/eras/TimeTraveller.h"
#include "game/progression/eras/TravelRule.h"
#include "game/progression/missions/AutomaticTouchManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/feedback/TextToastManager.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/pools/TovakPool.h"
#include "game/sdk/touch/TouchManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/tutorials/SceneRegistry.h"
#include "game/tutorials/TovakConstants.h"

namespace Tovak {

REGISTER_CLASS(SagaMapUIV2);

namespace {

constexpr int k_PoolSize = 4;
constexpr float k_ScrollDelay = 0.15f;
constexpr float k_ScrollSeconds = 0.8f;

} // namespace

void SagaMapUIV2::Describe(Fields& fields) {
    fields.Required("m_PanelCanvas", m_PanelCanvas);
    // The fields that are not Required may be empty, and the code tests them before it uses them.
    fields("m_ScrollRect", m_ScrollRect);
    fields.Required("m_EraInfoUITemplate", m_EraInfoUITemplate);
    fields.Required("m_EraInfoUIParent", m_EraInfoUIParent);
    fields.Required("m_RightToLeftLineTemplate", m_RightToLeftLineTemplate);
    fields.Required("m_LeftToRightLineTemplate", m_LeftToRightLineTemplate);
    fields.Required("m_PassiveIncomeUITemplate", m_PassiveIncomeUITemplate);
    fields.Required("m_TravelButton", m_TravelButton);
    fields.Required("m_TravelInfoTM", m_TravelInfoTM);
    fields.Required("m_TravelInfoContainer", m_TravelInfoContainer);
    fields("m_TravelZoneButton", m_TravelZoneButton);
    fields("m_TravelButtonLabelTM", m_TravelButtonLabelTM);
    fields("m_TravelButton2LabelTM", m_TravelButton2LabelTM);
    fields.Required("m_AngelInvestmentUI", m_AngelInvestmentUI);
    fields.Required("m_PassiveIncomeUIPool", m_PassiveIncomeUIPool);
    fields.Method("Close", [this] { Hide(); });
    fields.Method("GoToTravelZone", [this] { GoToTravelZone(); });
}

void SagaMapUIV2::Initialise(Ref<SagaMapV2> sagaMap) {
    m_SagaMap = sagaMap;
    m_PassiveIncomeUIPool->SetupPool(PoolKey, {m_PassiveIncomeUITemplate, k_PoolSize});
    m_AngelInvestmentUI->Initialise(this);
    Build();
    TovakSDK::SceneRegistry->Set(TovakConstants::SceneRegistry_SagaMapTravelBtn, m_TravelButton);
}

void SagaMapUIV2::Build() {
    const auto addOnTop = [this](const auto& piece) {
        const auto copy = Instantiate(piece, m_EraInfoUIParent);
        copy->Object().SetSiblingIndex(0);
        return copy;
    };
    const int count = m_SagaMap->EraConfigs()->Count();
    for (int era = 0; era < count; ++era) {
        m_EraInfoUIs.push_back(addOnTop(m_EraInfoUITemplate));
        if (era + 1 < count)
            m_DottedLines.push_back(addOnTop(era % 2 == 1 ? m_LeftToRightLineTemplate : m_RightToLeftLineTemplate));
    }
}

void SagaMapUIV2::PaintRows() {
    const int current = m_SagaMap->GetCurrentEraIndex();
    for (int era = 0; era < std::ssize(m_EraInfoUIs); ++era)
        Row(era)->SetData(m_SagaMap->EraConfigs()->At(era),
                          {.IsCompleted = era < current, .IsCurrent = era == current, .Index = era});
    for (int era = 0; const Ref<DottedLineUI>& line : m_DottedLines)
        line->SetFilled(era++ < current);
}

// Gives null for an index outside the rows, so a caller may ask for the era after the last one if
// it tests the result.
Ref<EraInfoUI> SagaMapUIV2::Row(int eraIndex) const {
    return eraIndex >= 0 && eraIndex < std::ssize(m_EraInfoUIs) ? m_EraInfoUIs[static_cast<std::size_t>(eraIndex)]
                                                                : nullptr;
}

bool SagaMapUIV2::IsOpen() const {
    return m_PanelCanvas->IsEnabled();
}

void SagaMapUIV2::Show() {
    const int current = m_SagaMap->GetCurrentEraIndex();
    // The canvas has to be on before RefreshPassiveIncome, which adds no widgets while IsOpen is
    // false.
    m_PanelCanvas->SetEnabled(true);
    PaintRows();
    RefreshPassiveIncome();
    HandleTravelButtonVisibility();
    UpdateTravelYearsLabel();
    if (const Ref<EraInfoUI> row = Row(current)) {
        // Reads what HandleTravelButtonVisibility has just set. A current era whose travel rule is
        // met is shown as completed, over the background from PaintRows, so both calls must come
        // earlier.
        if (m_TravelButton->IsInteractable())
            row->ShowCompleted();
        row->MarkActive();
    }
    if (m_ScrollRect) {
        // Drops a scroll left from an earlier opening, so that two of them don't pull at the view.
        Tween::Kill(m_ScrollRect);
        Tween::DelayedCall(m_ScrollRect, k_ScrollDelay, [this, current] { ScrollTo(current); }).Unscaled();
    }
    m_SagaMap->TimeTraveller()->UpsellIngressUI()->Show();
    TovakSDK::Events->TriggerEvent(TovakEvent::SagaMapV2::PanelOpen);
}

void SagaMapUIV2::Hide() {
    // Undoes the swelling from MarkActive, also when its tween is still under way.
    for (const Ref<EraInfoUI>& row : m_EraInfoUIs)
        row->ResetScale();
    m_PanelCanvas->SetEnabled(false);
    ClearPassiveIncomeUI();
    m_SagaMap->TimeTraveller()->UpsellIngressUI()->Hide();
    TovakSDK::Events->TriggerEvent(TovakEvent::SagaMapV2::PanelClosed);
}

// Centres the row in the view where the content allows. With content 2000 high, a viewport of 800
// and a row 1000 above the bottom, the target is (1000 - 400) / 1200 = 0.5; a row at 200 would
// give a negative value and is held at 0.
void SagaMapUIV2::ScrollTo(int eraIndex) {
    const Ref<EraInfoUI> row = Row(eraIndex);
    const RectTransform& content = m_ScrollRect->Content();
    const float visible = m_ScrollRect->Viewport().Height();
    // Content that fits has nothing to scroll, and at equal heights the division below would be by
    // zero.
    if (!row || content.Height() <= visible)
        return;
    const float y = row->Object().LocalPosition().y - content.LocalRect().Min.y;
    const float target = std::clamp((y - visible / 2) / (content.Height() - visible), 0.0f, 1.0f);
    UiTween::ScrollVertically(m_ScrollRect, target, k_ScrollSeconds).Ease(Ease::OutBack);
}

void SagaMapUIV2::HandleTravelButtonVisibility() {
    const Ref<TownTrainSystem> town = TownTrainSystem::Current();
    // Without a town the rule can't be worked out, and button, hint and zone stay as they were.
    if (!town)
        return;
    const TravelRule rule = TravelRule::For(m_SagaMap->GetCurrentEraIndex(), *town);
    m_TravelButton->SetInteractable(rule.IsMet);
    m_TravelInfoContainer->SetActive(!rule.IsMet);
    m_TravelInfoTM->SetKey(std::string(rule.HintKey));
    // Kept for GoToTravelZone, which runs later from its own button and does nothing when the rule
    // names no zone.
    m_TravelZone = rule.Zone;
    if (m_TravelZoneButton)
        m_TravelZoneButton->SetActive(rule.Zone && !rule.IsMet);
}

void SagaMapUIV2::GoToTravelZone() {
    if (!m_TravelZone)
        return;
    Hide();
    GameManager::Instance()->GetManager<TouchManager>()->AutomaticTouchManager()->SelectZone(*m_TravelZone);
}

// The difference between two neighbouring eras goes on both buttons: 1900 and 1950 give 50. On the
// last era, or when a year is not a plain number, the labels keep the text they had.
void SagaMapUIV2::UpdateTravelYearsLabel() {
    const SagaMapV2EraConfigsSO& eras = *m_SagaMap->EraConfigs();
    const int current = m_SagaMap->GetCurrentEraIndex();
    if (current + 1 >= eras.Count())
        return;
    const std::optional<int> from = Strings::ParseInt(eras.At(current).EraYear);
    const std::optional<int> to = Strings::ParseInt(eras.At(current + 1).EraYear);
    if (!from || !to)
        return;
    const auto write = [years = *to - *from](const Ref<Label>& label, std::string_view key) {
        if (label)
            label->SetText(TovakSDK::Localization->GetTextFormat(key, years));
    };
    write(m_TravelButtonLabelTM, "TIME TRAVEL\n\n<size=75%>+{0} YEARS</size>");
    write(m_TravelButton2LabelTM, "TRAVEL\n<size=70%>+{0} YEARS </size>");
}

void SagaMapUIV2::ShowAngelInvestment() {
    m_AngelInvestmentUI->Show();
}

void SagaMapUIV2::HideAngelInvestment() {
    m_AngelInvestmentUI->Hide();
}

void SagaMapUIV2::MarkTravelButtonNonInteractable() {
    m_TravelButton->SetInteractable(false);
}

// Either index may lie outside the rows, as when there is no next era; that half is then skipped.
void SagaMapUIV2::UpdateEraStates(int currentEraIndex, int nextEraIndex) {
    if (const Ref<EraInfoUI> row = Row(currentEraIndex))
        row->MarkInactive();
    if (const Ref<EraInfoUI> row = Row(nextEraIndex))
        row->MarkActive();
}

// Fills the line that leads to the era and marks the row as current only when the line is full.
// Era 0 has no line before it: for that, or for an index without a row, nothing is animated and
// onComplete is not called.
void SagaMapUIV2::AnimateToEra(int eraIndex, Action onComplete) {
    const Ref<EraInfoUI> row = Row(eraIndex);
    if (eraIndex < 1 || !row)
        return;
    const auto arrive = [row, onComplete = std::move(onComplete)] {
        row->Highlight();
        row->ShowCurrent();
        onComplete();
    };
    m_DottedLines.at(static_cast<std::size_t>(eraIndex - 1))->Animate({row, arrive});
}

void SagaMapUIV2::MarkCurrentEraUICurrent() {
    if (const Ref<EraInfoUI> row = Row(m_SagaMap->GetCurrentEraIndex()))
        row->ShowCurrent();
}

void SagaMapUIV2::ShowNoWayOn() {
    TovakSDK::Toast->Show(TovakSDK::Localization->GetText("The line to the next era is not open yet"),
                          RectTransform::Of(m_TravelButton->Object()));
}

// Starts from nothing, so it can be called at any time without doubling widgets. Only eras already
// left behind earn: with era 3 current, eras 0, 1 and 2 get one each.
void SagaMapUIV2::RefreshPassiveIncome() {
    ClearPassiveIncomeUI();
    if (IsOpen())
        for (int era = 0; era < m_SagaMap->GetCurrentEraIndex(); ++era)
            AddPassiveIncomeToEra(era);
}

// Needs a row for the era and a current town, as both are used without a test.
void SagaMapUIV2::AddPassiveIncomeToEra(int eraIndex) {
    const double amount = m_SagaMap->GetPassiveIncomeForEra(eraIndex, *TownTrainSystem::Current());
    const Ref<SagaMapPassiveIncomeUI> widget = m_PassiveIncomeUIPool->GetFromPool<SagaMapPassiveIncomeUI>(PoolKey);
    widget->Object().SetParent(Row(eraIndex)->IconTransform(), Keep::Local);
    widget->Object().SetLocalScale(Vec3(1));
    // A pooled widget may come from another row. It must be at zero before Setup, which can start
    // the bobbing at once from the place it finds.
    widget->Object().SetLocalPosition({});
    widget->Object().SetActive(true);
    widget->Setup(amount, m_SagaMap->GetPassiveIncomeRemainingTime(eraIndex),
                  m_SagaMap->EraConfigs()->At(eraIndex).PassiveIncomeCollectionTimeInSeconds,
                  {this, [this, eraIndex, amount] { OnIncomeTaken(eraIndex, amount); }});

    m_EraIndexToPassiveIncomeUIMap.Set(eraIndex, widget);
    // The first widget on an empty map lends its button to the registry; after a refresh that is
    // era 0.
    if (m_EraIndexToPassiveIncomeUIMap.Count() == 1)
        TovakSDK::SceneRegistry->Set(TovakConstants::SceneRegistry_SagaMapPassiveIncomeBtn, widget->CollectButton());
}

// The time traveller does the books of what he takes himself.
void SagaMapUIV2::OnIncomeTaken(int eraIndex, double amount) {
    if (TimeTraveller::IsOwned()) {
        RemovePassiveIncomeFromEra(eraIndex);
        return;
    }
    // Booked before the widget is added again, because the new one asks the map for the remaining
    // time. The amount is the one fixed at Setup, the same that the widget sent off as coins.
    m_SagaMap->CollectPassiveIncomeForEra(eraIndex, amount);
    RemovePassiveIncomeFromEra(eraIndex);
    AddPassiveIncomeToEra(eraIndex);
}

// Starts the era's widget afresh. For an owner of the time traveller ForceComplete has already
// removed it through OnIncomeTaken, and the removal below then finds nothing; for others
// ForceComplete does nothing and the removal does the work.
void SagaMapUIV2::ForceCompletePassiveIncomeForEra(int eraIndex) {
    if (const Ref<SagaMapPassiveIncomeUI> widget = m_EraIndexToPassiveIncomeUIMap.GetOr(eraIndex)) {
        widget->ForceComplete();
        RemovePassiveIncomeFromEra(eraIndex);
        AddPassiveIncomeToEra(eraIndex);
    }
}

// Does nothing for an era without a widget, so it may be called twice. ClearSetup comes before the
// return to the pool, so that no bar or tween of this era runs on in a widget that is handed out
// again.
void SagaMapUIV2::RemovePassiveIncomeFromEra(int eraIndex) {
    if (const Ref<SagaMapPassiveIncomeUI> widget = m_EraIndexToPassiveIncomeUIMap.GetOr(eraIndex)) {
        m_EraIndexToPassiveIncomeUIMap.Remove(eraIndex);
        widget->ClearSetup();
        m_PassiveIncomeUIPool->ReturnToPool(widget);
    }
}

void SagaMapUIV2::ClearPassiveIncomeUI() {
    for (const int era : m_EraIndexToPassiveIncomeUIMap.Keys())
        RemovePassiveIncomeFromEra(era);
    // The registered button belongs to a widget that has gone back to the pool, so the entry goes
    // with it.
    TovakSDK::SceneRegistry->Remove(TovakConstants::SceneRegistry_SagaMapPassiveIncomeBtn);
}

} // namespace Tovak
