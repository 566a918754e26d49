#pragma once

#include "game/production/items/Item.h"
#include "game/production/resources/IResourceZoneComponent.h"
#include "game/sdk/time/CountDownManager.h"

namespace Tovak {

class LevelPool;
class ProceduralStockSystem;
class ResourceZone;

// A patch where one kind of item grows: it fills its pile once when it starts work, and is ready when its growth
// countdown ends. The countdown's key is fixed, so a scene holds one patch.
class FarmResourceArea : public IResourceArea, public ICountDownUser {
public:
    static constexpr std::string_view CountDownKey = "R1";

    void Describe(Fields& fields) override;
    void Initialize(Ref<IResourceZone> zone) override;
    void OnCountDownEnd(const std::string& key) override;

    Ref<ProceduralStockSystem> Stock() const { return m_Stock; }

protected:
    void OnUnlock() override { ApplyAvailability(); }
    void StartAreaWork() override;

private:
    Item::Type m_Item = Item::Type::Coal;
    Ref<ProceduralStockSystem> m_Stock;
    float m_GrowthTime = 10;
    Ref<Tovak::LevelPool> m_LevelPool;
    Ref<Tovak::ResourceZone> m_ResourceZone;
};

} // namespace Tovak
