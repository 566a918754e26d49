/*
 * Gathers payments into one running total and shows it in a single bubble until that is collected.
 * Init must run before either way of collecting, as it fetches the shared collector.
 */
#include "game/town/income/ZoneIncomeCollector.h"

#include "engine/content/Fields.h"
#include "game/sdk/GameManager.h"
#include "game/ui/world/income/IncomeCollectionUI.h"
#include "game/ui/world/income/IncomeCollector.h"

namespace Tovak {

REGISTER_CLASS(ZoneIncomeCollector);

void ZoneIncomeCollector::Describe(Fields& fields) {
    fields.Required("m_DisplayObject", m_DisplayObject);
    fields.Required("m_IncomeCollectionTM", m_IncomeCollectionTM);
}

void ZoneIncomeCollector::Init() {
    m_IncomeCollector = GameManager::Instance()->GetManager<IncomeCollector>();
}

Ref<IncomeCollectionUI> ZoneIncomeCollector::AddToCollection(double value, bool isBoostAvailable,
                                                             Callback<double> onCollectionDone) {
    // Payments of 10 and then 5 leave one bubble worth 15.
    m_CurrentValue += value;
    if (!m_CurrentCollectionUI) {
        const auto onCollected = [this, onCollectionDone = std::move(onCollectionDone)](double amount) {
            // The bubble and the total are cleared before the caller is told, so income added from
            // within the callback opens a new bubble and starts from zero.
            m_CurrentCollectionUI = nullptr;
            m_CurrentValue = 0;
            onCollectionDone(amount);
        };
        m_CurrentCollectionUI = m_IncomeCollector->CollectIncomeAt(m_IncomeCollectionTM->Position(), m_CurrentValue,
                                                                   {this, onCollected}, isBoostAvailable);
    }
    // An open bubble learns of the raised total only through this call.
    m_CurrentCollectionUI->UpdateValueToCollect(m_CurrentValue);
    return m_CurrentCollectionUI;
}

// Leaves an open bubble and its total untouched.
void ZoneIncomeCollector::SilentIncomeCollect(double value, bool isBoostAvailable,
                                              const Callback<double>& onCollectionDone) {
    m_IncomeCollector->SilentCollectIncomeAt(m_IncomeCollectionTM->Position(), value, onCollectionDone,
                                             isBoostAvailable);
}

} // namespace Tovak
