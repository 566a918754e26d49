#pragma once

#include "game/sdk/Bindings.h"
#include "game/sdk/touch/ITouchReceiver.h"
#include "game/town/stations/IAvailabilityComponent.h"

namespace Tovak {

class AvailabilityHandler;
class IResourceZoneComponent;
class LevelPool;
class TownManager;

// The base of the site where the miners work. It groups the areas below it, and saves which of them are open.
class IResourceZone : public Component, public ITouchReceiver, public IAvailabilityManager {
public:
    static constexpr std::string_view ResourceZoneDBKey = "ResourceZone_DBKey";

    struct UnlockConfig {
        Ref<IResourceZoneComponent> ResourceZoneComponent;
        IBAvailabilityState State = IBAvailabilityState::NONE;

        void Describe(Fields& fields);
    };

    Ref<Tovak::LevelPool> LevelPool;
    Signal<> OnZoneUnlocked;

    // TODO(MiningArea): miningArea, set in Initialize, and JoystickDirection with OnJoystickUpdate and OnPanelClose
    // TODO(TownResourceSystem): take it in Build, which it calls, like Initialize

    void Describe(Fields& fields) override;
    virtual void Build(Ref<TownManager> townManager);
    virtual void Initialize();

    // It is unlocked once its first component is.
    bool IsUnlocked() const;
    virtual void Unlock();

    // A locked zone hands the selection back at once.
    void OnSelect(Action onSelectionDone) override;
    void ForceDeselect() override;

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
    Ref<AvailabilityHandler> m_AvailabilityHandler;
    std::string m_UniqueSubstring = "R_";
    Ref<GameObject> m_CameraTarget;
    Bindings::Cameras m_ZoneCamera = Bindings::Cameras::ZoneCam;
    std::vector<UnlockConfig> m_UnlockConfigs;

    Action m_OnSelectionDone;
};

} // namespace Tovak
