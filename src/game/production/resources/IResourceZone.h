#pragma once

#include "game/sdk/Bindings.h"
#include "game/sdk/touch/ITouchReceiver.h"
#include "game/town/stations/IAvailabilityComponent.h"
#include "game/ui/panels/JoystickActionPanelUI.h"

namespace Tovak {

class AvailabilityHandler;
class IResourceZoneComponent;
class LevelPool;
class MiningArea;
class ResourceZoneUnlocker;
class TownManager;
class TownResourceSystem;

// The base of the site where the miners work. It groups the areas below it, and saves which of them are open.
class IResourceZone : public Component,
                      public ITouchReceiver,
                      public IAvailabilityManager,
                      public IJoystickPanelUIUser {
public:
    static constexpr std::string_view ResourceZoneDBKey = "ResourceZone_DBKey";

    struct UnlockConfig {
        Ref<IResourceZoneComponent> ResourceZoneComponent;
        IBAvailabilityState State = IBAvailabilityState::NONE;

        void Describe(Fields& fields);
    };

    Ref<Tovak::LevelPool> LevelPool;
    Ref<Tovak::TownResourceSystem> TownResourceSystem;
    Ref<MiningArea> miningArea;
    Vec3 JoystickDirection{0};
    Signal<> OnZoneUnlocked;

    void Describe(Fields& fields) override;
    virtual void Build(Ref<TownManager> townManager);
    virtual void Initialize();

    // It is unlocked once its first component is.
    bool IsUnlocked() const;
    virtual void Unlock();

    // A locked zone hands the selection back at once.
    void OnSelect(Action onSelectionDone) override;
    void ForceDeselect() override;

    // The stick of the zone's panel, (x, y) to (x, 0, y); closing the panel ends the selection.
    void OnJoystickUpdate(Vec2 direction) override { JoystickDirection = {direction.x, 0, direction.y}; }
    void OnPanelClose() override;
    void ResetCamera();
    Ref<Tovak::ResourceZoneUnlocker> ResourceZoneUnlocker() const { return m_ResourceZoneUnlocker; }
    // Where a hand points at the zone.
    Ref<GameObject> ZoneUnlockTM() const { return m_ZoneUnlockTM ? m_ZoneUnlockTM : Ref<GameObject>(Object()); }

    std::string ComponentAvailabilityDBKey() const override { return std::string(ResourceZoneDBKey); }
    std::vector<Ref<IAvailabilityComponent>> AvailabilityComponents() const override;

    // Lists the components below it and numbers them "R_1", "R_2" and so on, which are their save keys.
    void CacheResourceAreas();

protected:
    // Content that gives no list gets the order of the tree.
    void OnLoaded() override;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

    std::vector<Ref<IResourceZoneComponent>> m_ResourceZoneComponents;

private:
    Ref<Tovak::ResourceZoneUnlocker> m_ResourceZoneUnlocker;
    Ref<AvailabilityHandler> m_AvailabilityHandler;
    std::string m_UniqueSubstring = "R_";
    Ref<GameObject> m_CameraTarget;
    Ref<GameObject> m_ZoneUnlockTM;
    Bindings::Cameras m_ZoneCamera = Bindings::Cameras::ZoneCam;
    std::vector<UnlockConfig> m_UnlockConfigs;

    Action m_OnSelectionDone;
};

} // namespace Tovak
