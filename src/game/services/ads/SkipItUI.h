#pragma once

#include "game/Game.h"

namespace Tovak {

// The ticket counter on a video button.
class SkipItUI : public Component {
public:
    void Describe(Fields& fields) override;

    // Shows how many tickets the player holds, "x3" under the ticket. Hidden without tickets, and for a player who
    // never needs one.
    void Setup(int available);

    // Takes one ticket from the wallet.
    void UseSkiptIt();

private:
    Ref<Label> m_CounterTM;
};

} // namespace Tovak
