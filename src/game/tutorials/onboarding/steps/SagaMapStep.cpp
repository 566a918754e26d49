#include "game/tutorials/onboarding/steps/SagaMapStep.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/events/Transaction.h"
#include "game/ui/hud/MenuBar.h"

namespace Tovak {

using enum SagaMapClickableItem;

void SagaMapStepConfig::Describe(Fields& fields) {
    IOnboardinStepConfig::Describe(fields);
    fields("ZoneOBTypeEnum", ZoneOBTypeEnum);
    fields("ClickItem", ClickItem);
}

SagaMapStep::~SagaMapStep() {
    StopListening();
}

void SagaMapStep::Prepare() {
    TovakSDK::EventManager->StartListening(Bindings::Events::OnTransaction, this, &SagaMapStep::OnTransaction);
    m_IsListening = true;
    if (m_Config.ZoneOBTypeEnum != 0)
        return;
    switch (m_Config.ClickItem) {
    case IngressButton: m_HandTarget = MenuBar::Current()->GetMenuBarBtn(MenuBarItem::Saga)->Object(); break;
    case TimeTravelBtn:
    case FirstMapCollectBtn:
    case CollectCurrencyBtn:
        // TODO(SagaMap): its time-travel button, location 0's collect button, or its collect canvas's target
        break;
    }
}

void SagaMapStep::OnConditionMet() {
    if (m_Config.ClickItem == IngressButton)
        TovakSDK::Cam->PlayCam({.ForceDeselectUI = true});
    ShowHintAfter(k_HintDelay);
}

bool SagaMapStep::IsComplete() {
    if (m_Config.ZoneOBTypeEnum != 0)
        return false;
    switch (m_Config.ClickItem) {
    case TimeTravelBtn: return m_WasCityUpgraded;
    case IngressButton:
    case FirstMapCollectBtn:
    case CollectCurrencyBtn:
        // TODO(SagaMap): whether its panel is open, or its one-shot location-collected and currency-collected flags,
        // which reading resets. A town without the first map has no such panel and collects nothing there.
        return false;
    }
    return false;
}

void SagaMapStep::Callback() {
    StopListening();
    OnboardingStep::Callback();
}

void SagaMapStep::OnTransaction(const std::any& data) {
    if (const auto* event = std::any_cast<TransactionEvent>(&data);
        event && event->Type == Transaction::Type::CityUpgraded)
        m_WasCityUpgraded = true;
}

void SagaMapStep::StopListening() {
    if (!m_IsListening)
        return;
    m_IsListening = false;
    if (TovakSDK::EventManager)
        TovakSDK::EventManager->StopListening(Bindings::Events::OnTransaction, this, &SagaMapStep::OnTransaction);
}

} // namespace Tovak
