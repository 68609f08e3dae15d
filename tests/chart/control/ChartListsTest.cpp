// A chart's series, tools and axes lists changed through their own operations: the list and
// the chart link of each member agree afterwards, whatever is freed next and in which order.
// Each case ends in frees and paints that the address sanitizer watches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "chart/components/Chart.h"
#include "chart/components/CursorTool.h"
#include "chart/components/CustomSeries.h"
#include "chart/core/ChartAxis.h"
#include "platform/Exceptions.h"

namespace {

void Paint(TChart* chart)
{
    chart->Invalidate();
    chart->Update();
}

TChart* NewChart(TComponent* owner)
{
    auto* chart = new TChart(owner);
    chart->SetBounds(0, 0, 160, 120);
    return chart;
}

TLineSeries* NewSeries(TComponent* owner)
{
    auto* series = new TLineSeries(owner);
    series->AddXY(1, 2);
    series->AddXY(3, 4);
    return series;
}

// A series taken out by the series list leaves the chart: the chart can go first, and the
// series can then join another chart or be freed.
TEST(ChartLists, ASeriesTakenOutByTheListLeavesTheChart)
{
    using Op = std::function<void(TChart*, TChartSeries*, TChartSeries* other)>;
    const struct {
        const char* name;
        Op op;
        int left; // series the chart keeps
    } cases[] = {
        {"Remove", [](TChart* c, TChartSeries* s, TChartSeries*) { EXPECT_EQ(c->SeriesList()->Remove(s), 0); }, 0},
        {"Delete", [](TChart* c, TChartSeries*, TChartSeries*) { c->SeriesList()->Delete(0); }, 0},
        {"Extract", [](TChart* c, TChartSeries* s, TChartSeries*) { EXPECT_EQ(c->SeriesList()->Extract(s), s); }, 0},
        {"Clear", [](TChart* c, TChartSeries*, TChartSeries*) { c->SeriesList()->Clear(); }, 0},
        {"SetCount", [](TChart* c, TChartSeries*, TChartSeries*) { c->SeriesList()->SetCount(0); }, 0},
        {"Put", [](TChart* c, TChartSeries*, TChartSeries* o) { c->SeriesList()->Put(0, o); }, 1},
        {"RemoveAllSeries", [](TChart* c, TChartSeries*, TChartSeries*) { c->RemoveAllSeries(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* seriesForm = new TComponent(nullptr);
        auto* chartForm = new TComponent(nullptr);
        TChart* chart = NewChart(chartForm);
        TLineSeries* series = NewSeries(seriesForm);
        TLineSeries* other = NewSeries(seriesForm);
        chart->AddSeries(series);
        Paint(chart);
        c.op(chart, series, other);
        EXPECT_EQ(series->ParentChart(), nullptr);
        EXPECT_EQ(chart->SeriesCount(), c.left);
        EXPECT_EQ(other->ParentChart() == chart, c.left == 1);
        Paint(chart);
        // The chart frees the series it holds (the one put in), not the one taken out.
        chartForm->Free();
        EXPECT_EQ(seriesForm->ComponentCount(), 2 - c.left);
        // What the series' parts kept of the chart went with it.
        series->Pointer()->SetVisible(!series->Pointer()->Visible());
        series->Marks()->SetVisible(!series->Marks()->Visible());
        TComponent elsewhere(nullptr);
        TChart* next = NewChart(&elsewhere);
        next->AddSeries(series);
        Paint(next);
        series->Free();
        EXPECT_EQ(next->SeriesCount(), 0);
        Paint(next);
        seriesForm->Free();
    }
}

// A series put in by the series list joins the chart where the list puts it, leaving its
// former chart; one that is in already moves there.
TEST(ChartLists, ASeriesPutInByTheListJoinsTheChart)
{
    enum From { NoChart, OtherChart, ThisChart };
    using Op = std::function<void(TChartSeriesList*, TChartSeries*)>;
    const struct {
        const char* name;
        From from;
        Op op;
        int index;        // where the series ends
        bool firstStays;  // whether the chart's first series is still in it
    } cases[] = {
        {"Add", NoChart, [](TChartSeriesList* l, TChartSeries* s) { EXPECT_EQ(l->Add(s), 1); }, 1, true},
        {"Add", OtherChart, [](TChartSeriesList* l, TChartSeries* s) { l->Add(s); }, 1, true},
        {"Insert", NoChart, [](TChartSeriesList* l, TChartSeries* s) { l->Insert(0, s); }, 0, true},
        {"Insert", OtherChart, [](TChartSeriesList* l, TChartSeries* s) { l->Insert(0, s); }, 0, true},
        {"Put", NoChart, [](TChartSeriesList* l, TChartSeries* s) { l->Put(0, s); }, 0, false},
        {"Put", OtherChart, [](TChartSeriesList* l, TChartSeries* s) { l->Put(0, s); }, 0, false},
        {"Insert", ThisChart, [](TChartSeriesList* l, TChartSeries* s) { l->Insert(0, s); }, 0, true},
        {"Add", ThisChart, [](TChartSeriesList* l, TChartSeries* s) { EXPECT_EQ(l->Add(s), 1); }, 1, true},
        {"Exchange", ThisChart, [](TChartSeriesList* l, TChartSeries*) { l->Exchange(0, 1); }, 0, true},
        {"Move", ThisChart, [](TChartSeriesList* l, TChartSeries*) { l->Move(1, 0); }, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " from " << c.from);
        TComponent form(nullptr);
        TChart* chart = NewChart(&form);
        TChart* other = NewChart(&form);
        TLineSeries* first = NewSeries(&form);
        chart->AddSeries(first);
        TLineSeries* series = NewSeries(&form);
        if (c.from == OtherChart)
            other->AddSeries(series);
        if (c.from == ThisChart)
            chart->AddSeries(series);
        c.op(chart->SeriesList(), series);
        EXPECT_EQ(series->ParentChart(), chart);
        EXPECT_EQ(chart->SeriesList()->IndexOf(series), c.index);
        EXPECT_EQ(other->SeriesCount(), 0);
        EXPECT_EQ(first->ParentChart() == chart, c.firstStays);
        EXPECT_EQ(chart->SeriesCount(), c.firstStays ? 2 : 1);
        EXPECT_EQ(series->GetVertAxis(), chart->LeftAxis());
        Paint(chart);
        series->Free();
        EXPECT_EQ(chart->SeriesCount(), c.firstStays ? 1 : 0);
        Paint(chart);
        Paint(other);
    }
}

// Tools likewise: put in, the tool joins (leaving its former chart); taken out, it leaves and
// outlives the chart; Clear frees them.
TEST(ChartLists, AToolPutInOrTakenOutByTheListJoinsOrLeavesTheChart)
{
    using Op = std::function<void(TChartTools*, TTeeCustomTool*)>;
    const struct {
        const char* name;
        bool inOther; // the tool starts in another chart, else in this one
        Op op;
        int index; // where the tool ends, -1 out of the chart
    } cases[] = {
        {"Insert", true, [](TChartTools* l, TTeeCustomTool* t) { l->Insert(0, t); }, 0},
        {"Put", true, [](TChartTools* l, TTeeCustomTool* t) { l->SetItem(0, t); }, 0},
        {"Add", true, [](TChartTools* l, TTeeCustomTool* t) { l->TTypedList<TTeeCustomTool>::Add(t); }, 1},
        {"Delete", false, [](TChartTools* l, TTeeCustomTool*) { l->Delete(1); }, -1},
        {"Extract", false, [](TChartTools* l, TTeeCustomTool* t) { EXPECT_EQ(l->Extract(t), t); }, -1},
        {"Remove", false, [](TChartTools* l, TTeeCustomTool* t) { EXPECT_EQ(l->Remove(t), 1); }, -1},
        {"SetCount", false, [](TChartTools* l, TTeeCustomTool*) { l->SetCount(1); }, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* toolForm = new TComponent(nullptr);
        auto* chartForm = new TComponent(nullptr);
        TChart* chart = NewChart(chartForm);
        TChart* other = NewChart(toolForm);
        auto* kept = new TCursorTool(chartForm);
        chart->Tools()->Add(kept);
        auto* tool = new TCursorTool(toolForm);
        (c.inOther ? other : chart)->Tools()->Add(tool);
        c.op(chart->Tools(), tool);
        const bool joined = c.index >= 0;
        EXPECT_EQ(tool->ParentChart(), joined ? chart : nullptr);
        EXPECT_EQ(chart->Tools()->IndexOf(tool), c.index);
        EXPECT_EQ(other->Tools()->Count(), 0);
        Paint(chart);
        Paint(other);
        if (joined) {
            tool->Free();
            EXPECT_EQ(chart->Tools()->Count(), c.name == std::string("Put") ? 0 : 1);
            Paint(chart);
            chartForm->Free();
        } else {
            chartForm->Free();
            tool->Free();
        }
        toolForm->Free();
    }
}

// The names of a list's members, in order.
template <class List>
std::string Names(List* list)
{
    std::string names;
    for (int i = 0; i < list->Count(); ++i)
        names += list->Items(i)->Name().toStdString();
    return names;
}

// Frees a series when the chart tells that another one leaves.
class TFreeWhenLeaving : public ITeeEventListener
{
public:
    TFreeWhenLeaving(TChartSeries* leaving, TChartSeries* freed) : leaving(leaving), freed(freed) {}
    void HandleTeeEvent(TTeeEvent* event) override
    {
        const auto* e = dynamic_cast<TTeeSeriesEvent*>(event);
        if (e && e->Event == seRemove && e->Series == leaving && freed)
            std::exchange(freed, nullptr)->Free();
    }
    TChartSeries* leaving;
    TChartSeries* freed;
};

// The series list and the tools list reorder their members, and a member put where another of
// the list stands takes that place, the other leaving; each asks for a repaint.
TEST(ChartLists, TheListsReorderTheirMembersAndRepaint)
{
    using Op = std::function<void(TChart*)>;
    const auto byNameDown = [](void* a, void* b) {
        return static_cast<TComponent*>(b)->Name().compare(static_cast<TComponent*>(a)->Name());
    };
    const struct {
        const char* name;
        Op op;
        const char* series; // the series list afterwards, A B C before
        const char* tools;  // the tools list afterwards, X Y Z before
    } cases[] = {
        {"series Exchange", [](TChart* c) { c->SeriesList()->Exchange(0, 2); }, "CBA", "XYZ"},
        {"series Move", [](TChart* c) { c->SeriesList()->Move(0, 2); }, "BCA", "XYZ"},
        {"series Sort", [&](TChart* c) { c->SeriesList()->Sort(byNameDown); }, "CBA", "XYZ"},
        {"series Insert member", [](TChart* c) { c->SeriesList()->Insert(0, c->Series(2)); }, "CAB", "XYZ"},
        {"series Put later", [](TChart* c) { c->SeriesList()->Put(1, c->Series(0)); }, "CA", "XYZ"},
        // The one put is not touched once the other's leaving freed it.
        {"series Put, freed meanwhile",
         [](TChart* c) {
             TFreeWhenLeaving listener(c->Series(1), c->Series(0));
             c->Listeners().Add(&listener);
             c->SeriesList()->Put(1, c->Series(0));
             c->Listeners().Remove(&listener);
         },
         "C", "XYZ"},
        {"tools Exchange", [](TChart* c) { c->Tools()->Exchange(0, 2); }, "ABC", "ZYX"},
        {"tools Move", [](TChart* c) { c->Tools()->Move(2, 0); }, "ABC", "ZXY"},
        {"tools Put later", [](TChart* c) { c->Tools()->SetItem(1, c->Tools()->Get(0)); }, "ABC", "ZX"},
        // A tool that comes or goes changes what is drawn too.
        {"tools Insert of a new tool",
         [](TChart* c) {
             auto* tool = new TCursorTool(c->Owner());
             tool->SetName(QStringLiteral("W"));
             c->Tools()->Insert(0, tool);
         },
         "ABC", "WXYZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TComponent form(nullptr);
        TChart* chart = NewChart(&form);
        for (const char* name : {"A", "B", "C"}) {
            TLineSeries* series = NewSeries(&form);
            series->SetName(QString::fromLatin1(name));
            chart->AddSeries(series);
        }
        for (const char* name : {"X", "Y", "Z"}) {
            auto* tool = new TCursorTool(&form);
            tool->SetName(QString::fromLatin1(name));
            chart->Tools()->Add(tool);
        }
        Paint(chart);
        c.op(chart);
        EXPECT_EQ(Names(chart->SeriesList()), c.series);
        EXPECT_EQ(Names(chart->Tools()), c.tools);
        EXPECT_TRUE(chart->NeedsPaint());
        Paint(chart);
    }
}

// The chart's axes by a letter each: the standard ones by name (Bottom, Top, Left, Right,
// Depth), the two custom ones as c and s.
std::string AxesOrder(TChart* chart, const TChartAxis* custom, const TChartAxis* second)
{
    std::string order;
    for (int i = 0; i < chart->Axes()->Count(); ++i) {
        const TChartAxis* axis = chart->Axes()->Items(i);
        const TChartAxis* named[] = {chart->BottomAxis(), chart->TopAxis(), chart->LeftAxis(), chart->RightAxis(),
                                     chart->DepthAxis(), custom, second};
        order += "BTLRDcs?"[std::find(std::begin(named), std::end(named), axis) - std::begin(named)];
    }
    return order;
}

// An axis belongs to the chart that made it: the list reorders it, frees a custom one it takes
// out, and refuses the rest up front, leaving every axis where it was. What changes the axes
// asks for a repaint; a refusal changes nothing.
TEST(ChartLists, TheAxesListReordersFreesCustomAxesAndRefusesTheRest)
{
    struct Axes {
        TChart* chart;
        TChartAxis* custom; // a series stands on it
        TChartAxis* second;
        TChartAxis* foreign; // of another chart
        TChartAxes* list() const { return chart->Axes(); }
    };
    using Op = std::function<void(const Axes&)>;
    const struct {
        const char* name;
        Op op;
        bool refused;
        const char* order; // the axes afterwards
    } cases[] = {
        {"Clear", [](const Axes& a) { a.list()->Clear(); }, true, "BTLRDcs"},
        {"Add foreign", [](const Axes& a) { a.list()->Add(a.foreign); }, true, "BTLRDcs"},
        {"Insert foreign", [](const Axes& a) { a.list()->Insert(0, a.foreign); }, true, "BTLRDcs"},
        {"Put foreign", [](const Axes& a) { a.list()->SetItem(5, a.foreign); }, true, "BTLRDcs"},
        {"Add null", [](const Axes& a) { a.list()->Add(nullptr); }, true, "BTLRDcs"},
        {"Grow", [](const Axes& a) { a.list()->SetCount(8); }, true, "BTLRDcs"},
        {"Extract", [](const Axes& a) { a.list()->Extract(a.custom); }, true, "BTLRDcs"},
        {"Delete standard", [](const Axes& a) { a.list()->Delete(0); }, true, "BTLRDcs"},
        {"Delete depth", [](const Axes& a) { a.list()->Delete(4); }, true, "BTLRDcs"},
        {"Put standard", [](const Axes& a) { a.list()->SetItem(2, a.custom); }, true, "BTLRDcs"},
        // The custom axes would go first, the depth axis is refused: none goes.
        {"Shrink into the standard", [](const Axes& a) { a.list()->SetCount(3); }, true, "BTLRDcs"},
        {"Insert own", [](const Axes& a) { a.list()->Insert(0, a.custom); }, false, "cBTLRDs"},
        {"Exchange", [](const Axes& a) { a.list()->Exchange(0, 5); }, false, "cTLRDBs"},
        {"Delete custom", [](const Axes& a) { a.list()->Delete(5); }, false, "BTLRDs"},
        {"Remove custom", [](const Axes& a) { a.list()->Remove(a.custom); }, false, "BTLRDs"},
        {"Shrink", [](const Axes& a) { a.list()->SetCount(5); }, false, "BTLRD"},
        // The custom axis in its place goes; the one put stands there.
        {"Put own later", [](const Axes& a) { a.list()->SetItem(5, a.chart->LeftAxis()); }, false, "BTRDsL"},
        // No series stands on the second custom axis: its going is what is drawn anew.
        {"Delete second", [](const Axes& a) { a.list()->Delete(6); }, false, "BTLRDc"},
        {"CustomAxes Delete", [](const Axes& a) { a.chart->CustomAxes()->Delete(1); }, false, "BTLRDc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TComponent form(nullptr);
        TChart* chart = NewChart(&form);
        auto* other = NewChart(nullptr);
        const Axes axes{chart, static_cast<TChartAxis*>(chart->CustomAxes()->Add()),
                        static_cast<TChartAxis*>(chart->CustomAxes()->Add()),
                        static_cast<TChartAxis*>(other->CustomAxes()->Add())};
        TLineSeries* series = NewSeries(&form);
        chart->AddSeries(series);
        series->SetCustomVertAxis(axes.custom);
        Paint(chart);
        if (c.refused)
            EXPECT_THROW(c.op(axes), EListError);
        else
            c.op(axes);
        const bool customKept = std::string(c.order).find('c') != std::string::npos;
        EXPECT_EQ(AxesOrder(chart, customKept ? axes.custom : nullptr, axes.second), c.order);
        EXPECT_EQ(chart->CustomAxes()->Count(), static_cast<int>(std::strlen(c.order)) - 5);
        EXPECT_EQ(series->GetVertAxis(), customKept ? axes.custom : chart->LeftAxis());
        EXPECT_EQ(chart->NeedsPaint(), !c.refused);
        other->Free();
        Paint(chart);
    }
}

// Reads what a series and a tool say of their chart when told that the chart goes.
class TChartWatcher : public TComponent
{
public:
    TChartWatcher(TComponent* owner, std::vector<const TCustomAxisPanel*>& read) : TComponent(owner), read(read) {}
    TChartSeries* series = nullptr;
    TTeeCustomTool* tool = nullptr;
    TChart* moveTo = nullptr;
    std::vector<const TCustomAxisPanel*>& read;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && dynamic_cast<TChart*>(AComponent)) {
            read.push_back(series->ParentChart());
            read.push_back(tool->ParentChart());
            if (moveTo) {
                moveTo->AddSeries(series);
                moveTo->Tools()->Add(tool);
            }
        }
    }
};

// A member's link to its chart is empty as soon as the chart is freed, alone or by its owner:
// whoever hears of the free cannot reach the chart through a series or a tool of it. (A plain
// delete frees the series and tools before anyone is told.)
TEST(ChartLists, AMembersChartLinkIsEmptyOnceTheChartGoes)
{
    enum How { Free, OwnerFree, OwnerFreeInFamily, MovedWhenTold };
    for (const How how : {Free, OwnerFree, OwnerFreeInFamily, MovedWhenTold}) {
        SCOPED_TRACE(static_cast<int>(how));
        TComponent form(nullptr);
        auto* chartForm = new TComponent(nullptr);
        std::vector<const TCustomAxisPanel*> read;
        // In the chart's family it is made first, so that the chart goes before it.
        auto* watcher = new TChartWatcher(how == OwnerFreeInFamily ? chartForm : &form, read);
        TChart* chart = NewChart(chartForm);
        watcher->series = NewSeries(&form);
        watcher->tool = new TCursorTool(&form);
        chart->AddSeries(watcher->series);
        chart->Tools()->Add(watcher->tool);
        watcher->FreeNotification(chart);
        // Moved elsewhere while the chart goes, they are the other chart's and live on.
        TChart* other = NewChart(&form);
        if (how == MovedWhenTold)
            watcher->moveTo = other;
        if (how == Free || how == MovedWhenTold)
            chart->Free();
        chartForm->Free();
        EXPECT_EQ(read, (std::vector<const TCustomAxisPanel*>{nullptr, nullptr}));
        EXPECT_EQ(other->SeriesCount(), how == MovedWhenTold ? 1 : 0);
        EXPECT_EQ(other->Tools()->Count(), how == MovedWhenTold ? 1 : 0);
        Paint(other);
    }
}

// No list of a chart takes an empty item.
TEST(ChartLists, NoListTakesAnEmptyItem)
{
    TComponent form(nullptr);
    TChart* chart = NewChart(&form);
    chart->AddSeries(NewSeries(&form));
    chart->Tools()->Add(new TCursorTool(&form));
    EXPECT_THROW(chart->SeriesList()->Add(nullptr), EListError);
    EXPECT_THROW(chart->SeriesList()->Insert(0, nullptr), EListError);
    EXPECT_THROW(chart->SeriesList()->Put(0, nullptr), EListError);
    EXPECT_THROW(chart->SeriesList()->SetCount(2), EListError);
    EXPECT_THROW(chart->Tools()->Add(nullptr), EListError);
    EXPECT_THROW(chart->Tools()->Insert(1, nullptr), EListError);
    EXPECT_THROW(chart->Tools()->SetCount(3), EListError);
    EXPECT_EQ(chart->SeriesCount(), 1);
    EXPECT_EQ(chart->Tools()->Count(), 1);
    Paint(chart);
}

} // namespace
