#include "engine/ui/UiSystem.h"

#include "engine/core/TreeVersion.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/SignPlacement.h"

namespace Engine {

namespace {

void CollectNodes(const GameObject& object, UiState state, std::vector<UiNode>& nodes) {
    RectTransform* rect = nullptr;
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        const std::uint8_t family = component->Family();
        if ((family & UiFamily::Rect) != 0)
            rect = static_cast<RectTransform*>(component);
        else if ((family & UiFamily::Canvas) != 0 && !component->IsEnabled())
            return;
        // Pictures and texts, the commonest parts, affect nothing below them.
        else if ((family & (UiFamily::Image | UiFamily::Label)) != 0)
            continue;
        else if ((family & UiFamily::Element) != 0 && component->IsEnabled())
            static_cast<const UiElement*>(component)->Affect(state);
    }
    if (rect)
        nodes.push_back({rect, state});
    for (int i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).IsActive())
            CollectNodes(object.Child(i), state, nodes);
}

// Whether the object has an enabled target, and so catches fingers somewhere. It gathers nothing, as it is asked for
// every node of every sign.
bool CatchesFingers(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsEnabled() && (component->Family() & UiFamily::Target) != 0;
    });
}

bool Catches(const UiNode& node, Vec2 point) {
    if (!node.State.BlocksHits || (node.State.Clip && !node.State.Clip->Contains(point)))
        return false;
    const std::vector<Ref<PointerTarget>> targets = PointerTarget::AllOn(node.Transform->Object());
    return std::ranges::any_of(targets, [&](const auto& target) { return target->Covers(point); }) &&
           std::ranges::none_of(targets, [&](const auto& target) { return target->LetsThrough(point); });
}

} // namespace

namespace {

// Whether a picture or text of the screen that covers signs shows at the point. What catches fingers there is found by
// the hit test itself, holes and all.
bool ScreenShowsAt(const std::vector<ScreenCover>& covers, Vec2 point) {
    return std::ranges::any_of(covers,
                               [&](const ScreenCover& cover) { return !cover.Caught && cover.Drawn.Contains(point); });
}

int OrderOf(const UiNode& node) {
    return node.State.Order;
}

const UiNode* FrontmostCatching(const std::vector<UiNode>& nodes, Vec2 point) {
    const auto hit =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](const UiNode& node) { return Catches(node, point); });
    return hit == nodes.rend() ? nullptr : &*hit;
}

} // namespace

UiSystem::UiSystem()
    : m_ScreenSize(Screen::Get().Size()), m_Layouts(std::make_unique<LayoutQueue>()),
      m_Pointers(std::make_unique<PointerRouter>()) {
    Input::Get().SetPointerHandler(m_Pointers.get());
}

UiSystem::~UiSystem() = default;

void UiSystem::Run(Phase phase) {
    if (phase != Phase::Layout)
        return;
    Settle();
    // What the frame's updates changed is taken anew, once, by the first reader after the layout: the signs, when one
    // on the screen is measured against the screen's UI, or else drawing or a hit test. A sign that they tuck away or
    // bring back changes the scene's part.
    m_SurveyVersion.reset();
    m_NodesVersion.reset();
    std::vector<bool> wasTuckedAway;
    wasTuckedAway.reserve(m_Canvases.size());
    for (const Ref<Canvas>& canvas : m_Canvases)
        wasTuckedAway.push_back(canvas && canvas->m_IsTuckedAway);
    KeepSignsClearOfScreen();
    for (std::size_t i = 0; i < wasTuckedAway.size(); ++i)
        if (const Ref<Canvas>& canvas = m_Canvases[i]; canvas && canvas->m_IsTuckedAway != wasTuckedAway[i])
            m_NodesVersion.reset();
}

const std::vector<UiNode>& UiSystem::VisibleNodes() {
    SurveyScreen();
    if (m_NodesVersion == TreeVersion::Now())
        return m_Nodes;
    ++m_Walks;
    m_Nodes.clear();
    for (const Canvas* root : ShownRoots())
        if (root->IsInWorld())
            CollectNodes(root->Object(), {.Root = root, .IsInWorld = true}, m_Nodes);
    if (!std::ranges::is_sorted(m_Nodes, {}, OrderOf))
        std::ranges::stable_sort(m_Nodes, {}, OrderOf);
    // The screen's canvases come after the scene's, in the order of the survey.
    m_Nodes.insert(m_Nodes.end(), m_Survey.Nodes.begin(), m_Survey.Nodes.end());
    m_NodesVersion = TreeVersion::Now();
    return m_Nodes;
}

std::vector<UiDrawItem> UiSystem::VisibleGraphics() {
    std::vector<UiDrawItem> items;
    // A sign moved across the screen is drawn moved at its depth, which is the same move for all of it, since it faces
    // the camera.
    const Ref<Camera> camera = Camera::Main();
    const Canvas* movedRoot = nullptr;
    Mat4 move{1};
    for (const auto& [rect, state] : VisibleNodes()) {
        if (state.Alpha <= 0)
            continue;
        if (state.IsInWorld && camera && state.Root != movedRoot) {
            movedRoot = state.Root;
            move = Mat4{1};
            if (const Vec2 offset = movedRoot->ScreenOffset(); offset != Vec2(0)) {
                const Vec3 at = movedRoot->Object().Position();
                const Vec3 seen = camera->WorldToScreen(at);
                if (seen.z > 0)
                    move = glm::translate(Mat4{1}, camera->ScreenToWorld(Vec2(seen) + offset, seen.z) - at);
            }
        }
        for (const auto& component : rect->Object().Components()) {
            if ((component->Family() & UiFamily::Graphic) == 0 || !component->IsEnabled())
                continue;
            auto* graphic = static_cast<Graphic*>(component.get());
            const Mat4& world = rect->Object().WorldMatrix();
            const Mat4 shown = state.Flourish ? *state.Flourish * world : world;
            items.push_back({graphic, state.IsInWorld ? move * shown : shown, rect->LocalRect(), state.Alpha,
                             state.IsGreyed, state.IsInWorld, state.Clip});
        }
    }
    return items;
}

std::optional<UiNode> UiSystem::HitTest(Vec2 screenPoint) {
    const std::vector<UiNode>& nodes = VisibleNodes();
    const UiNode* hit = HitTest(nodes, m_Survey.Covers, screenPoint);
    return hit ? std::optional(*hit) : std::nullopt;
}

bool UiSystem::IsOverUi(Vec2 screenPoint) {
    return HitTest(screenPoint).has_value() || SurveyScreen().CoverAt(screenPoint) != nullptr;
}

// The screen's own UI is in front of every sign in the scene, whatever their orders: a finger on a counter or any other
// picture or text of the screen that covers a sign never reaches the sign.
const UiNode* UiSystem::HitTest(const std::vector<UiNode>& nodes, const std::vector<ScreenCover>& covers,
                                Vec2 screenPoint) {
    const UiNode* hit = FrontmostCatching(nodes, screenPoint);
    return hit && hit->State.IsInWorld && ScreenShowsAt(covers, screenPoint) ? nullptr : hit;
}

void UiSystem::Enlist(Canvas& canvas) {
    if (m_Canvases.size() == m_Canvases.capacity())
        std::erase(m_Canvases, nullptr);
    m_Canvases.emplace_back(canvas);
}

void UiSystem::Settle() {
    if (const Vec2 size = Screen::Get().Size(); size != m_ScreenSize) {
        m_ScreenSize = size;
        for (const Ref<Canvas>& canvas : std::vector(m_Canvases))
            if (canvas)
                canvas->GetRect().FollowParent();
    }
    // A snapshot taken for the screen as it was, before the window turned or its insets changed, is taken anew. The
    // safe area follows the screen's size.
    if (const Rect safe = Screen::Get().SafeArea(); safe != m_SafeArea) {
        m_SafeArea = safe;
        m_NodesVersion.reset();
        m_SurveyVersion.reset();
    }
    m_Layouts->Flush();
}

namespace {

// In screen units: a sign moves again only when its move changes by more than this.
constexpr float k_LeastSignMove = 0.01f;

// While the camera, the sign and the screen's UI stand still, a sign is measured again only once in so many frames, for
// what changes within it, such as a bubble's amount.
constexpr std::int64_t k_SignRecheckFrames = 30;

// In screen units: the screen's UI that moves by less than this, as a button that pulses, has not moved for the signs.
constexpr float k_LeastCoverMove = 16;

bool IsNear(const Rect& box, const std::vector<Rect>& inTheWay) {
    const Rect around = box.Grown(Vec2(k_LeastCoverMove));
    return std::ranges::any_of(inTheWay, [&](const Rect& rect) { return around.Shares(rect); });
}

// The rectangles in a sign's way, and besides them all that lies beyond the screen's edges, after them so that a move
// offered by the screen's UI comes first among equals: a sign clear of these shows whole on the screen.
std::vector<Rect> AndBeyondTheEdges(const std::vector<Rect>& inTheWay, const Rect& screen) {
    std::vector<Rect> all = inTheWay;
    const Rect far = screen.Grown(screen.Size());
    all.push_back({far.Min, {screen.Min.x, far.Max.y}});
    all.push_back({{screen.Max.x, far.Min.y}, far.Max});
    all.push_back({far.Min, {far.Max.x, screen.Min.y}});
    all.push_back({{far.Min.x, screen.Max.y}, far.Max});
    return all;
}

// An object's turn and scale in the world, without its place: what a sign's size on the screen follows besides its
// rectangles.
Mat4 ShapeOf(const GameObject& object) {
    Mat4 shape = object.WorldMatrix();
    shape[3] = Vec4(0, 0, 0, 1);
    return shape;
}

// A change of an object's turn or scale smaller than this share of the largest of its axes, as of a load that sways on
// its springs, grows a sign on the screen by far less than the room kept around it.
constexpr float k_LeastShapeChange = 0.02f;

bool IsSameShape(const Mat4& a, const Mat4& b) {
    float most = 0;
    float change = 0;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) {
            most = std::max(most, std::abs(a[column][row]));
            change = std::max(change, std::abs(a[column][row] - b[column][row]));
        }
    return change <= k_LeastShapeChange * most;
}

// Whether a sign that has only moved since its extent was taken still takes it: the tree as it was (so that every part
// kept is still there), no rectangle resized, its object turned and scaled as it was, and each part placed within it as
// it was.
bool IsAsMeasured(const SignExtent& extent, const Mat4& shape) {
    if (extent.Tree != TreeVersion::Now() || extent.Reshapes != RectTransform::ReshapeVersion() ||
        !IsSameShape(extent.Shape, shape))
        return false;
    return std::ranges::all_of(extent.Parts, [](const SignExtent::Part& part) {
        const GameObject& object = *part.Object;
        return object.LocalPosition() == part.Position && object.LocalRotation() == part.Rotation &&
               object.LocalScale() == part.Scale;
    });
}

void KeepExtent(std::optional<SignExtent>& kept, const GameObject& sign, const std::optional<Rect>& around,
                const Mat4& shape, const std::vector<UiNode>& nodes) {
    if (!around) {
        kept.reset();
        return;
    }
    SignExtent& extent = kept ? *kept : kept.emplace();
    extent.Around = *around;
    extent.Tree = TreeVersion::Now();
    extent.Reshapes = RectTransform::ReshapeVersion();
    extent.Shape = shape;
    extent.Parts.clear();
    for (const UiNode& node : nodes)
        if (const GameObject& object = node.Transform->Object(); &object != &sign)
            extent.Parts.push_back({.Object = &object,
                                    .Position = object.LocalPosition(),
                                    .Rotation = object.LocalRotation(),
                                    .Scale = object.LocalScale()});
}

bool IsSameCover(const ScreenCover& a, const ScreenCover& b) {
    const auto near = [](const Rect& x, const Rect& y) {
        return glm::all(glm::lessThan(glm::abs(x.Min - y.Min), Vec2(k_LeastCoverMove))) &&
               glm::all(glm::lessThan(glm::abs(x.Max - y.Max), Vec2(k_LeastCoverMove)));
    };
    return a.Object == b.Object && near(a.Drawn, b.Drawn);
}

// A box that shows at least this opaque, over all of it, hides what lies behind.
constexpr float k_Solid = 0.5f;

bool IsSolid(const Image& image) {
    if (image.GetColor().A <= 0)
        return false;
    const BoxStyle& box = image.Box();
    return image.GetSprite() || (box.Fill.A >= k_Solid && box.FillBottom.value_or(box.Fill).A >= k_Solid);
}

// What a sign's nodes show and offer where they rest on the screen, gathered in one pass over their components.
struct SignAtRest {
    std::optional<Rect> Shown;   // around all that they show
    std::optional<Rect> Reached; // around their buttons
    bool IsAnyButton = false;
    bool CatchesFingers = false; // somewhere, with a button or without
    // Something that it draws shows nothing yet, as a pop-in that waits or a group faded out, and may show in the next
    // frame without any move.
    bool IsFaded = false;
};

SignAtRest MeasureAtRest(const std::vector<UiNode>& nodes, const Camera& camera, bool withButtons) {
    SignAtRest sign;
    const auto add = [](std::optional<Rect>& box, const Rect& rect) { box = box ? box->Around(rect) : rect; };
    for (const UiNode& node : nodes) {
        bool shows = false;
        bool catches = false;
        bool isButton = false;
        for (const auto& owned : node.Transform->Object().Components()) {
            const Component& component = *owned;
            const std::uint8_t family = component.Family();
            if ((family & UiFamily::Graphic) != 0)
                shows = true;
            else if ((family & UiFamily::Target) != 0 && component.IsEnabled()) {
                catches = true;
                isButton = isButton || static_cast<const PointerTarget&>(component).IsTappable();
            }
        }
        sign.CatchesFingers = sign.CatchesFingers || catches;
        sign.IsFaded = sign.IsFaded || (shows && node.State.Alpha <= 0);
        isButton = withButtons && isButton && node.State.Alpha > 0 && node.State.BlocksHits;
        shows = shows && node.State.Alpha > 0;
        if (!shows && !isButton)
            continue;
        const Rect rect = node.Transform->RestingScreenRect(&camera);
        if (shows)
            add(sign.Shown, rect);
        if (isButton) {
            add(sign.Reached, rect);
            sign.IsAnyButton = true;
        }
    }
    return sign;
}

} // namespace

std::vector<const Canvas*> ScreenSurvey::CatchingRoots(const std::vector<UiNode>& nodes) {
    std::vector<const Canvas*> catching;
    for (const UiNode& node : nodes)
        if (!node.State.IsInWorld && node.State.Alpha > 0 && node.State.BlocksHits &&
            std::ranges::find(catching, node.State.Root) == catching.end() && CatchesFingers(node.Transform->Object()))
            catching.push_back(node.State.Root);
    return catching;
}

std::optional<ScreenCover> ScreenSurvey::CoverOf(const UiNode& node, const Rect& screen, bool boxesCover) {
    if (node.State.IsInWorld || node.State.Alpha <= 0 || !node.State.BlocksHits)
        return std::nullopt;
    std::optional<float> padding; // of the targets that catch a finger here
    bool shows = false;
    bool reads = false;
    for (const auto& owned : node.Transform->Object().Components()) {
        const Component* component = owned.get();
        const std::uint8_t family = component->Family();
        if ((family & (UiFamily::Target | UiFamily::Label | UiFamily::Image)) == 0 || !component->IsEnabled())
            continue;
        if ((family & UiFamily::Target) != 0)
            padding = std::max(padding.value_or(0.0f), static_cast<const PointerTarget*>(component)->HitPadding());
        else if ((family & UiFamily::Label) != 0)
            reads = reads || !static_cast<const Label*>(component)->Text().empty();
        else if (const auto* image = static_cast<const Image*>(component);
                 !shows && IsSolid(*image) && (boxesCover || image->GetSprite()))
            shows = true;
    }
    if (!padding && !shows && !reads)
        return std::nullopt;
    const Rect rect = node.Transform->ScreenRect(nullptr);
    const Rect clip = Overlap(node.State.Clip.value_or(screen), screen);
    const Rect drawn = Overlap(rect, clip);
    if (!padding)
        return drawn.IsHalfOf(screen) ? std::nullopt
                                      : std::optional(ScreenCover{&node.Transform->Object(), drawn, {}, !shows});
    const Vec2 reach = *padding * rect.Size() / glm::max(node.Transform->LocalRect().Size(), Vec2(1e-6f));
    return ScreenCover{&node.Transform->Object(), drawn, Overlap(rect.Grown(reach), clip)};
}

bool ScreenSurvey::IsBackdrop(const UiNode& node, const Rect& screen) {
    if (node.State.IsInWorld || node.State.Alpha <= 0 || !node.State.BlocksHits ||
        !CatchesFingers(node.Transform->Object()))
        return false;
    return Overlap(node.Transform->ScreenRect(nullptr), node.State.Clip.value_or(screen)).IsHalfOf(screen);
}

ScreenSurvey ScreenSurvey::Of(std::vector<UiNode> nodes) {
    ScreenSurvey survey{.Screen = {{}, Screen::Get().Size()}, .Safe = Screen::Get().SafeArea()};
    const std::vector<const Canvas*> catching = CatchingRoots(nodes);
    for (const UiNode& node : nodes) {
        if (node.State.IsInWorld)
            continue;
        const bool boxesCover = std::ranges::find(catching, node.State.Root) != catching.end();
        if (std::optional<ScreenCover> cover = CoverOf(node, survey.Screen, boxesCover)) {
            survey.IsSceneBehindABackdrop = survey.IsSceneBehindABackdrop || IsBackdrop(node, survey.Screen);
            survey.Covers.push_back(*cover);
        }
    }
    survey.Nodes = std::move(nodes);
    return survey;
}

const ScreenCover* ScreenSurvey::CoverAt(Vec2 point, const GameObject* except) const {
    const auto found = std::find_if(Covers.rbegin(), Covers.rend(), [&](const ScreenCover& cover) {
        return (cover.Drawn.Contains(point) || (cover.Caught && cover.Caught->Contains(point))) &&
               !(except && cover.Object->IsInside(*except));
    });
    return found == Covers.rend() ? nullptr : &*found;
}

bool ScreenSurvey::IsCovered(const Rect& area) const {
    return area.Max.y > Safe.Max.y || area.Min.y < Safe.Min.y ||
           std::ranges::any_of(Covers, [&](const ScreenCover& cover) { return cover.Drawn.Shares(area); });
}

std::vector<Rect> ScreenSurvey::InTheWay() const {
    std::vector<Rect> inTheWay;
    inTheWay.reserve(Covers.size() + 2);
    for (const ScreenCover& cover : Covers)
        inTheWay.push_back(cover.Caught.value_or(cover.Drawn));
    if (Safe.Max.y < Screen.Max.y)
        inTheWay.push_back({{Screen.Min.x, Safe.Max.y}, Screen.Max});
    if (Safe.Min.y > Screen.Min.y)
        inTheWay.push_back({Screen.Min, {Screen.Max.x, Safe.Min.y}});
    return inTheWay;
}

const ScreenSurvey& UiSystem::LastSurvey() {
    return m_Walks == 0 ? SurveyScreen() : m_Survey;
}

const ScreenSurvey& UiSystem::SurveyScreen() {
    Settle();
    if (m_SurveyVersion == TreeVersion::Now())
        return m_Survey;
    ++m_Walks;
    std::vector<UiNode> nodes;
    for (const Ref<Canvas>& root : m_Canvases)
        if (root && root->m_Space == CanvasSpace::Screen && root->IsActiveAndEnabled() && root->IsRoot())
            CollectNodes(root->Object(), {.Root = root.Get()}, nodes);
    if (!std::ranges::is_sorted(nodes, {}, OrderOf))
        std::ranges::stable_sort(nodes, {}, OrderOf);
    m_Survey = ScreenSurvey::Of(std::move(nodes));
    ++m_Surveys;
    m_SurveyVersion = TreeVersion::Now();
    // The scene's part ends with the screen's, and so follows it.
    m_NodesVersion.reset();
    return m_Survey;
}

// The screen's own UI is surveyed once a frame, when the first sign on the screen asks. A sign is measured where it
// rests, and its offset on the screen changes only when the move to give it changes. Every sign keeps
// clear, with a button or without, as a stop's bubble or a zone's level does: the HUD never cuts one.
void UiSystem::KeepSignsClearOfScreen() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Rect screen{{}, Screen::Get().Size()};
    const Rect nearScreen = screen.Grown(screen.Size() / 2.0f);

    // A sign is measured again when the camera, the sign or the screen's UI has moved, and all of them now and then
    // besides, for what changes within them, such as a bubble's amount. A canvas that is shown or hidden has moved the
    // screen's UI at once. Whoever surveys the screen's UI, the signs or drawing, shows whether it has moved since the
    // signs were measured against it: then every sign is measured in the next frame against the screen's UI as it
    // stands, and so a sign lies under a part of it that comes in for no more than the frame that first shows it.
    const std::int64_t frame = World::Current().Clock().Frame;
    const Mat4 view = camera->ViewProjection();
    const bool hasViewMoved = std::exchange(m_SignView, view) != view;
    const auto hasScreenMoved = [&](const ScreenSurvey& seen) {
        if (std::exchange(m_SignCoversFrom, m_Surveys) == m_Surveys ||
            std::ranges::equal(seen.Covers, m_SignCovers, IsSameCover))
            return false;
        m_SignCovers = seen.Covers;
        return true;
    };
    const bool isAllDue = hasViewMoved || std::exchange(m_IsScreenDirty, false) ||
                          (m_Walks != 0 && hasScreenMoved(m_Survey)) || frame % k_SignRecheckFrames == 0;
    const std::vector<Rect>& inTheWay = m_InTheWay;
    const std::vector<Rect>& inTheWayOrBeyond = m_InTheWayOrBeyond;
    // The screen's UI is surveyed anew for a sign that is due, and in a frame in which every sign is due; one that is
    // only beside the screen's edge, which stands still, is measured against the survey last taken. Null while a
    // backdrop stands in front of the scene.
    const auto survey = [&](bool isDue) -> const ScreenSurvey* {
        const ScreenSurvey& last = LastSurvey();
        const bool isLastAsNow = last.Screen == screen && last.Safe == Screen::Get().SafeArea();
        const ScreenSurvey& seen = isDue || !isLastAsNow ? SurveyScreen() : last;
        if (std::exchange(m_InTheWayFrom, m_Surveys) != m_Surveys) {
            // A move found before holds while the rectangles in the way and the screen stand as they were.
            std::vector<Rect> rects = seen.InTheWay();
            if (rects != m_InTheWay || seen.Screen != m_SignScreen) {
                m_InTheWayOrBeyond = AndBeyondTheEdges(rects, seen.Screen);
                m_InTheWay = std::move(rects);
                m_SignScreen = seen.Screen;
                ++m_InTheWayVersion;
            }
        }
        if (hasScreenMoved(seen))
            m_IsScreenDirty = !isAllDue;
        return seen.IsSceneBehindABackdrop ? nullptr : &seen;
    };

    // A sign that rests near the HUD or the screen's edge, moved or not, is measured in every frame, since what moves
    // in it, as a badge that hops or a bubble that sways, may take it under the HUD or past the edge: beside the HUD,
    // against the screen's UI surveyed anew; beside the edge alone, against the rectangles last surveyed.
    const auto watchBeside = [&](Canvas& sign, const Rect& shown) {
        if (IsNear(shown, inTheWay))
            sign.m_MeasuredAt.reset();
        else
            sign.m_IsBesideTheEdge = IsNear(shown, inTheWayOrBeyond);
    };

    std::vector<UiNode> nodes;
    for (const Ref<Canvas>& canvas : m_Canvases) {
        // A hidden sign is not placed anew, and is measured once it is shown.
        if (!canvas || canvas->m_Space != CanvasSpace::World || !canvas->IsActiveAndEnabled())
            continue;
        Canvas& sign = *canvas;
        const std::uint32_t placement = sign.Object().PlacementVersion();
        const bool isDue = isAllDue || sign.m_MeasuredAt != placement;
        if (!isDue && !sign.m_IsBesideTheEdge)
            continue;
        const bool hasOnlyMoved = !isAllDue && sign.m_MeasuredAt && !sign.m_IsBesideTheEdge;
        sign.m_MeasuredAt = placement;
        sign.m_IsBesideTheEdge = false;
        if (!sign.IsRoot())
            continue;
        nodes.clear();
        if (sign.m_StaysClearOfScreen) {
            CollectNodes(sign.Object(), {.Root = &sign, .IsInWorld = true}, nodes);
            const SignAtRest atRest = MeasureAtRest(nodes, *camera, false);
            const std::optional<Rect>& shown = atRest.Shown;
            if (!shown || !shown->Shares(screen)) {
                sign.m_IsTuckedAway = false;
                // What shows nothing yet is measured again in the next frame, before it shows.
                if (!shown && atRest.IsFaded)
                    sign.m_MeasuredAt.reset();
                continue;
            }
            const ScreenSurvey* seen = survey(isDue);
            if (!seen)
                return;
            // It goes, too, while the screen's edge would cut it.
            sign.m_IsTuckedAway = seen->IsCovered(*shown) || !screen.Holds(*shown);
            watchBeside(sign, *shown);
            continue;
        }

        // Far from the screen, nothing of a sign smaller than half of it is in view. One that has only moved since it
        // was measured, as a truck's load that drives about the town, with nothing made, shown or hidden in the tree
        // since, no rectangle resized, its object neither turned nor scaled and no part of it moved within it, and
        // that its size then, with half of it again to spare, still keeps off the screen where it now stands, is not
        // measured before it nears the screen.
        const Vec2 moved = sign.m_ScreenOffset;
        const Vec3 origin = camera->WorldToScreen(sign.Object().Position());
        const Mat4 shape = ShapeOf(sign.Object());
        if (hasOnlyMoved && sign.m_Extent && origin.z > 0 && IsAsMeasured(*sign.m_Extent, shape)) {
            const Rect seen = sign.m_Extent->Around.Moved(Vec2(origin));
            if (!seen.Grown(seen.Size() / 2.0f + Vec2(k_LeastCoverMove)).Shares(screen)) {
                sign.m_ScreenOffset = Vec2(0);
                continue;
            }
        }
        SignAtRest atRest;
        if (origin.z > 0 && nearScreen.Contains(Vec2(origin))) {
            CollectNodes(sign.Object(), {.Root = &sign, .IsInWorld = true}, nodes);
            atRest = MeasureAtRest(nodes, *camera, true);
        }
        // Any part of it at rest on the screen is shown whole, so that neither the HUD nor the screen's edge cuts it:
        // the whole sign where there is room for it, or else its buttons; and where no such place is, clear of the HUD
        // alone. A sign that catches fingers without a button to aim at, as a panel in the scene that only keeps them
        // from the town, stays where it is.
        const std::optional<Rect> reached = atRest.Reached;
        std::optional<Rect> whole = !atRest.IsAnyButton && atRest.CatchesFingers ? std::nullopt : atRest.Shown;
        if (whole && reached)
            whole = whole->Around(*reached);
        else if (!whole)
            whole = reached;
        const bool isInView = whole && whole->Shares(screen);
        KeepExtent(sign.m_Extent, sign.Object(),
                   whole && origin.z > 0 && !atRest.IsFaded ? whole->Moved(-Vec2(origin)) : std::optional<Rect>(),
                   shape, nodes);
        if (isInView && !survey(isDue))
            return;

        // The same sign against the same rectangles takes the move it took before.
        std::optional<Vec2> move;
        if (isInView && !whole->IsHalfOf(screen)) {
            Canvas::Placing& last = sign.m_Placing;
            if (last.Against != m_InTheWayVersion || last.Whole != *whole || last.Reached != reached) {
                last = {.Whole = *whole, .Reached = reached, .Against = m_InTheWayVersion};
                const auto clearOf = [&](const std::vector<Rect>& rects) {
                    std::optional<Vec2> found = MoveClear(*whole, rects, screen);
                    if (!found && reached)
                        found = MoveClear(*reached, rects, screen);
                    return found;
                };
                last.Move = clearOf(inTheWayOrBeyond);
                if (!last.Move)
                    last.Move = clearOf(inTheWay);
            }
            move = last.Move;
        }
        const Vec2 next = move.value_or(Vec2(0));
        if (glm::length(next - moved) > k_LeastSignMove)
            sign.m_ScreenOffset = origin.z > 0 ? next : Vec2(0);
        if (isInView)
            watchBeside(sign, *whole);
        // One that shows nothing yet, as a bubble whose pop-in has only begun, is measured again in the next frame,
        // since it may show there where the HUD covers it.
        if (!atRest.Shown && !reached && atRest.IsFaded)
            sign.m_MeasuredAt.reset();
    }
}

// World canvases from far to near, then the screen's in the order of their loading; no sign that is tucked away.
std::vector<const Canvas*> UiSystem::ShownRoots() const {
    std::vector<const Canvas*> roots;
    for (const Ref<Canvas>& canvas : m_Canvases)
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot() && !canvas->m_IsTuckedAway)
            roots.push_back(canvas.Get());

    const auto screen = std::ranges::stable_partition(roots, &Canvas::IsInWorld);
    if (const Ref<Camera> camera = Camera::Main()) {
        const Vec3 forward = camera->Object().Forward();
        std::ranges::stable_sort(roots.begin(), screen.begin(), std::greater(),
                                 [&](const Canvas* root) { return glm::dot(root->Object().Position(), forward); });
    }
    return roots;
}

} // namespace Engine
