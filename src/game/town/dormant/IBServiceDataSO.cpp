/*
 * Keeps icons by service and by item type, in two dictionaries that LoadDictKeys can fill with
 * empty records.
 */
#include "game/town/dormant/IBServiceDataSO.h"

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"

namespace Tovak {

REGISTER_CLASS(IBServiceDataSO);

void IBServiceData::Describe(Fields& fields) {
    fields("Icon", Icon);
}

void IBServiceDataSO::Describe(Fields& fields) {
    fields("ServiceDataDict", ServiceDataDict);
    fields("ItemDataDict", ItemDataDict);
}

void IBServiceDataSO::LoadDictKeys() {
    // The loop covers the whole enum, so NONE and ExitStation get records too.
    for (const IBServiceType service : EnumValues<IBServiceType>())
        ServiceDataDict.TryAdd(service, {});
    for (const Item::Type item : EnumValues<Item::Type>())
        ItemDataDict.TryAdd(item, {});
}

} // namespace Tovak
