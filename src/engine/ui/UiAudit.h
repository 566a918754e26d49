#pragma once

#include "engine/core/Screen.h"

#include <string>
#include <vector>

namespace Engine {

// A fault of what the screen shows now, found from the layout alone, as a reader or a finger would meet it.
struct UiFault {
    std::string Where; // the path of the object
    std::string Text;  // what it reads, without tags
    std::string Why;
};

// The faults of the visible canvases at this moment. For tests and scripted players.
struct UiAudit {
    // Texts that do not fit their box even after shrinking, that had a word cut in two, or that the screen's edge or
    // a mask cuts off, other than the mask of a scroll view that holds them.
    std::vector<UiFault> Clipped;

    // Texts with characters that no font has, which show as "?"; `Why` lists them.
    std::vector<UiFault> MissingGlyphs;

    // A text of a screen canvas drawn over another, of the screen or of a sign in the scene, with nothing opaque
    // between them; and a button of a screen canvas over another, with nothing between them there that catches
    // fingers. `Why` names the other.
    std::vector<UiFault> Overlaps;

    // Buttons of screen canvases that stick out of the screen, or lie under the notch or the system bars; and buttons
    // and pictures of signs in the scene whose middle is on the screen but that the screen's edge cuts, or that the
    // screen's own UI covers at the middle or a corner, by the rule of `ScreenSurvey`, or whose middle lies under the
    // notch or system bars.
    std::vector<UiFault> OutOfReach;

    // Texts that stand in for a value that is missing: only question marks, or a count "7/5" past its end.
    std::vector<UiFault> Placeholders;

    // Pictures and texts of screen canvases that stick out of the frame that holds them, such as a card (`frame:
    // true`).
    std::vector<UiFault> SticksOut;

    static UiAudit Take();

    bool IsClean() const {
        return Clipped.empty() && MissingGlyphs.empty() && Overlaps.empty() && OutOfReach.empty() &&
               Placeholders.empty() && SticksOut.empty();
    }

    // One line for each fault, "clipped: Shop/Title \"Boosters\" (does not fit its box)".
    std::vector<std::string> Describe() const;
};

} // namespace Engine
