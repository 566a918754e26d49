#pragma once

#include "game/sdk/core/IManager.h"
#include "game/sdk/core/ManagerHost.h"
#include "game/sdk/core/Singletons.h"

namespace Tovak {

// The root of a game scene. It wakes before the rest of the scene and starts the managers below it, in two passes; in
// each pass its own hook comes first.
template <class T>
class BaseGameManager : public SingletonMB<T, ManagerHost> {
public:
    int ExecutionOrder() const override { return -100; }

protected:
    virtual void OnAwake() = 0;
    virtual void OnAllAwakeDone() {}

private:
    void Awake() final {
        this->CollectManagers();
        OnAwake();
        for (const Ref<Component>& manager : this->m_OrderedManagers)
            manager.As<IManager>()->OnAwake();
        OnAllAwakeDone();
        for (const Ref<Component>& manager : this->m_OrderedManagers)
            manager.As<IManager>()->OnAllAwakeDone();
    }

    bool IsManager(const Configurable& candidate) const final {
        return dynamic_cast<const IManager*>(&candidate) != nullptr;
    }

    std::vector<Ref<GameObject>> PossibleCarriers() const final {
        std::vector<Ref<GameObject>> carriers;
        for (const Ref<IManager>& manager : this->Object().template GetComponentsInChildren<IManager>())
            carriers.emplace_back(manager.As<Component>()->Object());
        return carriers;
    }
};

} // namespace Tovak
