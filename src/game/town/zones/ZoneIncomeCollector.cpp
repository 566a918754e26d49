#include "game/town/zones/ZoneIncomeCollector.h"

#include "engine/content/Fields.h"
#include "game/sdk/GameManager.h"

namespace Tovak {

REGISTER_CLASS(ZoneIncomeCollector);

void ZoneIncomeCollector::Describe(Fields& fields) {
    fields.Required("m_DisplayObject", m_DisplayObject);
    fields.Required("m_IncomeCollectionTM", m_IncomeCollectionTM);
}

// TODO(IncomeCollector): Init fetches it, AddToCollection opens or raises its bubble, and the silent one credits by it
void ZoneIncomeCollector::Init() {}

Ref<IncomeCollectionUI> ZoneIncomeCollector::AddToCollection(double value, bool, Callback<double>) {
    m_CurrentValue += value;
    return m_CurrentCollectionUI;
}

void ZoneIncomeCollector::SilentIncomeCollect(double, bool, Callback<double>) {}

} // namespace Tovak
