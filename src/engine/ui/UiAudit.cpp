#include "engine/ui/UiAudit.h"

#include "engine/ui/BoxStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <regex>

namespace Engine {

namespace {

// In screen units: what an outline, a shadow or rounding may take without being a fault.
constexpr float k_Slack = 3;

// In font sizes: where the letters of a line reach, from its baseline. Descenders and accents may touch a neighbour.
constexpr float k_InkBelow = 0.12f;
constexpr float k_InkAbove = 0.72f;

// Two texts that share this part of their area are one drawn in layers, when they say the same.
constexpr float k_Layered = 0.8f;

// What covers a text behind it: a picture or box at least this opaque.
constexpr float k_Opaque = 0.5f;

// A button at least this part of the screen high is a backdrop that catches taps anywhere, not one to aim at.
constexpr float k_BackdropShare = 0.5f;

struct SeenLabel {
    const UiNode* Node;
    const Label* Text;
    std::size_t Order;
    Rect Ink; // on the screen, clipped by its mask
};

// From the object's own space to the screen; canvases neither turn nor skew what they hold.
Rect ToScreen(const RectTransform& transform, const Rect& local) {
    const Rect& area = transform.LocalRect();
    const Rect screen = transform.ScreenRect();
    const Vec2 scale = screen.Size() / glm::max(area.Size(), Vec2(1e-6f));
    return {screen.Min + (local.Min - area.Min) * scale, screen.Min + (local.Max - area.Min) * scale};
}

// Where the shown characters of a label reach, in its own space; nothing when none shows.
std::optional<Rect> InkOf(const Label& label, const RectTransform& transform) {
    const Rect& area = transform.LocalRect();
    const TextLayout& layout = label.LayoutIn(area.Size());
    const auto shown = static_cast<std::size_t>(std::clamp(label.VisibleCharacters(), 0, label.CharacterCount()));
    std::optional<Rect> ink;
    for (std::size_t i = 0; i < std::min(shown, layout.Places.size()); ++i) {
        const TextLayout::Place& place = layout.Places[i];
        if (!place.Shape.Source && !place.IsPicture)
            continue;
        const Rect glyph{area.Min + place.Pen + Vec2(0, -k_InkBelow * place.Size),
                         area.Min + place.Pen + Vec2(place.Advance, k_InkAbove * place.Size)};
        ink = ink ? Rect{glm::min(ink->Min, glyph.Min), glm::max(ink->Max, glyph.Max)} : glyph;
    }
    return ink;
}

std::string Quoted(const Label& label) {
    return label.PlainText();
}

std::string Listed(const std::u32string& characters) {
    std::string list;
    for (const char32_t code : characters) {
        if (!list.empty())
            list += ", ";
        list += fmt::format("U+{:04X} \"", static_cast<std::uint32_t>(code));
        AppendUtf8(list, code);
        list += '"';
    }
    return list;
}

float OpacityOf(const UiNode& node) {
    float most = 0;
    for (const auto& component : node.Transform->Object().Components()) {
        const auto* image = dynamic_cast<const Image*>(component.get());
        if (!image || !image->IsEnabled())
            continue;
        const float fill = image->GetSprite() ? 1.0f : image->Box().Fill.A;
        most = std::max(most, node.State.Alpha * image->GetColor().A * fill);
    }
    return most;
}

bool IsRelated(const GameObject& a, const GameObject& b) {
    return a.IsInside(b) || b.IsInside(a);
}

// "?", "??" or "?/?": a value that was never filled in.
bool IsOnlyQuestionMarks(std::string_view text) {
    const auto isMark = [](char c) { return c == '?' || c == '/' || std::isspace(static_cast<unsigned char>(c)); };
    return text.find('?') != std::string_view::npos && std::ranges::all_of(text, isMark);
}

// A count as the game writes one: "12", "1,250", "351.50K" or "2.5aa", each step of the suffixes a thousand times
// the one before ("", K, M, B, T, then aa, ab and on).
double CountValue(const std::string& digits, const std::string& suffix) {
    std::string plain;
    std::ranges::copy_if(digits, std::back_inserter(plain), [](char c) { return c != ','; });
    int step = 0;
    if (suffix.size() == 1)
        step = 1 + static_cast<int>(std::string_view("KMBT").find(suffix[0]));
    else if (suffix.size() == 2)
        step = 5 + (suffix[0] - 'a') * 26 + (suffix[1] - 'a');
    return std::stod(plain) * std::pow(1000.0, step);
}

// "7/5" or "351.50K/500.00": a count beyond the most that it counts to.
bool CountsPastItsEnd(std::string_view text) {
    static const std::regex k_Count(
        R"(^\s*(\d[\d,]{0,14}(?:\.\d{1,3})?)\s*([KMBT]|[a-z]{2})?\s*/\s*(\d[\d,]{0,14}(?:\.\d{1,3})?)\s*([KMBT]|[a-z]{2})?\s*$)");
    std::cmatch match;
    return std::regex_match(text.begin(), text.end(), match, k_Count) &&
           CountValue(match[1].str(), match[2].str()) > CountValue(match[3].str(), match[4].str()) * (1 + 1e-9);
}

// Where masks cut the object off by mistake. A scroll view's own mask cuts what it scrolls on purpose, so inside one
// only the masks within its content count, such as that of a picture on a card.
std::optional<Rect> CuttingMasks(const GameObject& object, const UiState& state) {
    const Ref<ScrollView> scroll = object.GetComponentInParent<ScrollView>();
    if (!scroll)
        return state.Clip;
    std::optional<Rect> clip;
    const GameObject& viewport = scroll->Viewport().Object();
    for (const GameObject* above = &object; above && above != &viewport; above = above->Parent().Get()) {
        const Ref<RectMask> mask = above->GetComponent<RectMask>();
        if (!mask || !mask->IsEnabled())
            continue;
        const Rect area = mask->GetRect().ScreenRect();
        clip = clip ? Overlap(*clip, area) : area;
    }
    return clip;
}

// The nearest frame above the object, not the object itself.
const Frame* FrameAround(const GameObject& object) {
    for (Ref<GameObject> above = object.Parent(); above; above = above->Parent())
        if (const Ref<Frame> frame = above->GetComponent<Frame>(); frame && frame->IsEnabled())
            return frame.Get();
    return nullptr;
}

// Whether the object draws a picture or a box that can be seen.
bool DrawsAPicture(const UiNode& node) {
    if (node.State.Alpha <= 0)
        return false;
    for (const auto& component : node.Transform->Object().Components()) {
        const auto* image = dynamic_cast<const Image*>(component.get());
        if (image && image->IsEnabled() && image->GetColor().A > 0 && (image->GetSprite() || image->Box().Fill.A > 0))
            return true;
    }
    return false;
}

class Auditor {
public:
    // The frame's snapshot and the survey of its screen's part. The audit looks at the signs in the scene and their
    // texts too, which the survey, of the screen's own UI, does not hold.
    Auditor(const std::vector<UiNode>& nodes, const ScreenSurvey& survey)
        : m_Nodes(nodes), m_Screen(survey.Screen), m_Safe(survey.Safe), m_Survey(survey) {}

    UiAudit Run() {
        for (std::size_t i = 0; i < m_Nodes.size(); ++i)
            if (const Ref<Label> label = m_Nodes[i].Transform->GetComponent<Label>())
                LookAt(i, *label);
        FindOverlaps();
        FindCrowdedButtons();
        // A sign with a button is kept clear of the screen's UI whole where there is room, or else by its buttons; one
        // that only shows something, by all that it shows.
        for (const UiNode& node : m_Nodes)
            if (node.State.IsInWorld && PointerTarget::IsTappableOn(node.Transform->Object()) &&
                std::ranges::find(m_SignsWithButtons, node.State.Root) == m_SignsWithButtons.end())
                m_SignsWithButtons.push_back(node.State.Root);
        for (const UiNode& node : m_Nodes) {
            if (node.State.IsInWorld) {
                LookAtSign(node);
                continue;
            }
            LookAtButton(node);
            if (DrawsAPicture(node))
                LookAtFrame(node, node.Transform->ScreenRect(), "");
        }
        return std::move(m_Audit);
    }

private:
    void LookAt(std::size_t order, const Label& label) {
        const UiNode& node = m_Nodes[order];
        if (!label.IsEnabled() || node.State.Alpha * label.GetColor().A <= 0 || label.PlainText().empty())
            return;
        const RectTransform& transform = *node.Transform;
        const std::optional<Rect> local = InkOf(label, transform);
        if (!local)
            return;
        const Rect ink = ToScreen(transform, *local);
        const Rect clip = node.State.Clip.value_or(m_Screen);
        const Rect seen = Overlap(Overlap(ink, clip), m_Screen);
        if (!seen.HasArea())
            return;

        const std::string where = label.Object().Path();
        const TextLayout& layout = label.LayoutIn(transform.LocalRect().Size());
        if (!layout.Missing.empty())
            m_Audit.MissingGlyphs.push_back({where, Quoted(label), "has no glyph for " + Listed(layout.Missing)});
        if (layout.Overflows)
            m_Audit.Clipped.push_back({where, Quoted(label), "does not fit its box"});
        else if (!node.State.IsInWorld && !m_Screen.Holds(ink, k_Slack))
            m_Audit.Clipped.push_back({where, Quoted(label), "runs off the screen"});
        else if (const std::optional<Rect> clip = CuttingMasks(label.Object(), node.State);
                 clip && !clip->Holds(ink, k_Slack))
            m_Audit.Clipped.push_back({where, Quoted(label), "is cut off by a mask"});

        m_Labels.push_back({&node, &label, order, seen});

        const std::string plain = label.PlainText();
        if (IsOnlyQuestionMarks(plain))
            m_Audit.Placeholders.push_back({where, plain, "stands in for a missing value"});
        else if (CountsPastItsEnd(plain))
            m_Audit.Placeholders.push_back({where, plain, "counts past its end"});
        if (!node.State.IsInWorld)
            LookAtFrame(node, ink, plain);
    }

    // What a card holds stays on the card. A mask inside the card cuts what it holds down to its own rectangle, but
    // only a backdrop that covers the whole mask, such as rays behind a picture, may be cut by it.
    void LookAtFrame(const UiNode& node, const Rect& drawn, const std::string& text) {
        const GameObject& object = node.Transform->Object();
        const Frame* frame = FrameAround(object);
        const std::string where = object.Path();
        if (!frame || (!m_Audit.SticksOut.empty() && m_Audit.SticksOut.back().Where == where))
            return;
        for (const GameObject* above = &object; above && above != &frame->Object(); above = above->Parent().Get()) {
            const Ref<RectMask> mask = above->GetComponent<RectMask>();
            if (!mask || !mask->IsEnabled())
                continue;
            const Rect area = mask->GetRect().ScreenRect();
            if (Overlap(drawn, area).HasArea() && !area.Holds(drawn, k_Slack) && !drawn.Holds(area)) {
                m_Audit.SticksOut.push_back({where, text, "is cut off by the mask of " + above->Path()});
                return;
            }
        }
        const Rect shown = node.State.Clip ? Overlap(drawn, *node.State.Clip) : drawn;
        if (shown.HasArea() && !frame->GetRect().ScreenRect().Holds(shown, k_Slack))
            m_Audit.SticksOut.push_back({where, text, "sticks out of " + frame->Object().Path()});
    }

    // A later text lies in front; whatever opaque is drawn between the two hides the one behind. The signs in the
    // scene stand over one another as the camera moves, so only a text of the screen can lie over one of them.
    void FindOverlaps() {
        for (std::size_t back = 0; back < m_Labels.size(); ++back) {
            for (std::size_t front = back + 1; front < m_Labels.size(); ++front) {
                const SeenLabel& a = m_Labels[back];
                const SeenLabel& b = m_Labels[front];
                if (b.Node->State.IsInWorld)
                    continue;
                const Rect shared = Overlap(a.Ink, b.Ink);
                if (!shared.HasArea(k_Slack) || IsRelated(a.Text->Object(), b.Text->Object()) ||
                    IsLayered(a, b, shared) || IsHidden(a, b, shared))
                    continue;
                m_Audit.Overlaps.push_back(
                    {b.Text->Object().Path(), Quoted(*b.Text),
                     fmt::format("lies over \"{}\" of {}", Quoted(*a.Text), a.Text->Object().Path())});
            }
        }
    }

    // Something opaque between two texts hides the one behind. On one button, where both are meant to be read, it must
    // hide the whole of it, as a cover over the label does while the button waits: a badge that hides part of the
    // label is in the way, not in front.
    bool IsHidden(const SeenLabel& a, const SeenLabel& b, const Rect& shared) const {
        if (!IsCovered(shared, a.Order, b.Order))
            return false;
        const Ref<Button> button = a.Text->Object().GetComponentInParent<Button>();
        const bool isOnOneButton = button && button == b.Text->Object().GetComponentInParent<Button>();
        return !isOnOneButton || IsCovered(a.Ink, a.Order, b.Order);
    }

    // The same words twice in one place are one text drawn in layers, such as a logo over its own thick edge.
    static bool IsLayered(const SeenLabel& a, const SeenLabel& b, const Rect& shared) {
        const auto areaOf = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
        return a.Text->PlainText() == b.Text->PlainText() &&
               areaOf(shared) >= k_Layered * std::max(areaOf(a.Ink), areaOf(b.Ink));
    }

    bool IsCovered(const Rect& area, std::size_t back, std::size_t front) const {
        for (std::size_t i = back + 1; i < front; ++i) {
            const UiNode& node = m_Nodes[i];
            if (node.State.IsInWorld || OpacityOf(node) < k_Opaque)
                continue;
            const Rect covered = Overlap(node.Transform->ScreenRect(), node.State.Clip.value_or(m_Screen));
            if (covered.Holds(area))
                return true;
        }
        return false;
    }

    // Where it can be aimed at: the button's rectangle within its mask. None for a backdrop as high as half the screen.
    std::optional<Rect> AimedAt(const UiNode& node) const {
        if (node.State.IsInWorld || node.State.Alpha <= 0 || !node.State.BlocksHits ||
            !PointerTarget::IsTappableOn(node.Transform->Object()))
            return std::nullopt;
        const Rect area = Overlap(node.Transform->ScreenRect(), node.State.Clip.value_or(m_Screen));
        if (!area.HasArea() || area.Size().y >= m_Screen.Size().y * k_BackdropShare)
            return std::nullopt;
        return area;
    }

    // Two buttons of the screen that share more than a sliver: a finger aimed at the one behind meets the one in front,
    // unless something that catches fingers lies between them there, as a popup's dimmer does.
    void FindCrowdedButtons() {
        std::vector<std::pair<std::size_t, Rect>> buttons;
        for (std::size_t i = 0; i < m_Nodes.size(); ++i)
            if (const std::optional<Rect> area = AimedAt(m_Nodes[i]))
                buttons.emplace_back(i, *area);
        for (std::size_t back = 0; back < buttons.size(); ++back) {
            for (std::size_t front = back + 1; front < buttons.size(); ++front) {
                const auto& [backOrder, backArea] = buttons[back];
                const auto& [frontOrder, frontArea] = buttons[front];
                const GameObject& behind = m_Nodes[backOrder].Transform->Object();
                const GameObject& before = m_Nodes[frontOrder].Transform->Object();
                const Rect shared = Overlap(backArea, frontArea);
                if (!shared.HasArea(k_Slack) || IsRelated(behind, before) || IsShielded(shared, backOrder, frontOrder))
                    continue;
                m_Audit.Overlaps.push_back({before.Path(), "", "lies over the button " + behind.Path()});
            }
        }
    }

    bool IsShielded(const Rect& area, std::size_t back, std::size_t front) const {
        for (std::size_t i = back + 1; i < front; ++i) {
            const UiNode& node = m_Nodes[i];
            if (node.State.IsInWorld || !node.State.BlocksHits || node.State.Alpha <= 0 ||
                PointerTarget::AllOn(node.Transform->Object()).empty())
                continue;
            if (Overlap(node.Transform->ScreenRect(), node.State.Clip.value_or(m_Screen)).Holds(area))
                return true;
        }
        return false;
    }

    // A button inside a mask is scrolled to, and one as high as half the screen is tapped anywhere.
    void LookAtButton(const UiNode& node) {
        if (node.State.IsInWorld || node.State.Clip || node.State.Alpha <= 0)
            return;
        if (!PointerTarget::IsTappableOn(node.Transform->Object()))
            return;
        const Rect rect = node.Transform->ScreenRect();
        const std::string where = node.Transform->Object().Path();
        if (!m_Screen.Holds(rect, k_Slack))
            m_Audit.OutOfReach.push_back({where, "", "sticks out of the screen"});
        else if (rect.Size().y < m_Screen.Size().y * k_BackdropShare && !m_Safe.Holds(rect, k_Slack))
            m_Audit.OutOfReach.push_back({where, "", "lies under the notch or the system bars"});
    }

    // A button or picture of a sign in the scene is seen where the camera shows it, whole, unless the screen's edge
    // cuts it or the screen's own UI is in the way at its middle or any of its corners: the survey's rule, which the
    // signs keep to. A text of the screen over a sign's text is an overlap, found with the texts. One whose middle is
    // off the screen is panned to, one as large as half the screen is zoomed in on, one behind another sign is left to
    // the camera, and none is sought while a backdrop stands in front of the whole scene.
    void LookAtSign(const UiNode& node) {
        if (m_Survey.IsSceneBehindABackdrop || node.State.Alpha <= 0)
            return;
        const GameObject& object = node.Transform->Object();
        const bool isButton = PointerTarget::IsTappableOn(object);
        if (!isButton && !(DrawsAPicture(node) &&
                           std::ranges::find(m_SignsWithButtons, node.State.Root) == m_SignsWithButtons.end()))
            return;
        const Rect rect = node.Transform->ScreenRect();
        const Rect shown = Overlap(rect, node.State.Clip.value_or(m_Screen));
        const Vec2 middle = rect.Center();
        if (!m_Screen.Contains(middle) || !shown.Contains(middle) || rect.IsHalfOf(m_Screen))
            return;
        const std::string where = object.Path();
        if (!m_Screen.Holds(node.State.Clip ? Overlap(rect, *node.State.Clip) : rect, k_Slack)) {
            m_Audit.OutOfReach.push_back({where, "", "is cut by the screen's edge"});
            return;
        }
        const Vec2 inset = glm::min(Vec2(k_Slack), shown.Size() * 0.5f);
        for (const Vec2& point : {middle, shown.Min + inset, Vec2(shown.Max.x - inset.x, shown.Min.y + inset.y),
                                  shown.Max - inset, Vec2(shown.Min.x + inset.x, shown.Max.y - inset.y)}) {
            if (const ScreenCover* cover = m_Survey.CoverAt(point); cover && !cover->IsText) {
                m_Audit.OutOfReach.push_back({where, "", "lies under " + cover->Object->Path()});
                return;
            }
        }
        if (!m_Safe.Contains(middle))
            m_Audit.OutOfReach.push_back({where, "", "lies under the notch or the system bars"});
    }

    const std::vector<UiNode>& m_Nodes;
    std::vector<SeenLabel> m_Labels;
    Rect m_Screen;
    Rect m_Safe;
    const ScreenSurvey& m_Survey;
    std::vector<const Canvas*> m_SignsWithButtons;
    UiAudit m_Audit;
};

} // namespace

UiAudit UiAudit::Take() {
    UiSystem& ui = UiSystem::Get();
    const std::vector<UiNode>& nodes = ui.VisibleNodes();
    return Auditor(nodes, ui.SurveyScreen()).Run();
}

std::vector<std::string> UiAudit::Describe() const {
    std::vector<std::string> lines;
    const auto add = [&lines](std::string_view kind, const std::vector<UiFault>& faults) {
        for (const UiFault& fault : faults)
            lines.push_back(fault.Text.empty()
                                ? fmt::format("{}: {} {}", kind, fault.Where, fault.Why)
                                : fmt::format("{}: {} \"{}\" {}", kind, fault.Where, fault.Text, fault.Why));
    };
    add("clipped", Clipped);
    add("missing glyphs", MissingGlyphs);
    add("overlap", Overlaps);
    add("out of reach", OutOfReach);
    add("placeholder", Placeholders);
    add("sticks out", SticksOut);
    return lines;
}

} // namespace Engine
