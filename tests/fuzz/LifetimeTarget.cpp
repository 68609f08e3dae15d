// Object lifetimes: an input is a sequence of operations that make, link, move and free the
// objects of a small world (LifetimeOps.h). After each operation every link that a world's
// object holds must point at an object that is still there, each chart is painted, each open
// editor form is painted, and (outside animations) every series that the harness filled
// holds exactly the values it was given. Refusals the library documents are caught, so that
// what remains is a fault: a crash, a sanitizer report, a leak, a hang, or an abort here.
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <vector>

#include "FuzzTargets.h"
#include "LifetimeOps.h"
#include "chart/components/Chart.h"
#include "chart/components/Series.h"
#include "chart/components/TeeSeriesTypes.h"
#include "chart/components/TeeTools.h"
#include "chart/core/ChartAxis.h"
#include "chart/core/TeeFunction.h"
#include "chart/core/TeeSeriesSource.h"
#include "chart/editors/ComboFlat.h"
#include "chart/editors/RadioGroup.h"
#include "chart/editors/TeeDragPoint.h"
#include "chart/editors/TeeToolSeriesEdit.h"
#include "platform/ClassRegistry.h"
#include "platform/Exceptions.h"
#include "platform/FreeWatch.h"
#include "platform/TeeFiler.h"

namespace {

constexpr int MaxOps = 64;        // per input, those run from animation steps included
constexpr int MaxDepth = 2;       // animations started from an animation's step
constexpr int MaxForms = 4;
constexpr int MaxComponents = 32; // nothing new is made beyond it
constexpr int MaxCustomAxes = 4;  // per chart
constexpr int ChartWidth = 160;
constexpr int ChartHeight = 120;

const char* const OpNames[OpCount] = {
    "new-series", "new-tool", "new-axis",   "new-function", "new-source", "new-form",   "link",
    "unlink",     "place",    "own",        "delete-axis",  "free",       "free-form",  "change-type",
    "clone",      "assign",   "animate",    "fill",         "look",       "write-read", "editor",
    "source",     "clear-chart"};
const char* const LinkNames[LinkCount] = {"horiz-axis", "vert-axis", "series-source", "source-of",  "source-series",
                                          "tool-series", "tool-axis", "legend-series", "function"};
static_assert(std::size(LifetimeOperands) == OpCount);
static_assert(std::size(LifetimeToolTypes) == ToolTypeCount);

// Feeds its series three fixed points.
class TLifetimeSource : public TTeeSeriesSource
{
public:
    using TTeeSeriesSource::TTeeSeriesSource;
    void Load() override
    {
        Series()->Clear();
        for (double v : {5.0, 7.0, 6.0})
            Series()->Add(v);
    }
};

double Sum(TChartValueList* list, int first, int last)
{
    double sum = 0;
    for (int i = first; i <= last; ++i)
        sum += list->GetValue(i);
    return sum;
}

class TLifetimeSum : public TTeeFunction
{
public:
    using TTeeFunction::TTeeFunction;
    double Calculate(TChartSeries* source, int first, int last) override
    {
        return first < 0 ? Sum(ValueList(source), 0, source->Count() - 1) : Sum(ValueList(source), first, last);
    }
    double CalculateMany(const QList<TChartSeries*>& sources, int index) override
    {
        double sum = 0;
        for (TChartSeries* s : sources)
            if (index < s->Count())
                sum += s->YValue(index);
        return sum;
    }
};

class TLifetimeMovingSum : public TTeeMovingFunction
{
public:
    using TTeeMovingFunction::TTeeMovingFunction;
    double Calculate(TChartSeries* source, int first, int last) override
    {
        return Sum(ValueList(source), first, last);
    }
};

QString Named(const TComponent* c)
{
    return !c ? QStringLiteral("none") : c->Name().isEmpty() ? c->ClassName() : c->Name();
}

// An axis and where it is, for the trace.
struct TAxisPick {
    TChartAxis* Axis = nullptr;
    QString Name;
};

class TWorld
{
public:
    TWorld(const uint8_t* data, size_t size) : FData(data), FSize(size)
    {
        AddForm();
        AddForm();
    }
    ~TWorld()
    {
        for (auto& editor : FEditors)
            editor.reset();
        FKnown.clear();
        while (!FForms.empty())
            FreeForm(0);
    }
    TWorld(const TWorld&) = delete;
    TWorld& operator=(const TWorld&) = delete;

    void Run()
    {
        while (More())
            RunOne(0);
    }

private:
    // An animation run by OpAnimate: its step runs the next operations of the input once.
    struct TAnimation {
        int At;
        int Count;
        int Depth;
        bool Fired = false;
    };
    // Values the harness put into a series, as long as nothing else may have changed them.
    struct TKnown {
        std::unique_ptr<TFreeWatch> Watch;
        std::vector<double> Values;
    };

    bool More() const { return FPos < FSize && FOpsRun < MaxOps; }
    uint8_t Byte() { return FPos < FSize ? FData[FPos++] : 0; }
    void Say(int depth, const QString& text) const
    {
        if (FTrace)
            std::fprintf(stderr, "%*s%s\n", 2 * depth + 2, "", qPrintable(text));
    }

    void RunOne(int depth)
    {
        const auto op = static_cast<LifetimeOp>(Byte() % OpCount);
        uint8_t o[4] = {};
        for (int i = 0; i < LifetimeOperands[op]; ++i)
            o[i] = Byte();
        ++FOpsRun;
        try {
            if (!Do(op, o, depth))
                return;
        } catch (const Exception& e) {
            Say(depth, QStringLiteral("  refused: ") + e.Message());
        }
        if (FCheckLinks)
            CheckLinks();
        Paint();
        if (depth == 0)
            CheckKnown();
    }

    // Each says whether it acted: an operation that found nothing to act on changes nothing.
    bool Do(LifetimeOp op, const uint8_t* o, int depth);
    bool Link(LifetimeLink kind, uint8_t holder, uint8_t target, int depth);
    bool Unlink(LifetimeLink kind, uint8_t holder, int depth);
    bool Animate(const uint8_t* o, int depth);
    void AnimationStep(TAnimation& animation, int step);
    bool Editor(const uint8_t* o, int depth);

    // ---- the world's objects, found by asking the forms and charts ----
    TCustomChart* AddForm()
    {
        FForms.push_back(std::make_unique<TComponent>(nullptr));
        FForms.back()->SetName(NewName("F"));
        auto* chart = new TChart(FForms.back().get());
        chart->SetName(NewName("C"));
        chart->SetBounds(0, 0, ChartWidth, ChartHeight);
        // Flat charts paint fastest; OpLook turns 3D on.
        chart->SetView3D(false);
        return chart;
    }
    void FreeForm(size_t index)
    {
        TComponent* form = FForms[index].release();
        FForms.erase(FForms.begin() + static_cast<std::ptrdiff_t>(index));
        form->Free();
    }
    QString NewName(const char* prefix) { return QString::fromLatin1(prefix) + QString::number(++FNames); }
    static void Collect(TComponent* owner, std::vector<TComponent*>& out)
    {
        for (int i = 0; i < owner->ComponentCount(); ++i) {
            out.push_back(owner->Components(i));
            Collect(owner->Components(i), out);
        }
    }
    std::vector<TComponent*> Components() const
    {
        std::vector<TComponent*> all;
        for (const auto& form : FForms)
            Collect(form.get(), all);
        return all;
    }
    bool Full() const { return static_cast<int>(Components().size()) >= MaxComponents; }
    template <class T>
    std::vector<T*> All() const
    {
        std::vector<T*> found;
        for (TComponent* c : Components())
            if (auto* t = dynamic_cast<T*>(c))
                found.push_back(t);
        return found;
    }
    template <class T>
    static T* PickFrom(const std::vector<T*>& list, uint8_t b)
    {
        return list.empty() ? nullptr : list[b % list.size()];
    }
    template <class T>
    T* Pick(uint8_t b) const
    {
        return PickFrom(All<T>(), b);
    }
    TCustomChart* PickChartOrNone(uint8_t b) const { return b == 0 ? nullptr : Pick<TCustomChart>(b - 1); }
    TComponent* PickForm(uint8_t b) const { return FForms.empty() ? nullptr : FForms[b % FForms.size()].get(); }
    TComponent* PickOf(uint8_t category, uint8_t b) const
    {
        switch (category % CatCount) {
        case CatChart: return Pick<TCustomChart>(b);
        case CatSeries: return Pick<TChartSeries>(b);
        case CatTool: return Pick<TTeeCustomTool>(b);
        case CatFunction: return Pick<TTeeFunction>(b);
        default: return Pick<TTeeSeriesSource>(b);
        }
    }
    // Every axis of every chart (standard ones included), or the custom ones only.
    TAxisPick PickAxis(uint8_t b, bool customOnly) const
    {
        std::vector<TAxisPick> axes;
        for (TCustomChart* chart : All<TCustomChart>()) {
            TChartAxes* list = chart->Axes();
            for (int i = 0; i < list->Count(); ++i)
                if (!customOnly || list->Get(i)->IsCustom())
                    axes.push_back({list->Get(i), Named(chart) + QStringLiteral(".axis") + QString::number(i)});
        }
        return axes.empty() ? TAxisPick{} : axes[b % axes.size()];
    }

    // ---- values the harness knows ----
    const std::vector<double>* KnownOf(const TChartSeries* series) const
    {
        for (const TKnown& k : FKnown)
            if (k.Watch->Watched() == series)
                return &k.Values;
        return nullptr;
    }
    void DropKnown(const TChartSeries* series)
    {
        std::erase_if(FKnown,
                      [series](const TKnown& k) { return !k.Watch->Watched() || k.Watch->Watched() == series; });
    }
    void SetKnown(TChartSeries* series, std::vector<double> values)
    {
        DropKnown(series);
        FKnown.push_back({std::make_unique<TFreeWatch>(series, [] {}), std::move(values)});
    }

    void CheckLinks() const;
    void CheckKnown() const;
    void Paint();

    const uint8_t* FData;
    size_t FSize;
    size_t FPos = 0;
    int FOpsRun = 0;
    int FNames = 0;
    const bool FTrace = qEnvironmentVariableIsSet("PELVARO_FUZZ_TRACE");
    // Off, a link to a freed object shows where the library reads it, if it does.
    const bool FCheckLinks = qgetenv("PELVARO_FUZZ_LINKS") != "off";
    std::vector<std::unique_ptr<TComponent>> FForms;
    std::vector<TKnown> FKnown;
    // The series tool editor and the drag point editor, once opened.
    std::unique_ptr<TSeriesToolEditor> FEditors[2];
};

bool TWorld::Do(LifetimeOp op, const uint8_t* o, int depth)
{
    const QString name = QString::fromLatin1(OpNames[op]);
    switch (op) {
    case OpNewSeries:
    case OpNewTool: {
        TComponent* form = PickForm(o[0]);
        const char* type = op == OpNewSeries ? LifetimeSeriesTypes[o[1] % std::size(LifetimeSeriesTypes)]
                                             : LifetimeToolTypes[o[1] % ToolTypeCount];
        TCustomChart* chart = PickChartOrNone(o[2]);
        Say(depth, name + QStringLiteral(" %1 %2 %3").arg(Named(form), QString::fromLatin1(type), Named(chart)));
        if (!form || Full())
            return false;
        auto* element = static_cast<TCustomChartElement*>(CreateComponentByName(QString::fromLatin1(type), form));
        element->SetName(NewName(op == OpNewSeries ? "S" : "T"));
        element->SetParentChart(chart);
        return true;
    }
    case OpNewAxis: {
        TCustomChart* chart = Pick<TCustomChart>(o[0]);
        Say(depth, name + QStringLiteral(" %1 %2").arg(Named(chart), o[1] & 1 ? "horizontal" : "vertical"));
        if (!chart || chart->CustomAxes()->Count() >= MaxCustomAxes)
            return false;
        static_cast<TChartAxis*>(chart->CustomAxes()->Add())->SetHorizontal(o[1] & 1);
        return true;
    }
    case OpNewFunction:
    case OpNewSource: {
        TComponent* form = PickForm(o[0]);
        Say(depth, name + QStringLiteral(" %1%2").arg(Named(form), op == OpNewFunction && o[1] & 1 ? " moving" : ""));
        if (!form || Full())
            return false;
        TComponent* made = op == OpNewSource ? static_cast<TComponent*>(new TLifetimeSource(form))
                           : o[1] & 1        ? static_cast<TComponent*>(new TLifetimeMovingSum(form))
                                             : new TLifetimeSum(form);
        made->SetName(NewName(op == OpNewSource ? "Src" : "Fn"));
        return true;
    }
    case OpNewForm:
        Say(depth, name);
        if (FForms.size() >= MaxForms || Full())
            return false;
        AddForm();
        return true;
    case OpLink: return Link(static_cast<LifetimeLink>(o[0] % LinkCount), o[1], o[2], depth);
    case OpUnlink: return Unlink(static_cast<LifetimeLink>(o[0] % LinkCount), o[1], depth);
    case OpPlace: {
        std::vector<TCustomChartElement*> elements;
        for (TChartSeries* s : All<TChartSeries>())
            elements.push_back(s);
        for (TTeeCustomTool* t : All<TTeeCustomTool>())
            elements.push_back(t);
        TCustomChartElement* element = PickFrom(elements, o[0]);
        TCustomChart* chart = PickChartOrNone(o[1]);
        Say(depth, name + QStringLiteral(" %1 %2").arg(Named(element), Named(chart)));
        if (!element)
            return false;
        element->SetParentChart(chart);
        return true;
    }
    case OpOwn: {
        TComponent* c = PickOf(o[0], o[1]);
        TComponent* form = PickForm(o[2]);
        Say(depth, name + QStringLiteral(" %1 %2").arg(Named(c), Named(form)));
        if (!c || !form)
            return false;
        form->InsertComponent(c);
        return true;
    }
    case OpDeleteAxis: {
        const TAxisPick axis = PickAxis(o[0], true);
        Say(depth, name + QLatin1Char(' ') + (axis.Axis ? axis.Name : QStringLiteral("none")));
        delete axis.Axis;
        return axis.Axis;
    }
    case OpFree: {
        TComponent* c = PickOf(o[0], o[1]);
        Say(depth, name + QLatin1Char(' ') + Named(c));
        if (!c)
            return false;
        c->Free();
        return true;
    }
    case OpFreeForm: {
        Say(depth, name + QLatin1Char(' ') + Named(PickForm(o[0])));
        if (FForms.empty())
            return false;
        FreeForm(o[0] % FForms.size());
        return true;
    }
    case OpChangeType: {
        TChartSeries* series = Pick<TChartSeries>(o[0]);
        const char* type = LifetimeSeriesTypes[o[1] % std::size(LifetimeSeriesTypes)];
        Say(depth, name + QStringLiteral(" %1 %2").arg(Named(series), QString::fromLatin1(type)));
        if (!series)
            return false;
        const std::vector<double>* known = KnownOf(series);
        std::vector<double> values = known ? *known : std::vector<double>();
        TChartSeries* changed = series;
        ChangeSeriesType(changed, GetClass(QString::fromLatin1(type)));
        // The new series carries the same points; an animation under way must leave it its own.
        if (changed != series && known)
            SetKnown(changed, std::move(values));
        return true;
    }
    case OpClone: {
        TChartSeries* series = Pick<TChartSeries>(o[0]);
        Say(depth, name + QLatin1Char(' ') + Named(series));
        if (!series || Full())
            return false;
        TChartSeries* clone = CloneChartSeries(series);
        // During an animation the clone takes the values of the moment.
        if (const std::vector<double>* known = KnownOf(series); known && depth == 0)
            SetKnown(clone, *known);
        return true;
    }
    case OpAssign: {
        TChartSeries* series = Pick<TChartSeries>(o[0]);
        TChartSeries* source = Pick<TChartSeries>(o[1]);
        Say(depth, name + QStringLiteral(" %1 %2%3").arg(Named(series), Named(source), o[2] & 1 ? " format" : ""));
        if (!series)
            return false;
        DropKnown(series);
        if (o[2] & 1)
            series->AssignFormat(source);
        else
            series->Assign(source);
        return true;
    }
    case OpAnimate: return Animate(o, depth);
    case OpFill: {
        std::vector<double> values(o[1] % 8);
        for (double& v : values)
            v = Byte();
        TChartSeries* series = Pick<TChartSeries>(o[0]);
        QString text;
        for (double v : values)
            text += QLatin1Char(' ') + QString::number(v);
        Say(depth, name + QLatin1Char(' ') + Named(series) + text);
        if (!series)
            return false;
        DropKnown(series);
        series->Clear();
        for (size_t i = 0; i < values.size(); ++i)
            if (series->MandatoryIsY())
                series->AddXY(static_cast<double>(i), values[i]);
            else
                series->AddXY(values[i], static_cast<double>(i));
        // A series fed from elsewhere takes its values from there again.
        if (series->DataSources().isEmpty() && !series->FunctionType())
            SetKnown(series, std::move(values));
        return true;
    }
    case OpLook: {
        TCustomChart* chart = Pick<TCustomChart>(o[0]);
        Say(depth, name + QStringLiteral(" %1 %2").arg(Named(chart)).arg(o[1]));
        if (!chart)
            return false;
        chart->SetView3D(o[1] & 1);
        chart->Legend()->SetLegendStyle(static_cast<TLegendStyle>((o[1] >> 1) & 3));
        chart->Legend()->SetVisible(!(o[1] & 8));
        chart->Legend()->SetCheckBoxes(o[1] & 16);
        return true;
    }
    case OpWriteRead: {
        TCustomChart* chart = Pick<TCustomChart>(o[0]);
        Say(depth, name + QLatin1Char(' ') + Named(chart));
        if (!chart || FForms.size() >= MaxForms || Full())
            return false;
        const QString text = TeeWriteProperties(*chart);
        TCustomChart* fresh = AddForm();
        TComponent* form = FForms.back().get();
        form->BeginLoading();
        try {
            TeeReadProperties(*fresh, text);
        } catch (const Exception&) {
            form->EndLoading();
            throw;
        }
        form->EndLoading();
        return true;
    }
    case OpEditor: return Editor(o, depth);
    case OpSource: {
        auto* source = Pick<TTeeSeriesSource>(o[0]);
        const int mode = o[1] % 3;
        const char* modeName = mode == 0 ? "open" : mode == 1 ? "close" : "refresh";
        Say(depth, name + QStringLiteral(" %1 %2").arg(Named(source), modeName));
        if (!source)
            return false;
        if (mode == 0)
            source->Open();
        else if (mode == 1)
            source->Close();
        else
            source->Refresh();
        return true;
    }
    case OpClearChart: {
        TCustomChart* chart = Pick<TCustomChart>(o[0]);
        const int what = o[1] % 4;
        const char* whatNames[] = {"remove-all-series", "free-all-series", "clear-tools", "clear-axes"};
        Say(depth, name + QStringLiteral(" %1 %2").arg(Named(chart), whatNames[what]));
        if (!chart)
            return false;
        if (what == 0)
            chart->RemoveAllSeries();
        else if (what == 1)
            chart->FreeAllSeries();
        else if (what == 2)
            chart->Tools()->Clear();
        else
            chart->CustomAxes()->Clear();
        return true;
    }
    case OpCount: break;
    }
    return false;
}

bool TWorld::Link(LifetimeLink kind, uint8_t holder, uint8_t target, int depth)
{
    const QString name = QStringLiteral("link ") + QString::fromLatin1(LinkNames[kind]);
    auto say = [&](const QString& a, const QString& b) { Say(depth, name + QStringLiteral(" %1 -> %2").arg(a, b)); };
    switch (kind) {
    case LinkHorizAxis:
    case LinkVertAxis: {
        TChartSeries* series = Pick<TChartSeries>(holder);
        const TAxisPick axis = PickAxis(target, true);
        say(Named(series), axis.Axis ? axis.Name : QStringLiteral("none"));
        if (!series || !axis.Axis)
            return false;
        if (kind == LinkHorizAxis)
            series->SetCustomHorizAxis(axis.Axis);
        else
            series->SetCustomVertAxis(axis.Axis);
        return true;
    }
    case LinkSeriesSource:
    case LinkSourceOf:
    case LinkFunction: {
        TChartSeries* series = Pick<TChartSeries>(holder);
        TComponent* source = kind == LinkSeriesSource ? static_cast<TComponent*>(Pick<TChartSeries>(target))
                             : kind == LinkSourceOf   ? static_cast<TComponent*>(Pick<TTeeSeriesSource>(target))
                                                      : Pick<TTeeFunction>(target);
        say(Named(series), Named(source));
        if (!series || !source)
            return false;
        DropKnown(series);
        if (kind == LinkFunction)
            series->SetFunction(static_cast<TTeeFunction*>(source));
        else
            series->SetDataSource(source);
        return true;
    }
    case LinkSourceSeries: {
        auto* source = Pick<TTeeSeriesSource>(holder);
        TChartSeries* series = Pick<TChartSeries>(target);
        say(Named(source), Named(series));
        if (!source || !series)
            return false;
        DropKnown(series);
        source->SetSeries(series);
        return true;
    }
    case LinkToolSeries: {
        auto* tool = Pick<TTeeCustomToolSeries>(holder);
        TChartSeries* series = Pick<TChartSeries>(target);
        say(Named(tool), Named(series));
        if (!tool || !series)
            return false;
        tool->SetSeries(series);
        return true;
    }
    case LinkToolAxis: {
        auto* tool = Pick<TTeeCustomToolAxis>(holder);
        const TAxisPick axis = PickAxis(target, false);
        say(Named(tool), axis.Axis ? axis.Name : QStringLiteral("none"));
        if (!tool || !axis.Axis)
            return false;
        tool->SetAxis(axis.Axis);
        return true;
    }
    case LinkLegendSeries: {
        TCustomChart* chart = Pick<TCustomChart>(holder);
        TChartSeries* series = Pick<TChartSeries>(target);
        say(Named(chart), Named(series));
        if (!chart || !series)
            return false;
        chart->Legend()->SetSeries(series);
        return true;
    }
    case LinkCount: break;
    }
    return false;
}

bool TWorld::Unlink(LifetimeLink kind, uint8_t holder, int depth)
{
    const QString name = QStringLiteral("unlink ") + QString::fromLatin1(LinkNames[kind]) + QLatin1Char(' ');
    // Says what is unlinked; nothing without a holder of that kind.
    const auto unlink = [&](auto* picked, auto act) {
        Say(depth, name + Named(picked));
        if (!picked)
            return false;
        act(picked);
        return true;
    };
    switch (kind) {
    case LinkHorizAxis:
    case LinkVertAxis:
    case LinkSeriesSource:
    case LinkSourceOf:
    case LinkFunction: {
        TChartSeries* series = Pick<TChartSeries>(holder);
        Say(depth, name + Named(series));
        if (!series)
            return false;
        // A series left without sources is cleared, unless its points were read from a text.
        if (kind != LinkHorizAxis && kind != LinkVertAxis)
            DropKnown(series);
        if (kind == LinkHorizAxis)
            series->SetCustomHorizAxis(nullptr);
        else if (kind == LinkVertAxis)
            series->SetCustomVertAxis(nullptr);
        else if (kind == LinkSeriesSource)
            series->SetDataSource(nullptr);
        else if (kind == LinkSourceOf && series->DataSource())
            series->RemoveDataSource(series->DataSource());
        else if (kind == LinkFunction)
            series->SetFunction(nullptr);
        return true;
    }
    case LinkSourceSeries:
        return unlink(Pick<TTeeSeriesSource>(holder), [](TTeeSeriesSource* s) { s->SetSeries(nullptr); });
    case LinkToolSeries:
        return unlink(Pick<TTeeCustomToolSeries>(holder), [](TTeeCustomToolSeries* t) { t->SetSeries(nullptr); });
    case LinkToolAxis:
        return unlink(Pick<TTeeCustomToolAxis>(holder), [](TTeeCustomToolAxis* t) { t->SetAxis(nullptr); });
    case LinkLegendSeries:
        return unlink(Pick<TCustomChart>(holder), [](TCustomChart* c) { c->Legend()->SetSeries(nullptr); });
    case LinkCount: break;
    }
    return false;
}

bool TWorld::Animate(const uint8_t* o, int depth)
{
    auto* tool = Pick<TSeriesAnimationTool>(o[0]);
    const int steps = o[1] % 5;
    TAnimation animation{o[2] % (steps + 1), o[3] % 4 + 1, depth};
    Say(depth, QStringLiteral("animate %1 steps %2, at step %3 the next %4 operations")
                   .arg(Named(tool))
                   .arg(steps)
                   .arg(animation.At)
                   .arg(animation.Count));
    // A running tool does nothing, and its step handler is running: it stays.
    if (!tool || !tool->Series() || tool->Running())
        return false;
    tool->SetSteps(steps);
    // The handler may free the tool, and itself with it, while it runs: it keeps nothing that
    // it reads after the operations it runs.
    tool->OnStep = [world = this, state = &animation](TObject*, int step) { world->AnimationStep(*state, step); };
    TFreeWatch watch(tool, [] {});
    try {
        tool->Execute();
    } catch (const Exception&) {
        if (watch.Watched())
            tool->OnStep = nullptr;
        throw;
    }
    if (watch.Watched())
        tool->OnStep = nullptr;
    return true;
}

void TWorld::AnimationStep(TAnimation& animation, int step)
{
    if (animation.Fired || step != animation.At || animation.Depth >= MaxDepth)
        return;
    animation.Fired = true;
    for (int i = 0; i < animation.Count && More(); ++i)
        RunOne(animation.Depth + 1);
}

bool TWorld::Editor(const uint8_t* o, int depth)
{
    const int which = o[0] & 1;
    const int mode = o[1] % EditorModeCount;
    std::unique_ptr<TSeriesToolEditor>& editor = FEditors[which];
    const QString name = which ? QStringLiteral("editor drag-point ") : QStringLiteral("editor series-tool ");
    switch (mode) {
    case EditorOpen: {
        TTeeCustomToolSeries* tool = which ? Pick<TDragPointTool>(o[2]) : Pick<TTeeCustomToolSeries>(o[2]);
        Say(depth, name + QStringLiteral("open ") + Named(tool));
        if (!tool)
            return false;
        if (!editor && which)
            editor = std::make_unique<TDragPointToolEdit>();
        else if (!editor)
            editor = std::make_unique<TSeriesToolEditor>();
        editor->SetTag(tool);
        editor->FormShow();
        return true;
    }
    case EditorShow:
        Say(depth, name + QStringLiteral("show"));
        if (!editor)
            return false;
        editor->FormShow();
        return true;
    case EditorChoose: {
        Say(depth, name + QStringLiteral("choose %1").arg(o[2]));
        if (!editor || editor->CBSeries->count() == 0)
            return false;
        editor->CBSeries->setCurrentIndex(o[2] % editor->CBSeries->count());
        editor->CBSeriesChange();
        if (auto* drag = dynamic_cast<TDragPointToolEdit*>(editor.get())) {
            drag->RGStyle->SetItemIndex(o[2] % 3);
            drag->RGStyleClick();
        }
        return true;
    }
    default: {
        Say(depth, name + QStringLiteral("close"));
        const bool open = editor != nullptr;
        editor.reset();
        return open;
    }
    }
}

// Every link must point at something still there: found among what the forms own, the
// charts' axes, or nothing. Pointers are compared before anything is read through them.
void TWorld::CheckLinks() const
{
    const std::vector<TComponent*> all = Components();
    std::unordered_set<const void*> alive{nullptr};
    std::unordered_set<const void*> axes{nullptr};
    for (TComponent* c : all) {
        alive.insert(c);
        if (auto* chart = dynamic_cast<TCustomAxisPanel*>(c)) {
            alive.insert(chart);
            for (int i = 0; i < chart->Axes()->Count(); ++i)
                axes.insert(chart->Axes()->Get(i));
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
        std::fprintf(stderr, "lifetimes: %s holds %s\n", qPrintable(name), what);
        std::abort();
    };
    for (TComponent* c : all) {
        if (auto* chart = dynamic_cast<TCustomChart*>(c)) {
            for (int i = 0; i < chart->SeriesCount(); ++i) {
                check(alive.contains(chart->Series(i)), chart, "a freed series in its series list");
                check(chart->Series(i)->ParentChart() == chart, chart, "a series of another chart in its series list");
            }
            for (int i = 0; i < chart->Tools()->Count(); ++i) {
                const void* tool = chart->Tools()->Get(i);
                check(alive.contains(tool), chart, "a freed tool in its tools");
                check(chart->Tools()->Get(i)->ParentChart() == chart, chart, "a tool of another chart in its tools");
            }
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
            for (TComponent* source : series->DataSources())
                check(alive.contains(source), series, "a freed data source");
            for (int i = 0; i < series->LinkedSeries()->Count(); ++i)
                check(alive.contains(series->LinkedSeries()->Get(i)), series, "a freed linked series");
            check(alive.contains(series->FunctionType()), series, "a freed function");
        }
        if (auto* tool = dynamic_cast<TTeeCustomToolSeries*>(c))
            check(alive.contains(tool->Series()), tool, "a freed series");
        if (auto* tool = dynamic_cast<TTeeCustomToolAxis*>(c))
            check(axes.contains(tool->Axis()), tool, "a freed axis");
        if (auto* function = dynamic_cast<TTeeFunction*>(c))
            check(alive.contains(function->ParentSeries()), function, "a freed parent series");
        if (auto* source = dynamic_cast<TTeeSeriesSource*>(c))
            check(alive.contains(source->Series()), source, "a freed series");
    }
    for (const auto& editor : FEditors)
        if (editor)
            check(alive.contains(editor->Tag()), nullptr, "a freed tool");
}

void TWorld::CheckKnown() const
{
    for (const TKnown& known : FKnown) {
        const auto* series = dynamic_cast<const TChartSeries*>(known.Watch->Watched());
        if (!series)
            continue;
        const TChartValueList* list = series->MandatoryValues();
        bool same = list->Count() == static_cast<int>(known.Values.size());
        for (int i = 0; same && i < list->Count(); ++i)
            same = list->GetValue(i) == known.Values[static_cast<size_t>(i)];
        if (same)
            continue;
        QString held, given;
        for (int i = 0; i < list->Count(); ++i)
            held += QLatin1Char(' ') + QString::number(list->GetValue(i));
        for (double v : known.Values)
            given += QLatin1Char(' ') + QString::number(v);
        std::fprintf(stderr, "lifetimes: %s (%s) holds%s where%s was given\n", qPrintable(Named(series)),
                     qPrintable(series->ClassName()), qPrintable(held), qPrintable(given));
        std::abort();
    }
}

void TWorld::Paint()
{
    for (TCustomChart* chart : All<TCustomChart>()) {
        try {
            chart->Invalidate();
            chart->Update();
        } catch (const Exception&) {
        }
    }
    for (const auto& editor : FEditors)
        if (editor && !editor->size().isEmpty()) {
            QImage image(editor->size(), QImage::Format_RGB32);
            editor->render(&image);
        }
}

} // namespace

int FuzzLifetimesInput(const uint8_t* data, size_t size)
{
    // The functions are found by name when a chart's text is read back.
    static const bool registered = [] {
        RegisterClassOf<TLifetimeSum>(QStringLiteral("TLifetimeSum"), QStringLiteral("TTeeFunction"));
        RegisterClassOf<TLifetimeMovingSum>(QStringLiteral("TLifetimeMovingSum"), QStringLiteral("TTeeMovingFunction"));
        FuzzAtShutDown([] {
            UnRegisterClassOf<TLifetimeMovingSum>();
            UnRegisterClassOf<TLifetimeSum>();
        });
        return true;
    }();
    (void)registered;
    TWorld world(data, size);
    world.Run();
    return 0;
}
