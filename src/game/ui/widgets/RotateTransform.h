#pragma once

#include "game/Game.h"

namespace Tovak {

// Turns its object clockwise on the screen, also while the game is paused.
class RotateTransform : public Component {
public:
    void Describe(Fields& fields) override;

    // Once stopped, it turns again only when it is next enabled.
    bool IsRotation() const { return m_IsRotation; }
    void SetIsRotation(bool isRotation) { m_IsRotation = isRotation; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Rotate();

    float m_RotationSpeed = 10; // degrees a second
    bool m_IsRotation = false;
};

} // namespace Tovak
