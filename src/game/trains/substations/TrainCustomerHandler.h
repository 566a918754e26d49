#pragma once

#include "game/town/business/IIBCustomerHandler.h"

namespace Tovak {

// The handler of a train service, whose customers are requests and never walk: it has none to give.
class TrainCustomerHandler : public IIBCustomerHandler {
public:
    void Init(Ref<IBCustomerManager> customerManager) override { m_IBCustomerManager = customerManager; }
    Ref<IBCustomer> SpawnCustomer(ServiceType) override { return {}; }
    void ReturnCustomer(Ref<IBCustomer>) override {}

private:
    Ref<IBCustomerManager> m_IBCustomerManager;
};

} // namespace Tovak
