/*
 * Implements a level reward that pays an amount of one currency. Init looks up the currency's
 * sprite, which GetRewardDetails later hands out beside the formatted amount, so details asked for
 * earlier carry no icon. ActivateReward does not use that sprite.
 */
#include "game/progression/xp/dormant/XPLevelUpReward.h"

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(XPLevelUpCurrencyReward);

void XPLevelUpReward::Describe(Fields& fields) {
    fields("RewardName", RewardName);
}

void XPLevelUpCurrencyReward::Describe(Fields& fields) {
    // The base describes RewardName; without this call that field would not be described for
    // currency rewards.
    XPLevelUpReward::Describe(fields);
    fields("CurrencyReward", CurrencyReward);
    fields("RewardAmount", RewardAmount);
}

void XPLevelUpCurrencyReward::Init() {
    m_RewardSprite = TovakSDK::Currency->GetCurrencySprite(CurrencyReward);
}

void XPLevelUpCurrencyReward::ActivateReward(const RewardUIDetails& details) {
    TovakSDK::UIMenu->FlyToTopPanel(CurrencyReward, details.RewardImageTrans, CollectionData::InTenths(RewardAmount));
}

RewardDetails XPLevelUpCurrencyReward::GetRewardDetails() const {
    return {m_RewardSprite, LargeNumberCalculator::FormatNumber(RewardAmount)};
}

} // namespace Tovak
