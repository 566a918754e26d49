/*
 * Keeps the pile's items in a vector and puts item i on grid place i. Adding records the item with
 * a flight number, raises the signals unless the arrival is unannounced, and only then sends the
 * item off; Land ends the flight and settles it. Removing erases the item and its flight together,
 * then moves the later items down one place each.
 */
#include "game/production/items/ProceduralStockSystem.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(ProceduralStockSystem);

void ProceduralStockSystem::Describe(Fields& fields) {
    IStock::Describe(fields);
    m_Grid.Describe(fields);
}

void ProceduralStockSystem::Add(Ref<Item> item, Arrival arrival) {
    if (IsStockFull())
        return;
    m_Items.push_back(item);
    const int flight = m_Flights[item] = ++m_FlightCount;
    if (arrival != Arrival::Unannounced) {
        OnStockCapacityChange(Change::Added, item->ItemType());
        if (IsStockFull())
            OnStockFull();
    }

    // A listener may have taken it out again.
    if (m_Flights.contains(item))
        Send(item, arrival, {this, [this, item, flight] { Land(item, flight); }});
}

void ProceduralStockSystem::Send(Ref<Item> item, Arrival arrival, Action onLanded) {
    const PosRot& place = StockPositions().at(static_cast<std::size_t>(IndexOf(item)));
    // The grid holds quaternions, while the moves of Item take Euler angles.
    const Vec3 rotation = ToEuler(place.LocalRot);
    if (arrival == Arrival::Straight)
        item->LocalMoveTo(place.LocalPos, rotation, Object(), std::move(onLanded));
    else if (arrival == Arrival::Arc)
        item->LocalMoveToWithY(place.LocalPos, rotation, Object(), std::move(onLanded));
    else
        item->LocalSpawnAt(place.LocalPos, rotation, Object(), onLanded);
}

void ProceduralStockSystem::Land(Ref<Item> item, int flight) {
    const auto current = m_Flights.find(item);
    // A landing counts only for the stay that started it. If the item left during flight 4 and
    // came back as flight 5, the landing of flight 4 is ignored.
    if (current == m_Flights.end() || current->second != flight)
        return;
    m_Flights.erase(current);

    // A gap may have closed beneath it meanwhile.
    PutInPlace(IndexOf(item));
}

Ref<Item> ProceduralStockSystem::RemoveItemAtIndex(int index) {
    if (index < 0 || index >= OccupiedCapacity())
        return {};
    const Ref<Item> item = m_Items[static_cast<std::size_t>(index)];
    m_Items.erase(m_Items.begin() + index);
    m_Flights.erase(item);
    // With A, B and C in the pile and index 0 removed, B goes to place 0 and C to place 1.
    for (; index < OccupiedCapacity(); ++index)
        PutInPlace(index);

    if (IsStockEmpty())
        OnStockEmpty();
    OnStockCapacityChange(Change::Removed, item->ItemType());
    return item;
}

void ProceduralStockSystem::IncreaseStockSizeBy(int value) {
    SetStockSize(TotalCapacity() + value);
    OnStockSizeChange(this, TotalCapacity());
}

void ProceduralStockSystem::PutInPlace(int index) {
    const PosRot& place = StockPositions().at(static_cast<std::size_t>(index));
    GameObject& object = m_Items.at(static_cast<std::size_t>(index))->Object();
    object.SetLocalPosition(place.LocalPos);
    object.SetLocalRotation(place.LocalRot);
}

// From the top, where the item that has just come lies. Gives -1 for one that is not here.
int ProceduralStockSystem::IndexOf(Ref<Item> item) const {
    // For three items, a find at the top gives 3 - 1 = 2, and a miss gives 0 - 1 = -1, which
    // RemoveItemAtIndex turns down.
    return static_cast<int>(m_Items.rend() - std::find(m_Items.rbegin(), m_Items.rend(), item)) - 1;
}

} // namespace Tovak
