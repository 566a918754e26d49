#pragma once

#include "game/Game.h"

namespace Tovak {

class StationManager;

// Offers the first platform on a first run, for a scene that has no onboarding.
class OnBoarding : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<StationManager> m_StationManager;
};

} // namespace Tovak
