#pragma once

#include "game/Game.h"

namespace Tovak {

// Writes a line, to show that the log works.
class Logger : public Component {
public:
    void Describe(Fields& fields) override;

    static void Log();
};

// Notes what is to be copied where, and copies nothing.
class ObjectInstantiater : public Component {
public:
    void Describe(Fields& fields) override;

private:
    Ref<GameObject> m_ObjectToInstantiate;
    Ref<GameObject> m_ParentTransform;
    std::string m_InstantiateOn;
};

// Tells that the save is the player's own: this game never swaps in another for debugging.
class DebugDataManager : public Component {
public:
    static bool IsDebugSwapEnabled() { return false; }
    static bool DidSwapThisSession() { return false; }
    static std::optional<std::string> LoadedTicketId() { return std::nullopt; }
};

} // namespace Tovak
