#pragma once

#include "game/sdk/core/IManager.h"
#include "game/town/ServiceType.h"
#include "game/ui/world/customers/CustomerRequestUI.h"

namespace Tovak {

class TovakPool;

// Lends request bubbles to the substations.
class CustomerRequestUIManager : public Component, public IManager {
public:
    static constexpr std::string_view PoolId = "CustomerRequestUI";

    void Describe(Fields& fields) override;
    void OnAwake() override { Initialize(); }

    // Runs by itself for a request that comes before the manager has woken. Only the first call counts.
    void Initialize();

    // A bubble shows its zone's icon. From the second era on, a goods request shows a trader's face.
    Ref<CustomerRequestUI> ShowAndGetCustomerRequestAt(Vec3 position, ServiceType serviceType);
    void ReturnCustomerRequest(Ref<CustomerRequestUI> item);

private:
    Ref<Sprite> IconFor(ServiceType serviceType) const;

    Ref<CustomerRequestUI> m_BubbleTemplate;
    Ref<TovakPool> m_TovakPool;
    std::vector<Ref<Sprite>> m_FaceIcons;
};

} // namespace Tovak
