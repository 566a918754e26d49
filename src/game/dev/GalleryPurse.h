#pragma once

#include "game/Game.h"

namespace Tovak {

// Counts the coins of the gallery: its wired call Collect empties the bubble, which comes back a little later.
class GalleryPurse : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override { ShowCoins(); }

private:
    void Collect();
    void ShowCoins();

    Ref<Label> m_Label;
    Ref<GameObject> m_Bubble;
    int m_Coins = 0;
    int m_Fare = 1;
    float m_RefillSeconds = 2;
};

} // namespace Tovak
