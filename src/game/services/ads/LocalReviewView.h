#pragma once

#include "game/Game.h"

namespace Tovak {

// The prompt on which the stand-in of the store asks for stars. Content wires Choose, with the number of stars, to
// each star, and Submit and NotNow to the other two buttons.
class LocalReviewView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;
    void Choose(int stars);
    void Submit();

    Ref<GameObject> m_Prompt;
    std::vector<Ref<GameObject>> m_LitStars;
    Ref<Button> m_Submit;

    int m_Stars = 0;
};

} // namespace Tovak
