#pragma once

#include "engine/core/Scenes.h"
#include "playtest/Driver.h"

#include <any>
#include <typeindex>

namespace Playtest {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vec3;

// The eyes and fingers that habits play with. It may look at any object of the game, and acts only by touching.
class Player {
public:
    explicit Player(Driver& driver) : m_Driver(driver) {}

    Driver& Game() const { return m_Driver; }

    // The scene's components of a class, shown or not. A search is slow, so one that is new may be noticed late.
    template <class T>
    std::vector<Ref<T>> Known() {
        Memory& memory = m_Memories[typeid(T)];
        if (IsStale(memory))
            memory = {Engine::Scenes::Get().FindAll<T>(Engine::Inactive::Include), Engine::Time::Now(), SceneName()};
        auto known = std::any_cast<std::vector<Ref<T>>>(memory.Components);
        std::erase_if(known, [](const Ref<T>& component) { return !component; });
        return known;
    }

    // Tends to each active component that is due, the nearest first. One that could not be tended to is left alone for
    // a while. True when any was.
    template <class T>
    bool TendEach(std::predicate<T&> auto isDue, std::predicate<T&> auto tend) {
        std::vector<Ref<T>> waiting = Known<T>();
        const auto isNotDue = [&](const Ref<T>& it) { return !it || !IsWorthTrying(*it) || !isDue(*it); };
        bool hasTended = false;
        for (std::erase_if(waiting, isNotDue); !waiting.empty(); std::erase_if(waiting, isNotDue)) {
            const auto nearest = std::ranges::min_element(waiting, {}, [](const Ref<T>& it) { return Distance(*it); });
            const Ref<T> component = *nearest;
            waiting.erase(nearest);
            if (tend(*component))
                hasTended = true;
            else
                GiveUpOn(component);
        }
        return hasTended;
    }

    // Both first pan to what stands in the world out of reach, and give false when no finger gets to it.
    bool Press(Ref<GameObject> widget, double seconds = 0);
    bool TapInWorld(Vec3 point);

    // Taps the frontmost enabled target that the `tap` command would find by this name, if there is one.
    bool TapIfThere(std::string_view name);

    // A purchase or a claim ends a lull.
    void NoteReward() { ++m_RewardCount; }
    int RewardCount() const { return m_RewardCount; }

private:
    struct Memory {
        std::any Components;
        double Time = 0;
        std::string Scene;
    };

    static const std::string& SceneName() { return Engine::Scenes::Get().CurrentName(); }
    static bool IsStale(const Memory& memory);
    static float Distance(const Engine::Component& component);
    bool IsWorthTrying(const Engine::Component& component) const;
    void GiveUpOn(Ref<Engine::Component> component);
    bool PanUntil(Vec3 point, const std::function<bool()>& isInReach);
    bool DragBy(Vec2 offset);

    Driver& m_Driver;
    std::map<std::type_index, Memory> m_Memories;
    std::vector<std::pair<Ref<Engine::Component>, double>> m_RetryTimes;
    int m_RewardCount = 0;
};

} // namespace Playtest
