#pragma once

#include "game/town/ServiceType.h"

namespace Tovak {

class IBCustomer;
class IBCustomerManager;

// Provides the walking customers of one service, and takes them back.
class IIBCustomerHandler : public Component {
public:
    virtual void Init(Ref<IBCustomerManager> customerManager) = 0;
    virtual Ref<IBCustomer> SpawnCustomer(ServiceType serviceType) = 0;
    virtual void ReturnCustomer(Ref<IBCustomer> customer) = 0;
};

} // namespace Tovak
