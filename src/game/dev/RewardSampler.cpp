/*
 * Sets off rewards and notices on demand, from two calls that content can wire. Effects and
 * notices go through the shared services of TovakSDK, while the countdowns run on a manager that
 * content supplies.
 */
#include "game/dev/RewardSampler.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/effects/FXManager.h"
#include "game/sdk/feedback/FeedbackManager.h"
#include "game/sdk/feedback/TextToastManager.h"
#include "game/sdk/time/CountDownManager.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

REGISTER_CLASS(RewardSampler);

using Bindings::Currency;

void RewardSampler::Describe(Fields& fields) {
    fields("m_Spots", m_Spots);
    fields.Required("m_Source", m_Source);
    fields.Required("m_Counter", m_Counter);
    fields.Required("m_CountDowns", m_CountDowns);
    fields.Method("Effects", [this] { PlayEffects(); });
    fields.Method("Notices", [this] { ShowNotices(); });
}

void RewardSampler::PlayEffects() {
    // The spots come from content, so an effect without an entry is not played, and an empty
    // dictionary plays none.
    for (const auto& [effect, spot] : m_Spots)
        TovakSDK::FX->PlayFX(effect, spot);
}

void RewardSampler::ShowNotices() {
    CurrencyManager& wallet = *TovakSDK::Currency;
    constexpr bool isSilent = true;
    wallet.CollectCurrencyWithUIEffect(Currency::Coin, {m_Source}, {m_Counter}, CollectionData::InTenths(100),
                                       isSilent);
    // The star is given no source object, only the counter as its goal, and names its own effect;
    // the coins start from m_Source.
    wallet.CollectCurrencyWithUIEffect(Currency::Star, {}, {m_Counter}, {1, 1, UICollectEffect::XPStarEffect},
                                       isSilent);
    // m_Source is also the toast's anchor, so it needs a RectTransform, as objects on a canvas
    // have.
    TovakSDK::Toast->Show("Reach level 25 to open this", m_Source->GetComponent<RectTransform>());
    TovakSDK::Feedback->TestDancingText();

    m_CountDowns->PlayCountDownWithUI("Field", {.Position = {-50, 0, -120},
                                                .CountDownForSeconds = 8,
                                                .IconSprite = wallet.GetCurrencySprite(Currency::Wheat)});
    // This one has no icon and starts above a minute, at 1:15, so the pair covers both kinds of
    // countdown.
    m_CountDowns->PlayCountDownWithUI("Plain", {.Position = {50, 0, -120}, .CountDownForSeconds = 75});
}

} // namespace Tovak
