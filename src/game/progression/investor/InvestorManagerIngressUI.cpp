/*
 * Shows the offer as a button in the HUD with its value and a progress bar that doubles as the
 * offer's timer. Show stores the click action and starts the bar, whose completion calls the
 * time-out; Hide stops both bar and display. While an upgrade panel is open the button sits at its
 * higher place, which events keep up to date.
 */
#include "game/progression/investor/InvestorManagerIngressUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/ui/TovakProgressBar.h"
#include "game/ui/panels/UIPanelManager.h"

namespace Tovak {

REGISTER_CLASS(InvestorManagerIngressUI);

void InvestorManagerIngressUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_Parent", m_Parent);
    fields.Required("m_IngressRectTransform", m_IngressRectTransform);
    fields.Required("m_ValueText", m_ValueText);
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields("m_DefaultPlace", m_DefaultPlace);
    fields("m_HigherPlace", m_HigherPlace);
    fields.Method("Btn_Ingress", [this] { Btn_Ingress(); });
}

void InvestorManagerIngressUI::OnEnable() {
    TovakSDK::Events->AddListener(this, {TovakEvent::SingularPanel::Open, TovakEvent::SingularPanel::Close});
}

// The event system may already be gone when this is disabled, so it is tested first.
void InvestorManagerIngressUI::OnDisable() {
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

// Only the two panel events are subscribed to, so whatever is not Open is Close.
void InvestorManagerIngressUI::OnEvent(TovakEvent event, const IEventData&) {
    event == TovakEvent::SingularPanel::Open ? PlaceHigher() : PlaceDefault();
}

void InvestorManagerIngressUI::Show(double value, float seconds, Action onTimeOut, Action onIngressClicked) {
    m_OnIngressClickedAction = std::move(onIngressClicked);
    // The events tell only of changes, and the panel may have been open before this offer, so its
    // present state is asked for.
    TovakSDK::UIPanel->IsPanelOpen(UIPanelType::UpgradePanelSingular) ? PlaceHigher() : PlaceDefault();
    m_ValueText->SetText(LargeNumberCalculator::FormatNumber(value));
    m_Canvas->SetEnabled(true);
    m_Parent->SetActive(true);
    // Each offer starts from an empty bar. With 20 seconds it is half full after 10, and reaching
    // 1 is what ends the offer.
    m_ProgressBar->SetProgressTo(0);
    m_ProgressBar->ProgressTo(1, seconds, std::move(onTimeOut));
}

void InvestorManagerIngressUI::Hide() const {
    // The bar carries the time-out, so hiding the button alone would leave the offer's clock
    // running.
    m_ProgressBar->StopProgress();
    m_Canvas->SetEnabled(false);
    m_Parent->SetActive(false);
}

void InvestorManagerIngressUI::PlaceHigher() const {
    m_IngressRectTransform->SetAnchoredPosition(m_HigherPlace);
}

void InvestorManagerIngressUI::PlaceDefault() const {
    m_IngressRectTransform->SetAnchoredPosition(m_DefaultPlace);
}

// Needs a Show before it, which sets the action. Hiding afterwards stops the timer, so an offer
// taken by the button ends with its panel and not by time.
void InvestorManagerIngressUI::Btn_Ingress() const {
    m_OnIngressClickedAction();
    Hide();
}

} // namespace Tovak
