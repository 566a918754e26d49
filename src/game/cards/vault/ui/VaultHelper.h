#pragma once

#include "game/cards/vault/data/VaultItem.h"

namespace Tovak {
class VaultItemUI;
struct VaultItemDetails;
} // namespace Tovak

// What the screens that show vault cards share.
namespace Tovak::VaultHelper {

// "Unknown" for a value without a name.
std::string GetRarityName(VaultRarity rarity);
std::string GetCategoryName(VaultCategory category);

Color GetRarityColor(VaultRarity rarity);

// "RRGGBB", for a colour tag.
std::string ToRgbHex(Color color);

// The card's picture as a rich-text tag; empty when it has none.
std::string InlineIcon(VaultItem item);

// Whether the player has the vault and the card in it. For such a card the tag is its picture and a blank, else empty.
bool IsOwned(VaultItem item);
std::string VaultSpriteTag(VaultItem item);

// The text in the colour of figures that a card has raised.
std::string Gold(std::string_view text);

void PaintVaultItemUI(VaultItemUI& cardUI, const VaultItemDetails& details, Callback<VaultItem> onCardClicked,
                      bool showUpgradeReady);

} // namespace Tovak::VaultHelper
