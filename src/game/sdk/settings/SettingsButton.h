#pragma once

#include "game/Game.h"

namespace Tovak {

// Opens the settings popup from a scene, and wears a mark while the community's reward is waiting there.
class SettingsButton : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    void UpdateMark();

    Ref<GameObject> m_Exclamation;
};

} // namespace Tovak
