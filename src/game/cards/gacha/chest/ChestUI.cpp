/*
 * Writes a chest's count of remaining cards to its label and shows the counter object only while
 * that count is above zero.
 */
#include "game/cards/gacha/chest/ChestUI.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/Label.h"

namespace Tovak {

REGISTER_CLASS(ChestUI);

void ChestUI::Describe(Fields& fields) {
    fields.Required("Animator", Animator);
    fields.Required("CardsRemainingTM", CardsRemainingTM);
    fields.Required("CardsRemainingGO", CardsRemainingGO);
}

void ChestUI::SetCardsRemaining(int count) {
    CardsRemainingTM->SetText(std::to_string(count));
    CardsRemainingGO->SetActive(count > 0);
}

} // namespace Tovak
