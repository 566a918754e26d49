#pragma once

#include "game/Game.h"

namespace Tovak {

class BridgeBuilderManager;
class TestTrain;

// The glue of the bridges scene: a button that reports the third passenger line built, as a town does when the player
// builds it, and a line that tells how many bridges stand and whether the harness rides one.
class BridgesRig : public Component {
public:
    void Describe(Fields& fields) override;

    void OpenThirdLine();

protected:
    void Start() override;
    void Update() override;

private:
    Ref<BridgeBuilderManager> m_Manager;
    Ref<TestTrain> m_Train;
    Ref<Label> m_Status;
    Ref<GameObject> m_OpenButton;
    int m_Standing = 0;
};

} // namespace Tovak
