#pragma once

#include "game/production/items/Item.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/town/business/IBServiceType.h"

namespace Tovak {

struct IBServiceData {
    Ref<Sprite> Icon;

    void Describe(Fields& fields);
};

using ServiceDataDict = SerializedDictionary<IBServiceType, IBServiceData>;
using ItemDataDict = SerializedDictionary<Item::Type, IBServiceData>;

// The pictures of a walk-in business's services and goods.
class IBServiceDataSO : public Asset {
public:
    Tovak::ServiceDataDict ServiceDataDict;
    Tovak::ItemDataDict ItemDataDict;

    void Describe(Fields& fields) override;

    // Authoring: gives every service and every kind of item a record.
    void LoadDictKeys();
};

} // namespace Tovak
