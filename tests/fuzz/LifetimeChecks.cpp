// The checks of the lifetimes harness after each operation (LifetimeOps.h): links and lists,
// values the harness knows, each chart's stored text read back, each fed series against a
// refresh from its sources, what list operations change, and what UndoZoom gives back.
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "LifetimeWorld.h"
#include "chart/components/Chart.h"
#include "chart/components/SeriesAnimationTool.h"
#include "chart/core/ChartAxis.h"
#include "chart/core/ChartSeries.h"
#include "chart/core/SeriesOwnValues.h"
#include "chart/core/TeeCustomTool.h"
#include "chart/core/TeeFunction.h"
#include "chart/core/TeeSeriesSource.h"
#include "platform/ClassRegistry.h"
#include "platform/Exceptions.h"
#include "platform/FreeWatch.h"
#include "platform/TeeFiler.h"

namespace lifetimes {

namespace {

QString Number(double v)
{
    return QString::number(v, 'g', 17);
}

QString Numbers(const std::vector<double>& values)
{
    QString text;
    for (double v : values)
        text += QLatin1Char(' ') + Number(v);
    return text.isEmpty() ? QStringLiteral(" nothing") : text;
}

// Every own value list of a series (the shown values, the positions, and any a type adds).
std::vector<std::vector<double>> ListsOf(const TChartSeries* series)
{
    auto* lists = const_cast<TChartSeries*>(series)->ValueLists();
    std::vector<std::vector<double>> all;
    for (int l = 0; l < series->OwnValueListCount(); ++l) {
        const TChartValueList* list = lists->Get(l);
        all.emplace_back(list->Data(), list->Data() + list->Count());
    }
    return all;
}

std::vector<void*> Items(const TList& list)
{
    return {list.List().begin(), list.List().end()};
}

// The chart's standard axes, each with its side.
std::array<std::pair<const TChartAxis*, const char*>, 5> StandardAxes(const TCustomAxisPanel* chart)
{
    return {{{chart->LeftAxis(), "left"},
             {chart->TopAxis(), "top"},
             {chart->RightAxis(), "right"},
             {chart->BottomAxis(), "bottom"},
             {chart->DepthAxis(), "depth"}}};
}

// Where an axis is in a chart, as its stored text can say it: a standard axis by its side, a
// custom axis by its place in the custom-axes collection.
QString AxisPlace(const TCustomAxisPanel* chart, const TChartAxis* axis)
{
    if (!axis)
        return QStringLiteral("none");
    for (const auto& [a, side] : StandardAxes(chart))
        if (a == axis)
            return QString::fromLatin1(side);
    for (int i = 0; i < chart->CustomAxes()->Count(); ++i)
        if (chart->CustomAxes()->Get(i) == axis)
            return QStringLiteral("custom %1").arg(i);
    return QStringLiteral("an axis of another chart");
}

TAxisScale ScaleOf(const TChartAxis* a)
{
    return {a->Automatic(), a->AutomaticMinimum(), a->AutomaticMaximum(), a->Minimum(), a->Maximum()};
}

// The flags (A for automatic: the whole scale, its minimum, its maximum), then the limits.
QString ScaleText(const TAxisScale& s)
{
    return QStringLiteral("%1%2%3 %4 .. %5")
        .arg(s.Automatic ? "A" : "-", s.AutomaticMinimum ? "A" : "-", s.AutomaticMaximum ? "A" : "-",
             s.AutomaticMinimum ? QStringLiteral("auto") : Number(s.Minimum),
             s.AutomaticMaximum ? QStringLiteral("auto") : Number(s.Maximum));
}

QString ScaleText(const TChartAxis* axis)
{
    return ScaleText(ScaleOf(axis));
}

// The names a chart's stored text gives its components (series, tools, what they hold),
// case-folded as reading finds them; false when two share one, which reading cannot tell apart.
bool WrittenNames(TComponent* parent, QSet<QString>& names)
{
    bool unique = true;
    parent->GetChildren(
        [&](TComponent* child) {
            const QString name = child->Name().toCaseFolded();
            if (!name.isEmpty() && names.contains(name))
                unique = false;
            names.insert(name);
            unique = WrittenNames(child, names) && unique;
        },
        parent);
    return unique;
}

// What CheckStored knows of a chart of the world beyond what it shows: the names its text
// gives (case-folded), the series the harness gave points while they were fed, and whether an
// animation runs.
struct TOriginal {
    QSet<QString> Written;
    std::vector<const TChartSeries*> HandFed;
    bool Running = false;
};

// What a chart's stored text must give back, a fact a line ("what: value"): the scales of its
// axes, its series in order (name, class, active, axes, values) and its tools in order (name,
// class, active, series, axis). Described as the world has it (with what is known of it), a
// fact that reading cannot tell is "?": the values of a series fed by one that the harness gave
// points while it was fed (reading refills it from its sources), or fed at all while an
// animation runs (it follows its sources then), and a link to something outside the chart
// whose name the text gives to one of its own, or a series fed both from the chart and from
// outside it (reading refills it from those in the chart alone). The values of a series an
// animation runs on are its own ones.
QStringList Describe(TCustomChart* chart, const TOriginal* original)
{
    QStringList facts;
    const auto fact = [&facts](const QString& what, const QString& value) { facts << what + QStringLiteral(": ") + value; };
    const auto nameTaken = [original](const TComponent* c) {
        return original && c && original->Written.contains(c->Name().toCaseFolded());
    };
    for (const auto& [axis, side] : StandardAxes(chart))
        fact(QStringLiteral("axis %1").arg(side), ScaleText(axis));
    for (int i = 0; i < chart->CustomAxes()->Count(); ++i) {
        const TChartAxis* axis = chart->CustomAxes()->Get(i);
        fact(QStringLiteral("custom axis %1").arg(i),
             (axis->Horizontal() ? QStringLiteral("horizontal ") : QStringLiteral("vertical ")) + ScaleText(axis));
    }
    static const char* const horizNames[] = {"top", "bottom", "both", "custom"};
    static const char* const vertNames[] = {"left", "right", "both", "custom"};
    for (int i = 0; i < chart->SeriesCount(); ++i) {
        TChartSeries* series = chart->Series(i);
        const QString at = QStringLiteral("series %1").arg(i);
        fact(at, QStringLiteral("%1 %2%3").arg(series->Name(), series->ClassName(), series->Active() ? "" : " inactive"));
        QString horiz = QString::fromLatin1(horizNames[series->HorizAxis()]);
        if (series->HorizAxis() == aCustomHorizAxis)
            horiz += QStringLiteral(" on ") + AxisPlace(chart, series->CustomHorizAxis());
        QString vert = QString::fromLatin1(vertNames[series->VertAxis()]);
        if (series->VertAxis() == aCustomVertAxis)
            vert += QStringLiteral(" on ") + AxisPlace(chart, series->CustomVertAxis());
        fact(at + QStringLiteral(" horizontal axis"), horiz);
        fact(at + QStringLiteral(" vertical axis"), vert);
        const QList<TComponent*>& sources = series->DataSources();
        const bool fed = !sources.isEmpty() || series->FunctionType();
        // A source is in the text when it is a series of the chart, or a component the text
        // writes (a series source a series of the chart owns); reading finds no other.
        const auto inText = [&](const TComponent* source) {
            const auto* from = dynamic_cast<const TChartSeries*>(source);
            return from ? from->ParentChart() == chart : nameTaken(source);
        };
        const bool unknown =
            original
            && ((fed && original->Running)
                || std::any_of(original->HandFed.begin(), original->HandFed.end(),
                               [series](const TChartSeries* hand) { return series->IsFedBy(hand); })
                || std::any_of(sources.begin(), sources.end(), [&](const TComponent* source) {
                       const auto* from = dynamic_cast<const TChartSeries*>(source);
                       return (!from || from->ParentChart() != chart) && nameTaken(source);
                   })
                || (std::any_of(sources.begin(), sources.end(), inText)
                    && !std::all_of(sources.begin(), sources.end(), inText)));
        std::vector<std::vector<double>> lists;
        {
            const TSeriesOwnValues own(original ? series : nullptr);
            lists = ListsOf(series);
        }
        for (size_t l = 0; l < lists.size(); ++l)
            fact(QStringLiteral("%1 list %2 %3").arg(at).arg(l).arg(series->ValueLists()->Get(static_cast<int>(l))->Name()),
                 unknown ? QStringLiteral("?") : Numbers(lists[l]).mid(1));
    }
    for (int i = 0; i < chart->Tools()->Count(); ++i) {
        TTeeCustomTool* tool = chart->Tools()->Get(i);
        const QString at = QStringLiteral("tool %1").arg(i);
        fact(at, QStringLiteral("%1 %2%3").arg(tool->Name(), tool->ClassName(), tool->Active() ? "" : " inactive"));
        if (auto* seriesTool = dynamic_cast<TTeeCustomToolSeries*>(tool)) {
            TChartSeries* series = seriesTool->Series();
            const int place = chart->SeriesList()->IndexOf(series);
            fact(at + QStringLiteral(" series"), place >= 0       ? QStringLiteral("series %1").arg(place)
                                                 : nameTaken(series) ? QStringLiteral("?")
                                                                   : QStringLiteral("none"));
        }
        if (auto* axisTool = dynamic_cast<TTeeCustomToolAxis*>(tool))
            fact(at + QStringLiteral(" axis"), AxisPlace(chart, axisTool->Axis()));
    }
    return facts;
}

// What a refresh from its sources gives a series, without touching it: a series of its class,
// with a function of its function's class and settings, in a chart of a form outside the world,
// is given the same sources while it loads (so that it keeps them all) and is refreshed from
// them as loading ends. The sources list it among the series they feed until it goes.
std::vector<std::vector<double>> RefreshedFrom(const TChartSeries* series)
{
    auto* form = new TComponent(nullptr);
    auto* chart = new TChart(form);
    auto* copy = static_cast<TChartSeries*>(CreateComponentByName(series->ClassName(), form));
    copy->SetParentChart(chart);
    if (const TTeeFunction* function = series->FunctionType()) {
        auto* made = static_cast<TTeeFunction*>(CreateComponentByName(function->ClassName(), form));
        made->Assign(const_cast<TTeeFunction*>(function));
        copy->SetFunction(made);
    }
    copy->BeginLoading();
    QString refused;
    try {
        for (TComponent* source : series->DataSources())
            copy->SetDataSource(source);
    } catch (const Exception& e) {
        refused = e.Message();
    }
    copy->EndLoading();
    std::vector<std::vector<double>> lists = ListsOf(copy);
    form->Free();
    if (!refused.isEmpty())
        TWorld::Fault(QStringLiteral("a new %1 refuses the sources of %2: %3")
                          .arg(series->ClassName(), Named(series), refused));
    return lists;
}

// The first fact of the copy that the original does not allow, or -1.
int FirstDifference(const QStringList& original, const QStringList& copy)
{
    const qsizetype n = std::min(original.size(), copy.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString& want = original[i];
        if (want == copy[i])
            continue;
        if (want.endsWith(QStringLiteral(": ?")) && copy[i].startsWith(want.chopped(1)))
            continue;
        return static_cast<int>(i);
    }
    return original.size() == copy.size() ? -1 : static_cast<int>(n);
}

} // namespace

bool TAxisScale::operator==(const TAxisScale& o) const
{
    return Automatic == o.Automatic && AutomaticMinimum == o.AutomaticMinimum
           && AutomaticMaximum == o.AutomaticMaximum && (AutomaticMinimum || Minimum == o.Minimum)
           && (AutomaticMaximum || Maximum == o.Maximum);
}

const std::vector<double>* TWorld::KnownOf(const TChartSeries* series) const
{
    for (const TKnown& k : FKnown)
        if (k.Watch->Watched() == series)
            return &k.Values;
    return nullptr;
}

void TWorld::DropKnown(const TChartSeries* series)
{
    FTouched.push_back(series);
    std::erase_if(FKnown, [series](const TKnown& k) { return !k.Watch->Watched() || k.Watch->Watched() == series; });
}

void TWorld::SetKnown(TChartSeries* series, std::vector<double> values)
{
    std::erase_if(FKnown, [series](const TKnown& k) { return !k.Watch->Watched() || k.Watch->Watched() == series; });
    FKnown.push_back({std::make_unique<TFreeWatch>(series, [] {}), std::move(values)});
}

void TWorld::NoteFed()
{
    FFed.clear();
    for (TChartSeries* series : All<TChartSeries>()) {
        if (series->DataSources().isEmpty() && !series->FunctionType())
            continue;
        TFed fed{std::make_unique<TFreeWatch>(series, [] {}), {}, nullptr, series->ValuesEntered(), ValuesOf(series)};
        for (TComponent* source : series->DataSources())
            fed.Sources.push_back(std::make_unique<TFreeWatch>(source, [] {}));
        if (series->FunctionType())
            fed.Function = std::make_unique<TFreeWatch>(series->FunctionType(), [] {});
        FFed.push_back(std::move(fed));
    }
}

// A series whose last source was freed ends as SetDataSource(nullptr) leaves it: emptied,
// unless its points were entered (kept) or its function makes points without a source. One
// without sources whose function was freed ends as SetFunction(nullptr) leaves it: with the
// points it had. Series the operation acted on itself, and those that lost both, are left out.
void TWorld::CheckFed()
{
    for (const TFed& fed : FFed) {
        auto* series = static_cast<TChartSeries*>(fed.Watch->Watched());
        if (!series || std::find(FTouched.begin(), FTouched.end(), series) != FTouched.end()
            || !series->DataSources().isEmpty())
            continue;
        const bool sourceFreed =
            std::any_of(fed.Sources.begin(), fed.Sources.end(), [](const auto& s) { return !s->Watched(); });
        const bool functionFreed = fed.Function && !fed.Function->Watched();
        TTeeFunction* function = series->FunctionType();
        const bool sameFunction = fed.Function ? function == fed.Function->Watched() : !function;
        if (sourceFreed && sameFunction && !fed.Entered && !(function && function->NoSourceRequired()))
            SetKnown(series, {});
        else if (functionFreed && fed.Sources.empty() && !function)
            SetKnown(series, fed.Values);
    }
    FFed.clear();
}

// Every link must point at something still there: found among what the forms own, the
// charts' axes (the five standard ones and the custom ones), or nothing. Every list of a chart
// agrees with its members' links: each series or tool in it links to the chart and is in it
// once, none is null, each series or tool that links to a chart is in its list, and the axes
// list holds the chart's axes and nothing else. A link with two sides agrees with itself: a
// series feeds those that list it as a source, a series in a chart is fed by each series it
// lists, a series source feeds the series that lists it, a function computes the series that
// has it. Pointers are compared before anything is read through them.
void TWorld::CheckLinks() const
{
    const std::vector<TComponent*> all = Components();
    std::unordered_set<const void*> alive{nullptr};
    std::unordered_set<const void*> axes{nullptr};
    for (TComponent* c : all) {
        alive.insert(c);
        if (auto* chart = dynamic_cast<TCustomAxisPanel*>(c)) {
            alive.insert(chart);
            for (TChartAxis* axis : {chart->LeftAxis(), chart->TopAxis(), chart->RightAxis(), chart->BottomAxis(),
                                     chart->DepthAxis()})
                axes.insert(axis);
            for (int i = 0; i < chart->CustomAxes()->Count(); ++i)
                axes.insert(chart->CustomAxes()->Get(i));
        }
        if (auto* series = dynamic_cast<TChartSeries*>(c))
            alive.insert(series);
        if (auto* tool = dynamic_cast<TTeeCustomTool*>(c))
            alive.insert(tool);
        if (auto* tool = dynamic_cast<TTeeCustomToolSeries*>(c))
            alive.insert(tool);
        if (auto* function = dynamic_cast<TTeeFunction*>(c))
            alive.insert(function);
    }
    auto check = [](bool good, const TComponent* holder, const char* what) {
        if (good)
            return;
        const QString name = holder ? Named(holder) + QStringLiteral(" (") + holder->ClassName() + QLatin1Char(')')
                                    : QStringLiteral("an editor form");
        Fault(name + QStringLiteral(" holds ") + QString::fromLatin1(what));
    };
    // Each member of a chart's list: there, once, and linking to the chart.
    const auto checkList = [&](TCustomAxisPanel* chart, const TList& list, auto member, const char* what) {
        const QList<void*>& items = list.List();
        const auto fail = [&](const char* fault) {
            check(false, chart, qPrintable(QString::fromLatin1(fault) + QString::fromLatin1(what)));
        };
        for (void* item : items) {
            if (!item)
                fail("an empty item in its ");
            if (!alive.contains(item))
                fail("a freed member in its ");
            if (items.count(item) != 1)
                fail("a member twice in its ");
            if (member(item)->ParentChart() != chart)
                fail("a member of another chart in its ");
        }
    };
    for (TComponent* c : all) {
        if (auto* chart = dynamic_cast<TCustomChart*>(c)) {
            checkList(chart, *chart->SeriesList(), [](void* i) { return static_cast<TChartSeries*>(i); },
                      "series list");
            checkList(chart, *chart->Tools(), [](void* i) { return static_cast<TTeeCustomTool*>(i); }, "tools");
            const QList<void*>& list = chart->Axes()->List();
            bool own = list.size() == 5 + chart->CustomAxes()->Count();
            for (TChartAxis* axis : {chart->LeftAxis(), chart->TopAxis(), chart->RightAxis(), chart->BottomAxis(),
                                     chart->DepthAxis()})
                own = own && list.count(axis) == 1;
            for (int i = 0; i < chart->CustomAxes()->Count(); ++i)
                own = own && list.count(chart->CustomAxes()->Get(i)) == 1;
            check(own, chart, "an axes list other than its five axes and its custom axes");
            check(alive.contains(chart->Legend()->Series()), chart, "a freed series as the legend's series");
        }
        if (auto* element = dynamic_cast<TCustomChartElement*>(c)) {
            TCustomAxisPanel* chart = element->ParentChart();
            check(alive.contains(chart), element, "a freed parent chart");
            auto* series = dynamic_cast<TChartSeries*>(element);
            if (chart && series)
                check(chart->SeriesList()->IndexOf(series) >= 0, series, "a parent chart whose series list lacks it");
            if (auto* tool = dynamic_cast<TTeeCustomTool*>(element); chart && tool)
                check(chart->Tools()->IndexOf(tool) >= 0, tool, "a parent chart whose tools lack it");
        }
        if (auto* series = dynamic_cast<TChartSeries*>(c)) {
            check(axes.contains(series->CustomHorizAxis()), series, "a freed custom horizontal axis");
            check(axes.contains(series->CustomVertAxis()), series, "a freed custom vertical axis");
            check(axes.contains(series->GetHorizAxis()), series, "a freed horizontal axis in use");
            check(axes.contains(series->GetVertAxis()), series, "a freed vertical axis in use");
            for (TComponent* source : series->DataSources()) {
                check(alive.contains(source), series, "a freed data source");
                if (auto* from = dynamic_cast<TChartSeries*>(source); from && series->ParentChart())
                    check(from->LinkedSeries()->Contains(series), series,
                          "in a chart a source series that does not list it as fed");
                if (auto* seriesSource = dynamic_cast<TTeeSeriesSource*>(source))
                    check(seriesSource->Series() == series, series, "a series source that feeds another series");
            }
            for (int i = 0; i < series->LinkedSeries()->Count(); ++i) {
                TChartSeries* fed = series->LinkedSeries()->Get(i);
                check(alive.contains(fed), series, "a freed linked series");
                check(fed->DataSources().contains(series), series, "a linked series that does not list it as a source");
            }
            check(alive.contains(series->FunctionType()), series, "a freed function");
            if (TTeeFunction* function = series->FunctionType())
                check(function->ParentSeries() == series, series, "a function of another series");
        }
        if (auto* tool = dynamic_cast<TTeeCustomToolSeries*>(c))
            check(alive.contains(tool->Series()), tool, "a freed series");
        if (auto* tool = dynamic_cast<TTeeCustomToolAxis*>(c))
            check(axes.contains(tool->Axis()), tool, "a freed axis");
        if (auto* function = dynamic_cast<TTeeFunction*>(c)) {
            check(alive.contains(function->ParentSeries()), function, "a freed parent series");
            if (TChartSeries* parent = function->ParentSeries())
                check(parent->FunctionType() == function, function, "a parent series with another function");
        }
        if (auto* source = dynamic_cast<TTeeSeriesSource*>(c)) {
            check(alive.contains(source->Series()), source, "a freed series");
            if (TChartSeries* fed = source->Series())
                check(fed->DataSources().contains(source), source, "a series that does not list it as a source");
        }
    }
    for (const auto& editor : FEditors)
        if (editor)
            check(alive.contains(editor->Tag()), nullptr, "a freed tool");
}

void TWorld::CheckKnown() const
{
    for (const TKnown& known : FKnown) {
        const auto* series = dynamic_cast<const TChartSeries*>(known.Watch->Watched());
        if (!series || ValuesOf(series) == known.Values)
            continue;
        QString held, expected;
        for (double v : ValuesOf(series))
            held += QLatin1Char(' ') + QString::number(v);
        for (double v : known.Values)
            expected += QLatin1Char(' ') + QString::number(v);
        Fault(QStringLiteral("%1 (%2) holds%3 where it should hold%4")
                  .arg(Named(series), series->ClassName(), held,
                       expected.isEmpty() ? QStringLiteral(" nothing") : expected));
    }
}


// Each chart is written, with the values of every series (as ForceSaveValues writes them), and
// read into a chart of a form of its own, outside the world; both must describe the same chart.
// Reading a chart whose text gives two of its components one name cannot tell them apart: such
// a chart is left out. While an animation runs, the series keep their own values in the text.
void TWorld::CheckStored(int depth) const
{
    TOriginal known;
    known.Running = depth > 0;
    for (const auto& w : FHandFed)
        if (auto* series = static_cast<const TChartSeries*>(w->Watched()))
            known.HandFed.push_back(series);
    for (TCustomChart* chart : All<TCustomChart>()) {
        known.Written.clear();
        if (chart->IsLoading() || Going(chart) || !WrittenNames(chart, known.Written))
            continue;
        const QStringList original = Describe(chart, &known);
        // A chart as it was at its last check writes the same text: the facts described, and
        // what else its text is written from (the order of the axes list, the objects the
        // series are fed by, the values they show).
        QString print = original.join(QLatin1Char('\n'));
        for (int i = 0; i < chart->Axes()->Count(); ++i)
            print += QStringLiteral(" %1").arg(quintptr(chart->Axes()->Get(i)));
        for (int i = 0; i < chart->SeriesCount(); ++i) {
            TChartSeries* series = chart->Series(i);
            print += QStringLiteral("\n%1:").arg(quintptr(series->FunctionType()));
            for (TComponent* source : series->DataSources())
                print += QStringLiteral(" %1").arg(quintptr(source));
            print += Numbers(ValuesOf(series));
        }
        std::erase_if(FStoredPrints, [](const auto& p) { return !p.first->Watched(); });
        const auto last = std::find_if(FStoredPrints.begin(), FStoredPrints.end(),
                                       [chart](const auto& p) { return p.first->Watched() == chart; });
        if (last != FStoredPrints.end() && last->second == print)
            continue;
        if (last != FStoredPrints.end())
            last->second = print;
        else
            FStoredPrints.emplace_back(std::make_unique<TFreeWatch>(chart, [] {}), print);
        std::vector<std::pair<TChartSeries*, bool>> forced;
        for (int i = 0; i < chart->SeriesCount(); ++i) {
            forced.emplace_back(chart->Series(i), chart->Series(i)->ForceSaveValues());
            chart->Series(i)->SetForceSaveValues(true);
        }
        const QString text = TeeWriteProperties(*chart);
        for (const auto& [series, force] : forced)
            series->SetForceSaveValues(force);
        // Reading gives what the text says: a text read before needs no second reading.
        if (!FReadBack.contains(text)) {
            auto* form = new TComponent(nullptr);
            auto* copy = new TChart(form);
            QStringList described;
            try {
                ReadWhileLoading(form, *copy, text);
                described = Describe(copy, nullptr);
            } catch (const Exception& e) {
                described << QStringLiteral("refused: ") + e.Message();
            }
            form->Free();
            FReadBack.insert(text, described);
        }
        const QStringList& read = FReadBack[text];
        const int at = FirstDifference(original, read);
        if (at < 0)
            continue;
        if (FTrace)
            std::fprintf(stderr, "%s\n", qPrintable(text));
        std::fprintf(stderr, "lifetimes: %s as it is:\n    %s\nread back from its stored text:\n    %s\n",
                     qPrintable(Named(chart)), qPrintable(original.join(QStringLiteral("\n    "))),
                     qPrintable(read.join(QStringLiteral("\n    "))));
        Fault(QStringLiteral("%1 read back from its stored text has \"%2\" where it has \"%3\"")
                  .arg(Named(chart), at < read.size() ? read[at] : QStringLiteral("nothing"),
                       at < original.size() ? original[at] : QStringLiteral("nothing")));
    }
}

void TWorld::HandFed(TChartSeries* series)
{
    if (!series->DataSources().isEmpty() || series->FunctionType())
        FHandFed.push_back(std::make_unique<TFreeWatch>(series, [] {}));
}

void TWorld::Relinked(const TChartSeries* series)
{
    std::erase_if(FHandFed, [series](const auto& w) { return !w->Watched() || w->Watched() == series; });
}

// Each series in a chart fed by series only holds what a refresh from them gives. A series
// the harness gave points itself is left out.
void TWorld::CheckRefresh() const
{
    for (TChartSeries* series : All<TChartSeries>()) {
        const QList<TComponent*>& sources = series->DataSources();
        if (sources.isEmpty() || !series->ParentChart() || series->IsLoading()
            || !std::all_of(sources.begin(), sources.end(),
                            [](TComponent* c) { return dynamic_cast<TChartSeries*>(c) != nullptr; })
            || std::any_of(FHandFed.begin(), FHandFed.end(), [series](const auto& w) { return w->Watched() == series; }))
            continue;
        const std::vector<std::vector<double>> held = ListsOf(series);
        const std::vector<std::vector<double>> refreshed = RefreshedFrom(series);
        if (held == refreshed)
            continue;
        size_t l = 0;
        while (l < held.size() && l < refreshed.size() && held[l] == refreshed[l])
            ++l;
        Fault(QStringLiteral("%1 (%2), fed by %3, holds%4 in list %5 %6 where a refresh from its sources gives%7")
                  .arg(Named(series), series->ClassName(), Named(series->DataSource()),
                       l < held.size() ? Numbers(held[l]) : QStringLiteral(" no list"))
                  .arg(l)
                  .arg(l < held.size() ? series->ValueLists()->Get(static_cast<int>(l))->Name() : QString(),
                       l < refreshed.size() ? Numbers(refreshed[l]) : QStringLiteral(" no list")));
    }
}

TWorld::TListsShot TWorld::ShootLists() const
{
    TListsShot shot{Components(), {}};
    for (TCustomChart* chart : All<TCustomChart>()) {
        TChartLists lists{chart, chart->NeedsPaint(), Items(*chart->SeriesList()), Items(*chart->Tools()),
                          Items(*chart->Axes()), {}};
        for (int i = 0; i < chart->CustomAxes()->Count(); ++i)
            lists.Custom.push_back(chart->CustomAxes()->Items(i));
        shot.Charts.push_back(std::move(lists));
    }
    return shot;
}

// A list operation refused (with EListError, or any refusal) leaves every list of every chart,
// and every object, as they were. One that went through and changed the series, tools or axes
// list of a chart that was painted made it ask for a repaint (the order of the custom-axes
// collection alone draws nothing).
void TWorld::CheckListChange(const TListsShot& before, bool refused) const
{
    const TListsShot after = ShootLists();
    const auto changed = [](const TChartLists& was, const TChartLists& now) {
        return was.Series != now.Series ? "series list"
               : was.Tools != now.Tools ? "tools"
               : was.Axes != now.Axes   ? "axes list"
                                        : "custom axes";
    };
    for (const TChartLists& was : before.Charts) {
        const auto now = std::find_if(after.Charts.begin(), after.Charts.end(),
                                      [&was](const TChartLists& c) { return c.Chart == was.Chart; });
        if (refused && now == after.Charts.end())
            Fault(QStringLiteral("a refused list operation freed a chart"));
        if (now == after.Charts.end() || now->SameLists(was))
            continue;
        if (refused)
            Fault(QStringLiteral("a refused list operation changed the %1 of %2")
                      .arg(QString::fromLatin1(changed(was, *now)), Named(was.Chart)));
        const bool drawn = was.Series != now->Series || was.Tools != now->Tools || was.Axes != now->Axes;
        if (drawn && !was.NeededPaint && !now->Chart->NeedsPaint())
            Fault(QStringLiteral("%1 changed its %2 without asking for a repaint")
                      .arg(Named(was.Chart), QString::fromLatin1(changed(was, *now))));
    }
    if (refused && before.Components != after.Components)
        Fault(QStringLiteral("a refused list operation made or freed components"));
}

TWorld::TZoomed* TWorld::ZoomedOf(const TCustomChart* chart)
{
    std::erase_if(FZoomed, [](const TZoomed& z) { return !z.Chart->Watched(); });
    for (TZoomed& z : FZoomed)
        if (z.Chart->Watched() == chart)
            return &z;
    return nullptr;
}

// Before ZoomRect: a chart not zoomed since its last UndoZoom saves its scales now.
void TWorld::NoteZoom(TCustomChart* chart)
{
    if (ZoomedOf(chart))
        return;
    TZoomed zoomed{std::make_unique<TFreeWatch>(chart, [] {}), true, {}};
    for (int i = 0; i < chart->Axes()->Count(); ++i)
        if (TChartAxis* axis = chart->Axes()->Get(i); !axis->IsDepthAxis())
            zoomed.Saved.emplace_back(std::make_unique<TGuardedRef<TChartAxis>>(axis), ScaleOf(axis));
    FZoomed.push_back(std::move(zoomed));
}

// Mouse input may zoom, scroll (saving the scales) or undo: what the chart saved is not known
// until its next UndoZoom.
void TWorld::NoteMouse(TCustomChart* chart)
{
    if (TZoomed* zoomed = ZoomedOf(chart)) {
        zoomed->Known = false;
        zoomed->Saved.clear();
        return;
    }
    FZoomed.push_back({std::make_unique<TFreeWatch>(chart, [] {}), false, {}});
}

std::vector<std::pair<TChartAxis*, TAxisScale>> TWorld::ScalesOf(TCustomChart* chart)
{
    std::vector<std::pair<TChartAxis*, TAxisScale>> scales;
    for (int i = 0; i < chart->Axes()->Count(); ++i)
        scales.emplace_back(chart->Axes()->Get(i), ScaleOf(chart->Axes()->Get(i)));
    return scales;
}

// After UndoZoom: each axis the zoom saved has its own saved scale back; every other axis (one
// that came since, the depth axis, any axis of a chart not zoomed) keeps the scale it had. The
// chart has saved nothing from then on.
void TWorld::CheckUndoZoom(TCustomChart* chart, const std::vector<std::pair<TChartAxis*, TAxisScale>>& before)
{
    TZoomed* zoomed = ZoomedOf(chart);
    for (const auto& [axis, had] : before) {
        if (!FCheckValues || (zoomed && !zoomed->Known))
            break;
        TAxisScale expected = had;
        const char* why = "as before the undo";
        if (zoomed)
            for (const auto& [saved, scale] : zoomed->Saved)
                if (saved->Get() == axis) {
                    expected = scale;
                    why = "saved by the zoom";
                }
        const TAxisScale now = ScaleOf(axis);
        if (!(now == expected))
            Fault(QStringLiteral("UndoZoom of %1 leaves %2 at %3 where it should be at %4 (%5)")
                      .arg(Named(chart), AxisPlace(chart, axis), ScaleText(now), ScaleText(expected),
                           QString::fromLatin1(why)));
    }
    if (zoomed)
        std::erase_if(FZoomed, [zoomed](const TZoomed& z) { return &z == zoomed; });
}

} // namespace lifetimes
