#pragma once

#include "engine/content/Codec.h"

namespace Engine {

// Calls that content wires to a button or an event. Each names an object and a method that one of its components lists
// in Describe; every object also answers to SetActive.
//
//     onClick: SettingsPopup.Show
//     onClick: [Shop.Hide, {call: Hint.SetActive, with: false}]
class WiredCalls {
public:
    // Calls each in order; one whose target is gone is passed over.
    void operator()() const;
    bool IsEmpty() const { return m_Calls.empty(); }

private:
    friend struct Codec<WiredCalls>;

    struct Call {
        Ref<Tracked> Target;
        std::string Method;
        Value Argument;
    };

    std::vector<Call> m_Calls;
};

ENGINE_DECLARE_CODEC(WiredCalls);

} // namespace Engine
