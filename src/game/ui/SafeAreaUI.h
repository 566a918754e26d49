#pragma once

#include "game/Game.h"

namespace Tovak {

// Fits a rectangle, once, to what notches and system bars leave free of the screen.
class SafeAreaUI : public Component {
public:
    void Describe(Fields& fields) override;

    void ApplySafeArea();

    // Takes the rectangle of its own object, as it does when content names none.
    void Cache();

protected:
    void Awake() override;

private:
    Ref<RectTransform> m_RectTransform;
};

} // namespace Tovak
