// The series gallery and tool types, the series factory, and charts stored with their series
// and tools.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <functional>

#include "chart/components/Series.h"
#include "chart/components/TeeSeriesTypes.h"
#include "chart/editors/AllUnits.h"
#include "chart/core/ChartAxis.h"
#include "chart/core/TeeFunction.h"
#include "chart/core/Teeconst.h"
#include "platform/TeeFiler.h"
#include "platform/graphics/Canvas.h"
#include "tests/chart/control/ChartFixture.h"

namespace {

// Forgets what a test entered in the gallery.
struct GalleryScope {
    // Clearing empties the whole gallery list, so each test that declares a scope counts only what
    // it registers itself: 9 standard entries, or 1 and then 4 function entries.
    ~GalleryScope() { TeeSeriesTypes->Clear(); }
};

// Finishing the series and axis units undoes what starting them did, so that the units can
// start again after a finish.
TEST(SeriesTypes, FinishingTheSeriesAndAxisUnitsUndoesTheirStart)
{
    // Finalizing first shows that the finish removes every listed class from the class lookup, so
    // `GetClass` returns null for each name.
    SeriesFinalize();
    for (const char* name : {"TChartSeries", "TFastLineSeries", "TLineSeries", "TPieSeries", "THorizBarSeries"})
        EXPECT_EQ(GetClass(QString::fromLatin1(name)), nullptr) << name;
    // Starting the unit again puts the classes back for the tests that follow; one class stands as
    // the check.
    SeriesInitialize();
    EXPECT_NE(GetClass(QStringLiteral("THorizBarSeries")), nullptr);
    // Setting the limit away from 67108863 first makes the check below show that finishing the
    // axis unit writes that value back, rather than leaving the limit unchanged.
    TeeMaxPixelPos = 32767;
    ChartAxisFinalize();
    EXPECT_EQ(TeeMaxPixelPos, 67108863);
}

// Every unit counts its starts: a second start and one finish leave everything as the first
// start made it.
TEST(SeriesTypes, ANestedStartAndFinishLeavesEveryClassRegistered)
{
    // The tool count is taken before the nested start, so the comparison after the finish shows
    // that a second start registers no tool twice.
    const int tools = TeeToolTypes->Count();
    // This start nests inside the one already made, so the finish that follows only undoes this
    // nested start and leaves the first start's registrations in place.
    InitializeAllUnits();
    FinalizeAllUnits();
    for (const char* name : {"TChartSeries", "TCustomLineSeries", "TFastLineSeries", "TCustomSeries", "TLineSeries",
                             "THorizLineSeries", "TPointSeries", "TAreaSeries", "THorizAreaSeries",
                             "TCustomBarSeries", "TBarSeries", "TCircledSeries", "TPieSeries", "THorizBarSeries",
                             "TCursorTool", "TGridBandTool", "TDragPointTool", "TSeriesToolEditor"})
        EXPECT_NE(GetClass(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(TeeToolTypes->Count(), tools);
    // The gallery message is still the English text after the nested pair, so a finish did not
    // reset message variables that an outer start set.
    EXPECT_EQ(TeeMsg_GalleryLine, "Line");
}

TEST(SeriesTypes, StandardSeriesEnterTheGalleryInOrder)
{
    GalleryScope scope;
    const QString english = TeeMsg_GalleryLine;
    // The message changes before registering and changes back after, so an entry that kept the
    // variable reads "Line" again, while one that copied the text would read "Linie".
    TeeMsg_GalleryLine = QStringLiteral("Linie");
    RegisterTeeStandardSeries();
    // The second pass finds every class already entered, so the count stays at 9.
    RegisterTeeStandardSeries(); // a second time adds nothing
    TeeMsg_GalleryLine = english;
    struct Row {
        const char* cls;
        QString name;
        int series;
    };
    // The rows follow registration order. The horizontal names join their two words with a
    // carriage return, QChar(13), and the pie and the two horizontal line and area types take one
    // gallery series instead of two.
    const Row rows[] = {
        {"TLineSeries", "Linie", 2},
        {"TBarSeries", "Bar", 2},
        {"THorizBarSeries", QStringLiteral("Horizontal") + QChar(13) + "Bar", 2},
        {"TAreaSeries", "Area", 2},
        {"TPointSeries", "Point", 2},
        {"TPieSeries", "Pie", 1},
        {"TFastLineSeries", "Fast Line", 2},
        {"THorizLineSeries", QStringLiteral("Horizontal") + QChar(13) + "Line", 1},
        {"THorizAreaSeries", QStringLiteral("Horizontal") + QChar(13) + "Area", 1},
    };
    // The exact count is asserted before the loop, so indexing the nine rows and the nine entries
    // cannot run past the list.
    ASSERT_EQ(TeeSeriesTypes->Count(), 9);
    for (int i = 0; i < 9; ++i) {
        const TTeeSeriesType* t = TeeSeriesTypes->Get(i);
        SCOPED_TRACE(rows[i].cls);
        EXPECT_EQ(t->SeriesClass->Name, rows[i].cls);
        EXPECT_EQ(t->FunctionClass, nullptr);
        EXPECT_EQ(t->GalleryPage(), "Standard");
        EXPECT_EQ(t->NumGallerySeries, rows[i].series);
        // The texts are the message variables, so they follow the language.
        EXPECT_EQ(t->Description(), i == 0 ? english : rows[i].name);
    }
    // While Bar is registered, the gallery name of a bar series is its description "Bar". After
    // the entry is removed (9 to 8), the name falls back to the class name "TBarSeries".
    TComponent owner(nullptr);
    TBarSeries bar(&owner);
    EXPECT_EQ(GetGallerySeriesName(&bar), "Bar");
    UnRegisterTeeSeries({ClassOf<TBarSeries>()});
    EXPECT_EQ(TeeSeriesTypes->Count(), 8);
    EXPECT_EQ(GetGallerySeriesName(&bar), "TBarSeries");
}

TEST(SeriesTypes, FunctionEntriesAreKeptApart)
{
    GalleryScope scope;
    const TPersistentClass line = ClassOf<TLineSeries>();
    const TPersistentClass moving = ClassOf<TTeeMovingFunction>();
    const TPersistentClass plain = ClassOf<TTeeFunction>();
    // The same series class and function class registered twice give one entry, not two.
    RegisterTeeSeriesFunction(line, moving, &TeeMsg_GalleryLine, &TeeMsg_GalleryFunctions, 2);
    RegisterTeeSeriesFunction(line, moving, &TeeMsg_GalleryLine, &TeeMsg_GalleryFunctions, 2);
    EXPECT_EQ(TeeSeriesTypes->Count(), 1);
    // `Find` by series class skips entries that carry a function, so the line class is not found
    // yet.
    EXPECT_EQ(TeeSeriesTypes->Find(line), nullptr); // only an entry with a function
    // The same series class with a different function class is a separate entry, the second one;
    // the plain series entry after it lands at index 2.
    RegisterTeeSeriesFunction(line, plain, &TeeMsg_GalleryLine, &TeeMsg_GalleryFunctions, 2);
    RegisterTeeSeries(line, &TeeMsg_GalleryLine, &TeeMsg_GalleryStandard, 2);
    // A basic function entry has no series class, which is why index 3 reports a null
    // `SeriesClass`.
    RegisterTeeBasicFunction(plain, &TeeMsg_GalleryFunctions);
    ASSERT_EQ(TeeSeriesTypes->Count(), 4);
    EXPECT_EQ(TeeSeriesTypes->Find(line), TeeSeriesTypes->Get(2));
    EXPECT_EQ(TeeSeriesTypes->Get(3)->SeriesClass, nullptr);
    EXPECT_EQ(TeeSeriesTypes->Get(3)->GalleryPage(), "Standard");
    EXPECT_EQ(TeeSeriesTypes->Get(3)->NumGallerySeries, 2);
    // Unregistering by function class removes every entry with that function, here the
    // line-plus-plain entry and the basic entry, so 4 becomes 2.
    UnRegisterTeeFunctions({plain});
    EXPECT_EQ(TeeSeriesTypes->Count(), 2);
}

TEST(SeriesTypes, ToolTypesKeepEachClassOnce)
{
    const int before = TeeToolTypes->Count();
    const TPersistentClass a = ClassOf<TTeeCustomToolSeries>();
    const TPersistentClass b = ClassOf<TTeeCustomToolAxis>();
    // The duplicate `a` in the list is skipped, and so is `b` on the next call, so only two
    // classes are added, in first-seen order.
    RegisterTeeTools({a, b, a});
    RegisterTeeTools({b});
    ASSERT_EQ(TeeToolTypes->Count(), before + 2);
    EXPECT_EQ(TeeToolTypes->Get(before), a);
    UnRegisterTeeTools({a, b});
    EXPECT_EQ(TeeToolTypes->Count(), before);
}

TEST(SeriesFactory, NewSeriesFollowTheOwnerOfTheChartsSeries)
{
    TComponent form(nullptr);
    auto* chart = new TChart(&form);
    chart->SetName("Chart1");
    auto* first = new TLineSeries(&form);
    first->SetName("Series1");
    chart->AddSeries(first);
    // Without an owner the chart owns it.
    TChartSeries* second = CreateNewSeries(nullptr, chart, ClassOf<TBarSeries>(), ClassOf<TTeeMovingFunction>());
    EXPECT_EQ(second->Owner(), chart);
    // Freeing all series empties the chart, so the next case again starts with one form-owned
    // series named Series1.
    chart->FreeAllSeries();
    TComponent other(nullptr);
    first = new TLineSeries(&form);
    first->SetName("Series1");
    chart->AddSeries(first);
    // With the form as owner, the new series takes the form's next free name. Series1 is taken, so
    // it gets Series2, and its function is named TeeFunction1 under the same owner.
    second = CreateNewSeries(&form, chart, ClassOf<TBarSeries>(), ClassOf<TTeeMovingFunction>());
    EXPECT_EQ(second->Owner(), &form);
    EXPECT_EQ(second->Name(), "Series2");
    EXPECT_EQ(second->ParentChart(), chart);
    EXPECT_EQ(second->ClassName(), "TBarSeries");
    ASSERT_NE(second->FunctionType(), nullptr);
    EXPECT_EQ(second->FunctionType()->Owner(), &form);
    EXPECT_EQ(second->FunctionType()->Name(), "TeeFunction1");
    EXPECT_EQ(second->FunctionType()->ParentSeries(), second);
    // The clone keeps the original's owner and class, takes the next free name (Series3), and gets
    // its own function of the same class.
    TChartSeries* clone = CloneChartSeries(second);
    EXPECT_EQ(clone->Owner(), &form);
    EXPECT_EQ(clone->Name(), "Series3");
    EXPECT_EQ(clone->ClassName(), "TBarSeries");
    ASSERT_NE(clone->FunctionType(), nullptr);
    EXPECT_EQ(clone->FunctionType()->ClassName(), "TTeeMovingFunction");
    // Once the chart owns one of its series, it owns the new ones, named within the chart.
    auto* owned = new TLineSeries(chart);
    chart->AddSeries(owned);
    TChartSeries* third = CreateNewSeries(&other, chart, ClassOf<TLineSeries>());
    EXPECT_EQ(third->Owner(), chart);
    EXPECT_EQ(third->Name(), "Series1");
    // Asking for a function class where a series class is expected raises `EInvalidCast`.
    EXPECT_THROW(CreateNewSeries(&form, chart, ClassOf<TTeeMovingFunction>()), EInvalidCast);
    chart->FreeAllSeries();
}

TEST(SeriesFactory, ChangingTheTypeKeepsPointsEventsLinksAndPlace)
{
    TComponent form(nullptr);
    TChart chart(&form);
    auto* source = new TLineSeries(&form);
    source->SetName("Source");
    chart.AddSeries(source);
    auto* middle = new TBarSeries(&form);
    chart.AddSeries(middle);
    auto* fed = new TLineSeries(&form);
    chart.AddSeries(fed);
    source->AddXY(1, 10, "a");
    source->AddXY(2, 30, "b");
    fed->SetDataSource(source);
    int clicks = 0;
    source->OnClick = [&](TChartSeries*, int, TMouseButton, TShiftState, int, int) { ++clicks; };
    int oldCleared = 0;
    source->OnClearValues = [&](TChartSeries* cleared) { oldCleared += cleared == source; };
    auto* tool = new TTeeCustomToolSeries(&form);
    chart.Tools()->Add(tool);
    tool->SetSeries(source);
    chart.Legend()->SetSeries(source);

    // `ChangeSeriesType` takes the pointer by reference and replaces it with the new series, so
    // the caller's variable must be reread afterwards.
    TChartSeries* series = source;
    ChangeSeriesType(series, ClassOf<TPointSeries>());
    ASSERT_NE(series, source);
    EXPECT_EQ(series->ClassName(), "TPointSeries");
    // The new series takes over the old one's name and its place in the chart, index 0 ahead of
    // the bar series.
    EXPECT_EQ(series->Name(), "Source");
    EXPECT_EQ(chart.SeriesCount(), 3);
    EXPECT_EQ(chart.Series(0), series);
    EXPECT_EQ(chart.Series(1), middle);
    ASSERT_EQ(series->Count(), 2);
    EXPECT_EQ(series->YValue(1), 30);
    EXPECT_EQ(series->XLabel(0), "a");
    ASSERT_TRUE(series->OnClick);
    series->OnClick(series, 0, mbLeft, {}, 0, 0);
    EXPECT_EQ(clicks, 1);
    // The old series' going runs none of the handlers it gave up.
    EXPECT_EQ(oldCleared, 0);
    EXPECT_TRUE(series->OnClearValues);
    // Every reference to the old series is redirected: the fed series' source, the source's linked
    // list, the tool and the legend.
    EXPECT_EQ(fed->DataSource(), series);
    EXPECT_EQ(series->LinkedSeries()->IndexOf(fed), 0);
    EXPECT_EQ(tool->Series(), series);
    EXPECT_EQ(chart.Legend()->Series(), series);
    // Points added to the new source reach the series it feeds.
    series->AddXY(3, 50);
    EXPECT_EQ(fed->Count(), 3);

    // Changing to the class the series already has leaves the pointer as it was.
    TChartSeries* same = series;
    ChangeSeriesType(same, ClassOf<TPointSeries>());
    EXPECT_EQ(same, series);
    ChangeAllSeriesType(&chart, ClassOf<TAreaSeries>());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(chart.Series(i)->ClassName(), "TAreaSeries");
    EXPECT_EQ(chart.Series(0)->Name(), "Source");
    // Changing every series at once still keeps the links: the third series is fed from the first,
    // and the tool and legend follow it.
    EXPECT_EQ(chart.Series(2)->DataSource(), chart.Series(0));
    EXPECT_EQ(tool->Series(), chart.Series(0));
    EXPECT_EQ(chart.Legend()->Series(), chart.Series(0));
}

// A series that cannot take another's settings.
class TRefusingSeries : public TLineSeries
{
public:
    using TLineSeries::TLineSeries;
    // Throwing from `Assign` makes the type change fail after the new series exists, which
    // exercises the rollback.
    void Assign(TPersistent*) override { throw Exception(QStringLiteral("refused")); }
};

// Registering the class under its name, with TLineSeries as parent, lets the factory create it by
// class. The destructor removes it again for later tests.
struct RefusingSeriesRegistered {
    RefusingSeriesRegistered() { RegisterClassOf<TRefusingSeries>("TRefusingSeries", "TLineSeries"); }
    ~RefusingSeriesRegistered() { UnRegisterClassOf<TRefusingSeries>(); }
};

TEST(SeriesFactory, ChangingTheTypeKeepsTheOwnerAndOnFailureLeavesTheChartAsItWas)
{
    RefusingSeriesRegistered registered;
    TComponent form(nullptr);
    TChart chart(&form);
    // The chart owns the first series and the form the second; each is "Series1" to its owner.
    auto* owned = new TLineSeries(&chart);
    owned->SetName("Series1");
    chart.AddSeries(owned);
    auto* mine = new TBarSeries(&form);
    mine->SetName("Series1");
    chart.AddSeries(mine);
    mine->AddXY(1, 10);
    auto* tool = new TTeeCustomToolSeries(&form);
    chart.Tools()->Add(tool);
    tool->SetSeries(mine);
    // The component counts taken here show, after each change, that no extra or leftover series
    // stays with either owner.
    const int formComponents = form.ComponentCount();
    const int chartComponents = chart.ComponentCount();

    TChartSeries* series = mine;
    // The change keeps the form as owner and the name Series1, and the unchanged counts show the
    // old series was removed from the form.
    ASSERT_NO_THROW(ChangeSeriesType(series, ClassOf<TPointSeries>()));
    EXPECT_EQ(series->ClassName(), "TPointSeries");
    EXPECT_EQ(series->Owner(), &form);
    EXPECT_EQ(series->Name(), "Series1");
    EXPECT_EQ(chart.Series(1), series);
    EXPECT_EQ(series->Count(), 1);
    EXPECT_EQ(form.ComponentCount(), formComponents);
    EXPECT_EQ(chart.ComponentCount(), chartComponents);

    TChartSeries* before = series;
    // When `Assign` throws, the pointer, the series order, the name, the point, the tool link and
    // both owners' component counts are all as before the call.
    EXPECT_THROW(ChangeSeriesType(series, ClassOf<TRefusingSeries>()), Exception);
    EXPECT_EQ(series, before);
    ASSERT_EQ(chart.SeriesCount(), 2);
    EXPECT_EQ(chart.Series(0), owned);
    EXPECT_EQ(chart.Series(1), before);
    EXPECT_EQ(before->Name(), "Series1");
    EXPECT_EQ(before->Count(), 1);
    EXPECT_EQ(tool->Series(), before);
    EXPECT_EQ(form.ComponentCount(), formComponents);
    EXPECT_EQ(chart.ComponentCount(), chartComponents);
    chart.FreeAllSeries();
}

// A bar series' marks, each setting away from what a new bar or line series starts with, are
// the same after its type changes to a line and on a clone.
TEST(SeriesFactory, ChangingTheTypeOrCloningKeepsTheMarks)
{
    // Each row sets one mark setting and reads it back. The reader returns `int64_t`, so booleans
    // compare as 1 or 0 and colours and enums compare as numbers.
    struct Setting {
        const char* name;
        std::function<void(TSeriesMarks*)> set;
        std::function<int64_t(TSeriesMarks*)> get;
        int64_t expected;
    };
    const Setting settings[] = {
        {"Angle", [](TSeriesMarks* m) { m->SetAngle(45); }, [](TSeriesMarks* m) { return m->Angle(); }, 45},
        {"ArrowLength", [](TSeriesMarks* m) { m->SetArrowLength(25); },
         [](TSeriesMarks* m) { return m->ArrowLength(); }, 25},
        {"callout distance", [](TSeriesMarks* m) { m->Callout()->SetDistance(3); },
         [](TSeriesMarks* m) { return m->Callout()->Distance(); }, 3},
        {"arrow colour", [](TSeriesMarks* m) { m->Arrow()->SetColor(clRed); },
         [](TSeriesMarks* m) { return m->Arrow()->Color(); }, clRed},
        {"Clip", [](TSeriesMarks* m) { m->SetClip(true); }, [](TSeriesMarks* m) { return m->Clip(); }, 1},
        {"MultiLine", [](TSeriesMarks* m) { m->SetMultiLine(true); }, [](TSeriesMarks* m) { return m->MultiLine(); },
         1},
        {"DrawEvery", [](TSeriesMarks* m) { m->SetDrawEvery(3); }, [](TSeriesMarks* m) { return m->DrawEvery(); }, 3},
        {"Style", [](TSeriesMarks* m) { m->SetStyle(smsXY); }, [](TSeriesMarks* m) { return m->Style(); }, smsXY},
        {"colour", [](TSeriesMarks* m) { m->SetColor(clYellow); }, [](TSeriesMarks* m) { return m->Color(); },
         clYellow},
        {"font colour", [](TSeriesMarks* m) { m->Font()->SetColor(clGreen); },
         [](TSeriesMarks* m) { return m->Font()->Color(); }, clGreen},
        {"Transparent", [](TSeriesMarks* m) { m->SetTransparent(true); },
         [](TSeriesMarks* m) { return m->Transparent(); }, 1},
        {"frame colour", [](TSeriesMarks* m) { m->Frame()->SetColor(clBlue); },
         [](TSeriesMarks* m) { return m->Frame()->Color(); }, clBlue},
        {"ShapeStyle", [](TSeriesMarks* m) { m->SetShapeStyle(fosRoundRectangle); },
         [](TSeriesMarks* m) { return m->ShapeStyle(); }, fosRoundRectangle},
        {"shadow size", [](TSeriesMarks* m) { m->SetShadowSize(4); },
         [](TSeriesMarks* m) { return m->Shadow()->Size(); }, 4},
        {"Visible", [](TSeriesMarks* m) { m->SetVisible(false); }, [](TSeriesMarks* m) { return m->Visible(); }, 0},
    };
    TComponent form(nullptr);
    TChart chart(&form);
    auto* bar = new TBarSeries(&form);
    chart.AddSeries(bar);
    bar->AddXY(1, 10);
    bar->AddXY(2, 20);
    for (const Setting& s : settings)
        s.set(bar->Marks());
    // The clone is taken from the bar series before its type changes, so both paths start from the
    // same marks.
    TChartSeries* clone = CloneChartSeries(bar);
    TChartSeries* changed = bar;
    ChangeSeriesType(changed, ClassOf<TLineSeries>());
    ASSERT_EQ(changed->ClassName(), "TLineSeries");
    for (const Setting& s : settings) {
        EXPECT_EQ(s.get(changed->Marks()), s.expected) << "changed type: " << s.name;
        EXPECT_EQ(s.get(clone->Marks()), s.expected) << "clone: " << s.name;
    }
    chart.FreeAllSeries();
}

TEST(SeriesFactory, LegendSymbolOnAnyCanvas)
{
    TComponent owner(nullptr);
    TBarSeries bar(&owner);
    bar.SetSeriesColor(clRed);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TCanvas canvas;
        canvas.BeginPaint(&image);
        // The symbol is drawn with no chart, so the series needs no parent chart.
        PaintSeriesLegend(&bar, &canvas, TRect(4, 4, 30, 16));
        canvas.EndPaint();
    }
    EXPECT_EQ(bar.ParentChart(), nullptr);
    // The mask drops the alpha byte of the pixel. The point (16, 10) lies inside the rectangle
    // from (4, 4) to (30, 16) and is red, while (36, 10) lies outside it and stays white.
    EXPECT_EQ(image.pixel(16, 10) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(36, 10) & 0xFFFFFF, 0xFFFFFFu);
}

// A tool whose constructor sets a pen colour and a size, stored like every tool.
class TProbeTool : public TTeeCustomToolSeries
{
public:
    // The constructor colours the pen red, so red is this tool's start value, unlike the pen's own
    // default.
    explicit TProbeTool(TComponent* owner) : TTeeCustomToolSeries(owner) { Pen()->SetColor(clRed); }
    int Size = 5;
    void DefineProperties(TTeeFiler& filer) override
    {
        TTeeCustomToolSeries::DefineProperties(filer);
        TeeDefineObject(filer, "Pen", Pen());
        // The setter drops negative values, so a stored Size of -4 leaves the field at 5.
        TeeDefineInt(filer, "Size", Size, 5, [this](int v) {
            if (v >= 0)
                Size = v;
        });
    }
};

class TProbeAxisTool : public TTeeCustomToolAxis
{
public:
    using TTeeCustomToolAxis::TTeeCustomToolAxis;
};

// The two probe classes are registered under their base classes so a stored text can create them
// by name, and they are removed in reverse order.
struct ProbeToolsRegistered {
    ProbeToolsRegistered()
    {
        RegisterClassOf<TProbeTool>("TProbeTool", "TTeeCustomToolSeries");
        RegisterClassOf<TProbeAxisTool>("TProbeAxisTool", "TTeeCustomToolAxis");
    }
    ~ProbeToolsRegistered()
    {
        UnRegisterClassOf<TProbeAxisTool>();
        UnRegisterClassOf<TProbeTool>();
    }
};

TEST(ChartStore, SeriesAndToolsReadBackAsWritten)
{
    ProbeToolsRegistered registered;
    TComponent form(nullptr);
    TChart chart(&form);
    auto* line = new TLineSeries(&form);
    line->SetName("Prices");
    line->AddXY(1, 2);
    // Marking the values as entered makes the write include the series' point.
    line->SetValuesEntered(true);
    chart.AddSeries(line);
    auto* bar = new TBarSeries(&form);
    bar->SetName("Counts");
    chart.AddSeries(bar);
    auto* axisTool = new TProbeAxisTool(&form);
    axisTool->SetAxis(chart.LeftAxis());
    auto* probe = new TProbeTool(&form);
    chart.Tools()->Add(probe);
    probe->SetSeries(bar);
    // Black is the pen's own default but differs from the tool's red start, so the round trip
    // checks that the write records it.
    probe->Pen()->SetColor(clBlack); // the pen's own default, not the tool's start
    probe->Size = 7;
    probe->SetActive(false);
    const QString text = TeeWriteProperties(chart);
    EXPECT_TRUE(text.contains("Components.3.Class=TProbeTool\n"));

    TComponent form2(nullptr);
    TChart back(&form2);
    TeeReadProperties(back, text);
    ASSERT_EQ(back.SeriesCount(), 2);
    EXPECT_EQ(back.Series(0)->ClassName(), "TLineSeries");
    EXPECT_EQ(back.Series(0)->Name(), "Prices");
    EXPECT_EQ(back.Series(0)->Owner(), &form2);
    EXPECT_EQ(back.Series(0)->Count(), 1);
    EXPECT_EQ(back.Series(1)->Name(), "Counts");
    ASSERT_EQ(back.Tools()->Count(), 2);
    auto* axisBack = dynamic_cast<TProbeAxisTool*>(back.Tools()->Get(0));
    auto* probeBack = dynamic_cast<TProbeTool*>(back.Tools()->Get(1));
    ASSERT_NE(axisBack, nullptr);
    ASSERT_NE(probeBack, nullptr);
    EXPECT_EQ(axisBack->Axis(), back.LeftAxis());
    EXPECT_EQ(probeBack->Series(), back.Series(1));
    EXPECT_EQ(probeBack->Pen()->Color(), clBlack);
    EXPECT_EQ(probeBack->Size, 7);
    EXPECT_FALSE(probeBack->Active());
    EXPECT_FALSE(probeBack->IsLoading());
    // Writing the read chart again reproduces the text exactly.
    EXPECT_EQ(TeeWriteProperties(back), text);
    back.FreeAllSeries();
    chart.FreeAllSeries();
}

TEST(ChartStore, DamagedToolTextKeepsStartValuesAndTheRest)
{
    ProbeToolsRegistered registered;
    TComponent form(nullptr);
    TChart chart(&form);
    // Each bad value is ignored and the start value kept: the unknown class, the name with a
    // space, the missing series, Size -4, Active "maybe", the colour word and axis 99. Reading
    // goes on to apply the legend line at the end.
    TeeReadProperties(chart, "Components.Count=4\n"
                             "Components.0.Class=TLineSeries\nComponents.0.Name=Series1\n"
                             "Components.1.Class=TNoSuchTool\nComponents.1.Size=3\n"
                             "Components.2.Class=TProbeTool\nComponents.2.Name=bad name\n"
                             "Components.2.Series=Gone\nComponents.2.Size=-4\nComponents.2.Active=maybe\n"
                             "Components.2.Pen.Color=green\n"
                             "Components.3.Class=TProbeAxisTool\nComponents.3.AxisID=99\n"
                             "Legend.Visible=False");
    ASSERT_EQ(chart.SeriesCount(), 1);
    ASSERT_EQ(chart.Tools()->Count(), 2);
    auto* probe = dynamic_cast<TProbeTool*>(chart.Tools()->Get(0));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Name(), "");
    EXPECT_EQ(probe->Series(), nullptr);
    EXPECT_EQ(probe->Size, 5);
    EXPECT_TRUE(probe->Active());
    EXPECT_EQ(probe->Pen()->Color(), clRed);
    EXPECT_EQ(dynamic_cast<TProbeAxisTool*>(chart.Tools()->Get(1))->Axis(), nullptr);
    EXPECT_FALSE(chart.Legend()->Visible());
    // A count far beyond what is stored reads what is there.
    TChart other(&form);
    // Only the one stored component is read, although the count claims two billion.
    TeeReadProperties(other, "Components.Count=2000000000\nComponents.0.Class=TProbeTool");
    EXPECT_EQ(other.Tools()->Count(), 1);
    chart.FreeAllSeries();
}

TEST(ToolBases, FreedSeriesOrAxisLeavesNoReference)
{
    TComponent form(nullptr);
    TChart chart(&form);
    auto* axis = static_cast<TChartAxis*>(chart.CustomAxes()->Add());
    auto* axisTool = new TTeeCustomToolAxis(&form);
    axisTool->SetAxis(axis);
    auto* seriesTool = new TTeeCustomToolSeries(&form);
    chart.Tools()->Add(seriesTool);
    auto* series = new TLineSeries(&form);
    chart.AddSeries(series);
    seriesTool->SetSeries(series);
    // Deleting the custom axis and freeing the series clear the tools' references. The axis tool
    // keeps its chart.
    chart.CustomAxes()->Delete(0);
    series->Free();
    EXPECT_EQ(axisTool->Axis(), nullptr);
    EXPECT_EQ(axisTool->ParentChart(), &chart);
    EXPECT_EQ(seriesTool->Series(), nullptr);
    // With no series, the series tool's horizontal axis falls back to the chart's bottom axis.
    EXPECT_EQ(seriesTool->GetHorizAxis(), chart.BottomAxis());
}

} // namespace
