#pragma once

#include "engine/content/Expansion.h"
#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiFamily.h"

#include <optional>

namespace Engine {

class Canvas;
class RectTransform;

// What an object of a canvas inherits from those above it.
struct UiState {
    const Canvas* Root = nullptr; // the outermost canvas
    bool IsInWorld = false;
    int Order = 0;
    float Alpha = 1;
    bool IsGreyed = false;
    bool IsInteractable = true;
    bool BlocksHits = true;

    // In screen units, on world canvases too. Nothing outside it is drawn or hit.
    std::optional<Rect> Clip;

    // Applied after the world matrix, for drawing only: the squash of a button, the pop of a popup.
    std::optional<Mat4> Flourish;
};

// A component that works on its object's rectangle, and may change how that object and those below it are drawn and
// hit.
class UiElement : public Component {
public:
    UiElement() { JoinFamily(UiFamily::Element); }

    // An object that has no rectangle gets one that fills its parent.
    RectTransform& GetRect() const;

    // Asked only while the component is enabled.
    virtual void Affect(UiState&) const {}

protected:
    void OnLoaded() override { GetRect(); }

    // Scales the picture about the rectangle's centre and leaves the object's own placement to game code.
    void ScalePicture(UiState& state, float scale) const;

private:
    mutable Ref<RectTransform> m_Rect;
};

// Like ComponentShorthand, and gives the object a rectangle as well.
ObjectGenerator UiShorthand(std::string component, std::string mainField);

} // namespace Engine
