#pragma once

#include "engine/core/TreeVersion.h"
#include "engine/ui/UiElement.h"

namespace Engine {

// Fades its object and everything below it, or takes them out of the player's reach.
class CanvasGroup final : public UiElement {
public:
    float Alpha = 1;
    // Changing either changes what takes a finger, and so raises the tree's version.
    TreeVersion::Watched<bool> IsInteractable = true; // when false, widgets still catch a finger but do not answer
    TreeVersion::Watched<bool> BlocksHits = true;     // when false, a finger goes through

    void Describe(Fields& fields) override;
    void Affect(UiState& state) const override;
};

// Cuts its object and everything below it off at its rectangle.
class RectMask final : public UiElement {
public:
    void Affect(UiState& state) const override;
};

// A card, tile or sheet: what it holds is meant to lie within its rectangle, and the UI audit reports what sticks out.
// It changes nothing that is drawn.
class Frame final : public UiElement {};

} // namespace Engine
