/*
 * Builds the boost texts by joining a boost's own data with the vault cards that match it. Two
 * switches choose the cards; the plain texts give the figures, and the popup versions add the
 * colour when a card has raised them.
 */
#include "game/progression/boosts/BoostTexts.h"

#include "engine/data/Format.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/ui/VaultHelper.h"
#include "game/progression/boosts/StackedPowerUpDataSO.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"

namespace Tovak {

VaultItem VaultValueCardFor(PowerUp powerUp) {
    switch (powerUp) {
    case PowerUp::Overall_Profit_Boost_2x: return VaultItem::Epic_ProfitBoostValue;
    case PowerUp::Train_Speed_2x: return VaultItem::Epic_SpeedBoostValue;
    default: return VaultItem::NONE;
    }
}

VaultItem VaultDurationCardFor(PowerUp powerUp) {
    switch (powerUp) {
    case PowerUp::Overall_Profit_Boost_2x: return VaultItem::Common_ProfitBoostDuration;
    case PowerUp::Train_Speed_2x: return VaultItem::Common_SpeedBoostDuration;
    default: return VaultItem::NONE;
    }
}

namespace BoostTexts {

using VaultHelper::Gold;
using VaultHelper::VaultSpriteTag;

float GetVaultDisplayMultiplier(PowerUp powerUp) {
    return VaultManager::MultiplierOf(VaultValueCardFor(powerUp));
}

float GetVaultDurationSeconds(PowerUp powerUp) {
    return VaultManager::ValueOf(VaultDurationCardFor(powerUp));
}

std::string Multiplier(PowerUp powerUp) {
    const float own = TovakSDK::StackedPowerUp->GetPowerUpDataSO(powerUp)->Multiplier;
    // The factors are multiplied: a boost of 2 with a card factor of 1.5 gives "3". At most two
    // decimals are written, without trailing zeros.
    return ToText(own * GetVaultDisplayMultiplier(powerUp), "0.##");
}

std::string ActivationTime(PowerUp powerUp) {
    const TimeSpan time = TimeSpan::FromSeconds(TovakSDK::StackedPowerUp->GetActivationSeconds(powerUp));
    // 300 seconds become "5m" and 330 become "5m 30s". Total minutes are used, so an hour and a
    // half reads "90m" and loses no hours.
    const std::string_view pattern = time.Seconds() == 0 ? "{0}m" : "{0}m {1}s";
    return TovakSDK::Localization->GetTextFormat(pattern, ToInt(time.TotalMinutes()), time.Seconds());
}

std::string GetMultiplierText(PowerUp powerUp) {
    const VaultItem card = VaultValueCardFor(powerUp);
    const std::string text = "x" + Multiplier(powerUp);
    // A factor of 1 changes nothing, so the text then stays plain and without the card's picture.
    return GetVaultDisplayMultiplier(powerUp) > 1 ? Gold(VaultSpriteTag(card) + text) : text;
}

std::string GetAddTimeText(PowerUp powerUp) {
    const std::string text = ActivationTime(powerUp);
    // The card's seconds only decide the colour here; the time itself comes from ActivationTime.
    return GetVaultDurationSeconds(powerUp) > 0 ? Gold(text) : text;
}

std::string VaultIconPrefix(VaultItem card) {
    const std::string tag = VaultSpriteTag(card);
    // An empty tag is returned as it is, so no colour markup is wrapped around nothing.
    return tag.empty() ? tag : Gold(tag);
}

} // namespace BoostTexts

} // namespace Tovak
