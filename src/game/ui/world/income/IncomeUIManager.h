#pragma once

#include "game/sdk/core/IManager.h"

namespace Tovak {

class IncomeUI;
class TovakPool;

// The one place where the town's income reaches the wallet.
class IncomeUIManager : public Component, public IManager {
public:
    static constexpr std::string_view PoolId = "IncomeUI";

    void Describe(Fields& fields) override;
    void OnAwake() override;

    // Credits the coins with a burst, which is doubled under a boost.
    void AcquireIncomeWithUIEffect(double value, Vec3 position, bool isBoostActive, bool withTextEffect);

    // Only the floating amount.
    Routine PlayUIEffect(double value, Vec3 position);

private:
    Ref<IncomeUI> m_PopupTemplate;
    Ref<TovakPool> m_IncomeUIPool;
};

} // namespace Tovak
