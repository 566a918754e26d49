#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/ChartData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"

namespace Engine {

class Label;
class LineChart;

// Draws the lines, grid, axes, marks and legend keys of the LineChart on its object; the chart adds it.
class ChartPlot final : public Graphic {
public:
    float PreferredWidth() const override { return 0; }
    float PreferredHeight(float) const override { return 0; }
    void Draw(DrawList& list, const Rect& area) const override;

private:
    friend class LineChart;
    Ref<LineChart> m_Chart;
};

// A line chart of the ChartData that code fills: a title, a legend, the plot with ticks on both axes, the axis titles,
// mark lines and a comment box. Dragging sideways scrolls the x window when one is set. Texts are labels below the
// chart's object, named Title, Legend0…, XTick0…, YTick0…, XTitle, YTitle, Mark0… and Comment.
//
//     - name: Income
//       rect: {height: 700}
//       components:
//         LineChart: {textSize: 30}
class LineChart final : public PointerTarget {
public:
    void Describe(Fields& fields) override;

    // What is shown. Changes show in the next frame.
    ChartData& Data() { return m_Data; }
    const ChartData& Data() const { return m_Data; }

    // The plot's rectangle in the object's own space, as last laid out.
    const Rect& PlotArea() const { return m_PlotArea; }

    // Where a point of the data lies in the object's own space.
    Vec2 ToLocal(const ChartPoint& point) const;

    float TextSize() const { return m_TextSize; }
    float LineWidth() const { return m_LineWidth; }

    // A legend entry's colour key, in the object's own space.
    struct LegendKey {
        Rect Area;
        Color Colour;
    };
    const std::vector<LegendKey>& LegendKeys() const { return m_LegendKeys; }

    // The x and y places of the ticks, in the object's own space, and the comment's box if there is one.
    const std::vector<float>& GridX() const { return m_GridX; }
    const std::vector<float>& GridY() const { return m_GridY; }
    const std::optional<Rect>& CommentArea() const { return m_CommentArea; }

    bool IsTappable() const override { return false; }

protected:
    void Awake() override;
    void LateUpdate() override;

    bool WantsDrag(Dimension dimension) const override { return dimension == Horizontal && m_Data.HasXWindow(); }
    void HandleDragBegin(const Pointer& pointer) override;
    void HandleDrag(const Pointer& pointer) override;

private:
    // One text of the chart and where it goes.
    struct Text {
        std::string Name;
        std::string Content;
        Rect Area;
        TextAlign Align = TextAlign::Center;
        float Size = 0;
        Color Colour;
        bool operator==(const Text&) const = default;
    };

    void Arrange();
    void Apply(const std::vector<Text>& texts);

    ChartData m_Data;
    float m_TextSize = 30;
    float m_LineWidth = 5;
    Color m_TextColour{0.16f, 0.16f, 0.22f, 1};

    Rect m_PlotArea;
    ChartRange m_ShownX;
    ChartRange m_ShownY;
    std::vector<LegendKey> m_LegendKeys;
    std::vector<float> m_GridX;
    std::vector<float> m_GridY;
    std::optional<Rect> m_CommentArea;
    std::vector<Text> m_Shown;
    std::vector<Ref<Label>> m_Labels;
    double m_GrabbedLow = 0;
    float m_GrabbedX = 0;
};

} // namespace Engine
