#pragma once

#include "engine/ui/UiElement.h"

#include <memory>
#include <vector>

namespace Engine {

class Button;
class Canvas;
class Graphic;
class LayoutQueue;
class PointerRouter;

// An active object with a rectangle, on canvases that are all enabled.
struct UiNode {
    RectTransform* Transform = nullptr;
    UiState State;
};

// Something of the screen's own UI that signs in the scene keep clear of: a picture or text that shows, or a button or
// panel.
struct ScreenCover {
    const GameObject* Object = nullptr;
    Rect Drawn;                 // within its mask and the screen
    std::optional<Rect> Caught; // where it catches a finger, padding and all
    bool IsText = false;        // it only shows a text
};

// What the screen's own UI covers, surveyed after the layout of a frame. It is the one rule for "the screen's UI is in
// the way here", which sign placement, the hit tests of the signs, the audit and the tutorials' reach all read: what
// shows or catches fingers on a screen canvas, and whatever lies beyond the safe area. What lets fingers through
// (`blocksHits: false`, as the guide's hand does) covers nothing, nor does a faint wash or a picture as large as half
// the screen that catches nothing, such as a vignette; one that catches fingers is a backdrop, and with one in front of
// the scene no sign is looked at.
struct ScreenSurvey {
    Rect Screen;
    Rect Safe;
    std::vector<UiNode> Nodes; // of the screen canvases, back to front
    std::vector<ScreenCover> Covers;
    bool IsSceneBehindABackdrop = false;

    // Surveys the nodes of screen canvases, given back to front.
    static ScreenSurvey Of(std::vector<UiNode> nodes);
    // What a node of a screen canvas covers, if anything, and whether it is a backdrop. A plain box covers only on a
    // canvas that catches fingers somewhere: elsewhere it is a dot or a wash for show, where pictures and texts are
    // read.
    static std::optional<ScreenCover> CoverOf(const UiNode& node, const Rect& screen, bool boxesCover = true);
    // The screen canvases among the nodes that catch a finger somewhere.
    static std::vector<const Canvas*> CatchingRoots(const std::vector<UiNode>& nodes);
    static bool IsBackdrop(const UiNode& node, const Rect& screen);

    // The frontmost cover at the point, other than one inside `except`; null where nothing of the screen is in the way.
    const ScreenCover* CoverAt(Vec2 point, const GameObject* except = nullptr) const;
    // Whether any part of the area lies under the screen's UI or beyond the safe area.
    bool IsCovered(const Rect& area) const;
    // The rectangles that a sign keeps off: where covers catch fingers, or else where they show, and the bars beyond
    // the safe area.
    std::vector<Rect> InTheWay() const;
};

// One graphic to draw.
struct UiDrawItem {
    Graphic* Source = nullptr;
    Mat4 World; // into screen units, or into the scene when IsInWorld
    Rect Area;  // in the graphic's own space
    float Alpha = 1;
    bool IsGreyed = false;
    bool IsInWorld = false;
    std::optional<Rect> Clip; // in screen units
};

// All canvases of the world: their layout, what they show and what a finger on them hits.
class UiSystem final : public System {
public:
    // Raised for every button that a finger clicks, before the button's own listeners.
    Signal<Button&> OnAnyClick;

    UiSystem();
    ~UiSystem() override;

    static UiSystem& Get() { return GetSystem<UiSystem>(); }

    void Run(Phase phase) override;

    // Back to front: world canvases by order and distance, then screen canvases by order. It is the frame's snapshot,
    // which drawing, hit tests, the audit and the tutorials' reach all read: taken after the layout by its first
    // reader, and again on the spot by the first reader after anything has changed what takes part (the tree's
    // version: objects made, destroyed, activated or moved in the tree, components enabled, a canvas's order, a
    // button's or a group's settings). What only moves is read as it stands, through the nodes' transforms; the alphas
    // and flourishes are those after the layout, which drawing shows. The screen's part is the survey's nodes.
    const std::vector<UiNode>& VisibleNodes();
    std::vector<UiDrawItem> VisibleGraphics();

    // The frontmost object that catches a finger at a point of the screen, in the frame's snapshot.
    std::optional<UiNode> HitTest(Vec2 screenPoint);
    // The same rule over nodes of the snapshot, back to front, and covers of its survey, such as those that an overlay
    // leaves: the frontmost node that catches the finger, unless it is a sign and a picture or text of the screen's own
    // UI shows there. Whoever tries many points reads the nodes and covers once, and nothing is surveyed per point.
    static const UiNode* HitTest(const std::vector<UiNode>& nodes, const std::vector<ScreenCover>& covers,
                                 Vec2 screenPoint);
    // Whether a finger at a point of the screen is the UI's, never the town's beneath: something catches it there, or a
    // picture or text of the screen's own UI shows there, as a counter's icon does, by the survey's rule.
    bool IsOverUi(Vec2 screenPoint);

    // The survey of the screen's own UI: the screen's part of the frame's snapshot, taken by the same rule.
    const ScreenSurvey& SurveyScreen();
    // The survey as it was last taken, not taken anew once there is one: for what eases towards the screen the player
    // saw and can read it a frame late, before the layout.
    const ScreenSurvey& LastSurvey();
    // How often the tree has been walked for the snapshot, for the screen's part or the scene's.
    std::uint64_t SnapshotWalks() const { return m_Walks; }

    LayoutQueue& Layouts() { return *m_Layouts; }

private:
    friend class Canvas;

    void Enlist(Canvas& canvas);
    void Settle();
    // Tucks away or moves the signs in the scene that the screen's own UI would cover.
    void KeepSignsClearOfScreen();
    std::vector<const Canvas*> ShownRoots() const;

    std::vector<Ref<Canvas>> m_Canvases;
    Vec2 m_ScreenSize;
    Rect m_SafeArea;
    std::unique_ptr<LayoutQueue> m_Layouts;
    std::unique_ptr<PointerRouter> m_Pointers;
    // The frame's snapshot, with the tree's version when each part was taken; none since the layout.
    std::vector<UiNode> m_Nodes;
    ScreenSurvey m_Survey;
    std::optional<std::uint64_t> m_NodesVersion;
    std::optional<std::uint64_t> m_SurveyVersion;
    std::uint64_t m_Walks = 0;
    std::uint64_t m_Surveys = 0;
    // What the signs were last measured against: the camera's view and the screen's UI in their way, as the survey
    // that the count names found it.
    Mat4 m_SignView{0};
    std::vector<ScreenCover> m_SignCovers;
    std::uint64_t m_SignCoversFrom = 0;
    // The rectangles that the signs last kept off, taken from the survey that the count names, with the screen; and
    // how often they have changed.
    std::vector<Rect> m_InTheWay;
    std::vector<Rect> m_InTheWayOrBeyond;
    Rect m_SignScreen;
    std::uint64_t m_InTheWayFrom = 0;
    std::uint64_t m_InTheWayVersion = 1;
    bool m_IsScreenDirty = true;
};

} // namespace Engine
