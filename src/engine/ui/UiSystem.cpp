#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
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
        const std::type_info& type = typeid(*component);
        if (type == typeid(RectTransform))
            rect = static_cast<RectTransform*>(component);
        else if (type == typeid(Canvas) && !component->IsEnabled())
            return;
        else if (const auto* element = dynamic_cast<const UiElement*>(component); element && element->IsEnabled())
            element->Affect(state);
    }
    if (rect)
        nodes.push_back({rect, state});
    for (int i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).IsActive())
            CollectNodes(object.Child(i), state, nodes);
}

bool Catches(const UiNode& node, Vec2 point) {
    if (!node.State.BlocksHits || (node.State.Clip && !node.State.Clip->Contains(point)))
        return false;
    const std::vector<Ref<PointerTarget>> targets = PointerTarget::AllOn(node.Transform->Object());
    return std::ranges::any_of(targets, [&](const auto& target) { return target->Covers(point); }) &&
           std::ranges::none_of(targets, [&](const auto& target) { return target->LetsThrough(point); });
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
    KeepSignsClearOfScreen();
}

std::vector<UiNode> UiSystem::VisibleNodes() {
    Settle();
    std::vector<UiNode> nodes;
    for (const Canvas* root : ShownRoots())
        CollectNodes(root->Object(), {.IsInWorld = root->IsInWorld()}, nodes);

    const auto depth = [](const UiNode& node) { return std::pair(!node.State.IsInWorld, node.State.Order); };
    if (!std::ranges::is_sorted(nodes, {}, depth))
        std::ranges::stable_sort(nodes, {}, depth);
    return nodes;
}

std::vector<UiDrawItem> UiSystem::VisibleGraphics() {
    std::vector<UiDrawItem> items;
    for (const auto& [rect, state] : VisibleNodes()) {
        if (state.Alpha <= 0)
            continue;
        for (const auto& component : rect->Object().Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsEnabled())
                continue;
            const Mat4& world = rect->Object().WorldMatrix();
            items.push_back({graphic, state.Flourish ? *state.Flourish * world : world, rect->LocalRect(), state.Alpha,
                             state.IsGreyed, state.IsInWorld, state.Clip});
        }
    }
    return items;
}

std::optional<UiNode> UiSystem::HitTest(Vec2 screenPoint) {
    const std::vector<UiNode> nodes = VisibleNodes();
    const UiNode* hit = HitTest(nodes, screenPoint);
    return hit ? std::optional(*hit) : std::nullopt;
}

const UiNode* UiSystem::HitTest(const std::vector<UiNode>& nodes, Vec2 screenPoint) {
    const auto hit =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](const UiNode& node) { return Catches(node, screenPoint); });
    return hit == nodes.rend() ? nullptr : &*hit;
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
    m_Layouts->Flush();
}

namespace {

// In screen units: a sign moves again only when its move changes by more than this.
constexpr float k_LeastSignMove = 0.01f;

// The screen's buttons and texts that signs in the scene keep clear of.
struct ScreenCover {
    Rect Drawn;                 // within its mask
    std::optional<Rect> Caught; // where it catches a finger, for a button or a panel
};

bool Shares(const Rect& a, const Rect& b) {
    const Vec2 shared = Overlap(a, b).Size();
    return shared.x > 0 && shared.y > 0;
}

Rect Around(const std::optional<Rect>& box, const Rect& rect) {
    return box ? Rect{glm::min(box->Min, rect.Min), glm::max(box->Max, rect.Max)} : rect;
}

Rect Moved(const Rect& rect, Vec2 move) {
    return {rect.Min + move, rect.Max + move};
}

bool IsHalfTheScreen(const Rect& area, const Rect& screen) {
    return area.Size().y >= screen.Size().y / 2 && area.Size().x >= screen.Size().x / 2;
}

// None while something that catches fingers over half the screen stands in front of the whole scene, as a popup's
// dimmer does: the signs then keep what they were. A backdrop as large as that covers no sign.
std::optional<std::vector<ScreenCover>> CoversOf(const std::vector<UiNode>& nodes, const Rect& screen) {
    std::vector<ScreenCover> covers;
    for (const UiNode& node : nodes) {
        if (node.State.Alpha <= 0)
            continue;
        std::optional<float> padding; // of the targets that catch a finger here
        bool reads = false;
        for (const auto& component : node.Transform->Object().Components()) {
            if (const auto* target = dynamic_cast<const PointerTarget*>(component.get());
                target && target->IsEnabled() && node.State.BlocksHits)
                padding = std::max(padding.value_or(0.0f), target->HitPadding());
            else if (const auto* label = dynamic_cast<const Label*>(component.get()))
                reads = reads || (label->IsEnabled() && !label->Text().empty());
        }
        if (!padding && !reads)
            continue;
        const Rect rect = node.Transform->ScreenRect(nullptr);
        const Rect clip = node.State.Clip.value_or(screen);
        const Rect drawn = Overlap(rect, clip);
        if (!padding) {
            covers.push_back({drawn, std::nullopt});
            continue;
        }
        if (IsHalfTheScreen(drawn, screen))
            return std::nullopt;
        const Vec2 reach = *padding * rect.Size() / glm::max(node.Transform->LocalRect().Size(), Vec2(1e-6f));
        covers.push_back({drawn, Overlap({rect.Min - reach, rect.Max + reach}, clip)});
    }
    return covers;
}

// As PointerTarget::IsTappableOn, without gathering the targets, for every node of every sign of every frame.
bool IsTappable(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* target = dynamic_cast<const PointerTarget*>(component.get());
        return target && target->IsEnabled() && target->IsTappable();
    });
}

// Where the buttons of a sign's nodes are on the screen, and the box around all that they show, less a move.
std::vector<Rect> ButtonsOf(const std::vector<UiNode>& nodes, const Camera& camera, Vec2 less) {
    std::vector<Rect> buttons;
    for (const UiNode& node : nodes)
        if (node.State.Alpha > 0 && node.State.BlocksHits && IsTappable(node.Transform->Object()))
            buttons.push_back(Moved(node.Transform->ScreenRect(&camera), -less));
    return buttons;
}

std::optional<Rect> ShownBy(const std::vector<UiNode>& nodes, const Camera& camera, Vec2 less) {
    std::optional<Rect> shown;
    for (const UiNode& node : nodes)
        if (node.State.Alpha > 0 && node.Transform->Object().GetComponent<Graphic>())
            shown = Around(shown, Moved(node.Transform->ScreenRect(&camera), -less));
    return shown;
}

// A sign that stays clear of the screen is covered by what catches fingers or reads on the screen, and by whatever lies
// beyond the safe area.
bool IsCovered(const Rect& shown, const std::vector<ScreenCover>& covers, const Rect& safe) {
    return shown.Max.y > safe.Max.y || shown.Min.y < safe.Min.y ||
           std::ranges::any_of(covers, [&](const ScreenCover& cover) { return Shares(cover.Drawn, shown); });
}

} // namespace

// The screen's own UI is surveyed once a frame, when the first sign on the screen asks. A sign is measured where it
// stands, less the move that it was given, and only moved again when the move to give it changes.
void UiSystem::KeepSignsClearOfScreen() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Rect screen{{}, Screen::Get().Size()};
    const Rect safe = Screen::Get().SafeArea();
    const Rect nearScreen{screen.Min - screen.Size() / 2.0f, screen.Max + screen.Size() / 2.0f};

    std::optional<std::vector<ScreenCover>> covers;
    std::vector<Rect> inTheWay;
    bool isSurveyed = false;
    // None while a backdrop stands in front of the scene.
    const auto survey = [&]() -> const std::vector<ScreenCover>* {
        if (std::exchange(isSurveyed, true))
            return covers ? &*covers : nullptr;
        std::vector<UiNode> nodes;
        for (const Ref<Canvas>& root : m_Canvases)
            if (root && root->m_Space == CanvasSpace::Screen && root->IsActiveAndEnabled() && root->IsRoot())
                CollectNodes(root->Object(), {}, nodes);
        covers = CoversOf(nodes, screen);
        if (!covers)
            return nullptr;
        for (const ScreenCover& cover : *covers)
            inTheWay.push_back(cover.Caught.value_or(cover.Drawn));
        if (safe.Max.y < screen.Max.y)
            inTheWay.push_back({{screen.Min.x, safe.Max.y}, screen.Max});
        if (safe.Min.y > screen.Min.y)
            inTheWay.push_back({screen.Min, {screen.Max.x, safe.Min.y}});
        return &*covers;
    };

    std::vector<UiNode> nodes;
    for (const Ref<Canvas>& canvas : m_Canvases) {
        if (!canvas || canvas->m_Space != CanvasSpace::World || !canvas->IsActiveAndEnabled() || !canvas->IsRoot())
            continue;
        Canvas& sign = *canvas;
        nodes.clear();
        if (sign.m_StaysClearOfScreen) {
            CollectNodes(sign.Object(), {.IsInWorld = true}, nodes);
            const std::optional<Rect> shown = ShownBy(nodes, *camera, Vec2(0));
            if (!shown || !Shares(*shown, screen)) {
                sign.m_IsTuckedAway = false;
                continue;
            }
            const std::vector<ScreenCover>* seen = survey();
            if (!seen)
                return;
            sign.m_IsTuckedAway = IsCovered(*shown, *seen, safe);
            continue;
        }

        // Far from the screen, nothing of a sign smaller than half of it is in view.
        const Vec2 moved = sign.MovedIntoReach();
        const Vec3 origin = camera->WorldToScreen(sign.Object().Position());
        std::vector<Rect> buttons;
        if (origin.z > 0 && nearScreen.Contains(Vec2(origin) - moved)) {
            CollectNodes(sign.Object(), {.IsInWorld = true}, nodes);
            buttons = ButtonsOf(nodes, *camera, moved);
        }
        // Any part of it at rest on the screen is shown whole, so that the HUD never cuts it: the whole sign where
        // there is room for it, or else its buttons.
        std::optional<Rect> reached;
        for (const Rect& button : buttons)
            reached = Around(reached, button);
        const std::optional<Rect> whole =
            reached ? std::optional(Around(ShownBy(nodes, *camera, moved), *reached)) : std::nullopt;
        const bool isInView = whole && Shares(*whole, screen);
        if (isInView && !survey())
            return;

        std::optional<Vec2> move;
        if (isInView && !IsHalfTheScreen(*whole, screen)) {
            move = MoveClear(*whole, inTheWay, screen);
            if (!move)
                move = MoveClear(*reached, inTheWay, screen);
        }
        const Vec2 next = move.value_or(Vec2(0));
        if (glm::length(next - moved) > k_LeastSignMove)
            sign.MoveIntoReach(next, *camera);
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
