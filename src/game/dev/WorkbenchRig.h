#pragma once

#include "game/Game.h"

namespace Tovak {

class CheatSystem;

// The glue of the workbench scene: it has no game scene to wait for, so it starts the coin panel's touch at once.
class WorkbenchRig : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<CheatSystem> m_Cheat;
};

} // namespace Tovak
