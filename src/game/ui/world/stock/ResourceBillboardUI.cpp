/*
 * Draws a production sign from what its user reports: the warehouse count, and at most one of a
 * running timer, a call to act or an instant badge. Initialize has to come first, since a refresh
 * reads the user. HandleUI then does the full repaint, driven by the user's capacity signal and,
 * after Show, by a one-second repeat that ends once the idle look is chosen.
 */
#include "game/ui/world/stock/ResourceBillboardUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/support/Helper.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/ads/RVButton.h"

namespace Tovak {

REGISTER_CLASS(ResourceBillboardUI);

void ResourceBillboardUI::Describe(Fields& fields) {
    fields("m_ShowCounterAlways", m_ShowCounterAlways);
    fields.Required("m_ActionAvailableUI", m_ActionAvailableUI);
    fields.Required("m_SkipButton", m_SkipButton);
    fields("m_DeactivateSkipBtnTime", m_DeactivateSkipBtnTime);
    fields.Required("m_ActionInProgressUI", m_ActionInProgressUI);
    fields.Required("m_ActionTimeText", m_ActionTimeText);
    fields.Required("m_FillImage", m_FillImage);
    fields("m_InstantBadgeUI", m_InstantBadgeUI);
    fields("m_InstantBadgeText", m_InstantBadgeText);
    fields("m_InstantLuckyText", m_InstantLuckyText);
    fields.Required("m_WarehouseEmptyUI", m_WarehouseEmptyUI);
    fields.Required("m_WarehouseCountUI", m_WarehouseCountUI);
    fields.Required("m_WarehouseCountTMUI", m_WarehouseCountTMUI);
}

void ResourceBillboardUI::Initialize(Ref<IResourceBillboardUser> user) {
    m_ResourceBillboardUser = user;
    user->OnWarehouseCapacityChanged.Connect(this, &ResourceBillboardUI::HandleUI);
    // The bypass call carries no result, while the other route passes isRewarded on as it is, true
    // or false, for the user to judge.
    if (ABTestManager::IS_NO_ADS_ROYAL_ITERATION_AB_T1)
        m_SkipButton->ByPassClick({user, [user] { user->OnSkipButtonTrigerredWithBypass(); }});
    else
        m_SkipButton->AddOnRVClosedListener({user, [user](bool isRewarded) { user->OnSkipClicked(isRewarded); }});
}

void ResourceBillboardUI::Show() {
    m_CanShow = true;
    m_Refresh.Stop();
    m_Refresh = Every(1, 1, [this] { HandleUI(); });
    HandleUI();
}

void ResourceBillboardUI::Hide() {
    // A capacity change can still call HandleUI on a hidden sign; with this false it updates the
    // count and the skip button but brings up no look.
    m_CanShow = false;
    m_Refresh.Stop();
    ShowLook(Look::Nothing);
}

void ResourceBillboardUI::HandleUI() {
    const float remaining = m_ResourceBillboardUser->RemainingTime();
    const int count = m_ResourceBillboardUser->ResourceAvailableAtWarehouse();
    const int capacity = m_ResourceBillboardUser->TotalWarehouseCapacity();
    // With a limit of 5 the button is gone from 5 seconds down; with 0 it can stay until the timer
    // ends.
    m_SkipButton->Object().SetActive(remaining > m_DeactivateSkipBtnTime &&
                                     m_ResourceBillboardUser->HasSomethingToSkip());
    ShowCount(count, capacity);

    // The timer wins over the count: with time left, progress shows even at 10 of 10. With none
    // left, 4 of 10 brings the idle look and 10 of 10 brings nothing.
    if (m_CanShow && remaining > 0) {
        HandleTimeUI(remaining);
        ShowLook(Look::InProgress);
    } else if (m_CanShow && count != capacity) {
        ShowLook(LookWhenIdle());
        // Nothing is left to count down. Capacity changes still repaint through the signal, but
        // only Show starts the repeat again.
        m_Refresh.Stop();
    } else {
        ShowLook(Look::Nothing);
    }
}

void ResourceBillboardUI::HandleTimeUI(float remainingTime) {
    m_ActionTimeText->SetText(Helper::FormatTime(remainingTime));
    // With 15 of 60 seconds left the image is 0.75 full. The whole time is the divisor, so it must
    // be above zero.
    m_FillImage->SetFillAmount(1 - remainingTime / m_ResourceBillboardUser->ActionTimeInSeconds());
}

void ResourceBillboardUI::SetInstantBadge(bool isOn) {
    if (!m_InstantBadgeUI)
        return;
    m_InstantBadgeUI->SetActive(isOn);
    if (isOn && m_InstantBadgeText)
        m_InstantBadgeText->SetText(m_ResourceBillboardUser->GetInstantBadgeText());
    if (isOn && m_InstantLuckyText)
        m_InstantLuckyText->SetKey("Got<br>Lucky");
}

void ResourceBillboardUI::ShowCount(int count, int capacity) {
    const bool showsCount = count > 0 || m_ShowCounterAlways;
    m_WarehouseEmptyUI->SetActive(!showsCount);
    m_WarehouseCountUI->SetActive(showsCount);
    m_WarehouseCountTMUI->SetText(Format("{0}/{1}", count, capacity));
}

ResourceBillboardUI::Look ResourceBillboardUI::LookWhenIdle() const {
    // Auto collection outranks the instant badge, so neither a call nor a badge shows while it is
    // on.
    if (m_ResourceBillboardUser->IsAutoCollectionEnabled())
        return Look::Nothing;
    return m_ResourceBillboardUser->IsInstantLuckActive() ? Look::Instant : Look::ActionAvailable;
}

void ResourceBillboardUI::ShowLook(Look look) {
    m_ActionInProgressUI->SetActive(look == Look::InProgress);
    m_ActionAvailableUI->SetActive(look == Look::ActionAvailable);
    SetInstantBadge(look == Look::Instant);
}

} // namespace Tovak
