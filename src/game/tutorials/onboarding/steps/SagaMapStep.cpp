/*
 * Runs one onboarding step on the era map. Prepare subscribes to transactions and picks what the
 * hand points at, OnConditionMet shows the hint, and IsComplete polls the map or, for time travel,
 * a flag set by the transaction handler. Callback and the destructor both end the subscription,
 * which is made with this step's own pointer.
 */
#include "game/tutorials/onboarding/steps/SagaMapStep.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "game/progression/eras/dormant/SagaMap.h"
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
    m_Map = SagaMap::Current();
    // The way into the map sits in the menu bar, so this target is found even when there is no
    // map.
    if (m_Config.ClickItem == IngressButton) {
        m_HandTarget = MenuBar::Current()->GetMenuBarBtn(MenuBarItem::Saga)->Object();
        return;
    }
    // A town without the first map has nothing else to point at.
    if (!m_Map)
        return;
    switch (m_Config.ClickItem) {
    case TimeTravelBtn: m_HandTarget = m_Map->UI()->TimeTravelButton()->Object(); break;
    case FirstMapCollectBtn:
        // Without a first location the hand target stays as it was.
        if (const Ref<LocationInfo> first = m_Map->UI()->Location(0))
            m_HandTarget = first->CollectButton()->Object();
        break;
    case CollectCurrencyBtn: m_HandTarget = m_Map->UI()->CollectCanvasTarget(); break;
    case IngressButton: break;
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
    // Judged by the transaction alone, so it comes before the map test and can complete without a
    // map.
    if (m_Config.ClickItem == TimeTravelBtn)
        return m_WasCityUpgraded;
    // A town without the first map has no such panel and collects nothing there.
    if (!m_Map)
        return false;
    switch (m_Config.ClickItem) {
    case IngressButton: return m_Map->IsOpen();
    case FirstMapCollectBtn: return m_Map->WasLocationCurrencyCollected();
    case CollectCurrencyBtn: return m_Map->WasCurrencyCollected();
    case TimeTravelBtn: break;
    }
    return false;
}

void SagaMapStep::Callback() {
    StopListening();
    OnboardingStep::Callback();
}

void SagaMapStep::OnTransaction(const std::any& data) {
    // The pointer form of any_cast gives null for a payload of another type, so such events are
    // ignored instead of throwing.
    if (const auto* event = std::any_cast<TransactionEvent>(&data);
        event && event->Type == Transaction::Type::CityUpgraded)
        m_WasCityUpgraded = true;
}

void SagaMapStep::StopListening() {
    if (!m_IsListening)
        return;
    // Cleared first, so that the destructor finds nothing left to do after Callback.
    m_IsListening = false;
    if (TovakSDK::EventManager)
        TovakSDK::EventManager->StopListening(Bindings::Events::OnTransaction, this, &SagaMapStep::OnTransaction);
}

} // namespace Tovak
