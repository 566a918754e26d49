#pragma once

#include "game/Game.h"

namespace Tovak {

// The ticket counter on a video button.
class SkipItUI : public Component {
public:
    void Describe(Fields& fields) override;

    // Hidden without tickets, and for a player who never needs one.
    void Setup(int available, int total);

    // Takes one ticket from the wallet.
    void UseSkiptIt();

private:
    Ref<Label> m_CounterTM;
};

} // namespace Tovak
