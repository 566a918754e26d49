/*
 * Keeps the table behind all handles. Each Tracked object takes a slot and copies its generation;
 * ending the life raises the slot's generation, so older handles stop matching. Freed slots are
 * reused before the table grows.
 */
#include "engine/core/Ref.h"

#include "engine/core/Guard.h"

#include <vector>

namespace Engine {

// Slot 0 is never handed out and matches no handle. Free slots form a list through NextFree.
struct LifeId::Table {
    static inline Slot s_Nobody{1, 0, nullptr};

    // Never destroyed, because handles in static storage are read until the very end.
    static Table& Get() {
        static Table& table = *new Table;
        return table;
    }

    std::vector<Slot> Slots{s_Nobody};
    std::uint32_t FirstFree = 0;
};

// Points at a real slot from the start, so a default handle can be tested before the table exists.
constinit LifeId::Slot* LifeId::s_Slots = &Table::s_Nobody;

LifeId LifeId::FromBits(std::uint64_t bits) {
    LifeId life;
    // IsAlive indexes without a bounds check, so an index beyond the table must become an empty
    // LifeId here.
    if ((bits >> 32) < Table::Get().Slots.size()) {
        life.m_Index = static_cast<std::uint32_t>(bits >> 32);
        life.m_Generation = static_cast<std::uint32_t>(bits);
    }
    return life;
}

Tracked::Tracked() {
    LifeId::Table& table = LifeId::Table::Get();
    if (table.FirstFree == 0) {
        table.FirstFree = static_cast<std::uint32_t>(table.Slots.size());
        table.Slots.push_back({1, 0, nullptr});
        // Growth may move the slots, and the handles read through this pointer.
        LifeId::s_Slots = table.Slots.data();
    }
    LifeId::Slot& slot = table.Slots[table.FirstFree];
    m_Life.m_Index = table.FirstFree;
    m_Life.m_Generation = slot.Generation;
    slot.Object = this;
    table.FirstFree = slot.NextFree;
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    // The object's own m_Life is left stale, so a second call, as from the destructor after an
    // early end, cannot free the slot twice.
    if (!m_Life.IsAlive())
        return;
    LifeId::Table& table = LifeId::Table::Get();
    // A handle with generation 1 stays dead when the next object takes this slot with generation
    // 2.
    table.Slots[m_Life.m_Index] = {m_Life.m_Generation + 1, table.FirstFree, nullptr};
    table.FirstFree = m_Life.m_Index;
}

namespace {

std::string PointeeName(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the trailing '*' of the pointer type. The pointer is what gets named because T may be
    // only forward declared.
    name.pop_back();
    return name;
}

} // namespace

EmptyRefError::EmptyRefError(const std::type_info& pointerType, bool wasDestroyed)
    : std::logic_error(fmt::format("used a Ref<{}> {}", PointeeName(pointerType),
                                   wasDestroyed ? "whose object is destroyed" : "that was never set")) {}

void ThrowEmptyRef(const std::type_info& pointerType, bool wasDestroyed) {
    throw EmptyRefError(pointerType, wasDestroyed);
}

} // namespace Engine
