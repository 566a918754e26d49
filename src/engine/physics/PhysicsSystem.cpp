/*
 * Turns the placements of the switched-on colliders into trigger hooks, once in each physics
 * phase. A step first drops dead bodies and refreshes the others, then tests the pairs in which
 * one has changed, and calls hooks only after that, so the contact list keeps its length while
 * they run. Serials tie this together: they grow with each switch-on, so appending keeps the
 * bodies sorted for binary search, and a contact from an earlier switch-on matches no present
 * body.
 */
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

namespace {

bool AreInOneGroup(const Collider& a, const Collider& b) {
    // Two colliders without a group both yield null, which must not count as a shared one.
    const Ref<ColliderGroup> group = a.Object().GetComponentInParent<ColliderGroup>();
    return group && group == b.Object().GetComponentInParent<ColliderGroup>();
}

} // namespace

void PhysicsSystem::Run(Phase phase) {
    if (phase != Phase::Physics)
        return;
    FindContacts();
    AnnounceContacts();
}

void PhysicsSystem::Add(Collider& collider) {
    collider.m_Serial = ++m_LastSerial;
    m_Bodies.push_back({&collider, collider.m_Serial});
}

void PhysicsSystem::Remove(Collider& collider) {
    // The entry stays with a null source until the next step erases it. Serials start at 1, so a
    // second removal looks for 0 and finds nothing.
    if (Body* body = FindBody(std::exchange(collider.m_Serial, 0)))
        body->Source = nullptr;
}

void PhysicsSystem::EndContactsWith(const Collider& collider) {
    // Contacts are ended but left in the list, since a hook can lead here while AnnounceContacts
    // is walking it.
    for (Contact& contact : m_Contacts)
        if (contact.Other == &collider || contact.Listener == &collider)
            End(contact);
}

void PhysicsSystem::Refresh(Body& body) {
    const Collider& collider = *body.Source;
    const std::uint32_t placement = collider.Object().PlacementVersion();
    const std::uint32_t layerBit = LayerMask::Of(collider.Layer()).Bits;
    // A new body has no placement yet, so its first look never stops here and always computes the
    // shape.
    if (body.Placement == placement && body.LayerBit == layerBit && body.DetectedBits == collider.Detects.Bits)
        return;
    body.Placement = placement;
    body.LayerBit = layerBit;
    body.DetectedBits = collider.Detects.Bits;
    body.Shape = collider.WorldVolume();
    const Vec3 reach = body.Shape.Reach();
    body.Min = body.Shape.Center() - reach;
    body.Max = body.Shape.Center() + reach;
    // Set here but cleared only by FindContacts: a query between two steps may refresh the body
    // first, and the step must still learn that it moved.
    body.HasChanged = true;
}

PhysicsSystem::Body* PhysicsSystem::FindBody(std::uint64_t serial) {
    const auto found = std::ranges::lower_bound(m_Bodies, serial, {}, &Body::Serial);
    return found != m_Bodies.end() && found->Serial == serial ? &*found : nullptr;
}

void PhysicsSystem::FindContacts() {
    std::erase_if(m_Bodies, [](const Body& body) { return !body.Source; });
    for (Body& body : m_Bodies)
        Refresh(body);

    const auto isAsBefore = [this](std::uint64_t serial) {
        const Body* body = FindBody(serial);
        return body && !body->HasChanged;
    };
    // A contact between two unchanged bodies carries over untested. Any other counts as parted
    // until NoteTouch confirms it again.
    for (Contact& contact : m_Contacts)
        contact.IsTouching = isAsBefore(contact.Key.first) && isAsBefore(contact.Key.second);

    for (const Body& body : m_Bodies)
        if (body.HasChanged)
            TestAgainstOthers(body);
    // Cleared only after all tests, because each test reads the flag of the other body to decide
    // which of the two handles the pair.
    for (Body& body : m_Bodies)
        body.HasChanged = false;

    // New contacts wait apart until now, as NoteTouch searches the sorted list during the tests.
    if (!m_NewContacts.empty()) {
        m_Contacts.insert(m_Contacts.end(), m_NewContacts.begin(), m_NewContacts.end());
        m_NewContacts.clear();
        std::ranges::sort(m_Contacts, {}, &Contact::Key);
    }
}

void PhysicsSystem::TestAgainstOthers(const Body& body) {
    for (const Body& other : m_Bodies) {
        // Nearly every pair fails here, at random, so one branch is much faster than four.
        const int apartSides = (other.Min.x > body.Max.x) + (other.Max.x < body.Min.x) + (other.Min.z > body.Max.z) +
                               (other.Max.z < body.Min.z);
        // If both have changed, the pair would come up twice: of serials 3 and 7, only the pass
        // for 3 tests it. Equality skips the body itself.
        const bool isLeftToOther = other.HasChanged && other.Serial <= body.Serial;
        if (apartSides > 0 || isLeftToOther)
            continue;
        const bool detects = (body.DetectedBits & other.LayerBit) != 0;
        const bool isDetected = (other.DetectedBits & body.LayerBit) != 0;
        if (!(detects || isDetected) || !body.Shape.Overlaps(other.Shape))
            continue;
        if (detects)
            NoteTouch(body, other);
        if (isDetected)
            NoteTouch(other, body);
    }
}

void PhysicsSystem::NoteTouch(const Body& listener, const Body& other) {
    const Contact::Serials key{listener.Serial, other.Serial};
    const auto known = std::ranges::lower_bound(m_Contacts, key, {}, &Contact::Key);
    // The parent lookups of the group test run only for touches not yet known, so a lasting
    // contact doesn't pay for them.
    if (known != m_Contacts.end() && known->Key == key)
        known->IsTouching = true;
    else if (&listener.Source->Object() != &other.Source->Object() && !AreInOneGroup(*listener.Source, *other.Source))
        m_NewContacts.push_back({key, listener.Source, other.Source});
}

void PhysicsSystem::AnnounceContacts() {
    for (Contact& contact : m_Contacts)
        if (!contact.IsTouching)
            End(contact);
    std::erase_if(m_Contacts, [](const Contact& contact) { return !contact.IsTouching; });

    // An earlier hook in this loop may have switched off or destroyed either side, hence the test
    // just before each call.
    for (Contact& contact : m_Contacts)
        if (AreBothOn(contact))
            Tell(contact,
                 std::exchange(contact.HasEntered, true) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
}

bool PhysicsSystem::AreBothOn(const Contact& contact) {
    // Comparing serials also catches a collider that was switched off and on again: its key says
    // 5, the collider now says 9, and the new contact is found in the next step.
    return contact.Listener && contact.Other &&
           contact.Key == Contact::Serials{contact.Listener->m_Serial, contact.Other->m_Serial};
}

void PhysicsSystem::End(Contact& contact) {
    // The flag falls before the hook runs, so a hook that destroys one of the two can't cause a
    // second exit. A contact that never entered gets none.
    if (std::exchange(contact.HasEntered, false))
        Tell(contact, &Component::OnTriggerExit);
}

// A hook may destroy either object or add components, so everything is looked up afresh for each one.
void PhysicsSystem::Tell(const Contact& contact, Hook hook) {
    for (std::size_t i = 0; contact.Listener && contact.Other; ++i) {
        const GameObject& object = contact.Listener->Object();
        if (!object.IsActiveInHierarchy() || i >= object.Components().size())
            return;
        Guarded("a trigger", [&] { (*object.Components()[i].*hook)(*contact.Other); });
    }
}

} // namespace Engine
