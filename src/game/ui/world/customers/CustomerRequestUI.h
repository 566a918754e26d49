#pragma once

#include "game/Game.h"

namespace Tovak {

// The bubble over waiting customers, with a picture of what they ask for.
class CustomerRequestUI : public Component {
public:
    void Describe(Fields& fields) override;

    // Without a sprite the bubble is empty.
    void Configure(Ref<Sprite> sprite);
    Ref<Image> IconUI() const { return m_IconUI; }

private:
    Ref<Image> m_IconUI;
};

} // namespace Tovak
