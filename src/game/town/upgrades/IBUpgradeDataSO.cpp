/*
 * Names the serialized fields of an upgrade's shared record and of the dictionary that holds these
 * records, and can fill that dictionary with an entry per upgrade for authoring.
 */
#include "game/town/upgrades/IBUpgradeDataSO.h"

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"

namespace Tovak {

REGISTER_CLASS(IBUpgradeDataSO);

void IBUpgradeData::Describe(Fields& fields) {
    fields("Icon", Icon);
    fields("SubTitle", SubTitle);
    fields("DefaultValue", DefaultValue);
}

void IBUpgradeDataSO::Describe(Fields& fields) {
    fields("UpgradeDataDict", UpgradeDataDict);
}

void IBUpgradeDataSO::LoadDictKeys() {
    for (const IBUpgrade upgrade : EnumValues<IBUpgrade>())
        UpgradeDataDict.TryAdd(upgrade, {});
}

} // namespace Tovak
