/*
 * Spawns a series of physics objects with random pushes and gets rid of them in a chosen style.
 * The spawner announces each object through OnInstantiationDone; a destroyer on the same game
 * object listens, waits its delay and hands the object to its own HandleDestroy, which shrinks it
 * or puts it on a list.
 */
#include "game/templates/effects/StylishInstantiator.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

namespace Tovak {

REGISTER_CLASS(RBBasedStylishInstantiator);
REGISTER_CLASS(ScaleDownAndDestroy);
REGISTER_CLASS(MoveToCanvasAndDestroy);

void IStylishInstantiator::Describe(Fields& fields) {
    fields.Required("Prefab", Prefab);
    fields("ObjectCount", ObjectCount);
    fields("DelayBetweenSpawns", DelayBetweenSpawns);
}

void RBBasedStylishInstantiator::Describe(Fields& fields) {
    // Without this call the prefab, the count and the delay would not be described for this class.
    IStylishInstantiator::Describe(fields);
    fields("m_XForceMinMax", m_XForceMinMax);
    fields("m_YForceMinMax", m_YForceMinMax);
    fields("m_ZForceMinMax", m_ZForceMinMax);
    fields("m_Force", m_Force);
    fields("m_Torque", m_Torque);
}

void RBBasedStylishInstantiator::HandleInstantiate() {
    StartRoutine(SpawnAll());
}

Routine RBBasedStylishInstantiator::SpawnAll() {
    for (int i = 0; i < ObjectCount; ++i) {
        Spawn();
        co_await Seconds(DelayBetweenSpawns * static_cast<float>(i));
    }
}

Vec3 RBBasedStylishInstantiator::RandomVector() const {
    return {Random::Range(m_XForceMinMax.x, m_XForceMinMax.y), Random::Range(m_YForceMinMax.x, m_YForceMinMax.y),
            Random::Range(m_ZForceMinMax.x, m_ZForceMinMax.y)};
}

void RBBasedStylishInstantiator::Spawn() {
    const Ref<GameObject> item = Engine::Instantiate(Prefab);
    item->SetPosition(Object().Position());
    if (const Ref<Rigidbody> body = item->GetComponent<Rigidbody>()) {
        // Push and spin draw separate random vectors from the same ranges, so their directions
        // differ.
        body->AddForce(RandomVector() * m_Force);
        body->AddTorque(RandomVector() * m_Torque);
    }
    // Comes last, so listeners receive an object that is already placed and pushed.
    OnInstantiationDone(item);
}

void IStylishDestroyer::Describe(Fields& fields) {
    fields("Delay", Delay);
}

// With no spawner on this object nothing is connected, and the destroyer stays idle.
void IStylishDestroyer::Awake() {
    Instantiator = GetComponent<IStylishInstantiator>();
    if (Instantiator)
        Instantiator->OnInstantiationDone.Connect(this, &IStylishDestroyer::Destroy);
}

void IStylishDestroyer::Destroy(Ref<GameObject> object) {
    // The object may be gone when the delay ends, and the handlers use it without a check of their
    // own, so it is tested here.
    After(Delay, [this, object] {
        if (object)
            HandleDestroy(object);
    });
}

void ScaleDownAndDestroy::Describe(Fields& fields) {
    IStylishDestroyer::Describe(fields);
    fields("m_ScaleTime", m_ScaleTime);
    fields("m_ScaleEase", m_ScaleEase);
}

// Shrinks the object to a tenth of its own scale, so 2 ends at 0.2, and then destroys it. The body
// is made kinematic first, so that forces no longer move it meanwhile.
void ScaleDownAndDestroy::HandleDestroy(Ref<GameObject> object) {
    if (const Ref<Rigidbody> body = object->GetComponent<Rigidbody>())
        body->SetKinematic(true);
    Tween::Scale(object, object->LocalScale() * 0.1f, m_ScaleTime).Ease(m_ScaleEase).OnComplete(this, [object] {
        if (object)
            object->Destroy();
    });
}

void MoveToCanvasAndDestroy::HandleDestroy(Ref<GameObject> object) {
    if (const Ref<Rigidbody> body = object->GetComponent<Rigidbody>())
        body->SetKinematic(true);
    // The search keeps an object from entering the list twice.
    if (std::ranges::find(m_ItemsToDestroy, object) == m_ItemsToDestroy.end())
        m_ItemsToDestroy.push_back(object);
}

} // namespace Tovak
