#pragma once

#include "game/sdk/core/IManager.h"

namespace Tovak {

class IncomeUI;

// A simpler way to credit income than IncomeUIManager's: the popups below it take turns.
class IncomeManager : public Component, public IManager {
public:
    void OnAwake() override { CacheIncomeUIs(); }

    void AcquireIncomeWithUIEffect(double value, Vec3 position);

private:
    void CacheIncomeUIs();

    std::vector<Ref<IncomeUI>> m_IncomeUIs;
    std::size_t m_CurrentIndex = 0;
};

} // namespace Tovak
