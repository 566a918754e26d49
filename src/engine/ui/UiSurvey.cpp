#include "engine/ui/UiSurvey.h"

#include "engine/ui/Label.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {

struct SeenText {
    const GameObject* Object;
    std::string Text;
};

// Where a partly covered target is tried, in fractions of each side, from the middle outwards.
constexpr float k_TriedFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

std::optional<Rect> SeenArea(const UiNode& node) {
    const Rect screen{{}, Screen::Get().Size()};
    const Rect area = Overlap(Overlap(node.Transform->ScreenRect(), screen), node.State.Clip.value_or(screen));
    return area.Size().x > 0 && area.Size().y > 0 ? std::optional(area) : std::nullopt;
}

std::vector<SeenText> SeenTexts(const std::vector<UiNode>& nodes) {
    std::vector<SeenText> texts;
    for (const UiNode& node : nodes) {
        const Ref<Label> label = node.Transform->GetComponent<Label>();
        if (!label || !label->IsEnabled() || node.State.Alpha * label->GetColor().A <= 0 || !SeenArea(node))
            continue;
        if (std::string text = label->PlainText(); !text.empty())
            texts.push_back({&label->Object(), std::move(text)});
    }
    return texts;
}

// A point where a tap lands on the node, by the hit test of the game: among what catches fingers, with the screen's own
// pictures and texts in front of every sign.
std::optional<Vec2> ReachablePoint(const UiNode& node, const std::vector<UiNode>& catchers,
                                   const std::vector<ScreenCover>& covers) {
    const std::optional<Rect> area = SeenArea(node);
    if (!area)
        return std::nullopt;
    for (const float y : k_TriedFractions)
        for (const float x : k_TriedFractions)
            if (Vec2 point = area->Min + area->Size() * Vec2(x, y); UiSystem::HitTest(catchers, covers, point) == &node)
                return point;
    return std::nullopt;
}

// A badge's mark comes and goes, so it is no part of what a target is called.
std::string LabelOf(const GameObject& object, const std::vector<SeenText>& texts) {
    std::string label;
    for (const SeenText& text : texts)
        if (text.Text != "!" && text.Object->IsInside(object))
            label += (label.empty() ? "" : " ") + text.Text;
    return label;
}

} // namespace

// The frame's snapshot and its survey are read once. Only what has a target can catch a finger, so the rest is left out
// of the hit tests, but the survey's covers stay: a picture or text of the screen takes the tap over a sign.
UiSurvey UiSurvey::Take() {
    UiSystem& ui = UiSystem::Get();
    std::vector<UiNode> nodes = ui.VisibleNodes();
    const std::vector<ScreenCover>& covers = ui.SurveyScreen().Covers;
    const std::vector<SeenText> texts = SeenTexts(nodes);
    std::erase_if(nodes, [](const UiNode& node) { return !node.Transform->GetComponent<PointerTarget>(); });

    UiSurvey survey;
    for (const SeenText& text : texts)
        survey.Texts.push_back(text.Text);
    for (const UiNode& node : nodes) {
        GameObject& object = node.Transform->Object();
        if (!PointerTarget::IsTappableOn(object))
            continue;
        const std::vector<Ref<PointerTarget>> targets = PointerTarget::AllOn(object);
        const bool isEnabled = node.State.IsInteractable && std::ranges::all_of(targets, [](const auto& target) {
                                   return target->IsInteractable();
                               });
        if (const std::optional<Vec2> point = ReachablePoint(node, nodes, covers))
            survey.Targets.push_back({object, object.Name(), LabelOf(object, texts), *point, isEnabled});
    }
    return survey;
}

const UiTarget* UiSurvey::Find(std::string_view name) const {
    const std::string pathEnd = "/" + std::string(name);
    const auto found = std::find_if(Targets.rbegin(), Targets.rend(), [&](const UiTarget& target) {
        return target.Label == name || (target.Object && target.Object->Path().ends_with(pathEnd));
    });
    return found == Targets.rend() ? nullptr : &*found;
}

} // namespace Engine
