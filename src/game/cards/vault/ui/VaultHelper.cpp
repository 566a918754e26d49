/*
 * Turns vault data into what labels and card views show: names, colours, rich-text tags and a
 * filled-in VaultItemUI. The functions keep no state and read the vault through TovakSDK or
 * VaultManager when called, so a tag built earlier does not follow later changes.
 */
#include "game/cards/vault/ui/VaultHelper.h"

#include "engine/data/Format.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/ui/VaultItemUI.h"
#include "game/sdk/TovakSDK.h"

namespace Tovak::VaultHelper {

namespace {

template <NamedEnum E>
std::string NameOrUnknown(E member) {
    // The number is looked up in the enum's table first, so a value outside it gives a fixed word.
    return EnumTable::Of<E>().Find(static_cast<int>(member)) ? EnumName(member) : "Unknown";
}

} // namespace

std::string GetRarityName(VaultRarity rarity) {
    return NameOrUnknown(rarity);
}

std::string GetCategoryName(VaultCategory category) {
    return NameOrUnknown(category);
}

Color GetRarityColor(VaultRarity rarity) {
    return VaultManager::GetRarityColor(rarity);
}

std::string ToRgbHex(Color color) {
    // Clamping keeps each channel to two hex digits; 1.5 would otherwise give 383, or "17F". The
    // channels 1, 0.2 and 0 become 255, 51 and 0, so "FF3300".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return Format("{0:X2}{1:X2}{2:X2}", byte(color.R), byte(color.G), byte(color.B));
}

std::string InlineIcon(VaultItem item) {
    // Works without a vault too: no vault, no details or a negative sprite index all give an empty
    // string.
    const auto details = TovakSDK::Vault ? TovakSDK::Vault->GetItemDetails(item) : std::nullopt;
    if (!details || details->ItemSO->TmpSpriteIndex < 0)
        return {};
    return Format(R"(<sprite="VaultIcons" index={0}>)", details->ItemSO->TmpSpriteIndex);
}

bool IsOwned(VaultItem item) {
    // The order matters, as the vault is only reached through the pointer once it is known to be
    // active.
    return VaultManager::IsActive() && TovakSDK::Vault->IsItemAcquired(item);
}

std::string VaultSpriteTag(VaultItem item) {
    return IsOwned(item) ? InlineIcon(item) + " " : "";
}

std::string Gold(std::string_view text) {
    return Format("<color=#{0}>{1}</color>", VaultManager::BoostColorHex(), text);
}

void PaintVaultItemUI(VaultItemUI& cardUI, const VaultItemDetails& details, Callback<VaultItem> onCardClicked,
                      bool showUpgradeReady) {
    cardUI.Configure({.Item = details.Item,
                      .Rarity = details.ItemSO->Rarity,
                      .CardName = details.ItemSO->Name,
                      .CardIcon = details.ItemSO->Icon,
                      .CardLevel = details.ItemData->CurrentLevel,
                      .FragmentCount = details.ItemData->FragmentCount,
                      .FragmentsRequired = details.FragmentsNeeded(),
                      .OnCardClicked = std::move(onCardClicked),
                      .ShowUpgradeReady = showUpgradeReady});
}

} // namespace Tovak::VaultHelper
