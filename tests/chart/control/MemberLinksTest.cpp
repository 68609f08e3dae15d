// What a chart does to its members and their links as they come and go: the chart frees what it
// holds, keeps its standard axes whatever names them and repaints when a member leaves; a
// member's links (its drag, its sources, its points) end or hold as they should.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "chart/components/BarSeries.h"
#include "chart/components/Chart.h"
#include "chart/components/CursorTool.h"
#include "chart/components/CustomSeries.h"
#include "chart/components/RotateTool.h"
#include "chart/components/TeeSeriesTypes.h"
#include "chart/components/TeeTools.h"
#include "chart/core/ChartAxis.h"
#include "chart/core/View3DOptions.h"
#include "platform/ClassRegistry.h"
#include "platform/Exceptions.h"
#include "platform/TeeFiler.h"
#include "tests/chart/tools/ToolChart.h"

namespace {

TChart* NewChart(TComponent* owner)
{
    auto* chart = new TChart(owner);
    chart->SetBounds(0, 0, 160, 120);
    return chart;
}

void Paint(TChart* chart)
{
    chart->Invalidate();
    chart->Update();
}

// A chart freed, alone or by its owner, frees the tools it holds wherever they are owned; a tool
// taken out before lives on.
TEST(MemberLinks, AChartFreedFreesTheToolsItHolds)
{
    for (const bool byOwner : {false, true}) {
        SCOPED_TRACE(byOwner ? "by its owner" : "alone");
        TComponent toolForm(nullptr);
        auto* chartForm = new TComponent(nullptr);
        TChart* chart = NewChart(chartForm);
        chart->Tools()->Add(new TCursorTool(&toolForm));
        auto* out = new TCursorTool(&toolForm);
        chart->Tools()->Add(out);
        chart->Tools()->Add(new TCursorTool(&toolForm));
        chart->Tools()->Remove(out);
        if (!byOwner)
            chart->Free();
        chartForm->Free();
        ASSERT_EQ(toolForm.ComponentCount(), 1);
        EXPECT_EQ(toolForm.Components(0), out);
        EXPECT_EQ(out->ParentChart(), nullptr);
    }
}

// Each standard axis is the chart's for good: whichever list operation would take it out is
// refused and changes nothing. An axis of the chart put over a custom one moves there, and the
// custom axis goes.
TEST(MemberLinks, TheAxesListKeepsEveryStandardAxis)
{
    const struct {
        const char* name;
        std::function<void(TChartAxes*, TChartAxis* standard, int at, TChartAxis* custom)> op;
    } ops[] = {
        {"Remove", [](TChartAxes* l, TChartAxis* a, int, TChartAxis*) { l->Remove(a); }},
        {"Put a custom axis over it", [](TChartAxes* l, TChartAxis*, int at, TChartAxis* c) { l->SetItem(at, c); }},
    };
    for (const auto& op : ops) {
        for (int at = 0; at < 5; ++at) {
            SCOPED_TRACE(testing::Message() << op.name << " of axis " << at);
            TComponent form(nullptr);
            TChart* chart = NewChart(&form);
            auto* custom = static_cast<TChartAxis*>(chart->CustomAxes()->Add());
            TChartAxis* const standard[] = {chart->BottomAxis(), chart->TopAxis(), chart->LeftAxis(),
                                            chart->RightAxis(), chart->DepthAxis()};
            EXPECT_THROW(op.op(chart->Axes(), standard[at], at, custom), EListError);
            ASSERT_EQ(chart->Axes()->Count(), 6);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(chart->Axes()->Get(i), standard[i]);
            EXPECT_EQ(chart->Axes()->Get(5), custom);
            Paint(chart);
        }
    }
    TComponent form(nullptr);
    TChart* chart = NewChart(&form);
    chart->CustomAxes()->Add();
    chart->Axes()->SetItem(5, chart->BottomAxis());
    EXPECT_EQ(chart->CustomAxes()->Count(), 0);
    EXPECT_EQ(chart->Axes()->Count(), 5);
    EXPECT_GE(chart->Axes()->IndexOf(chart->BottomAxis()), 0);
    Paint(chart);
}

// FreeAllSeries with a class name frees the series of that class and of its descendants, and
// keeps the others in their order.
TEST(MemberLinks, FreeingTheSeriesOfAClassFreesItsKinOnly)
{
    const struct {
        const char* className;
        const char* kept;
    } cases[] = {
        {"TLineSeries", "Point Bar"},
        {"TCustomSeries", "Bar"},
        {"TBarSeries", "Line HorizLine Point"},
        {"TPieSeries", "Line HorizLine Point Bar"},
        {"TChartSeries", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        TComponent form(nullptr);
        TChart* chart = NewChart(&form);
        const auto add = [&](TChartSeries* s, const char* name) {
            s->SetName(name);
            chart->AddSeries(s);
        };
        add(new TLineSeries(&form), "Line");
        add(new THorizLineSeries(&form), "HorizLine");
        add(new TPointSeries(&form), "Point");
        add(new TBarSeries(&form), "Bar");
        chart->FreeAllSeries(c.className);
        QStringList kept;
        for (int i = 0; i < chart->SeriesCount(); ++i)
            kept << chart->Series(i)->Name();
        EXPECT_EQ(kept.join(' ').toStdString(), c.kept);
        EXPECT_EQ(form.ComponentCount(), 1 + chart->SeriesCount());
        Paint(chart);
    }
}

// A member that leaves a painted chart, by its own operation, asks that chart for a repaint:
// what it drew there must go.
TEST(MemberLinks, AMemberLeavingAChartAsksItForARepaint)
{
    const struct {
        const char* name;
        std::function<void(TChart* from, TChart* to, TChartSeries*, TTeeCustomTool*)> leave;
    } cases[] = {
        {"a series to no chart",
         [](TChart*, TChart*, TChartSeries* s, TTeeCustomTool*) { s->SetParentChart(nullptr); }},
        {"a series to another chart",
         [](TChart*, TChart* to, TChartSeries* s, TTeeCustomTool*) { s->SetParentChart(to); }},
        {"a series removed by the chart",
         [](TChart* from, TChart*, TChartSeries* s, TTeeCustomTool*) { from->RemoveSeries(s); }},
        {"a tool to no chart", [](TChart*, TChart*, TChartSeries*, TTeeCustomTool* t) { t->SetParentChart(nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TComponent form(nullptr);
        TChart* from = NewChart(&form);
        TChart* to = NewChart(&form);
        auto* series = new TLineSeries(&form);
        from->AddSeries(series);
        series->AddXY(1, 2);
        auto* tool = new TColorLineTool(&form);
        tool->SetAxis(from->LeftAxis());
        tool->SetValue(1);
        Paint(from);
        ASSERT_FALSE(from->NeedsPaint());
        c.leave(from, to, series, tool);
        EXPECT_TRUE(from->NeedsPaint());
    }
}

// A tool that moves from one chart to another, by its own SetParentChart or by the other
// chart's tools list, asks both charts for a repaint: the one it left no longer shows it.
TEST(MemberLinks, AToolMovedToAnotherChartAsksBothChartsForARepaint)
{
    const struct {
        const char* name;
        std::function<void(TChart* to, TTeeCustomTool*)> move;
    } cases[] = {
        {"its own SetParentChart", [](TChart* to, TTeeCustomTool* t) { t->SetParentChart(to); }},
        {"the tools list's Add", [](TChart* to, TTeeCustomTool* t) { to->Tools()->Add(t); }},
        {"the tools list's Insert", [](TChart* to, TTeeCustomTool* t) { to->Tools()->Insert(0, t); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TComponent form(nullptr);
        TChart* from = NewChart(&form);
        TChart* to = NewChart(&form);
        auto* tool = new TColorLineTool(&form);
        tool->SetAxis(from->LeftAxis());
        tool->SetValue(1);
        Paint(from);
        Paint(to);
        c.move(to, tool);
        EXPECT_TRUE(from->NeedsPaint());
        EXPECT_TRUE(to->NeedsPaint());
    }
}

// A series whose handler throws while the series joins a chart (here as it is filled from its
// source) is in the list of the chart it links to: the chart draws and frees it.
TEST(MemberLinks, AHandlerThatThrowsAsItsSeriesJoinsLeavesListAndLinkAgreeing)
{
    TComponent form(nullptr);
    TChart* from = NewChart(&form);
    TChart* to = NewChart(&form);
    auto* source = new TLineSeries(&form);
    from->AddSeries(source);
    source->AddXY(1, 10);
    auto* fed = new TLineSeries(&form);
    from->AddSeries(fed);
    fed->SetDataSource(source);
    to->AddSeries(new TLineSeries(&form));
    fed->OnAfterAdd = [thrown = false](TChartSeries*, int) mutable {
        if (!std::exchange(thrown, true))
            throw EListError(QStringLiteral("refused by the handler"));
    };
    EXPECT_THROW(to->SeriesList()->Insert(0, fed), EListError);
    EXPECT_EQ(fed->ParentChart() == to, to->SeriesList()->IndexOf(fed) >= 0);
    EXPECT_LT(from->SeriesList()->IndexOf(fed), 0);
    to->AddSeries(fed);
    EXPECT_EQ(fed->ParentChart(), to);
    EXPECT_GE(to->SeriesList()->IndexOf(fed), 0);
    Paint(to);
}

// A series freed clears its points once, and its clearing handler hears it once, however it
// goes.
TEST(MemberLinks, AFreedSeriesClearsItselfOnce)
{
    enum How { Free, Delete, OwnerFree };
    for (const How how : {Free, Delete, OwnerFree}) {
        SCOPED_TRACE(static_cast<int>(how));
        auto* form = new TComponent(nullptr);
        TChart* chart = NewChart(form);
        auto* series = new TLineSeries(form);
        chart->AddSeries(series);
        series->AddXY(1, 2);
        int clears = 0;
        series->OnClearValues = [&clears](TChartSeries*) { ++clears; };
        switch (how) {
        case Free: series->Free(); break;
        case Delete: delete series; break;
        case OwnerFree: break;
        }
        form->Free();
        EXPECT_EQ(clears, 1);
    }
}

// A series given a source holds the source's points, not points of its own: they are not
// written, and they go with the source.
TEST(MemberLinks, ASeriesGivenASourceHoldsNoEnteredPoints)
{
    TComponent form(nullptr);
    TChart* chart = NewChart(&form);
    auto* source = new TLineSeries(&form);
    auto* fed = new TLineSeries(&form);
    chart->AddSeries(source);
    chart->AddSeries(fed);
    source->SetName("Source");
    source->AddXY(1, 10);
    fed->AddXY(5, 50);
    fed->SetValuesEntered(true);
    fed->SetDataSource(source);
    EXPECT_FALSE(fed->ValuesEntered());
    EXPECT_FALSE(TeeWriteProperties(*fed).contains("Data="));
    fed->SetDataSource(nullptr);
    EXPECT_EQ(fed->Count(), 0);
}

// Switching a tool off in the middle of its drag ends the drag there and then, not when it is
// switched on again.
TEST(MemberLinks, AToolSwitchedOffMidDragEndsItsDragAtOnce)
{
    {
        ToolChart t(5, true);
        auto* rotate = new TRotateTool(&t.owner);
        rotate->SetParentChart(t.chart);
        rotate->Pen()->SetVisible(true);
        t.chart->MouseDown(mbLeft, ssLeft, 100, 100);
        t.chart->MouseMove(ssLeft, 140, 110);
        ASSERT_FALSE(t.chart->RepaintEnabled());
        rotate->SetActive(false);
        EXPECT_TRUE(t.chart->RepaintEnabled());
    }
    ToolChart t;
    auto* cursor = new TCursorTool(&t.owner);
    cursor->SetParentChart(t.chart);
    t.Paint();
    t.chart->MouseDown(mbLeft, ssLeft, cursor->XPixel(), cursor->YPixel());
    ASSERT_NE(cursor->Dragging(), ccNone);
    cursor->SetActive(false);
    EXPECT_EQ(cursor->Dragging(), ccNone);
}

// Moves a tool to another chart when told that its chart goes.
class TToolMover : public TComponent
{
public:
    using TComponent::TComponent;
    TTeeCustomTool* tool = nullptr;
    TChart* to = nullptr;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && dynamic_cast<TChart*>(AComponent))
            to->Tools()->Add(tool);
    }
};

// A chart freed in the middle of a tool's drag ends the drag: the tool, moved to another chart
// as the first goes, does not go on with it there.
TEST(MemberLinks, AChartFreedMidDragEndsTheDragOfAToolThatMovesOn)
{
    ToolChart t(5, true);
    TChart* to = NewChart(&t.owner);
    to->SetView3D(true);
    auto* rotate = new TRotateTool(&t.owner);
    rotate->SetParentChart(t.chart);
    auto* mover = new TToolMover(&t.owner);
    mover->tool = rotate;
    mover->to = to;
    mover->FreeNotification(t.chart);
    t.chart->MouseDown(mbLeft, ssLeft, 100, 100);
    t.chart->MouseMove(ssLeft, 140, 110);
    t.chart->Free();
    ASSERT_EQ(rotate->ParentChart(), to);
    const int rotation = to->View3DOptions()->Rotation();
    const int elevation = to->View3DOptions()->Elevation();
    to->MouseMove(ssLeft, 60, 30);
    EXPECT_EQ(to->View3DOptions()->Rotation(), rotation);
    EXPECT_EQ(to->View3DOptions()->Elevation(), elevation);
    EXPECT_TRUE(to->RepaintEnabled());
    Paint(to);
}

// A series fed by two series keeps its sources in their order when one of them changes type:
// the new series takes the old one's place.
TEST(MemberLinks, ASourceThatChangesTypeKeepsItsPlaceAmongTheSources)
{
    for (const char* changed : {"A", "B"}) {
        SCOPED_TRACE(changed);
        TComponent form(nullptr);
        TChart* chart = NewChart(&form);
        for (const char* name : {"A", "B", "Fed"}) {
            auto* s = new TLineSeries(&form);
            s->SetName(name);
            chart->AddSeries(s);
        }
        auto* fed = static_cast<TChartSeries*>(form.FindComponent("Fed"));
        fed->BeginLoading();
        TeeReadProperties(*fed, "DataSources=A,B");
        fed->EndLoading();
        auto* series = static_cast<TChartSeries*>(form.FindComponent(changed));
        ChangeSeriesType(series, ClassOf<TBarSeries>());
        QStringList sources;
        for (TComponent* c : fed->DataSources())
            sources << c->Name() + ":" + c->ClassName();
        EXPECT_EQ(sources.join(' ').toStdString(), changed == std::string("A") ? "A:TBarSeries B:TLineSeries"
                                                                              : "A:TLineSeries B:TBarSeries");
    }
}

} // namespace
