#pragma once

#include "game/production/items/Item.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/trains/core/TrainWagon.h"

namespace Tovak {

// A wagon whose load is a pile that rises with each item.
class ResourceWagon : public TrainWagon {
public:
    using WagonMaterialDict = SerializedDictionary<Item::Type, Ref<Material>>;

    void Describe(Fields& fields) override;

    // Empties it and paints the pile for that kind, which must have a material.
    void Init(Item::Type itemType);

    void AddItem();
    bool IsWagonFull() const { return m_CurrentCapacity >= m_WagonCapacity; }
    void ClearFill();

    // Only for show: the pile goes from one share of its height to another.
    void BeginFill(float from, float to, float delay, Action onCompleted = {});

private:
    void SetPileHeight(float share);
    void ShowFilling();

    int m_WagonCapacity = 1;
    Ref<MeshRenderer> m_ResourcePile;
    WagonMaterialDict m_WagonMaterials;
    Ref<ParticleSystem> m_FillFX;

    int m_CurrentCapacity = 0;
};

} // namespace Tovak
