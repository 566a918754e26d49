/*
 * Mirrors the state of the local ad service on screen by polling it every frame. The view keeps no
 * state of its own: Update shows or hides the screen and refills its texts and bar from the ad
 * that is playing.
 */
#include "game/services/ads/LocalAdView.h"

#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/Host.h"
#include "platform/services/local/LocalServices.h"

namespace Tovak {

REGISTER_CLASS(LocalAdView);

using Platform::LocalAds;

namespace {

LocalAds& StandIn() {
    return World::Current().Host().StandIns().Ads;
}

} // namespace

void LocalAdView::Describe(Fields& fields) {
    fields.Required("m_Screen", m_Screen);
    fields.Required("m_RewardNotice", m_RewardNotice);
    fields.Required("m_Countdown", m_Countdown);
    fields.Required("m_Progress", m_Progress);
    // Goes straight to the service. The screen disappears at the next Update that finds no ad
    // playing.
    fields.Method("CloseEarly", [] { StandIn().CloseEarly(); });
}

void LocalAdView::Update() {
    const std::optional<LocalAds::Placeholder> ad = StandIn().Playing();
    m_Screen->SetActive(ad.has_value());
    if (!ad)
        return;
    m_RewardNotice->SetActive(ad->Kind == Platform::AdKind::Rewarded);
    m_Countdown->SetText(std::to_string(CeilToInt(ad->SecondsLeft)));
    // Fills up as the ad runs: with a quarter of the time left the bar stands at 0.75.
    m_Progress->SetFillAmount(static_cast<float>(1 - ad->SecondsLeft / LocalAds::k_AdSeconds));
}

} // namespace Tovak
