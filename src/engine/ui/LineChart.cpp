/*
 * Lays out a chart inside its rectangle and draws it in two parts: the shapes go through
 * ChartPlot::Draw, the texts through child labels. Arrange does the measuring: it stores the plot
 * area, shown ranges, tick places, legend keys and comment box in members, and hands a list of
 * texts to Apply, which brings the labels in line with it. Draw only reads those members, so a
 * picture is as fresh as the last Arrange. That runs from LateUpdate and again from HandleDrag,
 * which moves the x window. Coordinates grow upwards, so Max.y is the top edge.
 */
#include "engine/ui/LineChart.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/ui/BoxStyle.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

REGISTER_CLASS(LineChart);

namespace {

constexpr Color k_PlotFill{1, 1, 1, 0.92f};
constexpr Color k_Grid{0.84f, 0.85f, 0.88f, 1};
constexpr Color k_Axis{0.3f, 0.3f, 0.36f, 1};
constexpr Color k_CommentFill{1, 0.97f, 0.86f, 0.95f};

// Close enough for laying out: the game's fonts average a little over half their size a character.
float TextWidth(std::string_view text, float size) {
    // Counts bytes, not glyphs: ten bytes at size 30 give 10 * 30 * 0.58 = 174 units.
    return static_cast<float>(text.size()) * size * 0.58f;
}

// Splits at newlines, keeps blank lines in between and drops those at the end: "a\n\nb\n" gives
// "a", "" and "b". Empty text, or text of newlines alone, gives an empty list, which callers must
// expect.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start || end < text.size())
            lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace

void ChartPlot::Draw(DrawList& list, const Rect&) const {
    if (!m_Chart)
        return;
    const LineChart& chart = *m_Chart;
    const Rect& plot = chart.PlotArea();
    // Written as a negation so that a NaN size also stops here, as does an area turned inside out
    // because the box was too small for its texts.
    if (!(plot.Size().x > 0 && plot.Size().y > 0))
        return;
    const float width = chart.LineWidth();
    // AddLine takes a single colour, so line colours are multiplied by the tint here, while AddBox
    // receives the tint separately.
    const Color tint = GetColor();

    list.AddBox(plot, BoxStyle{.Fill = k_PlotFill}, tint);
    for (const float x : chart.GridX())
        list.AddLine({x, plot.Min.y}, {x, plot.Max.y}, width * 0.4f, k_Grid * tint);
    for (const float y : chart.GridY())
        list.AddLine({plot.Min.x, y}, {plot.Max.x, y}, width * 0.4f, k_Grid * tint);

    // Marks and series may reach beyond the shown ranges, so they are drawn between this push and
    // the pop below. The axes, legend keys and comment box follow after the pop, and the legend
    // lies outside the plot.
    list.PushCuts(plot);
    const ChartData& data = chart.Data();
    for (const ChartMark& mark : data.Marks()) {
        // The value goes in for both axes because only the coordinate across the mark's line is
        // used; the other one is ignored.
        const Vec2 at = chart.ToLocal({mark.Value, mark.Value});
        if (mark.Along == ChartMark::Direction::Vertical)
            list.AddLine({at.x, plot.Min.y}, {at.x, plot.Max.y}, width * 0.5f, mark.Colour * tint);
        else
            list.AddLine({plot.Min.x, at.y}, {plot.Max.x, at.y}, width * 0.5f, mark.Colour * tint);
    }
    for (const ChartSeries& series : data.Series()) {
        if (series.Points.empty())
            continue;
        const Color colour = series.Colour * tint;
        Vec2 last = chart.ToLocal(series.Points.front());
        // One point makes no segment, so a very short, thicker stroke stands in for it.
        if (series.Points.size() == 1)
            list.AddLine(last, last + Vec2(0.01f, 0), width * 1.6f, colour);
        for (std::size_t i = 1; i < series.Points.size(); ++i) {
            const Vec2 next = chart.ToLocal(series.Points[i]);
            // Points closer than a stroke's width add nothing to the picture but triangles.
            if (glm::distance(last, next) < width * 0.5f && i + 1 < series.Points.size())
                continue;
            // Only a segment with both ends beyond the same side is skipped. One that runs from
            // left of the plot to right of it crosses the picture and must be drawn.
            const bool isOutside =
                (last.x < plot.Min.x && next.x < plot.Min.x) || (last.x > plot.Max.x && next.x > plot.Max.x);
            if (!isOutside)
                list.AddLine(last, next, width, colour);
            // A point skipped as too close leaves this unchanged, so small steps add up. At width
            // 5 the limit is 2.5: points 1 and 2 units away are skipped, and the one 3 units away
            // is joined to the last point kept. The final point is exempt, so the line reaches its
            // true end.
            last = next;
        }
    }
    list.PopCuts(4);

    list.AddLine(plot.Min, {plot.Min.x, plot.Max.y}, width * 0.6f, k_Axis * tint);
    list.AddLine(plot.Min, {plot.Max.x, plot.Min.y}, width * 0.6f, k_Axis * tint);
    for (const LineChart::LegendKey& key : chart.LegendKeys())
        list.AddBox(key.Area, BoxStyle{.Radius = key.Area.Size().y / 2, .Fill = key.Colour}, tint);
    if (const std::optional<Rect>& comment = chart.CommentArea(); comment)
        list.AddBox(
            *comment,
            BoxStyle{.Radius = chart.TextSize() * 0.3f, .Fill = k_CommentFill, .Outline = 2, .OutlineColor = k_Grid},
            tint);
}

void LineChart::Describe(Fields& fields) {
    PointerTarget::Describe(fields);
    fields("title", m_Data.Title);
    fields("xTitle", m_Data.X.Title);
    fields("yTitle", m_Data.Y.Title);
    fields("yScale", m_Data.Y.Scale);
    fields("yMin", m_Data.Y.Min);
    fields("yMax", m_Data.Y.Max);
    fields("textSize", m_TextSize);
    fields("lineWidth", m_LineWidth);
    fields("textColor", m_TextColour);
    // Arrange divides by multiples of the text size to count ticks, and steps label rows down by a
    // multiple of it, so it relies on a size above 0.
    fields.Check(m_TextSize > 0, "textSize", "a number above 0");
    fields.Check(m_LineWidth > 0, "lineWidth", "a number above 0");
}

// Reuses a ChartPlot that is already on the object. Draw does nothing until the reference back to
// the chart is set here.
void LineChart::Awake() {
    Ref<ChartPlot> plot = Object().GetComponent<ChartPlot>();
    if (!plot)
        plot = Object().AddComponent<ChartPlot>();
    plot->m_Chart = this;
}

// Uses the ranges and plot area stored by Arrange, not the data's current ones, so that everything
// drawn in a frame agrees. A fraction of 0.25 on a plot from x 100 to 500 gives 100 + 0.25 * 400 =
// 200. Nothing is clamped here, so callers check for places outside the plot themselves.
Vec2 LineChart::ToLocal(const ChartPoint& point) const {
    const Vec2 fraction{static_cast<float>(ChartData::Fraction(m_Data.X, m_ShownX, point.X)),
                        static_cast<float>(ChartData::Fraction(m_Data.Y, m_ShownY, point.Y))};
    return m_PlotArea.Min + fraction * m_PlotArea.Size();
}

// Data() hands out a mutable reference and gives no notice of changes, so the layout is redone
// here each time; Apply leaves the labels alone when the texts come out equal.
void LineChart::LateUpdate() {
    Arrange();
}

// Takes room from the top for the title, legend and y title, and from the bottom for the x title
// and tick labels; the plot gets the rest. The order matters: the plot's height limits the y
// ticks, their label widths set its left edge, and only then is the width known that limits the x
// ticks. All sizes are multiples of the text size t.
void LineChart::Arrange() {
    const Rect box = GetRect().LocalRect();
    const float t = m_TextSize;
    const float tickSize = t * 0.85f;
    std::vector<Text> texts;

    float top = box.Max.y - t * 0.3f;
    if (!m_Data.Title.empty()) {
        texts.push_back({"Title",
                         m_Data.Title,
                         {{box.Min.x, top - t * 1.5f}, {box.Max.x, top}},
                         TextAlign::Center,
                         t * 1.15f,
                         m_TextColour});
        top -= t * 1.6f;
    }

    m_LegendKeys.clear();
    const float rowHeight = t * 1.3f;
    const float indent = box.Min.x + t * 0.5f;
    float x = indent;
    float rowTop = top;
    for (std::size_t i = 0; i < m_Data.Series().size(); ++i) {
        const ChartSeries& series = m_Data.Series()[i];
        const float entryWidth = t * 2 + TextWidth(series.Name, t * 0.9f) + t * 0.8f;
        // The second test keeps an entry wider than the box from leaving an empty row before it.
        // At t = 30 a ten-byte name needs 60 + 156.6 + 24 = 240.6 units, so in a box from 0 to 700
        // two entries fit, and the third, which would end at 736.8, starts a new row.
        if (x + entryWidth > box.Max.x && x > indent) {
            x = indent;
            rowTop -= rowHeight;
        }
        const float middle = rowTop - rowHeight / 2;
        m_LegendKeys.push_back({{{x, middle - t * 0.16f}, {x + t * 1.5f, middle + t * 0.16f}}, series.Colour});
        texts.push_back({fmt::format("Legend{}", i),
                         series.Name,
                         {{x + t * 1.8f, rowTop - rowHeight}, {x + entryWidth, rowTop}},
                         TextAlign::Left,
                         t * 0.9f,
                         m_TextColour});
        x += entryWidth;
    }
    if (!m_Data.Series().empty())
        top = rowTop - rowHeight - t * 0.2f;

    if (!m_Data.Y.Title.empty()) {
        texts.push_back({"YTitle",
                         m_Data.Y.Title,
                         {{box.Min.x + t * 0.3f, top - t * 1.3f}, {box.Max.x, top}},
                         TextAlign::Left,
                         t * 0.9f,
                         m_TextColour});
        top -= t * 1.4f;
    }
    top -= t * 0.6f;

    float bottom = box.Min.y + t * 0.3f;
    if (!m_Data.X.Title.empty())
        bottom += t * 1.4f;
    bottom += t * 1.4f;

    // Must be stored before the first ToLocal call below, which reads them, as does Draw later.
    m_ShownX = m_Data.VisibleX();
    m_ShownY = m_Data.VisibleY();
    const float plotHeight = std::max(top - bottom, 0.0f);
    // One tick for every 2.2 text sizes of height, within 2 to 8: a height of 400 at t = 30 gives
    // 400 / 66, so 6.
    const int mostY = std::clamp(ToInt(plotHeight / (t * 2.2f)), 2, 8);
    const std::vector<ChartTick> yTicks = ChartData::TickValues(m_Data.Y, m_ShownY, mostY);
    // The widest y label sets the margin, with a floor of 1.5 text sizes. A five-byte label at t =
    // 30 needs about 74 + 21 = 95 units.
    float left = t * 1.5f;
    for (const ChartTick& tick : yTicks)
        left = std::max(left, TextWidth(tick.Label, tickSize) + t * 0.7f);
    // The room kept on the right lets the centred label of a last tick reach past the plot. The
    // max keeps the width from going negative in a narrow box.
    m_PlotArea = {{box.Min.x + left, bottom}, {std::max(box.Min.x + left, box.Max.x - t * 1.4f), top}};

    const float plotWidth = m_PlotArea.Size().x;
    const int mostX = std::clamp(ToInt(plotWidth / (t * 4)), 2, 10);
    const std::vector<ChartTick> xTicks = ChartData::TickValues(m_Data.X, m_ShownX, mostX);

    m_GridY.clear();
    for (std::size_t i = 0; i < yTicks.size(); ++i) {
        // Only y is taken from the result, so any x would do; the x ticks below do the same the
        // other way round.
        const float y = ToLocal({m_ShownX.Low, yTicks[i].Value}).y;
        m_GridY.push_back(y);
        texts.push_back({fmt::format("YTick{}", i),
                         yTicks[i].Label,
                         {{box.Min.x, y - t * 0.7f}, {m_PlotArea.Min.x - t * 0.3f, y + t * 0.7f}},
                         TextAlign::Right,
                         tickSize,
                         m_TextColour});
    }
    m_GridX.clear();
    for (std::size_t i = 0; i < xTicks.size(); ++i) {
        const float at = ToLocal({xTicks[i].Value, m_ShownY.Low}).x;
        m_GridX.push_back(at);
        texts.push_back({fmt::format("XTick{}", i),
                         xTicks[i].Label,
                         {{at - t * 2.5f, m_PlotArea.Min.y - t * 1.4f}, {at + t * 2.5f, m_PlotArea.Min.y - t * 0.1f}},
                         TextAlign::Center,
                         tickSize,
                         m_TextColour});
    }
    if (!m_Data.X.Title.empty())
        texts.push_back({"XTitle",
                         m_Data.X.Title,
                         {{m_PlotArea.Min.x, box.Min.y + t * 0.2f}, {m_PlotArea.Max.x, box.Min.y + t * 1.6f}},
                         TextAlign::Center,
                         t * 0.9f,
                         m_TextColour});

    const float markSize = t * 0.75f;
    // Labels of vertical marks that lie close together go in rows below each other; one that finds no free row in the
    // top half of the plot is left out, and its line still shows.
    std::vector<Rect> placed;
    // Strict comparisons, so areas that merely touch do not overlap. Rows stacked edge to edge
    // depend on this.
    const auto overlapsPlaced = [&](const Rect& area) {
        return std::ranges::any_of(placed, [&](const Rect& other) {
            return area.Min.x < other.Max.x && other.Min.x < area.Max.x && area.Min.y < other.Max.y &&
                   other.Min.y < area.Max.y;
        });
    };
    for (std::size_t i = 0; i < m_Data.Marks().size(); ++i) {
        const ChartMark& mark = m_Data.Marks()[i];
        if (mark.Label.empty())
            continue;
        const Vec2 at = ToLocal({mark.Value, mark.Value});
        const std::vector<std::string> lines = Lines(mark.Label);
        float widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, TextWidth(line, markSize));
        const float wide = widest + t * 0.4f;
        Rect area;
        if (mark.Along == ChartMark::Direction::Vertical) {
            // A mark scrolled out of the window loses its label too, and gets it back when it
            // returns.
            if (at.x < m_PlotArea.Min.x || at.x > m_PlotArea.Max.x)
                continue;
            // Lines gives nothing for a label made only of newlines; it still counts as one row,
            // which also keeps the step of the search below above zero.
            const float high = static_cast<float>(std::max<std::size_t>(1, lines.size())) * t * 1.1f;
            // Right of the line, or left of it where the plot ends.
            const float left = at.x + t * 0.2f + wide <= m_PlotArea.Max.x ? at.x + t * 0.2f : at.x - t * 0.2f - wide;
            std::optional<Rect> free;
            // Tries rows from the top down in steps of this label's own height, so earlier marks
            // get the higher rows. With a plot from 0 to 400 and a height of 33, six rows fit
            // before one would pass the centre at 200.
            for (float top = m_PlotArea.Max.y; top - high >= m_PlotArea.Center().y && !free; top -= high)
                if (const Rect candidate{{left, top - high}, {left + wide, top}}; !overlapsPlaced(candidate))
                    free = candidate;
            if (!free)
                continue;
            area = *free;
            placed.push_back(area);
        } else {
            if (at.y < m_PlotArea.Min.y || at.y > m_PlotArea.Max.y)
                continue;
            // Sits on top of its line at the plot's right end. These labels neither avoid the
            // placed ones nor join them.
            area = {{m_PlotArea.Max.x - wide, at.y}, {m_PlotArea.Max.x - t * 0.2f, at.y + t * 1.1f}};
        }
        // A light line colour would leave its text faint on the light plot, so the text takes a darker shade of it.
        const Color& line = mark.Colour;
        // Weighted brightness as the eye sees it. Yellow (1, 1, 0) gives 0.89 and is averaged with
        // the text colour; blue (0, 0, 1) gives 0.11 and stays as it is.
        const float lightness = 0.3f * line.R + 0.59f * line.G + 0.11f * line.B;
        const Color& ink = m_TextColour;
        const Color text =
            lightness > 0.6f ? Color{(line.R + ink.R) / 2, (line.G + ink.G) / 2, (line.B + ink.B) / 2, line.A} : line;
        texts.push_back({fmt::format("Mark{}", i), mark.Label, area, TextAlign::Left, markSize, text});
    }

    m_CommentArea.reset();
    if (const std::vector<std::string> lines = Lines(m_Data.Comment()); !lines.empty()) {
        const float size = t * 0.8f;
        float widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, TextWidth(line, size));
        const float height = static_cast<float>(lines.size()) * size * 1.25f + t * 0.5f;
        const Vec2 corner{m_PlotArea.Min.x + t * 0.4f, m_PlotArea.Max.y - t * 0.4f};
        m_CommentArea = Rect{{corner.x, corner.y - height}, {corner.x + widest + t * 0.8f, corner.y}};
        // The padding takes 0.5 t of the 0.8 t added to the width, which leaves 0.3 t spare for
        // the error of the estimated text width.
        const Rect inner{m_CommentArea->Min + t * 0.25f, m_CommentArea->Max - t * 0.25f};
        texts.push_back({"Comment", m_Data.Comment(), inner, TextAlign::Left, size, m_TextColour});
    }
    Apply(texts);
}

// Labels are matched to texts by index, not by name. A label may be a legend entry now and a tick
// after the next change, so every property, the name included, is set again.
void LineChart::Apply(const std::vector<Text>& texts) {
    if (texts == m_Shown)
        return;
    const Rect box = GetRect().LocalRect();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Text& text = texts[i];
        // Fills a slot whose label was destroyed in place, so the indices of the others hold.
        // Anchors and pivot at the lower left corner are what make the position below a plain
        // offset from the box's corner.
        if (i >= m_Labels.size() || !m_Labels[i]) {
            Ref<GameObject> holder = GameObject::Create(text.Name, Object());
            RectTransform& rect = RectTransform::Of(*holder);
            rect.SetAnchors({{0, 0}, {0, 0}});
            rect.SetPivot({0, 0});
            Ref<Label> label = holder->AddComponent<Label>();
            if (i < m_Labels.size())
                m_Labels[i] = label;
            else
                m_Labels.push_back(label);
        }
        Label& label = *m_Labels[i];
        GameObject& holder = label.Object();
        holder.SetName(text.Name);
        holder.SetActive(true);
        RectTransform& rect = RectTransform::Of(holder);
        rect.SetAnchoredPosition(text.Area.Min - box.Min);
        rect.SetSize(text.Area.Size());
        label.SetText(text.Content);
        label.SetFontSize(text.Size);
        label.SetAlign(text.Align);
        label.SetColor(text.Colour);
    }
    // Surplus labels are hidden rather than destroyed, and the loop above wakes them when the list
    // grows again.
    for (std::size_t i = texts.size(); i < m_Labels.size(); ++i)
        if (m_Labels[i])
            m_Labels[i]->Object().SetActive(false);
    // Stored last: if a step above throws, the texts still differ from the stored ones and the
    // next call tries again.
    m_Shown = texts;
}

// Measures from where the finger went down, not from where the drag was recognised, so the travel
// up to that moment counts as well.
void LineChart::HandleDragBegin(const Pointer& pointer) {
    m_GrabbedLow = m_Data.VisibleX().Low;
    m_GrabbedX = GetRect().ScreenToLocal(pointer.PressPosition).value_or(Vec2()).x;
}

void LineChart::HandleDrag(const Pointer& pointer) {
    const std::optional<Vec2> finger = GetRect().ScreenToLocal(pointer.Position);
    if (!finger || !(m_PlotArea.Size().x > 0))
        return;
    const ChartRange shown = m_Data.VisibleX();
    const double width = shown.High - shown.Low;
    // Worked out from the start of the drag rather than step by step, so errors do not add up.
    // With a grabbed low of 20, a window 10 wide and a plot of 500 units, a finger 100 units to
    // the right gives 20 - 100 / 500 * 10 = 18: the content follows the finger.
    const double low = m_GrabbedLow - static_cast<double>(finger->x - m_GrabbedX) / m_PlotArea.Size().x * width;
    m_Data.SetXWindow(low, low + width);
    // Brings the stored ranges and plot area up to date at once, since ToLocal and the next drag
    // event read them.
    Arrange();
}

} // namespace Engine
