#pragma once

#include "game/sdk/events/TransactionDebugger.h"

namespace Tovak {

// Follows the older bus for the level templates: the level that is loaded, and the first customers served.
class EventLogger : public TransactionDebugger {
public:
    static constexpr std::string_view CustomerServedKey = "CustomerServed";

    int CurrentLevelNumber() const { return m_CurrentLevelNumber; }

    // Counts in the preferences, as far as four.
    void HandleCustomerServed();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelLoaded(const std::any& data);

    int m_CurrentServedCount = 0;
    int m_CurrentLevelNumber = 1;
};

} // namespace Tovak
