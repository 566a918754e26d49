#pragma once

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace Engine {

// Keeps the enabled colliders and who touches whom. Only a collider that has changed is tested again, so those that
// stand still cost next to nothing. A step tells of all exits and then of entries and stays, each in the order the
// colliders were switched on.
class PhysicsSystem : public System {
public:
    static PhysicsSystem& Get() { return GetSystem<PhysicsSystem>(); }

    void Run(Phase phase) override;

    // For colliders, as they are switched on, switched off and destroyed.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void EndContactsWith(const Collider& collider);

    // `visit` gets each collider and its present volume, and must switch none on or off.
    template <class Visit>
    void ForEachOn(LayerMask layers, Visit visit) {
        for (Body& body : m_Bodies) {
            if (body.Source && layers.Contains(body.Source->Layer())) {
                Refresh(body);
                visit(*body.Source, body.Shape);
            }
        }
    }

private:
    // What a collider was like when it was last looked at. The source is null once it is switched off.
    struct Body {
        Collider* Source = nullptr;
        std::uint64_t Serial = 0;
        std::optional<std::uint32_t> Placement;
        std::uint32_t LayerBit = 0;
        std::uint32_t DetectedBits = 0;
        bool HasChanged = true;
        Vec3 Min;
        Vec3 Max;
        Volume Shape;
    };

    // One side of a touch: the listener detects the other.
    struct Contact {
        using Serials = std::pair<std::uint64_t, std::uint64_t>;

        Serials Key;
        Ref<Collider> Listener;
        Ref<Collider> Other;
        bool IsTouching = true;
        bool HasEntered = false;
    };

    using Hook = void (Component::*)(Collider&);

    static void Refresh(Body& body);
    Body* FindBody(std::uint64_t serial);

    void FindContacts();
    void TestAgainstOthers(const Body& body);
    void NoteTouch(const Body& listener, const Body& other);

    void AnnounceContacts();
    static bool AreBothOn(const Contact& contact);
    static void End(Contact& contact);
    static void Tell(const Contact& contact, Hook hook);

    // Both are sorted by serial. Hooks may flag contacts but never add or remove one.
    std::vector<Body> m_Bodies;
    std::vector<Contact> m_Contacts;
    std::vector<Contact> m_NewContacts;
    std::uint64_t m_LastSerial = 0;
};

} // namespace Engine
