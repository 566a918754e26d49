#pragma once

#include "game/services/store/IAPProduct.h"

namespace Tovak {

class RVButton;

// Tallies how videos and purchases end. Content wires Buy to a button, with the product as its argument.
class ServicesProbe : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    void Buy(IAPProduct product);
    Action Counting(int& tally);
    void Show();

    Ref<RVButton> m_Video;
    Ref<Label> m_VideoTally;
    Ref<Label> m_PurchaseTally;
    int m_Rewards = 0;
    int m_Forfeits = 0;
    int m_Grants = 0;
    int m_Failures = 0;
};

} // namespace Tovak
