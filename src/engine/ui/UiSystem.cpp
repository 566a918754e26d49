#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/PointerRouter.h"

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
    TuckAwaySigns();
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

// What catches fingers or reads on the screen covers a sign, but not a backdrop as large as half the screen: with one
// in front of the scene the signs keep what they were. Only the screen's nodes over a sign are looked at closely.
void UiSystem::TuckAwaySigns() {
    if (!Camera::Main())
        return;
    const Rect screen{{}, Screen::Get().Size()};
    const Rect safe = Screen::Get().SafeArea();
    const auto shares = [](const Rect& a, const Rect& b) {
        const Vec2 shared = Overlap(a, b).Size();
        return shared.x > 0 && shared.y > 0;
    };

    std::vector<std::pair<Canvas*, Rect>> signs;
    std::vector<UiNode> nodes;
    for (const Ref<Canvas>& canvas : m_Canvases) {
        if (!canvas || !canvas->m_StaysClearOfScreen || !canvas->IsActiveAndEnabled() || !canvas->IsRoot() ||
            !canvas->IsInWorld())
            continue;
        nodes.clear();
        CollectNodes(canvas->Object(), {.IsInWorld = true}, nodes);
        std::optional<Rect> shown;
        for (const UiNode& node : nodes) {
            if (node.State.Alpha <= 0 || !node.Transform->Object().GetComponent<Graphic>())
                continue;
            const Rect area = node.Transform->ScreenRect();
            shown = shown ? Rect{glm::min(shown->Min, area.Min), glm::max(shown->Max, area.Max)} : area;
        }
        if (shown && shares(*shown, screen))
            signs.emplace_back(canvas.Get(), *shown);
        else
            canvas->m_IsTuckedAway = false;
    }
    if (signs.empty())
        return;

    nodes.clear();
    for (const Canvas* root : ShownRoots())
        if (!root->IsInWorld())
            CollectNodes(root->Object(), {}, nodes);
    const auto catches = [](const UiNode& node) {
        return node.State.BlocksHits &&
               std::ranges::any_of(node.Transform->Object().Components(), [](const auto& part) {
                   const auto* target = dynamic_cast<const PointerTarget*>(part.get());
                   return target && target->IsEnabled();
               });
    };
    const auto reads = [](const UiNode& node) {
        const Ref<Label> label = node.Transform->Object().GetComponent<Label>();
        return label && label->IsEnabled() && !label->Text().empty();
    };
    std::vector<Canvas*> covered;
    for (const auto& [sign, shown] : signs)
        if (shown.Max.y > safe.Max.y || shown.Min.y < safe.Min.y)
            covered.push_back(sign);
    for (const UiNode& node : nodes) {
        if (node.State.Alpha <= 0)
            continue;
        const Rect area = Overlap(node.Transform->ScreenRect(), node.State.Clip.value_or(screen));
        const bool isLarge = area.Size().y >= screen.Size().y / 2 && area.Size().x >= screen.Size().x / 2;
        if (isLarge && catches(node))
            return;
        for (const auto& [sign, shown] : signs)
            if (shares(area, shown) && std::ranges::find(covered, sign) == covered.end() &&
                (catches(node) || reads(node)))
                covered.push_back(sign);
    }
    for (const auto& [sign, shown] : signs)
        sign->m_IsTuckedAway = std::ranges::find(covered, sign) != covered.end();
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
