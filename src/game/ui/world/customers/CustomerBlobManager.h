#pragma once

#include "game/sdk/core/IManager.h"
#include "game/ui/world/customers/CustomerBlobUI.h"

namespace Tovak {

// Shows customers' moods with the blobs below it, each in turn, whether or not it is still showing.
class CustomerBlobManager : public Component, public IManager {
public:
    void OnAwake() override { CacheCustomerBlobUIs(); }

    void ShowCustomer(float progress, Vec3 position, CustomerBlobUI::State state);

private:
    void CacheCustomerBlobUIs();

    std::vector<Ref<CustomerBlobUI>> m_CustomerBlobUI;
    std::size_t m_CurrentIndex = 0;
};

} // namespace Tovak
