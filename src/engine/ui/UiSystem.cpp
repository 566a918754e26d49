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

// The screen's buttons and texts that signs in the scene keep clear of.
struct ScreenCover {
    Rect Drawn;                 // within its mask
    std::optional<Rect> Caught; // where it catches a finger, for a button or a panel
};

// What a world canvas shows on the screen, and where its buttons are.
struct SignView {
    std::optional<Rect> Shown;
    std::vector<Rect> Buttons;
};

bool Shares(const Rect& a, const Rect& b) {
    const Vec2 shared = Overlap(a, b).Size();
    return shared.x > 0 && shared.y > 0;
}

Rect Around(const std::optional<Rect>& box, const Rect& rect) {
    return box ? Rect{glm::min(box->Min, rect.Min), glm::max(box->Max, rect.Max)} : rect;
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
        const GameObject& object = node.Transform->Object();
        const Rect rect = node.Transform->ScreenRect();
        const Rect clip = node.State.Clip.value_or(screen);
        const Rect drawn = Overlap(rect, clip);
        const std::vector<Ref<PointerTarget>> targets =
            node.State.BlocksHits ? PointerTarget::AllOn(object) : std::vector<Ref<PointerTarget>>();
        if (!targets.empty()) {
            if (IsHalfTheScreen(drawn, screen))
                return std::nullopt;
            const float padding = std::ranges::max(targets, {}, &PointerTarget::HitPadding)->HitPadding();
            const Vec2 scale = rect.Size() / glm::max(node.Transform->LocalRect().Size(), Vec2(1e-6f));
            covers.push_back({drawn, Overlap({rect.Min - padding * scale, rect.Max + padding * scale}, clip)});
        } else if (const Ref<Label> label = object.GetComponent<Label>();
                   label && label->IsEnabled() && !label->Text().empty()) {
            covers.push_back({drawn, std::nullopt});
        }
    }
    return covers;
}

SignView Look(const Canvas& sign) {
    std::vector<UiNode> nodes;
    CollectNodes(sign.Object(), {.IsInWorld = true}, nodes);
    SignView view;
    for (const UiNode& node : nodes) {
        if (node.State.Alpha <= 0)
            continue;
        const Rect area = node.Transform->ScreenRect();
        if (node.Transform->Object().GetComponent<Graphic>())
            view.Shown = Around(view.Shown, area);
        if (node.State.BlocksHits && PointerTarget::IsTappableOn(node.Transform->Object()))
            view.Buttons.push_back(area);
    }
    return view;
}

// A sign that stays clear of the screen is covered by what catches fingers or reads on the screen, and by whatever lies
// beyond the safe area.
bool IsCovered(const Rect& shown, const std::vector<ScreenCover>& covers, const Rect& safe) {
    return shown.Max.y > safe.Max.y || shown.Min.y < safe.Min.y ||
           std::ranges::any_of(covers, [&](const ScreenCover& cover) { return Shares(cover.Drawn, shown); });
}

} // namespace

void UiSystem::KeepSignsClearOfScreen() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    std::vector<Canvas*> signs;
    for (const Ref<Canvas>& canvas : m_Canvases)
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot() && canvas->IsInWorld())
            signs.push_back(canvas.Get());
    if (signs.empty())
        return;

    const Rect screen{{}, Screen::Get().Size()};
    const Rect safe = Screen::Get().SafeArea();
    std::vector<UiNode> nodes;
    for (const Canvas* root : ShownRoots())
        if (!root->IsInWorld())
            CollectNodes(root->Object(), {}, nodes);
    const std::optional<std::vector<ScreenCover>> covers = CoversOf(nodes, screen);
    if (!covers)
        return;

    std::vector<Rect> inTheWay;
    for (const ScreenCover& cover : *covers)
        if (cover.Caught)
            inTheWay.push_back(*cover.Caught);
    if (safe.Max.y < screen.Max.y)
        inTheWay.push_back({{screen.Min.x, safe.Max.y}, screen.Max});
    if (safe.Min.y > screen.Min.y)
        inTheWay.push_back({screen.Min, {screen.Max.x, safe.Min.y}});

    for (Canvas* sign : signs) {
        sign->ComeToRest();
        const SignView view = Look(*sign);
        if (sign->m_StaysClearOfScreen) {
            sign->m_IsTuckedAway = view.Shown && Shares(*view.Shown, screen) && IsCovered(*view.Shown, *covers, safe);
            continue;
        }
        const bool isInView =
            std::ranges::any_of(view.Buttons, [&](const Rect& button) { return screen.Contains(button.Center()); });
        if (!isInView)
            continue;
        // The whole sign where there is room for it, or else its buttons.
        Rect buttons = view.Buttons.front();
        for (const Rect& button : view.Buttons)
            buttons = Around(buttons, button);
        const Rect whole = view.Shown ? Around(buttons, *view.Shown) : buttons;
        if (IsHalfTheScreen(whole, screen))
            continue;
        std::optional<Vec2> move = MoveClear(whole, inTheWay, screen);
        if (!move)
            move = MoveClear(buttons, inTheWay, screen);
        if (move && *move != Vec2(0))
            sign->MoveAcrossScreen(*move, *camera);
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
