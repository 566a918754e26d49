#pragma once

#include "game/production/warehouses/WarehouseManager.h"

namespace Tovak {

// One line of the store room's billboard.
class WarehouseBilboardResourceEntryUI : public Component {
public:
    void Describe(Fields& fields) override;

    Bindings::Currency Resource() const { return m_Resource; }
    void SetResource(Bindings::Currency currency) { m_Resource = currency; }
    void SetIcon(Ref<Sprite> sprite);

    // In whole pieces.
    void UpdateAmount(double amount);

private:
    Ref<Label> m_ValueTM;
    Ref<Image> m_IconImage;
    Bindings::Currency m_Resource = Bindings::Currency::Coal;
};

// Lists the resources in the wallet. It needs an entry below it for each, and hides the rest.
class WarehouseBillboardUI : public Component {
public:
    void Initialize(const ResourceCounts& resources);
    void UpdateResource(Bindings::Currency currency, double count);

private:
    OrderedMap<Bindings::Currency, Ref<WarehouseBilboardResourceEntryUI>> m_ResourceEntryUIDict;
};

} // namespace Tovak
