/*
 * Resets the local transform under the new parent before activation, so nothing from earlier use
 * shows.
 */
#include "game/cards/CardView.h"

namespace Tovak {

void CardView::ShowUnder(Ref<GameObject> parent) {
    Object().SetParent(parent, Keep::Local);
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalRotation(Quat());
    Object().SetLocalScale(Vec3(1));
    Object().SetActive(true);
}

} // namespace Tovak
