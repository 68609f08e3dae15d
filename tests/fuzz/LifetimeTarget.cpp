// Object lifetimes: an input is a sequence of operations that make, link, move and free the
// objects of a small world (LifetimeOps.h). After each operation every link that a world's
// object holds must point at an object that is still there and agree with its other side,
// every list of every chart must agree with its members' chart links, each chart read back
// from its stored text must describe the same chart, each chart is painted, each open editor
// form is painted, and (outside animations) each fed series must hold what a refresh from its
// sources gives, and every series that the harness filled holds exactly the values it was
// given, as does a series whose last source or whose function was freed: what
// SetDataSource(nullptr) or SetFunction(nullptr) would have left. A list operation refused
// changes nothing, and one that changes a chart's lists asks for its repaint; UndoZoom gives
// each axis its own saved scale (LifetimeChecks.cpp). Refusals the library documents are
// caught, so that what remains is a fault: a crash, a sanitizer report, a leak, a hang, or an
// abort here.
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "FuzzTargets.h"
#include "LifetimeOps.h"
#include "LifetimeWorld.h"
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

// Each entry is the log name of the operation with the same LifetimeOp index; Do looks names up by
// op, so their order must follow the enum.
const char* const OpNames[OpCount] = {
    "new-series", "new-tool",    "new-axis", "new-function", "new-source", "new-form",   "link",
    "unlink",     "place",       "own",      "delete-axis",  "free",       "free-form",  "change-type",
    "clone",      "assign",      "animate",  "fill",         "look",       "write-read", "editor",
    "source",     "clear-chart", "list",     "mouse",        "handler",    "tool-set",   "fed-series",
    "delete",     "host",        "custom-axes", "zoom",       "axis-scale",   "sample"};
// Each entry is the log name of the LifetimeLink kind at the same index; Link and Unlink prefix
// their log lines with it.
const char* const LinkNames[LinkCount] = {"horiz-axis", "vert-axis", "series-source", "source-of",  "source-series",
                                          "tool-series", "tool-axis", "legend-series", "function"};
// The operand table needs one count per operation, because RunOne indexes it by the op it has just
// decoded.
static_assert(std::size(LifetimeOperands) == OpCount);
static_assert(std::size(LifetimeToolTypes) == ToolTypeCount);
// RunOne reads each op's operands into a buffer of LifetimeMaxOperands bytes, so the widest
// operation must fit that buffer exactly.
static_assert(*std::max_element(std::begin(LifetimeOperands), std::end(LifetimeOperands)) == LifetimeMaxOperands);

// Feeds its series three fixed points, then has the series refresh those it feeds, as a
// program does once it has added points. The series' handlers may free the series or the
// source while it is cleared: then nothing more is added.
class TLifetimeSource : public TTeeSeriesSource
{
public:
    using TTeeSeriesSource::TTeeSeriesSource;
    // Clears the series, adds 5, 7 and 6, then refreshes what the series feeds. A series fed only
    // by this source should therefore end up holding exactly 5, 7, 6.
    void Load() override
    {
        // The watch lets Load stop as soon as this source has been freed, so no member of a dead
        // object is read.
        const TFreeWatch self(this, [] {});
        Series()->Clear();
        // Series() is read again before each Add, because a handler run by Clear or by an earlier
        // Add may have unlinked the series.
        for (double v : {5.0, 7.0, 6.0})
            if (self.Watched() && Series())
                Series()->Add(v);
        if (self.Watched() && Series())
            Series()->RefreshSeries();
    }
};

// Adds the values at first through last, both ends included; if last is below first, the result is
// 0. Over {5, 7, 6}, first 1 and last 2 give 13.
double Sum(TChartValueList* list, int first, int last)
{
    double sum = 0;
    for (int i = first; i <= last; ++i)
        sum += list->GetValue(i);
    return sum;
}

// A function whose result is the sum of its source's values. Being registered by name lets a
// chart's stored text bring it back.
class TLifetimeSum : public TTeeFunction
{
public:
    using TTeeFunction::TTeeFunction;
    double Calculate(TChartSeries* source, int first, int last) override
    {
        // A negative first asks for the whole source: over {5, 7, 6} that is Sum(0, 2) = 18.
        // Otherwise only the given range is added.
        return first < 0 ? Sum(ValueList(source), 0, source->Count() - 1) : Sum(ValueList(source), first, last);
    }
    // Adds the Y value at index from each source that has that many points; shorter sources add
    // nothing. With sources of 3 and 2 points, index 2 takes only the first source's value.
    double CalculateMany(const QList<TChartSeries*>& sources, int index) override
    {
        double sum = 0;
        for (TChartSeries* s : sources)
            if (index < s->Count())
                sum += s->YValue(index);
        return sum;
    }
};

// A moving function that sums each window of first through last that its base class hands it.
class TLifetimeMovingSum : public TTeeMovingFunction
{
public:
    using TTeeMovingFunction::TTeeMovingFunction;
    double Calculate(TChartSeries* source, int first, int last) override
    {
        return Sum(ValueList(source), first, last);
    }
};

// Depth first, each owned component is listed followed by everything it owns in turn. The result
// is the whole ownership tree below owner, without owner itself.
void Collect(TComponent* owner, std::vector<TComponent*>& out)
{
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        out.push_back(owner->Components(i));
        Collect(owner->Components(i), out);
    }
}

} // namespace

namespace lifetimes {

// Gives "none" for null, the component's name when it has one, and its class name otherwise. Every
// log line and fault text identifies objects this way.
QString Named(const TComponent* c)
{
    return !c ? QStringLiteral("none") : c->Name().isEmpty() ? c->ClassName() : c->Name();
}

// Copies, in order, the values held in the series' mandatory list, which is the list Fill writes
// its given values into.
std::vector<double> ValuesOf(const TChartSeries* series)
{
    const TChartValueList* list = series->MandatoryValues();
    std::vector<double> values;
    for (int i = 0; i < list->Count(); ++i)
        values.push_back(list->GetValue(i));
    return values;
}

// True if c, or anything it owns at any depth, is being destroyed; Fire uses this to leave a
// freeing already under way to finish.
bool Going(const TComponent* c)
{
    if (c->IsDestroying())
        return true;
    for (int i = 0; i < c->ComponentCount(); ++i)
        if (Going(c->Components(i)))
            return true;
    return false;
}

// Reads the text into target while holder is marked as loading. EndLoading also runs on a refusal,
// so holder is never left loading, and the exception is rethrown for RunOne to log.
void ReadWhileLoading(TComponent* holder, TTeeStoredObject& target, const QString& text)
{
    holder->BeginLoading();
    try {
        TeeReadProperties(target, text);
    } catch (const Exception&) {
        holder->EndLoading();
        throw;
    }
    holder->EndLoading();
}

// The world starts with two forms, each holding one chart, so that the very first operations have
// something to pick.
TWorld::TWorld(const uint8_t* data, size_t size) : FData(data), FSize(size)
{
    AddForm();
    AddForm();
}

// FEnding is set first so that handlers fired during teardown do nothing. Editors go before forms,
// and stored value records before the objects they describe. Forms are freed from the front until
// none remain.
TWorld::~TWorld()
{
    FEnding = true;
    for (auto& editor : FEditors)
        editor.reset();
    FKnown.clear();
    FFed.clear();
    for (THost& host : FHosts)
        delete host.Parent.data();
    FHosts.clear();
    while (!FForms.empty())
        FreeForm(0);
}

// Prints the reason and aborts, so the fuzzer records the input as a failure.
void TWorld::Fault(const QString& text)
{
    std::fprintf(stderr, "lifetimes: %s\n", qPrintable(text));
    std::abort();
}

// Decodes one op byte modulo OpCount, then that op's operand bytes; unused operand slots stay
// zero. Runs it, and then, unless it found nothing to act on, runs the checks that suit the depth.
void TWorld::RunOne(int depth)
{
    const auto op = static_cast<LifetimeOp>(Byte() % OpCount);
    uint8_t o[LifetimeMaxOperands] = {};
    for (int i = 0; i < LifetimeOperands[op]; ++i)
        o[i] = Byte();
    ++FOpsRun;
    // Only a top-level operation starts a new round of touched and fed bookkeeping; operations
    // nested in an animation add to the outer round.
    if (depth == 0) {
        FTouched.clear();
        NoteFed();
    }
    // FDepth tells Say and the handlers how deep the run is. It is restored at the end, so a
    // nested run leaves the outer depth intact.
    const int outer = std::exchange(FDepth, depth);
    // List operations take a snapshot of every chart's lists beforehand, so CheckListChange can
    // tell whether a refused call changed anything and whether a change asked for a repaint.
    const bool listOp = FCheckValues && (op == OpList || op == OpCustomAxes);
    const TListsShot lists = listOp ? ShootLists() : TListsShot{};
    bool acted = true;
    bool refused = false;
    // Only the library's Exception counts as a refusal that is logged; anything else thrown
    // escapes and ends the run as a fault.
    try {
        acted = Do(op, o, depth);
    } catch (const Exception& e) {
        refused = true;
        Say(depth, QStringLiteral("  refused: ") + e.Message());
    }
    // An operation that returned false picked nothing and changed nothing, so no check runs after
    // it.
    if (acted) {
        if (listOp)
            CheckListChange(lists, refused);
        if (FCheckLinks)
            CheckLinks();
        // The value checks read through the links, which only the links check vouches for.
        if (FCheckLinks && FCheckValues) {
            CheckStored(depth);
            // Mid-animation, a series holds the values of the moment, so comparing against a
            // refresh from its sources is done only at top level.
            if (depth == 0)
                CheckRefresh();
        }
        Paint();
        if (depth == 0) {
            // Fed series and the harness's known values are compared only at top level, for the
            // same reason as the refresh check.
            CheckFed();
            CheckKnown();
        }
    }
    FDepth = outer;
}

// ---- the world's objects ----

TCustomChart* TWorld::AddForm()
{
    // The form is an ownerless component held by FForms; the chart is owned by it, so freeing the
    // form frees the chart.
    FForms.push_back(std::make_unique<TComponent>(nullptr));
    FForms.back()->SetName(NewName("F"));
    auto* chart = new TChart(FForms.back().get());
    chart->SetName(NewName("C"));
    chart->SetBounds(0, 0, ChartWidth, ChartHeight);
    // Flat charts paint fastest; OpLook turns 3D on.
    chart->SetView3D(false);
    return chart;
}

void TWorld::FreeForm(size_t index, bool plainDelete)
{
    // Released before the erase so the unique_ptr does not delete it. Removed from FForms before
    // it is freed, so while it is being destroyed neither Components nor FormIndex still finds it.
    TComponent* form = FForms[index].release();
    FForms.erase(FForms.begin() + static_cast<std::ptrdiff_t>(index));
    if (plainDelete)
        delete form;
    else
        form->Free();
}

// Every component owned, at any depth, by a form; the forms themselves are not included, so Alive
// is false for a form.
std::vector<TComponent*> TWorld::Components() const
{
    std::vector<TComponent*> all;
    for (const auto& form : FForms)
        Collect(form.get(), all);
    return all;
}

// A linear search of the whole ownership tree, rebuilt on each call, so it reflects any freeing
// done since the last one.
bool TWorld::Alive(const TComponent* c) const
{
    const std::vector<TComponent*> all = Components();
    return std::find(all.begin(), all.end(), c) != all.end();
}

// The category byte, modulo CatCount, picks a kind of object; every category value not named here
// picks a source.
TComponent* TWorld::PickOf(uint8_t category, uint8_t b) const
{
    switch (category % CatCount) {
    case CatChart: return Pick<TCustomChart>(b);
    case CatSeries: return Pick<TChartSeries>(b);
    case CatTool: return Pick<TTeeCustomTool>(b);
    case CatFunction: return Pick<TTeeFunction>(b);
    default: return Pick<TTeeSeriesSource>(b);
    }
}

// Allows one category more than PickOf: a value that is CatCount modulo CatCount + 1 picks a form.
// CatCount + 1 wraps to PickOf, where it picks the kind of category 1.
TComponent* TWorld::PickOfOrForm(uint8_t category, uint8_t b) const
{
    return category % (CatCount + 1) == CatCount ? PickForm(b) : PickOf(category, b);
}

// Gathers the axes of every chart, custom ones only if asked, each named as chart.axisN, and picks
// b modulo their count. With no axes at all, the default TAxisPick is returned.
TAxisPick TWorld::PickAxis(uint8_t b, bool customOnly) const
{
    std::vector<TAxisPick> axes;
    for (TCustomChart* chart : All<TCustomChart>()) {
        TChartAxes* list = chart->Axes();
        for (int i = 0; i < list->Count(); ++i)
            if (!customOnly || list->Get(i)->IsCustom())
                axes.push_back({list->Get(i), chart, Named(chart) + QStringLiteral(".axis") + QString::number(i)});
    }
    return axes.empty() ? TAxisPick{} : axes[b % axes.size()];
}

// Gives -1 for anything that is not one of the world's forms.
int TWorld::FormIndex(const TComponent* c) const
{
    for (size_t i = 0; i < FForms.size(); ++i)
        if (FForms[i].get() == c)
            return static_cast<int>(i);
    return -1;
}

// Climbs owners until it reaches a form, and gives null when the chain ends without one.
TComponent* TWorld::FormOf(TComponent* c) const
{
    while (c && FormIndex(c) < 0)
        c = c->Owner();
    return c;
}

// A form goes through FreeForm so that FForms also forgets it; anything else is deleted or freed
// directly.
void TWorld::FreeComponent(TComponent* c, bool plainDelete)
{
    if (const int form = FormIndex(c); form >= 0)
        FreeForm(static_cast<size_t>(form), plainDelete);
    else if (plainDelete)
        delete c;
    else
        c->Free();
}

// Null when the chart is not shown in one of the world's host widgets.
TControlHost* TWorld::HostOf(const TCustomControl* chart) const
{
    for (const THost& host : FHosts)
        if (host.Host && host.Host->Control() == chart)
            return host.Host;
    return nullptr;
}

// Runs the plan of a handler that OpHandler set. An Every plan frees its sender on each call; any
// other plan acts once, on its first call that is allowed to act.
void TWorld::Fire(THandlerPlan& plan, TObject* sender)
{
    if (FEnding)
        return;
    if (plan.Every) {
        Say(FDepth, plan.Name + QStringLiteral(" frees ") + Named(dynamic_cast<TComponent*>(sender)));
        dynamic_cast<TComponent*>(sender)->Free();
        return;
    }
    if (plan.Fired)
        return;
    // A chart's drawing is not made to outlive the chart, its form or what it draws: while a
    // chart draws, a handler frees only what it is the handler of (a series, a tool), and waits
    // for a later call otherwise.
    const std::vector<TCustomChart*> charts = All<TCustomChart>();
    // A plan that frees its own sender may act even during drawing. Any other plan returns without
    // setting Fired, so a later call can try again.
    if (plan.Victim != VictimSender
        && std::any_of(charts.begin(), charts.end(), [](TCustomChart* c) { return c->IsDrawing(); })) {
        Say(FDepth, plan.Name + QStringLiteral(" frees nothing while a chart draws"));
        return;
    }
    plan.Fired = true;
    auto* component = dynamic_cast<TComponent*>(sender);
    TComponent* victim = nullptr;
    TChartAxis* axis = nullptr;
    switch (plan.Victim) {
    case VictimSender: victim = component; break;
    case VictimChart:
        if (auto* element = dynamic_cast<TCustomChartElement*>(sender))
            victim = element->ParentChart();
        break;
    // The form is found by climbing owners from the sender; a sender that is not a component gives
    // no victim.
    case VictimForm: victim = component ? FormOf(component) : nullptr; break;
    default:
        // An axis is watched with its chart.
        if (plan.OtherAxis)
            axis = plan.OtherAxis->Get();
        else if (plan.Other)
            victim = plan.Other->Watched();
        break;
    }
    // What is being freed already is left to finish, and so is what owns it.
    TComponent* axisChart = axis && plan.Other ? plan.Other->Watched() : nullptr;
    // A victim already on its way out, or one that owns something on its way out, is left alone.
    if (victim && !Going(victim)) {
        Say(FDepth, plan.Name + QStringLiteral(" frees ") + Named(victim));
        FreeComponent(victim, false);
    } else if (axis && axisChart && !Going(axisChart)) {
        Say(FDepth, plan.Name + QStringLiteral(" deletes a custom axis of ") + Named(axisChart));
        delete axis;
    } else {
        Say(FDepth, plan.Name + QStringLiteral(" frees nothing"));
    }
}

// Carries out one operation and returns whether it found something to act on. Refusals arrive as
// exceptions, which RunOne catches.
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
        // Full() caps how many objects the world may hold, so inputs cannot grow it without bound.
        if (!form || Full())
            return false;
        // The cast relies on every name in the series and tool type tables being a chart element
        // class.
        auto* element = static_cast<TCustomChartElement*>(CreateComponentByName(QString::fromLatin1(type), form));
        element->SetName(NewName(op == OpNewSeries ? "S" : "T"));
        element->SetParentChart(chart);
        return true;
    }
    case OpNewAxis: {
        TCustomChart* chart = Pick<TCustomChart>(o[0]);
        Say(depth, name + QStringLiteral(" %1 %2").arg(Named(chart), o[1] & 1 ? "horizontal" : "vertical"));
        // Charts are capped at MaxCustomAxes custom axes; bit 0 of o[1] makes the new axis
        // horizontal.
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
        // A source, or a function: a moving sum when bit 0 of o[1] is set, a plain sum otherwise.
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
        // The pick covers the series first, then the tools, so one byte reaches either kind.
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
        // Hands c to form as its owner, so freeing that form frees c.
        form->InsertComponent(c);
        return true;
    }
    case OpDeleteAxis: {
        const TAxisPick axis = PickAxis(o[0], true);
        Say(depth, name + QLatin1Char(' ') + (axis.Axis ? axis.Name : QStringLiteral("none")));
        // Deleting a null axis does nothing; the pointer, converted to bool, reports whether there
        // was an axis to delete.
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
        // The form freed is o[0] modulo the count of forms.
        FreeForm(o[0] % FForms.size());
        return true;
    }
    case OpChangeType: return ChangeType(o, depth);
    case OpClone: {
        TChartSeries* series = Pick<TChartSeries>(o[0]);
        Say(depth, name + QLatin1Char(' ') + Named(series));
        if (!series || Full())
            return false;
        // The known values are copied before cloning, because the clone's handlers may run
        // operations that change the records.
        const std::vector<double>* known = KnownOf(series);
        std::vector<double> values = known ? *known : std::vector<double>();
        TChartSeries* clone = CloneChartSeries(series);
        // During an animation the clone takes the values of the moment; a handler may have freed
        // it already.
        if (known && depth == 0 && Alive(clone))
            SetKnown(clone, std::move(values));
        return true;
    }
    case OpAssign: {
        TChartSeries* series = Pick<TChartSeries>(o[0]);
        TChartSeries* source = Pick<TChartSeries>(o[1]);
        Say(depth, name + QStringLiteral(" %1 %2%3").arg(Named(series), Named(source), o[2] & 1 ? " format" : ""));
        if (!series)
            return false;
        // After Assign the series' values no longer match the record, so the record is dropped
        // whatever the source.
        DropKnown(series);
        if (o[2] & 1)
            series->AssignFormat(source);
        else
            series->Assign(source);
        return true;
    }
    case OpAnimate: return Animate(o, depth);
    case OpFill: {
        // Zero to seven values; each comes from a further input byte, not from the operands.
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
        // Its handlers may free it as it is cleared. The series it feeds are refreshed once the
        // points are in, as a program does after adding points.
        const TFreeWatch watch(series, [] {});
        series->Clear();
        for (size_t i = 0; i < values.size() && watch.Watched(); ++i)
            if (series->MandatoryIsY())
                series->AddXY(static_cast<double>(i), values[i]);
            else
                series->AddXY(values[i], static_cast<double>(i));
        if (watch.Watched())
            series->RefreshSeries();
        // A series fed from elsewhere takes its values from there again.
        if (watch.Watched() && series->DataSources().isEmpty() && !series->FunctionType())
            SetKnown(series, std::move(values));
        else if (watch.Watched())
            HandFed(series);
        return true;
    }
    case OpLook: {
        TCustomChart* chart = Pick<TCustomChart>(o[0]);
        Say(depth, name + QStringLiteral(" %1 %2").arg(Named(chart)).arg(o[1]));
        if (!chart)
            return false;
        // Bit 0 turns 3D on, bits 1–2 choose the legend style, bit 3 hides the legend and bit 4
        // shows checkboxes. For 19: 3D on, style 1, legend shown, checkboxes on.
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
        // The chart's text is read into a fresh chart on a new form, while that form is marked as
        // loading.
        const QString text = TeeWriteProperties(*chart);
        TCustomChart* fresh = AddForm();
        ReadWhileLoading(FForms.back().get(), *fresh, text);
        return true;
    }
    case OpEditor: return Editor(o, depth);
    case OpSource: {
        auto* source = Pick<TTeeSeriesSource>(o[0]);
        // 0 opens, 1 closes and 2 refreshes the picked source.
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
    case OpList: return List(o, depth);
    case OpMouse: return Mouse(o, depth);
    case OpHandler: return Handler(o, depth);
    case OpToolSet: return ToolSet(o, depth);
    case OpFedSeries: return FedSeries(o, depth);
    case OpDelete: {
        TComponent* c = PickOfOrForm(o[0], o[1]);
        Say(depth, name + QLatin1Char(' ') + Named(c));
        if (!c)
            return false;
        // The same pick as OpFree, forms included, but removed with delete instead of Free.
        FreeComponent(c, true);
        return true;
    }
    case OpHost: return Host(o, depth);
    case OpCustomAxes: return CustomAxes(o, depth);
    case OpZoom: return Zoom(o, depth);
    case OpAxisScale: return AxisScale(o, depth);
    case OpSample: {
        TChartSeries* series = Pick<TChartSeries>(o[0]);
        Say(depth, name + QStringLiteral(" %1 %2").arg(Named(series)).arg(o[1] % 8));
        if (!series)
            return false;
        // FillSampleValues replaces the values, so the record is dropped; afterwards the series
        // counts as filled by hand if it is still there.
        DropKnown(series);
        // Its handlers may free it as it is cleared.
        const TFreeWatch watch(series, [] {});
        series->FillSampleValues(o[1] % 8);
        if (watch.Watched())
            HandFed(series);
        return true;
    }
    case OpCount: break;
    }
    return false;
}

// Changes the picked series to another type. When the change makes a new object, the record of its
// known values moves to it, and a legend that listed the old series must list the new one.
bool TWorld::ChangeType(const uint8_t* o, int depth)
{
    TChartSeries* series = Pick<TChartSeries>(o[0]);
    const char* type = LifetimeSeriesTypes[o[1] % std::size(LifetimeSeriesTypes)];
    Say(depth, QStringLiteral("change-type %1 %2").arg(Named(series), QString::fromLatin1(type)));
    if (!series)
        return false;
    const std::vector<double>* known = KnownOf(series);
    // Copied before the change, since the change may free the old series and its record with it.
    std::vector<double> values = known ? *known : std::vector<double>();
    // The legend of the series' chart that lists it lists the new series.
    TCustomAxisPanel* chart = series->ParentChart();
    auto* listing = dynamic_cast<TCustomChart*>(chart);
    // The chart is watched only if its legend lists this series; otherwise there is nothing to
    // check afterwards.
    const TFreeWatch legend(listing && listing->Legend()->Series() == series ? listing : nullptr, [] {});
    TChartSeries* changed = series;
    // The call may replace changed with a new series; if it stays the same, or the new one is
    // already gone, there is nothing to carry over.
    ChangeSeriesType(changed, GetClass(QString::fromLatin1(type)));
    if (changed == series || !Alive(changed))
        return true;
    // The new series carries the same points; an animation under way must leave it its own.
    if (known)
        SetKnown(changed, std::move(values));
    if (legend.Watched() && listing->Legend()->Series() != changed)
        Fault(QStringLiteral("the legend of %1 lists %2, not %3 that took the place of the series it listed")
                  .arg(Named(listing), Named(listing->Legend()->Series()), Named(changed)));
    return true;
}

// A new series whose sources a stored text names, as a form reads it.
bool TWorld::FedSeries(const uint8_t* o, int depth)
{
    // The feeds offered are the series and sources whose form is the picked form, so the text
    // names only objects reachable by name from there.
    TComponent* form = PickForm(o[0]);
    const char* type = LifetimeSeriesTypes[o[1] % std::size(LifetimeSeriesTypes)];
    TCustomChart* chart = PickChartOrNone(o[2]);
    std::vector<TComponent*> feeds;
    if (form)
        for (TComponent* c : Components())
            if (FormOf(c) == form && (dynamic_cast<TChartSeries*>(c) || dynamic_cast<TTeeSeriesSource*>(c)))
                feeds.push_back(c);
    TComponent* a = PickFrom(feeds, o[3]);
    TComponent* b = PickFrom(feeds, o[4]);
    // Both names come from the same list, so a and b may be the same object; with no feeds, a is
    // null and nothing is made.
    const QString text = QStringLiteral("DataSources=%1,%2").arg(Named(a), Named(b));
    Say(depth,
        QStringLiteral("fed-series %1 %2 %3 %4").arg(Named(form), QString::fromLatin1(type), Named(chart), text));
    if (!form || !a || Full())
        return false;
    auto* series = static_cast<TChartSeries*>(CreateComponentByName(QString::fromLatin1(type), form));
    series->SetName(NewName("S"));
    series->SetParentChart(chart);
    // The series itself is the loading holder, so it resolves the names while it is loading.
    ReadWhileLoading(series, *series, text);
    return true;
}

// Makes one kind of link from a picked holder to a picked target; it returns false when either one
// is missing.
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
        // A link made anew refills the series from its sources; one it has already, or one
        // refused, changes nothing, and points given by hand stay.
        const bool had = kind == LinkFunction ? series->FunctionType() == source : series->DataSources().contains(source);
        DropKnown(series);
        if (kind == LinkFunction)
            series->SetFunction(static_cast<TTeeFunction*>(source));
        else
            series->SetDataSource(source);
        if (!had)
            Relinked(series);
        return true;
    }
    case LinkSourceSeries: {
        auto* source = Pick<TTeeSeriesSource>(holder);
        TChartSeries* series = Pick<TChartSeries>(target);
        say(Named(source), Named(series));
        if (!source || !series)
            return false;
        // As above: only a series newly given to this source is marked relinked.
        const bool had = source->Series() == series;
        DropKnown(series);
        source->SetSeries(series);
        if (!had)
            Relinked(series);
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

// Removes one kind of link from a picked holder; it returns false only when there is no holder of
// the needed kind.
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
        if (kind != LinkHorizAxis && kind != LinkVertAxis) {
            DropKnown(series);
            Relinked(series);
        }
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

// Runs the picked animation tool with the handler set so that, at the chosen step, the next
// operations of the input run nested. The tool's earlier OnStep is restored afterwards if the tool
// survives.
bool TWorld::Animate(const uint8_t* o, int depth)
{
    auto* tool = Pick<TSeriesAnimationTool>(o[0]);
    const int steps = o[1] % 5;
    // steps is 0–4, At is 0–steps and Count is 1–4. For o[1] = 7, o[2] = 5 and o[3] = 6: 2 steps,
    // at step 2, 3 operations.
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
    // A handler that OpHandler set runs after the operations of the step, while the tool lasts.
    // The operations may free the tool, and this handler with it, or set another: it keeps
    // nothing that it reads after them.
    const TSeriesAnimationStep previous = tool->OnStep;
    // The operations in a step may replace or free this handler, so the captures are copied into
    // locals first and not read from the closure afterwards. animation is a local of Animate,
    // which outlives Execute.
    tool->OnStep = [world = this, state = &animation, previous](TObject* sender, int step) {
        TWorld* const w = world;
        TAnimation* const s = state;
        const TSeriesAnimationStep then = previous;
        // The earlier handler runs only if the sending tool is still there after the nested
        // operations.
        const TFreeWatch running(dynamic_cast<TComponent*>(sender), [] {});
        w->AnimationStep(*s, step);
        if (then && running.Watched())
            then(sender, step);
    };
    TFreeWatch watch(tool, [] {});
    try {
        tool->Execute();
    } catch (const Exception&) {
        // The earlier handler is put back only on a tool still there; the refusal then goes on to
        // RunOne.
        if (watch.Watched())
            tool->OnStep = previous;
        throw;
    }
    if (watch.Watched())
        tool->OnStep = previous;
    return true;
}

// Runs the nested operations once, only at the chosen step and below MaxDepth, and stops early
// when the input runs out.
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
    // Bit 0 of o[0] chooses one of two editor slots: 1 is the drag-point editor and 0 the
    // series-tool editor.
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
        // An editor is made on first use, of the kind matching its slot, and kept for later opens.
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
        // With nothing in the series box there is nothing to choose.
        if (!editor || editor->CBSeries->count() == 0)
            return false;
        editor->CBSeries->setCurrentIndex(o[2] % editor->CBSeries->count());
        editor->CBSeriesChange();
        if (auto* drag = dynamic_cast<TDragPointToolEdit*>(editor.get())) {
            // A drag-point editor also gets a style, o[2] modulo 3, as if picked with the mouse.
            drag->RGStyle->SetItemIndex(o[2] % 3);
            drag->RGStyleClick();
        }
        return true;
    }
    default: {
        Say(depth, name + QStringLiteral("close"));
        // Returns whether an editor was open.
        const bool open = editor != nullptr;
        editor.reset();
        return open;
    }
    }
}

// Every chart is painted (through its host widget when it is shown in one), and every open
// editor form. A handler may free any of them meanwhile.
void TWorld::Paint()
{
    TWatchedList<TCustomChart>(All<TCustomChart>()).ForEach([this](TCustomChart* chart) {
        try {
            // Invalidated first so the chart repaints in full; a refusal while painting one chart
            // does not stop the others.
            chart->Invalidate();
            if (TControlHost* host = HostOf(chart)) {
                QImage image(host->size(), QImage::Format_RGB32);
                host->render(&image);
            } else {
                chart->Update();
            }
        } catch (const Exception&) {
        }
    });
    for (const auto& editor : FEditors)
        if (editor && !editor->size().isEmpty()) {
            QImage image(editor->size(), QImage::Format_RGB32);
            editor->render(&image);
        }
}

} // namespace lifetimes

// Registers the two functions once per process and undoes that at shutdown, then runs one world
// over the input. It always returns 0, since failures abort or crash instead.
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
    // When the world goes out of scope, its destructor frees every object the input made.
    lifetimes::TWorld world(data, size);
    world.Run();
    return 0;
}
