// Links among chart objects that outlive their targets: each case ends in a paint or a free that
// the address sanitizer watches.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "chart/components/BarSeries.h"
#include "chart/components/Chart.h"
#include "chart/components/CustomSeries.h"
#include "chart/components/FastLineSeries.h"
#include "chart/components/NearestTool.h"
#include "chart/components/PieSeries.h"
#include "chart/core/ChartAxis.h"
#include "chart/core/TeeFunction.h"
#include "chart/core/TeeSeriesSource.h"
#include "platform/GuardedRef.h"
#include "platform/TeeFiler.h"
#include "tests/chart/tools/ToolChart.h"

namespace {

// Series source whose Load adds the single value 7 to its series. Because the point count is
// known, the tests can check that Open filled the series, and can open a source whose clearing
// they then watch.
class TFixedSource : public TTeeSeriesSource
{
public:
    using TTeeSeriesSource::TTeeSeriesSource;
    // Adds exactly one point, so the first test's Count of 1 after Open depends on this adding
    // nothing else.
    void Load() override { Series()->Add(7); }
};

// Function that reports it needs no source. Setting it on a series lets the function compute that
// series with no data source attached, which is the path one clearing case drives.
class TNoSourceFunction : public TTeeFunction
{
public:
    using TTeeFunction::TTeeFunction;
    // This override is the only behaviour this type changes from TTeeFunction.
    bool NoSourceRequired() const override { return true; }
};

// Draws the chart before returning: Invalidate marks it, and Update paints it. Any stale link a
// test left behind is read during the test step, not at some later point.
void Paint(TChart& chart)
{
    chart.Invalidate();
    chart.Update();
}

// Whichever was made first, freeing the form frees a source and its series without either
// reaching the other after it went.
TEST(LinkLifetime, AFormFreedWithASeriesSourceAndItsSeries)
{
    // Runs twice with the same steps. With false, the series is made before the source. With true,
    // the source is made first. Only the order in which the form came to own them differs.
    for (const bool sourceFirst : {false, true}) {
        SCOPED_TRACE(sourceFirst);
        // The form owns the chart, the series and the source, so its Free at the end is the only
        // thing that frees any of them.
        auto* form = new TComponent(nullptr);
        auto* chart = new TChart(form);
        chart->SetBounds(0, 0, 160, 120);
        // The source is made here only when sourceFirst is set. Otherwise it stays null until
        // after the series is added to the chart.
        TFixedSource* source = sourceFirst ? new TFixedSource(form) : nullptr;
        auto* series = new TLineSeries(form);
        chart->AddSeries(series);
        if (!source)
            source = new TFixedSource(form);
        // The two assertions below check both halves of the link: the series names this source as
        // its DataSource, and Load ran once.
        source->SetSeries(series);
        source->Open();
        ASSERT_EQ(series->DataSource(), source);
        ASSERT_EQ(series->Count(), 1);
        // The series is drawn with its source still attached, so the free that follows comes after
        // a real draw.
        Paint(*chart);
        // One Free tears down chart, series and source together. Each of them must reach the
        // others only while they still exist.
        form->Free();
    }
}

// A custom axis freed while a series that stands on it is out of the axis' chart leaves the
// series on the default axis of that side, wherever the series went meanwhile. In another chart
// the series has let go of the axis already, as if it had been freed then.
TEST(LinkLifetime, ACustomAxisDeletedWhileItsSeriesIsAway)
{
    // Four ways the series can be away from the axis' chart: taken out of every chart, moved to
    // other, or left in chart while copy takes its settings (fully or format only) in other.
    enum Away { OutOfAnyChart, InAnotherChart, CopiedToAnotherChart, FormatCopiedToAnotherChart };
    for (const Away away : {OutOfAnyChart, InAnotherChart, CopiedToAnotherChart, FormatCopiedToAnotherChart}) {
        SCOPED_TRACE(static_cast<int>(away));
        // The form lives on the stack, so whatever each iteration leaves is freed when the loop
        // body ends.
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        auto* other = new TChart(&form);
        chart->SetBounds(0, 0, 160, 120);
        other->SetBounds(0, 0, 160, 120);
        // Add returns the collection's item type, so the new custom axis is cast. The axis is
        // deleted directly below, not through the collection.
        auto* axis = static_cast<TChartAxis*>(chart->CustomAxes()->Add());
        auto* series = new TLineSeries(&form);
        chart->AddSeries(series);
        series->AddXY(1, 2);
        series->AddXY(3, 4);
        // Both custom links point at the same axis, so the one delete must clear both of them.
        series->SetCustomVertAxis(axis);
        series->SetCustomHorizAxis(axis);
        // This series lives in other from the start. Only the two copy cases give it the
        // original's settings.
        auto* copy = new TLineSeries(&form);
        other->AddSeries(copy);
        // The series whose links are checked after the delete: the original in the first two cases
        // and the copy in the last two.
        TLineSeries* away_series = series;
        switch (away) {
        case OutOfAnyChart: series->SetParentChart(nullptr); break;
        case InAnotherChart: series->SetParentChart(other); break;
        case CopiedToAnotherChart: copy->Assign(series); away_series = copy; break;
        case FormatCopiedToAnotherChart: copy->AssignFormat(series); away_series = copy; break;
        }
        // Only a series outside every chart still holds the axis here. Moving or copying into
        // other has already dropped the custom axis.
        ASSERT_EQ(away_series->CustomVertAxis(), away == OutOfAnyChart ? axis : nullptr);
        // Draws other while the axis still exists, so the away series is painted once with its
        // links as they stand before the delete.
        Paint(*other);
        // Deleting the axis must clear every link to it that is still held, which is only the
        // out-of-any-chart case.
        delete axis;
        EXPECT_EQ(away_series->CustomVertAxis(), nullptr);
        EXPECT_EQ(away_series->CustomHorizAxis(), nullptr);
        // VertAxis and HorizAxis report the side as aLeftAxis or aBottomAxis. GetVertAxis and
        // GetHorizAxis below return the axis objects of the current chart.
        EXPECT_EQ(away_series->VertAxis(), aLeftAxis);
        EXPECT_EQ(away_series->HorizAxis(), aBottomAxis);
        // A second draw after the delete reads any pointer to the gone axis that was kept by
        // mistake.
        Paint(*other);
        // In every case the original series is put back into chart, where it must stand on that
        // chart's own left and bottom axes.
        series->SetParentChart(chart);
        EXPECT_EQ(series->GetVertAxis(), chart->LeftAxis());
        EXPECT_EQ(series->GetHorizAxis(), chart->BottomAxis());
        Paint(*chart);
        // Both charts free their series before the form goes. In the InAnotherChart case, the
        // series is back in chart because of the SetParentChart call above.
        chart->FreeAllSeries();
        other->FreeAllSeries();
    }
}

} // namespace

namespace {

// A handler for any series event that frees the series (once: a series also clears itself as
// it goes) and then reads what it holds, which is safe only when it runs from a copy.
struct FreeingHandler {
    // The series the handler frees. This is often not the series whose event holds the handler:
    // several cases free a source or another series instead.
    TChartSeries* series;
    // Shared among all copies of the handler, so the first-call check holds whichever copy runs.
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    template <class... Args>
    bool operator()(Args&&...) const
    {
        // Only the first call frees anything. A series already being destroyed is skipped, because
        // its own teardown can raise the same event again.
        if (*calls == 0 && !series->IsDestroying())
            series->Free();
        // Runs after Free, so it reads this handler's members after the series it was stored in
        // may have gone.
        ++*calls;
        // Returns true so the same handler fits events that need a bool result, such as
        // OnBeforeAdd.
        return true;
    }
};

// A series' own handler frees the series in the middle of the series' or the chart's work:
// nothing of the series is touched once the handler returns.
TEST(LinkLifetime, ASeriesHandlerThatFreesItsSeries)
{
    // A label shown through SCOPED_TRACE, paired with the setup that installs a freeing handler
    // and makes it fire.
    struct Case {
        const char* name;
        // Gives a series a freeing handler and makes it run; watched is that series (the tool
        // chart's own unless the case points it elsewhere).
        std::function<void(ToolChart&, TGuardedRef<TChartSeries>& watched)> run;
    };
    // A second series of the chart holding two points.
    const auto pointsSeries = [](ToolChart& t) {
        // Owned by the tool chart's owner, so it is freed with the rest if no case frees it first.
        auto* a = new TPointSeries(&t.owner);
        t.chart->AddSeries(a);
        // Two points, (0,10) and (1,20), so the series has values to pass to a series it feeds or
        // to a function.
        a->AddXY(0, 10);
        a->AddXY(1, 20);
        return a;
    };
    // The chart in 3D, with a second series at the tool chart series' depth: the two are drawn
    // together, point by point.
    const auto sharedDepth = [=](ToolChart& t) {
        // 3D view plus a shared z order of 0 puts both series at one depth.
        t.chart->SetView3D(true);
        TChartSeries* b = pointsSeries(t);
        t.series->SetZOrder(0);
        b->SetZOrder(0);
        return b;
    };
    const Case cases[] = {
        {"OnGetMarkText while the marks are drawn",
         [](ToolChart& t, TGuardedRef<TChartSeries>&) {
             // Marks must be visible for OnGetMarkText to be asked during the paint.
             t.series->Marks()->SetVisible(true);
             t.series->OnGetMarkText = FreeingHandler{t.series};
             t.Paint();
         }},
        {"BeforeDrawValues",
         [](ToolChart& t, TGuardedRef<TChartSeries>&) {
             t.series->BeforeDrawValues = FreeingHandler{t.series};
             t.Paint();
         }},
        {"OnBeforeAdd",
         [](ToolChart& t, TGuardedRef<TChartSeries>&) {
             t.series->OnBeforeAdd = FreeingHandler{t.series};
             // The handler frees the series before the point is stored, and the case expects AddXY
             // to report -1.
             EXPECT_EQ(t.series->AddXY(7, 70), -1);
         }},
        {"OnAfterAdd",
         [](ToolChart& t, TGuardedRef<TChartSeries>&) {
             t.series->OnAfterAdd = FreeingHandler{t.series};
             // Here the point is stored first, and the handler frees the series after it.
             t.series->AddXY(7, 70);
         }},
        {"OnAfterAdd of a fast line that draws its new points at once",
         [](ToolChart& t, TGuardedRef<TChartSeries>& watched) {
             auto* fast = new TFastLineSeries(&t.owner);
             t.chart->AddSeries(fast);
             // Auto repaint is off, and the first paint below draws the chart. The next AddXY then
             // goes down the path where the fast line draws its new point at once.
             fast->SetAutoRepaint(false);
             fast->AddXY(0, 10);
             t.Paint();
             // The fast line is the series that gets freed, so it is the one watched instead of
             // the tool chart's series.
             watched = fast;
             fast->OnAfterAdd = FreeingHandler{fast};
             fast->AddXY(1, 20);
         }},
        {"OnAfterAdd while the series is filled from its source",
         [=](ToolChart& t, TGuardedRef<TChartSeries>&) {
             TChartSeries* a = pointsSeries(t);
             t.series->OnAfterAdd = FreeingHandler{t.series};
             // Taking a as its source copies a's two points into the series, so OnAfterAdd fires
             // while that copy is still running.
             t.series->SetDataSource(a);
         }},
        {"OnClearValues when its series source goes",
         [](ToolChart& t, TGuardedRef<TChartSeries>&) {
             // The source fills the series with one point. Freeing the source then clears those
             // values, which fires OnClearValues.
             auto* source = new TFixedSource(&t.owner);
             source->SetSeries(t.series);
             source->Open();
             t.series->OnClearValues = FreeingHandler{t.series};
             source->Free();
         }},
        {"OnClearValues when the series feeding it goes",
         [=](ToolChart& t, TGuardedRef<TChartSeries>&) {
             TChartSeries* a = pointsSeries(t);
             t.series->SetDataSource(a);
             t.series->OnClearValues = FreeingHandler{t.series};
             // Freeing the feeding series clears the fed one, and its handler frees it during that
             // clear.
             a->Free();
         }},
        {"OnClearValues when its function goes",
         [=](ToolChart& t, TGuardedRef<TChartSeries>&) {
             TChartSeries* a = pointsSeries(t);
             auto* f = new TTeeMovingFunction(&t.owner);
             t.series->SetFunction(f);
             t.series->SetDataSource(a);
             t.series->OnClearValues = FreeingHandler{t.series};
             // The function is freed while it computes the series from a. The series clears, and
             // its handler frees it.
             f->Free();
         }},
        {"OnClearValues while the series takes another's settings and points",
         [=](ToolChart& t, TGuardedRef<TChartSeries>&) {
             TChartSeries* a = pointsSeries(t);
             t.series->OnClearValues = FreeingHandler{t.series};
             // Assign clears the series' values before copying a's settings and points.
             t.series->Assign(a);
         }},
        {"OnClearValues freeing the series whose points it takes",
         [=](ToolChart& t, TGuardedRef<TChartSeries>& watched) {
             TChartSeries* a = pointsSeries(t);
             watched = a;
             // The handler frees a, the series being copied from, in the middle of its own Assign.
             t.series->OnClearValues = FreeingHandler{a};
             t.series->Assign(a);
         }},
        {"OnClearValues freeing the series its function takes points from",
         [=](ToolChart& t, TGuardedRef<TChartSeries>& watched) {
             TChartSeries* a = pointsSeries(t);
             watched = a;
             // The series computes from a through a moving function, and its clear frees a during
             // SetDataSource.
             t.series->SetFunction(new TTeeMovingFunction(&t.owner));
             t.series->OnClearValues = FreeingHandler{a};
             t.series->SetDataSource(a);
         }},
        {"OnClearValues of a line series taking a fed series' settings",
         [=](ToolChart& t, TGuardedRef<TChartSeries>& watched) {
             auto* line = new TLineSeries(&t.owner);
             t.chart->AddSeries(line);
             line->SetDataSource(pointsSeries(t));
             watched = line;
             line->OnClearValues = FreeingHandler{line};
             // The fed line takes the tool chart series' settings, and its own clear frees the
             // line itself.
             line->Assign(t.series);
         }},
        {"OnClearValues of a fed line series freeing the series whose settings it takes",
         [=](ToolChart& t, TGuardedRef<TChartSeries>&) {
             auto* line = new TLineSeries(&t.owner);
             t.chart->AddSeries(line);
             line->SetDataSource(pointsSeries(t));
             // Here the line's clear frees t.series, the series whose settings are being copied.
             line->OnClearValues = FreeingHandler{t.series};
             line->Assign(t.series);
         }},
        {"OnAfterAdd freeing the series it takes points from",
         [=](ToolChart& t, TGuardedRef<TChartSeries>& watched) {
             TChartSeries* a = pointsSeries(t);
             watched = a;
             // A new point from a fires OnAfterAdd, which frees a while a is still feeding the
             // series.
             t.series->OnAfterAdd = FreeingHandler{a};
             t.series->SetDataSource(a);
         }},
        {"OnGetMarkText while a horizontal bar series measures its marks for the margins",
         [](ToolChart& t, TGuardedRef<TChartSeries>& watched) {
             // Horizontal bars with visible marks: per the case name, the mark text is asked for
             // while the margins are measured.
             auto* bars = new THorizBarSeries(&t.owner);
             t.chart->AddSeries(bars);
             bars->AddXY(5, 1);
             bars->Marks()->SetVisible(true);
             watched = bars;
             bars->OnGetMarkText = FreeingHandler{bars};
             t.Paint();
         }},
        {"OnGetMarkText while a pie sizes itself for its marks",
         [](ToolChart& t, TGuardedRef<TChartSeries>& watched) {
             // A pie with visible marks: per the case name, the mark text is asked for while the
             // pie sizes itself.
             auto* pie = new TPieSeries(&t.owner);
             t.chart->AddSeries(pie);
             pie->Add(3);
             pie->Marks()->SetVisible(true);
             watched = pie;
             pie->OnGetMarkText = FreeingHandler{pie};
             t.Paint();
         }},
        {"BeforeDrawValues of a pie",
         [](ToolChart& t, TGuardedRef<TChartSeries>& watched) {
             auto* pie = new TPieSeries(&t.owner);
             t.chart->AddSeries(pie);
             pie->Add(3);
             watched = pie;
             pie->BeforeDrawValues = FreeingHandler{pie};
             t.Paint();
         }},
        {"OnGetMarkText while the bottom axis labels show the marks",
         [](ToolChart& t, TGuardedRef<TChartSeries>&) {
             // talMark makes the bottom axis labels use the series' mark text. OnGetMarkText then
             // fires while the axis draws, even with the marks hidden.
             t.chart->BottomAxis()->SetLabelStyle(talMark);
             t.series->OnGetMarkText = FreeingHandler{t.series};
             t.Paint();
         }},
        {"OnGetMarkText of the first of two series sharing a depth",
         [=](ToolChart& t, TGuardedRef<TChartSeries>&) {
             // The tool chart's series comes first at the shared depth, and its handler frees it
             // as the paint reaches it.
             sharedDepth(t);
             t.series->Marks()->SetVisible(true);
             t.series->OnGetMarkText = FreeingHandler{t.series};
             t.Paint();
         }},
        {"BeforeDrawValues of the first of two series sharing a depth",
         [=](ToolChart& t, TGuardedRef<TChartSeries>&) {
             sharedDepth(t);
             t.series->BeforeDrawValues = FreeingHandler{t.series};
             t.Paint();
         }},
        {"BeforeDrawValues of the second of two series sharing a depth",
         [=](ToolChart& t, TGuardedRef<TChartSeries>& watched) {
             // The handler is on the second series at the shared depth, so the freed series is the
             // one drawn after the first.
             TChartSeries* b = sharedDepth(t);
             watched = b;
             b->BeforeDrawValues = FreeingHandler{b};
             t.Paint();
         }},
        {"OnBeforeAdd of a function series during the function's calculation",
         [=](ToolChart& t, TGuardedRef<TChartSeries>&) {
             TChartSeries* a = pointsSeries(t);
             // A moving function computes the series from a. Each computed point goes through
             // OnBeforeAdd, which frees the series.
             t.series->SetFunction(new TTeeMovingFunction(&t.owner));
             t.series->OnBeforeAdd = FreeingHandler{t.series};
             t.series->SetDataSource(a);
         }},
        {"OnBeforeAdd of a function series freeing its source during the function's calculation",
         [=](ToolChart& t, TGuardedRef<TChartSeries>& watched) {
             TChartSeries* a = pointsSeries(t);
             watched = a;
             t.series->SetFunction(new TTeeMovingFunction(&t.owner));
             // Same calculation, but the handler frees a, the series the function is reading from.
             t.series->OnBeforeAdd = FreeingHandler{a};
             t.series->SetDataSource(a);
         }},
        {"OnClearValues as a function that needs no source computes the series",
         [](ToolChart& t, TGuardedRef<TChartSeries>&) {
             t.series->OnClearValues = FreeingHandler{t.series};
             // Setting a function that needs no source computes the series at once. Its clear
             // fires the handler.
             t.series->SetFunction(new TNoSourceFunction(&t.owner));
         }},
        {"OnClearValues as sample values are filled in",
         [](ToolChart& t, TGuardedRef<TChartSeries>&) {
             t.series->OnClearValues = FreeingHandler{t.series};
             // FillSampleValues clears the series before adding three values, and the clear frees
             // the series.
             t.series->FillSampleValues(3);
         }},
        {"OnBeforeAdd as sample values are filled in",
         [](ToolChart& t, TGuardedRef<TChartSeries>&) {
             t.series->OnBeforeAdd = FreeingHandler{t.series};
             // The first of the three sample values frees the series through OnBeforeAdd.
             t.series->FillSampleValues(3);
         }},
        {"OnBeforeAdd of a pie as sample values are filled in",
         [](ToolChart& t, TGuardedRef<TChartSeries>& watched) {
             auto* pie = new TPieSeries(&t.owner);
             t.chart->AddSeries(pie);
             watched = pie;
             pie->OnBeforeAdd = FreeingHandler{pie};
             // Same as above, but on a pie, whose own sample filling is used.
             pie->FillSampleValues(3);
         }},
        {"OnBeforeAdd as an array of values is added",
         [](ToolChart& t, TGuardedRef<TChartSeries>&) {
             const double values[] = {1, 2, 3};
             t.series->OnBeforeAdd = FreeingHandler{t.series};
             // Adds two of the three values, and the first add frees the series.
             t.series->AddArray(values, 2);
         }},
        {"OnClearValues freeing its series each time it runs, the series' own teardown included",
         [](ToolChart& t, TGuardedRef<TChartSeries>&) {
             // No guard here. The handler calls Free again each time it runs, including when the
             // dying series clears itself.
             t.series->OnClearValues = [s = t.series](TChartSeries*) { s->Free(); };
             t.series->Clear();
         }},
        {"OnClearValues freeing its series each time it runs as the series is deleted",
         [](ToolChart& t, TGuardedRef<TChartSeries>&) {
             t.series->OnClearValues = [s = t.series](TChartSeries*) { s->Free(); };
             // Delete instead of Free. The handler still calls Free on the series being deleted.
             delete t.series;
         }},
        {"OnClearValues of a series read with an open series source and a series as sources, freeing "
         "that series as another series takes their settings",
         [=](ToolChart& t, TGuardedRef<TChartSeries>& watched) {
             auto* source = new TFixedSource(&t.owner);
             // The names Src and B let the property text below find both sources by name.
             source->SetName("Src");
             source->Open();
             TChartSeries* b = pointsSeries(t);
             b->SetName("B");
             TChartSeries* o = pointsSeries(t);
             o->BeginLoading();
             // The read sits between BeginLoading and EndLoading, and the assertion checks that
             // both names resolved to sources.
             TeeReadProperties(*o, "DataSources=Src,B");
             o->EndLoading();
             ASSERT_EQ(o->DataSources().size(), 2);
             watched = b;
             o->OnClearValues = FreeingHandler{b};
             // The handler is set on o, and t.series takes o's settings. The case expects b to be
             // gone once Assign returns.
             t.series->Assign(o);
         }},
        {"OnClearValues as its open series source is let go for another series",
         [=](ToolChart& t, TGuardedRef<TChartSeries>&) {
             auto* source = new TFixedSource(&t.owner);
             source->SetSeries(t.series);
             source->Open();
             t.series->OnClearValues = FreeingHandler{t.series};
             // Switching to a series as source lets go of the open source first, which clears the
             // series.
             t.series->SetDataSource(pointsSeries(t));
         }},
        {"OnClearValues as its open series source is let go for none",
         [](ToolChart& t, TGuardedRef<TChartSeries>&) {
             auto* source = new TFixedSource(&t.owner);
             source->SetSeries(t.series);
             source->Open();
             t.series->OnClearValues = FreeingHandler{t.series};
             // Letting go of the source with no new one clears the series in the same way.
             t.series->SetDataSource(nullptr);
         }},
        {"OnClearValues of the series an open source it owns feeds, freeing the series that takes the source",
         [=](ToolChart& t, TGuardedRef<TChartSeries>& watched) {
             // The source is owned by t.series itself, so it outlives the series only if it leaves
             // first.
             auto* source = new TFixedSource(t.series);
             source->SetSeries(t.series);
             source->Open();
             TChartSeries* taking = pointsSeries(t);
             watched = taking;
             t.series->OnClearValues = FreeingHandler{taking};
             // taking takes the source away from t.series. That clears t.series, whose handler
             // frees taking mid-call.
             taking->SetDataSource(source);
         }},
        {"OnClearValues of the series an open source feeds, freeing the series the source moves to",
         [=](ToolChart& t, TGuardedRef<TChartSeries>& watched) {
             auto* source = new TFixedSource(&t.owner);
             source->SetSeries(t.series);
             source->Open();
             TChartSeries* taking = pointsSeries(t);
             watched = taking;
             t.series->OnClearValues = FreeingHandler{taking};
             // Moving the source to taking clears t.series, which frees the series the source is
             // moving to.
             source->SetSeries(taking);
         }},
        {"OnMouseLeave of the last of three series freeing the two before it",
         [=](ToolChart& t, TGuardedRef<TChartSeries>&) {
             TChartSeries* before = pointsSeries(t);
             auto* last = new TPointSeries(&t.owner);
             t.chart->AddSeries(last);
             last->AddXY(8, 80);
             t.Paint();
             // The shared done flag makes only the first run of any copy free the two earlier
             // series.
             last->OnMouseLeave = [first = t.series, before, done = std::make_shared<bool>(false)](TObject*) {
                 if (std::exchange(*done, true))
                     return;
                 first->Free();
                 before->Free();
             };
             // Pixel of the last series' only point, so the first move enters that point.
             const TPoint p(last->CalcXPos(0), last->CalcYPos(0));
             t.chart->MouseMove(0, p.X, p.Y);
             // Moving 30 pixels away leaves the point and fires OnMouseLeave. The chart must then
             // not reach the two freed series.
             t.chart->MouseMove(0, p.X + 30, p.Y + 30);
         }},
        {"OnClick, which the chart's OnClickSeries would follow",
         [](ToolChart& t, TGuardedRef<TChartSeries>&) {
             t.series->OnClick = FreeingHandler{t.series};
             // The OnClickSeries handler writes to the clicked series. The case checks that the
             // chart does not pass it a series OnClick has freed.
             t.chart->OnClickSeries = [](TCustomChart*, TChartSeries* clicked, int, TMouseButton, TShiftState, int,
                                         int) { clicked->SetTitle("clicked"); };
             const TPoint p = t.At(1);
             t.chart->MouseDown(mbLeft, ssLeft, p.X, p.Y);
             t.chart->MouseUp(mbLeft, 0, p.X, p.Y);
         }},
    };
    // Each case runs on a fresh tool chart. Afterwards, a paint and a mouse move read whatever the
    // chart still holds.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolChart t;
        // watched starts on the tool chart's series. Cases that free a different series point it
        // there instead.
        TGuardedRef<TChartSeries> watched(t.series);
        c.run(t, watched);
        // The case must have freed the watched series.
        EXPECT_FALSE(watched);
        t.Paint();
        t.chart->MouseMove(0, 10, 10);
    }
}

// A series tells each series it feeds of a change once, whatever the first one's handler frees
// on the way (itself, the series feeding it, or their chart), and not the one that it lets go.
TEST(LinkLifetime, AFedSeriesHandlerThatFreesWhatTellsIt)
{
    // What the first fed series' handler frees: the fed series itself, the source, or the chart.
    // SecondLetGo frees nothing and unlinks the second fed series instead.
    enum Victim { FedItself, Source, Chart, SecondLetGo };
    const auto clear = [](TChartSeries* a) { a->Clear(); };
    const auto add = [](TChartSeries* a) { a->AddXY(5, 6); };
    // BeginUpdate then EndUpdate with nothing between them counts as a refresh. The table pairs it
    // with OnClearValues.
    const auto refresh = [](TChartSeries* a) {
        a->BeginUpdate();
        a->EndUpdate();
    };
    const struct {
        const char* name;
        int fed;
        Victim victim;
        std::function<void(TChartSeries* source)> change;
        bool clearing; // the first fed series hears it through OnClearValues, else OnAfterAdd
    } cases[] = {
        {"a clear, the fed series freed", 3, FedItself, clear, true},
        {"a clear, the source freed", 3, Source, clear, true},
        {"a clear, the source freed by the only series it feeds", 1, Source, clear, true},
        {"a clear, the chart freed", 3, Chart, clear, true},
        {"a new point, the fed series freed", 3, FedItself, add, false},
        {"a new point, the source freed", 3, Source, add, false},
        {"a new point, the second fed series let go", 3, SecondLetGo, add, false},
        {"a refresh, the fed series freed", 3, FedItself, refresh, true},
        {"a refresh, the source freed", 3, Source, refresh, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolChart t;
        TChartSeries* a = t.series;
        // Each fed series is watched, so the closing check skips the ones that were freed.
        std::vector<std::unique_ptr<TGuardedRef<TChartSeries>>> refs;
        for (int i = 0; i < c.fed; ++i) {
            auto* f = new TPointSeries(&t.owner);
            t.chart->AddSeries(f);
            f->SetDataSource(a);
            refs.push_back(std::make_unique<TGuardedRef<TChartSeries>>(f));
        }
        TChartSeries* first = *refs[0];
        // The freed component for each case. SecondLetGo maps to null, which sends act down its
        // else branch.
        TComponent* victim = c.victim == FedItself ? static_cast<TComponent*>(first)
                             : c.victim == Source  ? static_cast<TComponent*>(a)
                             : c.victim == Chart   ? static_cast<TComponent*>(t.chart)
                                                   : nullptr;
        // Null when there is only one fed series. Only the SecondLetGo case uses it, and that case
        // has three.
        TChartSeries* second = c.fed > 1 ? refs[1]->Get() : nullptr;
        const TGuardedRef<TComponent> watched(victim);
        // Generic, so the same callable fits both OnClearValues and OnAfterAdd. The shared done
        // flag limits it to one run.
        const auto act = [victim, second, done = std::make_shared<bool>(false)](auto&&...) {
            if (std::exchange(*done, true))
                return true;
            if (victim)
                victim->Free();
            else
                second->SetDataSource(nullptr);
            return true;
        };
        if (c.clearing)
            first->OnClearValues = act;
        else
            first->OnAfterAdd = act;
        // Tracks whether the source itself survived, since the source and chart victims free it.
        const TGuardedRef<TChartSeries> source(a);
        c.change(a);
        EXPECT_FALSE(watched);
        // Every fed series that is left holds what its source holds; one let go holds nothing.
        for (const auto& ref : refs) {
            // Compares only series that are still alive, and only while the source is alive. A
            // let-go series has no DataSource, so it must hold 0 points.
            if (*ref && source) {
                EXPECT_EQ((*ref)->Count(), (*ref)->DataSource() ? source->Count() : 0);
            }
        }
    }
}

// A handler for any event that frees the chart, the first time it runs.
struct ChartFreeingHandler {
    TChart* chart;
    // Shared among copies, so only the first call from any copy frees the chart.
    std::shared_ptr<bool> freed = std::make_shared<bool>(false);
    template <class... Args>
    void operator()(Args&&...) const
    {
        if (!std::exchange(*freed, true))
            chart->Free();
    }
};

// A series' clearing handler frees the series' chart while the series is being freed: the
// chart does not free the series a second time.
TEST(LinkLifetime, ASeriesClearingHandlerThatFreesTheChartAsTheSeriesGoes)
{
    ToolChart t;
    const TGuardedRef<TChart> chart(t.chart);
    // The handler is a copy that holds the chart pointer. It fires as the series clears itself
    // while it is freed.
    t.series->OnClearValues = ChartFreeingHandler{t.chart};
    t.series->Free();
    // The chart is gone, and the series it was listing must not be freed by it again.
    EXPECT_FALSE(chart);
}

// A series' clearing handler that reads the chart's legend as the chart goes and frees its
// series finds it whole: the series go before the chart's parts.
TEST(LinkLifetime, ASeriesClearingHandlerFindsItsChartWholeAsTheChartGoes)
{
    ToolChart t;
    t.chart->Legend()->SetVisible(true);
    std::vector<bool> read;
    // Records, on each call, whether the legend is still there and visible.
    t.series->OnClearValues = [chart = t.chart, &read](TChartSeries*) {
        const TChartLegend* legend = chart->Legend();
        read.push_back(legend && legend->Visible());
    };
    const TGuardedRef<TChartSeries> series(t.series);
    t.chart->Free();
    EXPECT_FALSE(series);
    // Exactly one entry: the handler ran once, and it found the legend visible.
    EXPECT_EQ(read, std::vector<bool>{true});
}

// As the chart goes, a handler of a series it frees frees another member of the chart (whose
// link to the chart went already): that one leaves the chart's list as it goes, and the chart
// frees the rest.
TEST(LinkLifetime, AHandlerThatFreesAnotherMemberAsTheChartGoes)
{
    const struct {
        const char* name;
        // The remaining comment (the "else" half) refers to the case where the first series'
        // handler does the freeing.
        bool fed;    // the second series is fed by the first and frees itself as that one goes
        bool tool;   // the first series' clearing handler frees a tool, else the second series
    } cases[] = {
        {"a later series", false, false},
        {"a tool", false, true},
        {"a fed series itself", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolChart t;
        auto* second = new TPointSeries(&t.owner);
        t.chart->AddSeries(second);
        auto* tool = new TNearestTool(&t.owner);
        t.chart->Tools()->Add(tool);
        // Watches whichever component the handler frees: the tool or the second series.
        const TGuardedRef<TComponent> freed(c.tool ? static_cast<TComponent*>(tool) : second);
        // After the first Free, the guarded ref turns false, so later calls do nothing.
        const auto freeOnce = [&freed](TChartSeries*) {
            if (freed)
                freed->Free();
        };
        if (c.fed) {
            // The fed case: the second series clears as its source, the first series, goes with
            // the chart, and its handler frees the second series itself.
            second->SetDataSource(t.series);
            second->OnClearValues = freeOnce;
        } else {
            t.series->OnClearValues = freeOnce;
        }
        const TGuardedRef<TChart> chart(t.chart);
        // Freeing the chart frees the first series, which fires the handler while the chart is
        // still tearing down.
        t.chart->Free();
        EXPECT_FALSE(chart);
        EXPECT_FALSE(freed);
    }
}

// A handler that the chart's mouse input reaches frees the chart: the input ends there, and
// nothing of the chart is touched once the handler returns.
TEST(LinkLifetime, AHandlerThatFreesTheChartDuringMouseInput)
{
    // Each step gets the pixel of the series' second point.
    using Step = std::function<void(TChart*, TPoint)>;
    // A right-button drag from (300,200) to (320,230), which takes the chart's scroll path.
    const Step rightDown = [](TChart* c, TPoint) { c->MouseDown(mbRight, ssRight, 300, 200); };
    const Step rightMove = [](TChart* c, TPoint) { c->MouseMove(ssRight, 320, 230); };
    const struct {
        const char* name;
        std::function<void(ToolChart&, ChartFreeingHandler)> set;
        std::vector<Step> input;
    } cases[] = {
        {"a tool's handler as the tools hear a move",
         [](ToolChart& t, ChartFreeingHandler h) {
             auto* nearest = new TNearestTool(&t.owner);
             nearest->SetSeries(t.series);
             t.chart->Tools()->Add(nearest);
             // The tool's OnChange fires when the tools react to the mouse move.
             nearest->OnChange = h;
         },
         {[](TChart* c, TPoint) { c->MouseMove(0, 300, 200); }}},
        {"OnMouseDown", [](ToolChart& t, ChartFreeingHandler h) { t.chart->OnMouseDown = h; },
         {[](TChart* c, TPoint) { c->MouseDown(mbLeft, ssLeft, 300, 200); }}},
        {"OnMouseMove", [](ToolChart& t, ChartFreeingHandler h) { t.chart->OnMouseMove = h; },
         {[](TChart* c, TPoint) { c->MouseMove(0, 300, 200); }}},
        {"OnMouseUp", [](ToolChart& t, ChartFreeingHandler h) { t.chart->OnMouseUp = h; },
         {[](TChart* c, TPoint) { c->MouseUp(mbLeft, 0, 300, 200); }}},
        {"a series' OnClick", [](ToolChart& t, ChartFreeingHandler h) { t.series->OnClick = h; },
         {[](TChart* c, TPoint p) { c->MouseDown(mbLeft, ssLeft, p.X, p.Y); }}},
        {"a series' OnMouseEnter", [](ToolChart& t, ChartFreeingHandler h) { t.series->OnMouseEnter = h; },
         {[](TChart* c, TPoint p) { c->MouseMove(0, p.X, p.Y); }}},
        {"OnClickBackground", [](ToolChart& t, ChartFreeingHandler h) { t.chart->OnClickBackground = h; },
         {[](TChart* c, TPoint) { c->MouseDown(mbLeft, ssLeft, 300, 200); }}},
        {"OnAllowScroll", [](ToolChart& t, ChartFreeingHandler h) { t.chart->OnAllowScroll = h; },
         {rightDown, rightMove}},
        {"OnScroll", [](ToolChart& t, ChartFreeingHandler h) { t.chart->OnScroll = h; }, {rightDown, rightMove}},
        {"OnUndoZoom on a backward drag", [](ToolChart& t, ChartFreeingHandler h) { t.chart->OnUndoZoom = h; },
         {[](TChart* c, TPoint) { c->MouseDown(mbLeft, ssLeft, 300, 200); },
          [](TChart* c, TPoint) { c->MouseMove(ssLeft, 250, 150); },
          [](TChart* c, TPoint) { c->MouseUp(mbLeft, 0, 250, 150); }}},
        {"OnMouseWheelDown", [](ToolChart& t, ChartFreeingHandler h) { t.chart->OnMouseWheelDown = h; },
         {[](TChart* c, TPoint) { c->DoMouseWheel(0, -120, TPoint(300, 200)); }}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolChart t;
        const TGuardedRef<TChart> chart(t.chart);
        // Each case gets its own handler bound to this chart, with a fresh freed flag.
        c.set(t, ChartFreeingHandler{t.chart});
        // Steps after the one that freed the chart are skipped. step receives the live chart
        // through the guarded ref, plus the pixel of point 1.
        for (const Step& step : c.input)
            if (chart)
                step(chart, t.At(1));
        // Every case must have freed the chart by the end of its input.
        EXPECT_FALSE(chart);
    }
}

} // namespace
