/*
 * Ties a boost's title, run time, icon and placement to the keys of its content data.
 */
#include "game/progression/boosts/IPowerUpDataSO.h"

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"

namespace Tovak {

REGISTER_CLASS(IPowerUpDataSO);

void IPowerUpDataSO::Describe(Fields& fields) {
    fields("Title", Title);
    fields("RunTime", RunTime);
    fields("Icon", Icon);
    fields("PlacementId", PlacementId);
}

} // namespace Tovak
