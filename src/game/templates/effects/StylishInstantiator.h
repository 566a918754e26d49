#pragma once

#include "engine/tween/Ease.h"
#include "game/Game.h"

#include <set>

namespace Tovak {

// Makes copies of an object template one after another, with a show of its own.
class IStylishInstantiator : public Component {
public:
    Ref<GameObject> Prefab;
    int ObjectCount = 0;
    float DelayBetweenSpawns = 0;
    Signal<Ref<GameObject>> OnInstantiationDone;

    void Describe(Fields& fields) override;

    void Instantiate() { HandleInstantiate(); }

protected:
    virtual void HandleInstantiate() = 0;
};

// Throws each copy into the air with a random push and spin. The gaps between copies grow: 0, d, 2d, ...
class RBBasedStylishInstantiator : public IStylishInstantiator {
public:
    void Describe(Fields& fields) override;

protected:
    void HandleInstantiate() override;

private:
    Routine SpawnAll();
    void Spawn();
    Vec3 RandomVector() const;

    Vec2 m_XForceMinMax{0, 0};
    Vec2 m_YForceMinMax{2, 10};
    Vec2 m_ZForceMinMax{0, 0};
    float m_Force = 20;
    float m_Torque = 20;
};

// Takes away each copy that the instantiator on the same object makes, after a delay.
class IStylishDestroyer : public Component {
public:
    float Delay = 5;

    void Describe(Fields& fields) override;

    void Destroy(Ref<GameObject> object);

protected:
    void Awake() override;
    virtual void HandleDestroy(Ref<GameObject> object) = 0;

private:
    Ref<IStylishInstantiator> Instantiator;
};

class ScaleDownAndDestroy : public IStylishDestroyer {
public:
    void Describe(Fields& fields) override;

protected:
    void HandleDestroy(Ref<GameObject> object) override;

private:
    float m_ScaleTime = 0.5f;
    Engine::Ease m_ScaleEase = Engine::Ease::InSine;
};

// Gathers the copies; what becomes of them is up to whoever reads them.
class MoveToCanvasAndDestroy : public IStylishDestroyer {
public:
    const std::vector<Ref<GameObject>>& ItemsToDestroy() const { return m_ItemsToDestroy; }

protected:
    void HandleDestroy(Ref<GameObject> object) override;

private:
    std::vector<Ref<GameObject>> m_ItemsToDestroy;
};

} // namespace Tovak
