#pragma once

#include "game/sdk/support/SerializedDictionary.h"
#include "game/tutorials/TovakConstants.h"

namespace Tovak {

using StringObjectDict = SerializedDictionary<std::string, Ref<Tracked>>;

// Where menus, panels and zones leave the components and objects that tutorials and missions point at. An entry that
// was destroyed counts as missing.
//
//     TovakSDK::SceneRegistry->Set(TovakConstants::SceneRegistry_ProfitBtn, m_ProfitButton);
class SceneRegistry : public Component {
public:
    // Replaces an earlier entry. An empty value is refused with a warning.
    void Set(std::string_view key, Ref<Tracked> value);
    void Remove(std::string_view key) { m_References.Remove(key); }
    bool Has(std::string_view key) const { return static_cast<bool>(m_References.GetOr(key)); }

    // Empty for an entry of another class and, with a warning, for a missing one.
    template <class T>
    Ref<T> Get(std::string_view key) const {
        return Find(key).template As<T>();
    }

private:
    Ref<Tracked> Find(std::string_view key) const;

    StringObjectDict m_References;
};

} // namespace Tovak
