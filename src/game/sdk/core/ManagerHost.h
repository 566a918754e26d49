#pragma once

#include "game/Game.h"

#include <typeindex>
#include <unordered_map>

namespace Tovak {

// An object whose children carry managers, which it keeps in start order and finds by their exact class.
class ManagerHost : public Component {
public:
    void Describe(Fields& fields) override;

    // Empty for a class that no manager has exactly, even when one derives from it.
    template <class T>
    Ref<T> GetManager() const {
        return FindManager(typeid(T)).template As<T>();
    }
    template <class T>
    bool HasManager() const {
        return static_cast<bool>(FindManager(typeid(T)));
    }
    template <class T>
    bool TryGetManager(Ref<T>& manager) const {
        manager = GetManager<T>();
        return static_cast<bool>(manager);
    }

    // Authoring: list the managers as they stand in the tree, add one by class name, or name every class that could be.
    void RefreshManagersList();
    void AddManagerOfType(std::string_view className);
    void AddManager();
    std::vector<std::string> GetFilteredTypeList() const;

    std::string ManagerToAdd;

protected:
    // Content that gives no list gets the order of the tree.
    void OnLoaded() override;

    virtual bool IsManager(const Configurable& candidate) const = 0;
    virtual std::vector<Ref<GameObject>> PossibleCarriers() const = 0;

    // Builds the ordered list and the class map. Throws for an object without a manager, or a class that comes twice.
    void CollectManagers();

    std::vector<Ref<Component>> m_OrderedManagers;

private:
    Ref<Component> FindManager(const std::type_info& type) const;
    Ref<Component> ManagerOn(const GameObject& object) const;

    std::vector<Ref<GameObject>> m_ManagerTransforms;
    std::unordered_map<std::type_index, Ref<Component>> m_ManagerDict;
};

} // namespace Tovak
