// A tool's links to a series, an axis or a line let go when their target is freed, wherever the
// tool is then: out of its chart, moved to another owner, or the target reached through another
// tool. Run under the address sanitizer, a link left behind is a use after free.

#include <gtest/gtest.h>

#include <functional>

#include "chart/components/DragPointTool.h"
#include "chart/components/TeeTools.h"
#include "chart/core/View3DOptions.h"
#include "platform/TeeFiler.h"
#include "tests/chart/tools/ToolChart.h"

namespace {

struct ToolCase {
    const char* name;
    std::function<TTeeCustomTool*(TComponent* owner)> make;
};

template <class T> ToolCase Make(const char* name)
{
    return {name, [](TComponent* owner) -> TTeeCustomTool* { return new T(owner); }};
}

const ToolCase SeriesTools[] = {
    Make<TCursorTool>("cursor"),       Make<TDragMarksTool>("drag marks"),
    Make<TDrawLineTool>("draw line"),   Make<TNearestTool>("nearest"),
    Make<TChartImageTool>("image"),     Make<TMarksTipTool>("marks tip"),
    Make<TDragPointTool>("drag point"), Make<TSeriesAnimationTool>("series animation"),
};

// Paints, then a press, a drag and a release at p, and an animation run.
void Handle(ToolChart& chart, TTeeCustomToolSeries* tool, TPoint p)
{
    chart.Paint();
    chart.chart->MouseMove(0, p.X, p.Y);
    chart.chart->MouseDown(mbLeft, ssLeft, p.X, p.Y);
    chart.chart->MouseMove(ssLeft, p.X + 5, p.Y + 5);
    chart.chart->MouseUp(mbLeft, ssLeft, p.X + 5, p.Y + 5);
    if (auto* animation = dynamic_cast<TSeriesAnimationTool*>(tool))
        animation->Execute();
}

} // namespace

TEST(ToolLinks, AnAxisToolOutOfItsChartForgetsAnAxisDeletedMeanwhile)
{
    const ToolCase cases[] = {Make<TAxisArrowTool>("axis arrows"), Make<TColorBandTool>("colour band"),
                              Make<TColorLineTool>("colour line"), Make<TGridBandTool>("grid band")};
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        ToolChart chart;
        auto* axis = static_cast<TChartAxis*>(chart.chart->CustomAxes()->Add());
        auto* tool = static_cast<TTeeCustomToolAxis*>(c.make(&chart.owner));
        tool->SetAxis(axis);
        chart.series->SetCustomVertAxis(axis);
        chart.Paint();
        tool->SetParentChart(nullptr);
        delete axis;
        EXPECT_EQ(tool->Axis(), nullptr);
        // Back on the chart it draws nothing of an axis, and the form frees it.
        tool->SetParentChart(chart.chart);
        chart.Paint();
        chart.chart->MouseDown(mbLeft, ssLeft, 300, 200);
        chart.chart->MouseUp(mbLeft, ssLeft, 300, 200);
        chart.owner.DestroyComponents();
    }
}

TEST(ToolLinks, ASeriesToolMovedToAnotherOwnerForgetsItsFreedSeries)
{
    for (const ToolCase& c : SeriesTools) {
        SCOPED_TRACE(c.name);
        RecordingServices app;
        ToolChart chart;
        TComponent other(nullptr);
        auto* tool = static_cast<TTeeCustomToolSeries*>(c.make(&chart.owner));
        tool->SetParentChart(chart.chart);
        tool->SetSeries(chart.series);
        const TPoint p = chart.At(2);
        other.InsertComponent(tool);
        chart.series->Free();
        EXPECT_EQ(tool->Series(), nullptr);
        Handle(chart, tool, p);
        EXPECT_EQ(app.Passes, 0);
    }
}

// A series in no chart has no axes: a tool on a chart given such a series works on the chart's.
TEST(ToolLinks, ASeriesToolGivenASeriesInNoChartWorksOnItsChartsAxes)
{
    for (const ToolCase& c : SeriesTools) {
        SCOPED_TRACE(c.name);
        RecordingServices app;
        ToolChart chart;
        auto* tool = static_cast<TTeeCustomToolSeries*>(c.make(&chart.owner));
        tool->SetParentChart(chart.chart);
        const TPoint p = chart.At(2);
        Handle(chart, tool, p);
        chart.series->SetParentChart(nullptr);
        tool->SetSeries(chart.series);
        EXPECT_EQ(tool->GetHorizAxis(), chart.chart->BottomAxis());
        EXPECT_EQ(tool->GetVertAxis(), chart.chart->LeftAxis());
        Handle(chart, tool, p);
        chart.series->SetParentChart(chart.chart);
    }
}

// A side axis in front of the series is drawn again without its grid: its grid painters are
// taken out meanwhile, and a tool freed then is not there to take its painter out.
TEST(ToolLinks, AGridBandPainterThatOutlivesItsToolPaintsNothing)
{
    ToolChart c(5, true);
    c.chart->View3DOptions()->SetOrthogonal(false);
    c.chart->View3DOptions()->SetRotation(40);
    c.Paint();
    ASSERT_TRUE(c.chart->DrawLeftWallFirst());
    TChartAxis* left = c.chart->LeftAxis();
    auto* band = new TGridBandTool(&c.owner);
    band->SetAxis(left);
    bool freed = false;
    c.chart->OnGetAxisLabel() = [&](TChartAxis* axis, TChartSeries*, int, QString&) {
        if (axis == left && !left->OnDrawGrids && !freed) {
            freed = true;
            band->Free();
        }
    };
    c.Paint();
    ASSERT_TRUE(freed);
    c.chart->OnGetAxisLabel() = nullptr;
    c.Paint();
}

TEST(ToolLinks, ALineSelectedFromAnotherToolLeavesTheSelectionWhenFreed)
{
    ToolChart c;
    auto* owner = new TDrawLineTool(&c.owner);
    auto* other = new TDrawLineTool(&c.owner);
    other->SetParentChart(c.chart);
    auto* line = new TDrawLine(owner->Lines(), 2, 20, 8, 80);
    other->SetSelected(line);
    c.Paint();
    delete line;
    EXPECT_EQ(other->Selected(), nullptr);
    c.Paint();
    other->DeleteSelected();
}

// A series or a tool that joins another chart lets go of a custom axis or a series of the chart
// it left, as the target's going would take it: the series falls back to its standard axes, the
// tools have none. Out of any chart, or back in the same chart, the links stay.
TEST(ToolLinks, AMemberJoiningAnotherChartLetsGoOfLinksIntoTheChartItLeft)
{
    struct Charts {
        TComponent form{nullptr};
        TChart* c1 = new TChart(&form);
        TChart* c2 = new TChart(&form);
        TChartAxis* across = static_cast<TChartAxis*>(c1->CustomAxes()->Add());
        TChartAxis* up = static_cast<TChartAxis*>(c1->CustomAxes()->Add());
        TPointSeries* s = new TPointSeries(&form);
        TPointSeries* stays = new TPointSeries(&form);
        TColorLineTool* line = new TColorLineTool(&form);
        TCursorTool* cursor = new TCursorTool(&form);
        // On a series in no chart, which is of no chart the tool leaves.
        TPointSeries* loose = new TPointSeries(&form);
        TCursorTool* looseCursor = new TCursorTool(&form);
    };
    using Move = std::function<void(Charts&, TCustomChartElement*)>;
    const struct {
        const char* name;
        Move move;
        bool keeps;
    } cases[] = {
        {"its own SetParentChart", [](Charts& c, TCustomChartElement* m) { m->SetParentChart(c.c2); }, false},
        {"the other chart's list Add",
         [](Charts& c, TCustomChartElement* m) {
             if (auto* s = dynamic_cast<TChartSeries*>(m))
                 c.c2->SeriesList()->Add(s);
             else
                 c.c2->Tools()->Add(static_cast<TTeeCustomTool*>(m));
         },
         false},
        {"Extract, then Insert in the other chart",
         [](Charts& c, TCustomChartElement* m) {
             if (auto* s = dynamic_cast<TChartSeries*>(m)) {
                 c.c1->SeriesList()->Extract(s);
                 c.c2->SeriesList()->Insert(0, s);
             } else {
                 c.c1->Tools()->Extract(static_cast<TTeeCustomTool*>(m));
                 c.c2->Tools()->Insert(0, static_cast<TTeeCustomTool*>(m));
             }
         },
         false},
        {"out of any chart", [](Charts&, TCustomChartElement* m) { m->SetParentChart(nullptr); }, true},
        {"out and back in the same chart",
         [](Charts& c, TCustomChartElement* m) {
             m->SetParentChart(nullptr);
             m->SetParentChart(c.c1);
         },
         true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Charts c;
        c.across->SetHorizontal(true);
        c.c1->AddSeries(c.s);
        c.c1->AddSeries(c.stays);
        c.s->SetCustomHorizAxis(c.across);
        c.s->SetCustomVertAxis(c.up);
        c.line->SetAxis(c.up);
        c.cursor->SetParentChart(c.c1);
        c.cursor->SetSeries(c.stays);
        c.looseCursor->SetParentChart(c.c1);
        c.looseCursor->SetSeries(c.loose);
        for (TCustomChartElement* m : std::initializer_list<TCustomChartElement*>{c.s, c.line, c.cursor, c.looseCursor})
            row.move(c, m);
        TChartAxis* const kept = row.keeps ? c.up : nullptr;
        EXPECT_EQ(c.s->CustomHorizAxis(), row.keeps ? c.across : nullptr);
        EXPECT_EQ(c.s->CustomVertAxis(), kept);
        EXPECT_EQ(c.s->HorizAxis(), row.keeps ? aCustomHorizAxis : aBottomAxis);
        EXPECT_EQ(c.s->VertAxis(), row.keeps ? aCustomVertAxis : aLeftAxis);
        if (!row.keeps) {
            EXPECT_EQ(c.s->GetHorizAxis(), c.c2->BottomAxis());
            EXPECT_EQ(c.s->GetVertAxis(), c.c2->LeftAxis());
            const QString text = TeeWriteProperties(*c.c2);
            EXPECT_FALSE(text.contains("CustomVertAxis")) << text.toStdString();
            EXPECT_FALSE(text.contains("AxisID")) << text.toStdString();
        }
        EXPECT_EQ(c.line->Axis(), kept);
        EXPECT_EQ(c.cursor->Series(), row.keeps ? c.stays : nullptr);
        EXPECT_EQ(c.looseCursor->Series(), c.loose);
        if (!row.keeps) {
            // Given an axis again, the tool still goes to the axis' chart.
            c.line->SetAxis(c.up);
            EXPECT_EQ(c.line->ParentChart(), c.c1);
            EXPECT_EQ(c.line->Axis(), c.up);
        }
        c.c1->FreeAllSeries();
        c.c2->FreeAllSeries();
    }
}
