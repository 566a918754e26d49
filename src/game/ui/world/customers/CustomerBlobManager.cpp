/*
 * Passes each mood to the next blob in a list cached on waking, and wraps round at the end.
 */
#include "game/ui/world/customers/CustomerBlobManager.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(CustomerBlobManager);

void CustomerBlobManager::CacheCustomerBlobUIs() {
    m_CustomerBlobUI = Object().GetComponentsInChildren<CustomerBlobUI>(Inactive::Include);
}

void CustomerBlobManager::ShowCustomer(float progress, Vec3 position, CustomerBlobUI::State state) {
    // With no blobs cached, at() throws here, before the modulo below could divide by zero.
    m_CustomerBlobUI.at(m_CurrentIndex)->PaintAndShow(progress, position, state);
    m_CurrentIndex = (m_CurrentIndex + 1) % m_CustomerBlobUI.size();
}

} // namespace Tovak
