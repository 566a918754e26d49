#pragma once

#include "engine/data/DateTime.h"
#include "game/sdk/core/IManager.h"

namespace Tovak {

// Remembers when the game was last quit, by the device's local clock.
class SessionManager : public Component, public IManager {
public:
    static constexpr std::string_view SessionKey = "LastQuitTime";

    void OnAwake() override;

    TimeSpan GetElapsedTime() const { return DateTime::Now() - m_Payload.LastQuitTime; }

protected:
    void OnApplicationQuit() override { SaveData(); }

private:
    struct Payload {
        DateTime LastQuitTime;

        void Describe(Fields& fields);
    };

    void SaveData();

    Payload m_Payload;
};

} // namespace Tovak
