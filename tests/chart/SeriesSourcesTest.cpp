#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "SeriesTestChart.h"
#include "chart/core/Callout.h"
#include "chart/core/ColorPalette.h"
#include "chart/core/TeeFont.h"
#include "platform/Random.h"
#include "tests/HangGuard.h"

namespace {

using PointList = QList<std::pair<double, double>>;

QString DataText(TChartSeries& s)
{
    for (const QString& line : TeeWriteProperties(s).split('\n')) {
        if (line.startsWith("Data="))
            return line.mid(5);
    }
    return QString();
}

uint8_t DataFlags(TChartSeries& s)
{
    const QByteArray bytes = QByteArray::fromBase64(DataText(s).toLatin1());
    return bytes.isEmpty() ? 0xFF : static_cast<uint8_t>(bytes[0]);
}

TEST(SeriesData, SequentialXIsNotStored)
{
    TChartSeries s(nullptr);
    s.SetValuesEntered(true);
    s.Add(5);
    s.Add(6);
    EXPECT_EQ(DataFlags(s), 0);
    s.SetXValue(1, 3);
    EXPECT_EQ(DataFlags(s), tfNoMandatory);
}

TEST(SeriesData, NothingStoredUnlessEnteredOrForced)
{
    TChartSeries s(nullptr);
    s.Add(5);
    EXPECT_TRUE(DataText(s).isEmpty());
    s.SetForceSaveValues(true);
    EXPECT_FALSE(DataText(s).isEmpty());
    s.SetForceSaveValues(false);
    s.SetValuesEntered(true);
    s.SetDontSaveValues(true);
    EXPECT_TRUE(DataText(s).isEmpty());
}

TEST(SeriesData, RoundTripKeepsLateLabelsColoursAndX)
{
    TChartSeries s(nullptr);
    s.SetValuesEntered(true);
    auto* extra = new TChartValueList(&s, "Extra");
    for (int i = 0; i < 10005; ++i) {
        extra->PendingValue = i * 0.5;
        s.AddXY(i, i % 7);
    }
    // Only points past what the content tests look at differ from the plain defaults.
    s.SetXLabel(200, QString::fromUtf8("ラベル") + QString(300, 'x'));
    s.SetValueColor(10003, clRed);
    s.SetXValue(10004, 20000.5);
    TSeriesMarkPosition mark;
    mark.BoxLeftTop = TPoint(3, 4);
    mark.BoxWidth = 7;
    s.Marks()->Positions().Put(2, mark);

    TChartSeries read(nullptr);
    auto* readExtra = new TChartValueList(&read, "Extra");
    TeeReadProperties(read, TeeWriteProperties(s));
    ASSERT_EQ(read.Count(), s.Count());
    EXPECT_EQ(Points(read), Points(s));
    EXPECT_TRUE(read.ValuesEntered());
    EXPECT_EQ(read.ValueColor(10003), clRed);
    EXPECT_EQ(read.ValueColor(10002), read.SeriesColor());
    // Labels are cut at 255 bytes, at a character boundary.
    EXPECT_EQ(read.XLabel(200), QString::fromUtf8("ラベル") + QString(246, 'x'));
    EXPECT_EQ((*readExtra)[9], 4.5);
    EXPECT_EQ((*readExtra)[10004], 5002);
    // Missing mark positions stay missing; the placed one comes back user-placed.
    EXPECT_EQ(read.Marks()->Positions().Get(0), nullptr);
    ASSERT_NE(read.Marks()->Positions().Get(2), nullptr);
    EXPECT_TRUE(read.Marks()->Positions().Get(2)->UserPlaced);
    EXPECT_EQ(read.Marks()->Positions().Get(2)->BoxLeftTop, TPoint(3, 4));
    EXPECT_EQ(read.Marks()->Positions().Get(2)->BoxWidth, 7);
}

// A point moved past its neighbours (SetXValue, as a drag does) reads back where it was, in
// a list kept in either order.
TEST(SeriesData, PointsReadBackInTheOrderTheyWereWritten)
{
    const struct {
        TChartListOrder order;
        double moved;
        PointList points;
    } cases[] = {
        {loAscending, 5, {{0, 10}, {5, 20}, {2, 30}}},
        {loDescending, -3, {{2, 10}, {-3, 20}, {0, 30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        TChartSeries s(nullptr);
        s.XValues()->SetOrder(c.order);
        s.SetValuesEntered(true);
        for (int i = 0; i < 3; ++i)
            s.AddXY(c.order == loAscending ? i : 2 - i, 10 * (i + 1));
        s.SetXValue(1, c.moved);
        TChartSeries read(nullptr);
        read.XValues()->SetOrder(c.order);
        TeeReadProperties(read, TeeWriteProperties(s));
        EXPECT_EQ(Points(read), c.points);
        // The list keeps its order for the points added later.
        EXPECT_EQ(read.XValues()->Order(), c.order);
    }
}

// A handler that ends the reading of the points by throwing leaves the X list's order as it was.
TEST(SeriesData, PointsEndedByAHandlerLeaveTheOrderAsItWas)
{
    TChartSeries s(nullptr);
    s.SetValuesEntered(true);
    for (int i = 0; i < 3; ++i)
        s.AddXY(i, i);
    const QString text = TeeWriteProperties(s);

    TChartSeries thrown(nullptr);
    thrown.XValues()->SetOrder(loDescending);
    int adds = 0;
    thrown.OnBeforeAdd = [&adds](TChartSeries*) {
        if (++adds == 2)
            throw std::runtime_error("refused");
        return true;
    };
    EXPECT_ANY_THROW(TeeReadProperties(thrown, text));
    EXPECT_EQ(thrown.XValues()->Order(), loDescending);
}

TEST(SeriesData, HorizontalSeriesReadsBackWhatItWrote)
{
    // As horizontal series types set it up: X holds the shown values, in arrival order.
    TChartSeries s(nullptr);
    s.SetHorizontal();
    s.XValues()->SetOrder(loNone);
    s.SetValuesEntered(true);
    s.AddXY(5, 0, "a");
    s.AddXY(7, 1);
    s.AddXY(-2, 2, "", clBlue);
    EXPECT_EQ(DataFlags(s), tfColor | tfLabel);
    TChartSeries read(nullptr);
    read.SetHorizontal();
    read.XValues()->SetOrder(loNone);
    TeeReadProperties(read, TeeWriteProperties(s));
    EXPECT_EQ(Points(read), (PointList{{5, 0}, {7, 1}, {-2, 2}}));
    EXPECT_EQ(read.XLabel(0), "a");
    EXPECT_EQ(read.ValueColor(2), clBlue);

    s.SetYValue(1, 4);
    EXPECT_EQ(DataFlags(s), tfNoMandatory | tfColor | tfLabel);
    TChartSeries again(nullptr);
    again.SetHorizontal();
    again.XValues()->SetOrder(loNone);
    TeeReadProperties(again, TeeWriteProperties(s));
    EXPECT_EQ(Points(again), (PointList{{5, 0}, {7, 4}, {-2, 2}}));
}

TEST(SeriesData, DamagedBlockGivesThePointsBeforeTheDamage)
{
    TChartSeries s(nullptr);
    s.SetValuesEntered(true);
    for (int i = 0; i < 4; ++i)
        s.AddXY(i * 2, i);
    QByteArray bytes = QByteArray::fromBase64(DataText(s).toLatin1());
    bytes.chop(20); // the last point and part of the third
    TChartSeries read(nullptr);
    TeeReadProperties(read, "Data=" + QString::fromLatin1(bytes.toBase64()));
    EXPECT_EQ(Points(read), (PointList{{0, 0}, {2, 1}}));
    TeeReadProperties(read, "Data=");
    EXPECT_EQ(read.Count(), 0);
}

TEST(SeriesSources, SetDataSourceChecks)
{
    TTestChart chart;
    auto* a = new TChartSeries(&chart);
    auto* b = new TChartSeries(&chart);
    auto* c = new TChartSeries(&chart);
    TChartSeries loose(nullptr);
    try {
        loose.SetDataSource(a);
        FAIL();
    } catch (const ChartException& e) {
        EXPECT_EQ(e.Message(), "No ParentChart to validate DataSource");
    }
    chart.AddSeries(a);
    chart.AddSeries(b);
    chart.AddSeries(c);
    a->SetName("SeriesA");
    try {
        a->SetDataSource(a);
        FAIL();
    } catch (const ChartException& e) {
        EXPECT_EQ(e.Message(), "No valid DataSource: SeriesA");
    }
    b->SetDataSource(a);
    c->SetDataSource(b);
    try {
        a->SetDataSource(c);
        FAIL();
    } catch (const ChartException& e) {
        EXPECT_EQ(e.Message(), "Circular Series dependences are not allowed");
    }
    EXPECT_EQ(a->DataSource(), nullptr);
    EXPECT_EQ(a->LinkedSeries()->Count(), 1);
}

TEST(SeriesSources, StoredSourcesThatCloseACircleAreDropped)
{
    // Each row: the stored source names of A and of B, and the sources each keeps.
    const struct {
        const char* a;
        const char* b;
        QStringList keptByA;
        QStringList keptByB;
    } cases[] = {
        {"DataSources=A", "", {}, {}},
        {"DataSources=A,B", "", {"B"}, {}},
        {"DataSources=B", "DataSources=A", {"B"}, {}},
        {"DataSources=B,A", "DataSources=B,A", {"B"}, {}},
        {"", "DataSources=A", {}, {"A"}},
    };
    HangGuard guard("series whose stored sources form a circle");
    for (const auto& c : cases) {
        TTestChart chart;
        auto* a = new TChartSeries(&chart);
        auto* b = new TChartSeries(&chart);
        chart.AddSeries(a);
        chart.AddSeries(b);
        a->SetName("A");
        b->SetName("B");
        a->AddXY(0, 1);
        b->AddXY(0, 2);
        chart.BeginLoading();
        TeeReadProperties(*a, c.a);
        TeeReadProperties(*b, c.b);
        chart.EndLoading();
        const auto names = [](TChartSeries* s) {
            QStringList n;
            for (TComponent* source : s->DataSources())
                n << source->Name();
            return n;
        };
        EXPECT_EQ(names(a), c.keptByA) << c.a << " / " << c.b;
        EXPECT_EQ(names(b), c.keptByB) << c.a << " / " << c.b;
        // The links that stay still feed: a change of B reaches A.
        if (c.keptByA == QStringList{"B"}) {
            b->AddXY(1, 3);
            EXPECT_EQ(a->Count(), 2);
        }
    }
}

// Series read in layers, each series with both of the layer before as its sources: the circle
// check looks at each series once, however many ways lead back to it.
TEST(SeriesSources, TheCircleCheckLooksAtEachSeriesOnce)
{
    constexpr int layers = 26;
    TTestChart chart;
    QStringList previous;
    TChartSeries* top = nullptr;
    for (int layer = 0; layer < layers; ++layer) {
        QStringList names;
        for (const char* side : {"A", "B"}) {
            top = new TChartSeries(&chart);
            chart.AddSeries(top);
            top->SetName(QStringLiteral("L%1%2").arg(layer).arg(side));
            names << top->Name();
            if (previous.isEmpty())
                continue;
            top->BeginLoading();
            TeeReadProperties(*top, QStringLiteral("DataSources=") + previous.join(','));
            top->EndLoading();
            ASSERT_EQ(top->DataSources().size(), 2);
        }
        previous = names;
    }
    int visits = 0;
    EXPECT_FALSE(top->IsFedBy(chart.Series(chart.SeriesCount() - 2), &visits));
    EXPECT_EQ(visits, 1 + 2 * (layers - 1));
    // From the top: a series that goes clears the series it feeds, along every way down.
    while (chart.SeriesCount() > 0)
        chart.Series(chart.SeriesCount() - 1)->Free();
}

TEST(SeriesSources, ReleasingASourceKeepsEnteredPoints)
{
    TTestChart chart;
    auto* a = new TChartSeries(&chart);
    auto* b = new TChartSeries(&chart);
    chart.AddSeries(a);
    chart.AddSeries(b);
    a->Add(1);
    b->SetDataSource(a);
    EXPECT_EQ(b->Count(), 1);
    b->SetDataSource(nullptr);
    EXPECT_EQ(b->Count(), 0); // computed points go with the source
    EXPECT_EQ(a->LinkedSeries()->Count(), 0);

    b->SetDataSource(a);
    b->SetValuesEntered(true);
    b->SetDataSource(nullptr);
    EXPECT_EQ(b->Count(), 1);
}

TEST(SeriesSources, FreeingASourceReleasesItsLinkedSeries)
{
    TTestChart chart;
    auto* a = new TChartSeries(&chart);
    auto* b = new TChartSeries(&chart);
    chart.AddSeries(a);
    chart.AddSeries(b);
    a->Add(1);
    b->SetDataSource(a);
    // The fed series is cleared once, as its source lets it go, not also by the source's own
    // clearing as it goes.
    int clears = 0;
    b->OnClearValues = [&](TChartSeries*) { ++clears; };
    a->Free();
    EXPECT_EQ(b->DataSource(), nullptr);
    EXPECT_EQ(chart.SeriesCount(), 1);
    EXPECT_EQ(clears, 1);
}

class TCountingSource : public TTeeSeriesSource
{
public:
    using TTeeSeriesSource::TTeeSeriesSource;
    void Load() override
    {
        ++Loads;
        Series()->Clear();
        Series()->Add(42);
    }
    int Loads = 0;
};

TEST(SeriesSources, SeriesSourceOpensLoadsAndCloses)
{
    TTestChart chart;
    auto* source = new TCountingSource(&chart);
    source->Open();
    EXPECT_TRUE(source->Active());
    EXPECT_EQ(source->Loads, 0);
    source->Close();
    EXPECT_FALSE(source->Active());

    auto* s = new TChartSeries(&chart);
    chart.AddSeries(s);
    source->SetSeries(s);
    EXPECT_EQ(s->DataSource(), source);
    EXPECT_TRUE(source->HasSeries(s));
    source->Open();
    EXPECT_EQ(source->Loads, 1);
    EXPECT_EQ(s->Count(), 1);
    source->Close();
    EXPECT_EQ(s->Count(), 0);
    source->Open();
    s->Free();
    EXPECT_EQ(source->Series(), nullptr);
    EXPECT_FALSE(source->Active());
}

TEST(SeriesSources, SampleValues)
{
    TChartSeries s(nullptr);
    EXPECT_THROW(s.FillSampleValues(-1), ChartException);
    RandSeed = 1234;
    s.FillSampleValues();
    EXPECT_EQ(s.Count(), 25);
    EXPECT_FALSE(s.ValuesEntered());
    EXPECT_EQ(s.XValue(0), 0);
    EXPECT_EQ(s.XValue(24), 24);
    const PointList first = Points(s);
    RandSeed = 1234;
    s.FillSampleValues(25);
    EXPECT_EQ(Points(s), first);
    for (int i = 0; i < s.Count(); ++i)
        EXPECT_GE(s.YValue(i), 0);
    s.SetPresetSampleCount(4);
    s.FillSampleValues(0);
    EXPECT_EQ(s.Count(), 4);
}

TEST(SeriesSources, AssignCopiesLookAndPoints)
{
    TChartSeries source(nullptr);
    source.SetTitle("Source");
    source.SetSeriesColor(clRed);
    source.SetValueFormat("0.0");
    source.SetHorizAxis(aTopAxis);
    source.AddXY(1, 2, "a", clBlue);
    TChartSeries copy(nullptr);
    copy.Assign(&source);
    EXPECT_EQ(copy.Title(), "Source");
    EXPECT_EQ(copy.SeriesColor(), clRed);
    EXPECT_EQ(copy.ValueFormat(), "0.0");
    EXPECT_EQ(copy.HorizAxis(), aTopAxis);
    EXPECT_EQ(Points(copy), (PointList{{1, 2}}));
    EXPECT_EQ(copy.XLabel(0), "a");
    EXPECT_EQ(copy.ValueColor(0), clBlue);
}

} // namespace

namespace {

TEST(SeriesSources, GalleryLook)
{
    TTestChart chart;
    auto* first = new TChartSeries(&chart);
    auto* second = new TChartSeries(&chart);
    chart.AddSeries(first);
    chart.AddSeries(second);
    first->Marks()->SetVisible(true);
    first->SetColorEachPoint(true);
    first->PrepareForGallery(true);
    second->PrepareForGallery(true);
    EXPECT_EQ(first->Count(), 4);
    EXPECT_FALSE(first->Marks()->Visible());
    EXPECT_EQ(first->Marks()->Font()->Size(), 7);
    EXPECT_EQ(first->Marks()->Callout()->Length(), 4);
    EXPECT_EQ(first->Marks()->DrawEvery(), 2);
    EXPECT_FALSE(first->ColorEachPoint());
    EXPECT_EQ(first->SeriesColor(), GetDefaultColor(0)); // palette entry 1
    EXPECT_EQ(second->SeriesColor(), GetDefaultColor(3)); // palette entry 4
    second->PrepareForGallery(false);
    EXPECT_EQ(second->SeriesColor(), clSilver);
}

} // namespace

namespace {

class TOnePointSource : public TTeeSeriesSource
{
public:
    using TTeeSeriesSource::TTeeSeriesSource;
    void Load() override { Series()->Add(1); }
};

TEST(SeriesSources, ReleasingOrFreeingASeriesSource)
{
    TTestChart chart;
    auto* s = new TChartSeries(&chart);
    chart.AddSeries(s);
    auto* source = new TOnePointSource(&chart);
    s->SetDataSource(source);
    EXPECT_EQ(source->Series(), s);
    source->Open();
    EXPECT_EQ(s->Count(), 1);
    s->SetDataSource(nullptr);
    EXPECT_EQ(source->Series(), nullptr);
    EXPECT_EQ(s->DataSource(), nullptr);
    EXPECT_EQ(s->Count(), 0);

    source->SetSeries(s);
    source->Open();
    source->Free();
    EXPECT_EQ(s->DataSource(), nullptr);

    // The series' clearing handler frees the source as it closes or is deleted: it goes once,
    // and the series is left without it.
    for (const bool deleted : {false, true}) {
        auto* freed = new TOnePointSource(&chart);
        freed->SetSeries(s);
        freed->Open();
        s->OnClearValues = [freed, done = std::make_shared<bool>(false)](TChartSeries*) {
            if (!std::exchange(*done, true))
                freed->Free();
        };
        if (deleted)
            delete freed;
        else
            freed->Close();
        EXPECT_EQ(s->DataSource(), nullptr) << deleted;
        s->OnClearValues = nullptr;
    }

    // An open source without a series has nothing to load, also when refreshed or loaded.
    auto* alone = new TOnePointSource(&chart);
    alone->Open();
    alone->Refresh();
    alone->BeginLoading();
    alone->EndLoading();
    EXPECT_TRUE(alone->Active());
}

// A series that lets its series source go, by SetDataSource(nullptr) or RemoveDataSource, is
// let go by the source too, which closes (clearing the series) and feeds nothing; the series
// is then fed by the sources it has left, if any. Its clearing handler may free it on the way.
TEST(SeriesSources, ASeriesSourceLetGoLetsItsSeriesGo)
{
    const struct {
        const char* name;
        const char* sources;
        bool remove; // RemoveDataSource, else SetDataSource(nullptr)
        bool frees;  // the series' clearing handler frees it
        QList<double> values;
    } cases[] = {
        {"released", "Src", false, false, {}},
        {"removed", "Src", true, false, {}},
        {"removed before a series", "Src,A", true, false, {5}},
        {"removed, freeing the series", "Src,A", true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTestChart chart;
        auto* a = new TChartSeries(&chart);
        auto* s = new TChartSeries(&chart);
        chart.AddSeries(a);
        chart.AddSeries(s);
        a->SetName("A");
        a->Add(5);
        auto* src = new TCountingSource(&chart);
        src->SetName("Src");
        s->BeginLoading();
        TeeReadProperties(*s, QStringLiteral("DataSources=") + c.sources);
        s->EndLoading();
        src->Open();
        ASSERT_EQ(src->Series(), s);
        if (c.frees)
            s->OnClearValues = [](TChartSeries* x) { x->Free(); };
        const TGuardedRef<TChartSeries> alive(s);
        if (c.remove)
            s->RemoveDataSource(src);
        else
            s->SetDataSource(nullptr);
        EXPECT_EQ(src->Series(), nullptr);
        EXPECT_FALSE(src->Active());
        EXPECT_EQ(bool(alive), !c.frees);
        if (!alive)
            continue;
        EXPECT_FALSE(s->DataSources().contains(src));
        QList<double> values;
        for (int i = 0; i < s->Count(); ++i)
            values << s->YValue(i);
        EXPECT_EQ(values, c.values);
    }
}

} // namespace

namespace {

// A source that goes, whatever its kind, leaves the series as SetDataSource(nullptr) does when
// it was the only one; among several only the one that went is dropped, and the series is
// fed from the others.
TEST(SeriesSources, ASourceThatGoesIsDroppedAlone)
{
    // Series A holds 5 and 6, series B holds 7; Src is a series source of the chart whose
    // loading adds 1.
    const struct {
        const char* sources;
        bool function; // a moving sum over one point
        bool openSrc;
        const char* gone;
        QStringList kept;
        QList<double> values;
    } cases[] = {
        {"A", false, false, "A", {}, {}},
        {"A", true, false, "A", {}, {}},
        {"Src", false, true, "Src", {}, {}},
        {"A,Src", false, false, "Src", {"A"}, {5, 6}},
        {"A,B", false, false, "A", {"B"}, {7}},
        {"A,B", false, false, "B", {"A"}, {5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sources) + " less " + c.gone + (c.function ? " (function)" : ""));
        TTestChart chart;
        auto* a = new TChartSeries(&chart);
        auto* b = new TChartSeries(&chart);
        auto* fed = new TChartSeries(&chart);
        for (TChartSeries* s : {a, b, fed})
            chart.AddSeries(s);
        a->SetName("A");
        b->SetName("B");
        a->Add(5);
        a->Add(6);
        b->Add(7);
        auto* src = new TOnePointSource(&chart);
        src->SetName("Src");
        if (c.function)
            fed->SetFunction(new TSumMovingFunction(&chart));
        fed->BeginLoading();
        TeeReadProperties(*fed, QStringLiteral("DataSources=") + c.sources);
        fed->EndLoading();
        if (c.openSrc)
            src->Open();
        ASSERT_GT(fed->Count(), 0);
        chart.FindComponent(c.gone)->Free();
        QStringList kept;
        for (TComponent* source : fed->DataSources())
            kept << source->Name();
        EXPECT_EQ(kept, c.kept);
        QList<double> values;
        for (int i = 0; i < fed->Count(); ++i)
            values << fed->YValue(i);
        EXPECT_EQ(values, c.values);
    }
}

} // namespace

namespace {

// A series taking another's settings takes its sources too, but none that it feeds itself:
// such a source would feed it from itself without end, and is left out as SetDataSource
// refuses it.
TEST(SeriesSources, AssignLeavesOutASourceThatWouldCloseACircle)
{
    // B is fed by A and C by B; D is fed by nothing. Each row: who takes whose settings, and the
    // sources the taker ends with.
    const struct {
        const char* taker;
        const char* from;
        QStringList kept;
    } cases[] = {
        {"A", "C", {}},
        {"A", "B", {}},
        {"D", "C", {"B"}},
    };
    HangGuard guard("a series that takes the settings of one fed by it");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.taker) + " takes " + c.from);
        TTestChart chart;
        for (const char* name : {"A", "B", "C", "D"}) {
            auto* s = new TChartSeries(&chart);
            chart.AddSeries(s);
            s->SetName(name);
        }
        const auto series = [&](const char* name) { return static_cast<TChartSeries*>(chart.FindComponent(name)); };
        series("A")->Add(5);
        series("B")->SetDataSource(series("A"));
        series("C")->SetDataSource(series("B"));
        series(c.taker)->Assign(series(c.from));
        QStringList kept;
        for (TComponent* source : series(c.taker)->DataSources())
            kept << source->Name();
        EXPECT_EQ(kept, c.kept);
        // A change still runs down the links once.
        series("A")->Add(6);
        EXPECT_EQ(series("C")->Count(), 2);
    }
}

// A series source given another series moves to it when that series takes it, and stays with
// the one it fed when it does not: a series of no chart refuses it, whichever way it is given,
// before anything changes.
TEST(SeriesSources, ASeriesSourceMovesOnlyToASeriesThatTakesIt)
{
    enum Way { SourceSetSeries, AssignFromFed, StoredSources };
    const struct {
        const char* name;
        bool inChart;
        Way way;
        bool refused;
    } cases[] = {
        {"to a series of the chart", true, SourceSetSeries, false},
        {"to a series of no chart", false, SourceSetSeries, true},
        {"assigned to a series of the chart", true, AssignFromFed, false},
        {"assigned to a series of no chart", false, AssignFromFed, true},
        // Read while loading, a source that cannot feed the series is left out, as other names
        // that cannot are.
        {"stored twice in a series of no chart", false, StoredSources, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTestChart chart;
        auto* first = new TChartSeries(&chart);
        chart.AddSeries(first);
        auto* second = new TChartSeries(&chart);
        if (c.inChart)
            chart.AddSeries(second);
        second->Add(9);
        auto* source = new TCountingSource(&chart);
        source->SetName("Src");
        source->SetSeries(first);
        bool refused = false;
        try {
            switch (c.way) {
            case SourceSetSeries: source->SetSeries(second); break;
            case AssignFromFed: second->Assign(first); break;
            case StoredSources:
                second->BeginLoading();
                TeeReadProperties(*second, QStringLiteral("DataSources=Src,Src"));
                second->EndLoading();
                break;
            }
        } catch (const ChartException& e) {
            EXPECT_EQ(e.Message(), "No ParentChart to validate DataSource");
            refused = true;
        }
        EXPECT_EQ(refused, c.refused);
        const bool moved = c.inChart;
        TChartSeries* fed = moved ? second : first;
        TChartSeries* other = moved ? first : second;
        EXPECT_EQ(source->Series(), fed);
        EXPECT_EQ(fed->DataSources(), QList<TComponent*>{source});
        EXPECT_TRUE(other->DataSources().isEmpty());
        if (refused) {
            EXPECT_EQ(second->SeriesColor(), clDefault);
        }
        source->Open();
        EXPECT_EQ(fed->Count(), 1);
        EXPECT_EQ(fed->YValue(0), 42);
        EXPECT_EQ(other->Count(), moved ? 0 : 1);
    }
}

// A series that leaves its chart while it takes another's settings (letting its own series
// source go clears it, and its clearing handler takes it out) refuses the other's series source
// as it comes to it, before the source or the series it feeds change.
TEST(SeriesSources, ASeriesThatLeftItsChartOnTheWayRefusesASeriesSource)
{
    TTestChart chart;
    auto* first = new TChartSeries(&chart);
    auto* second = new TChartSeries(&chart);
    chart.AddSeries(first);
    chart.AddSeries(second);
    auto* source = new TCountingSource(&chart);
    source->SetSeries(first);
    auto* own = new TCountingSource(&chart);
    own->SetSeries(second);
    own->Open();
    second->OnClearValues = [](TChartSeries* s) { s->SetParentChart(nullptr); };
    EXPECT_THROW(second->Assign(first), ChartException);
    EXPECT_EQ(second->ParentChart(), nullptr);
    EXPECT_EQ(source->Series(), first);
    EXPECT_EQ(first->DataSources(), QList<TComponent*>{source});
    EXPECT_TRUE(second->DataSources().isEmpty());
    // A series source that is the series' own already needs no chart to be read again.
    source->SetName("Src");
    first->SetParentChart(nullptr);
    first->BeginLoading();
    TeeReadProperties(*first, QStringLiteral("DataSources=Src"));
    EXPECT_NO_THROW(first->EndLoading());
    EXPECT_EQ(first->DataSources(), QList<TComponent*>{source});
    EXPECT_EQ(source->Series(), first);
}

} // namespace

// A fed series that leaves its chart and joins one follows its sources again, whichever way it
// moved and wherever its source is then; with a function (a moving copy) or without.
TEST(SeriesSources, AFedSeriesThatJoinsAChartFollowsItsSourcesAgain)
{
    using Move = std::function<void(TTestChart& c1, TTestChart& c2, TChartSeries* s, TChartSeries* f)>;
    const struct {
        const char* name;
        Move move;
    } moves[] = {
        {"its own SetParentChart", [](TTestChart&, TTestChart& c2, TChartSeries*, TChartSeries* f) {
             f->SetParentChart(&c2);
         }},
        {"the other chart's Add", [](TTestChart&, TTestChart& c2, TChartSeries*, TChartSeries* f) {
             c2.SeriesList()->Add(f);
         }},
        {"Remove and Add back", [](TTestChart& c1, TTestChart&, TChartSeries*, TChartSeries* f) {
             c1.SeriesList()->Remove(f);
             c1.SeriesList()->Add(f);
         }},
        {"Extract and Insert", [](TTestChart& c1, TTestChart&, TChartSeries*, TChartSeries* f) {
             c1.SeriesList()->Extract(f);
             c1.SeriesList()->Insert(0, f);
         }},
        {"Extract and Insert in the other chart", [](TTestChart& c1, TTestChart& c2, TChartSeries*, TChartSeries* f) {
             c1.SeriesList()->Extract(f);
             c2.SeriesList()->Insert(0, f);
         }},
        {"the source in no chart", [](TTestChart&, TTestChart& c2, TChartSeries* s, TChartSeries* f) {
             f->SetParentChart(nullptr);
             s->SetParentChart(nullptr);
             f->SetParentChart(&c2);
         }},
        {"the source moved meanwhile", [](TTestChart&, TTestChart& c2, TChartSeries* s, TChartSeries* f) {
             f->SetParentChart(nullptr);
             s->SetParentChart(&c2);
             f->SetParentChart(&c2);
         }},
    };
    for (const bool withFunction : {false, true}) {
        for (const auto& m : moves) {
            SCOPED_TRACE(std::string(m.name) + (withFunction ? ", moving copy" : ", plain copy"));
            TTestChart c1;
            TTestChart c2;
            auto* s = new TChartSeries(&c1);
            auto* f = new TChartSeries(&c1);
            c1.AddSeries(s);
            c1.AddSeries(f);
            s->Add(1);
            s->Add(2);
            s->Add(3);
            if (withFunction) {
                auto* copy = new TSumMovingFunction(&c1);
                copy->SetPeriod(1);
                f->SetFunction(copy);
            }
            f->SetDataSource(s);
            m.move(c1, c2, s, f);
            EXPECT_EQ(s->LinkedSeries()->Items(), QList<TChartSeries*>{f});
            s->AddXY(3, 40);
            s->RefreshSeries();
            EXPECT_EQ(Points(*f), (PointList{{0, 1}, {1, 2}, {2, 3}, {3, 40}}));
            // Out of any chart the series follows nothing, and its sources still close a circle.
            f->SetParentChart(nullptr);
            EXPECT_TRUE(s->LinkedSeries()->IsEmpty());
            s->SetParentChart(&c1);
            EXPECT_THROW(s->SetDataSource(f), ChartException);
            delete f;
            delete s;
        }
    }
}

// A series joining a chart is refilled from its source, and its clearing handler may free it or
// send it on to a third chart: the chart it was joining does not list it.
TEST(SeriesSources, ASeriesThatItsRefillOnJoiningTakesAwayIsNotListed)
{
    for (const bool frees : {true, false}) {
        SCOPED_TRACE(frees ? "freed" : "sent on");
        TTestChart c1, c2, c3;
        auto* s = new TChartSeries(&c1);
        auto* f = new TChartSeries(&c1);
        c1.AddSeries(s);
        c1.AddSeries(f);
        s->Add(1);
        f->SetDataSource(s);
        bool done = false;
        f->OnClearValues = [&](TChartSeries* x) {
            if (!std::exchange(done, true))
                frees ? x->Free() : x->SetParentChart(&c3);
        };
        c2.SeriesList()->Add(f);
        EXPECT_EQ(c2.SeriesCount(), 0);
        EXPECT_EQ(c3.SeriesCount(), frees ? 0 : 1);
    }
}

// A refill asked for while the series is inside an update (here: its clearing handler, run as
// it copies its first source again, frees that source) is done as the update ends: the series
// then holds what its source left gives it.
TEST(SeriesSources, ARefillAskedForDuringAnUpdateIsDoneAsItEnds)
{
    // F is fed by A (1, 2) and B (7), as a copy or through a moving copy; each row changes A.
    const struct {
        const char* name;
        bool function;
        std::function<void(TChartSeries* a)> change;
    } cases[] = {
        {"refreshed", false, [](TChartSeries* a) { a->RefreshSeries(); }},
        {"a value modified", false, [](TChartSeries* a) { a->YValues()->SetValue(0, 3); }},
        {"refreshed, moving copy", true, [](TChartSeries* a) { a->RefreshSeries(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTestChart chart;
        auto* a = new TChartSeries(&chart);
        auto* b = new TChartSeries(&chart);
        auto* f = new TChartSeries(&chart);
        for (TChartSeries* s : {a, b, f})
            chart.AddSeries(s);
        a->SetName("A");
        b->SetName("B");
        a->Add(1);
        a->Add(2);
        b->Add(7);
        if (c.function) {
            auto* copy = new TSumMovingFunction(&chart);
            copy->SetPeriod(1);
            f->SetFunction(copy);
        }
        f->BeginLoading();
        TeeReadProperties(*f, QStringLiteral("DataSources=A,B"));
        f->EndLoading();
        f->OnClearValues = [a, done = std::make_shared<bool>(false)](TChartSeries*) {
            if (!std::exchange(*done, true))
                a->Free();
        };
        c.change(a);
        EXPECT_EQ(f->DataSources(), QList<TComponent*>{b});
        EXPECT_EQ(Points(*f), (PointList{{0, 7}}));
    }
}

// A series source being closed fills its series no more: closing clears the series, and a
// refill that the series' clearing handler asks for (it frees the series' other source) leaves
// it empty.
TEST(SeriesSources, ASeriesSourceBeingClosedLoadsNothing)
{
    const struct {
        const char* name;
        bool taken; // by another series, which closes it, takes it and opens it again
        int loads;  // the first opening's, and the new series' (its opening and its refill)
    } cases[] = {
        {"closed", false, 1},
        {"taken by another series", true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTestChart chart;
        auto* a = new TChartSeries(&chart);
        auto* f = new TChartSeries(&chart);
        auto* other = new TChartSeries(&chart);
        for (TChartSeries* s : {a, f, other})
            chart.AddSeries(s);
        a->SetName("A");
        a->Add(5);
        auto* src = new TCountingSource(&chart);
        src->SetName("Src");
        f->BeginLoading();
        TeeReadProperties(*f, QStringLiteral("DataSources=Src,A"));
        f->EndLoading();
        src->Open();
        ASSERT_EQ(Points(*f), (PointList{{0, 42}}));
        f->OnClearValues = [a, done = std::make_shared<bool>(false)](TChartSeries*) {
            if (!std::exchange(*done, true))
                a->Free();
        };
        if (c.taken)
            other->SetDataSource(src);
        else
            src->Close();
        EXPECT_EQ(f->Count(), 0);
        EXPECT_EQ(src->Loads, c.loads);
        EXPECT_EQ(f->DataSources().contains(src), !c.taken);
        EXPECT_EQ(f->DataSources().size(), c.taken ? 0 : 1);
    }
}

// A series without a function takes its points from its first source alone, the one a refill
// copies: a change of another source passes nothing on to it. With a function every source
// counts (this one sums them point by point); additions and deletions reach it as a whole
// recalculation only.
TEST(SeriesSources, ACopyFollowsItsFirstSourceAlone)
{
    // A holds 1, 2 and B holds 5, 6 (X 0, 1); F is read with DataSources=A,B.
    const struct {
        const char* change;
        bool first; // the change is A's, else B's
        bool function;
        PointList held;
    } cases[] = {
        {"add", true, false, {{0, 1}, {1, 2}, {2, 9}}},
        {"add", false, false, {{0, 1}, {1, 2}}},
        {"delete", true, false, {{1, 2}}},
        {"delete", false, false, {{0, 1}, {1, 2}}},
        {"clear", true, false, {}},
        {"clear", false, false, {{0, 1}, {1, 2}}},
        {"refresh", true, false, {{0, 1}, {1, 2}, {2, 9}}},
        {"refresh", false, false, {{0, 1}, {1, 2}}},
        {"modify", true, false, {{0, 8}, {1, 2}}},
        {"modify", false, false, {{0, 1}, {1, 2}}},
        {"clear", false, true, {}},
        {"refresh", false, true, {{0, 6}, {1, 8}, {2, 9}}},
        {"modify", false, true, {{0, 9}, {1, 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.change) + (c.first ? " of A" : " of B") + (c.function ? ", sum" : ""));
        TTestChart chart;
        auto* a = new TChartSeries(&chart);
        auto* b = new TChartSeries(&chart);
        auto* f = new TChartSeries(&chart);
        for (TChartSeries* s : {a, b, f})
            chart.AddSeries(s);
        a->SetName("A");
        b->SetName("B");
        a->Add(1);
        a->Add(2);
        b->Add(5);
        b->Add(6);
        if (c.function)
            f->SetFunction(new TSumFunction(&chart));
        f->BeginLoading();
        TeeReadProperties(*f, QStringLiteral("DataSources=A,B"));
        f->EndLoading();
        TChartSeries* changed = c.first ? a : b;
        const std::string change = c.change;
        if (change == "add") {
            changed->Add(9);
        } else if (change == "delete") {
            changed->Delete(0);
        } else if (change == "clear") {
            changed->Clear();
        } else if (change == "refresh") {
            changed->BeginUpdate();
            changed->Add(9);
            changed->EndUpdate();
        } else {
            changed->YValues()->SetValue(0, 8);
        }
        EXPECT_EQ(Points(*f), c.held);
    }
}
