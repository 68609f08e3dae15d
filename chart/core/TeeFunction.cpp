/*
 * Computes a function's result points from source series and adds them to the parent series.
 * AddPoints goes through DoCalculation, which makes one result over all points, splits the points
 * into groups by count or by X range, or, with several data sources, makes one result per index.
 * Each result passes AddFunctionXY and AddResult, which collect it in a local list while AddPoints
 * runs; the parent gets the results only afterwards. Changing a period setting, ending an update
 * or calling ReCalculate refills the parent through its data-source check, and the moving variant
 * uses one window ending at each point instead of groups.
 */
#include "chart/core/TeeFunction.h"

#include <QStringList>
#include <algorithm>
#include <utility>

#include "chart/core/ChartAxis.h"
#include "chart/core/ChartException.h"
#include "chart/core/ChartSeries.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/DateTimeSteps.h"
#include "chart/core/Teeconst.h"
#include "platform/Types.h"

int TeePeriodPoints(double period)
{
    // A period that rounds to 0 would make groups that never move on.
    return std::max(1, Round(period));
}

TTeeFunction::TTeeFunction(TComponent* AOwner) : TComponent(AOwner) {}

void TTeeFunction::SetPeriod(double value)
{
    // Not a number is no group size either.
    if (!(value >= 0))
        throw ChartException(TeeMsg_FunctionPeriod);
    SetProp(FPeriod, value);
}

void TTeeFunction::SetPeriodStyle(TFunctionPeriodStyle value)
{
    SetProp(FPeriodStyle, value);
}

void TTeeFunction::SetPeriodAlign(TFunctionPeriodAlign value)
{
    SetProp(FPeriodAlign, value);
}

void TTeeFunction::DefineProperties(TTeeFiler& filer)
{
    static const QStringList styles{"psNumPoints", "psRange"};
    static const QStringList aligns{"paFirst", "paCenter", "paLast"};
    // A negative period, or one that is not a number, is refused by its setter and leaves the
    // period as it was.
    TeeDefineFloat(filer, "Period", FPeriod, 0.0, [this](double v) { SetPeriod(v); });
    TeeDefineEnum(filer, "PeriodAlign", FPeriodAlign, paCenter, aligns,
                  [this](TFunctionPeriodAlign v) { SetPeriodAlign(v); });
    TeeDefineEnum(filer, "PeriodStyle", FPeriodStyle, psNumPoints, styles,
                  [this](TFunctionPeriodStyle v) { SetPeriodStyle(v); });
}

void TTeeFunction::SetParentSeries(TChartSeries* value)
{
    if (value == FParent)
        return;
    // Only a parent that still holds this function is told to forget it.
    if (FParent && FParent->FunctionType() == this)
        FParent->ForgetFunction();
    // FParent is set again only when the series taking the function calls InternalSetParentSeries;
    // a null value leaves the function without a parent.
    FParent = nullptr;
    if (value)
        value->SetFunction(this);
}

void TTeeFunction::InternalSetParentSeries(TChartSeries* value)
{
    FParent = value;
}

void TTeeFunction::EndUpdate()
{
    // FUpdating is a flag, not a count: the first EndUpdate after any number of BeginUpdate calls
    // recalculates, and a later one does nothing.
    if (FUpdating) {
        FUpdating = false;
        ReCalculate();
    }
}

void TTeeFunction::ReCalculate()
{
    if (!FUpdating && FParent)
        FParent->CheckDataSource();
}

double TTeeFunction::Calculate(TChartSeries*, int, int)
{
    return 0;
}

double TTeeFunction::CalculateMany(const QList<TChartSeries*>&, int)
{
    return 0;
}

void TTeeFunction::AddPoints(TChartSeries* source)
{
    if (FUpdating || !source || !FParent)
        return;
    std::vector<TResult> results;
    // The previous collector is kept and put back, also when the calculation throws, so a
    // calculation nested in another leaves the outer one collecting into its own list.
    std::vector<TResult>* const outer = std::exchange(FResults, &results);
    try {
        // With several data sources one result is made per index across them all; with one, an
        // empty source adds nothing.
        if (FParent->DataSources().size() > 1)
            CalculateManySources(source);
        else if (source->Count() > 0)
            DoCalculation(source, source->PositionValues());
    } catch (...) {
        FResults = outer;
        throw;
    }
    FResults = outer;
    // Nothing of this function is touched from here on: the results are local.
    const TGuardedRef<TTeeFunction> self(this);
    // The parent is held by its own guarded reference, as FParent would vanish with a freed
    // function.
    const TGuardedRef<TChartSeries> parent(FParent.Get());
    for (const TResult& r : results) {
        if (!parent || !self)
            return;
        parent->AddXY(r.X, r.Y, r.Label, clDefault);
    }
}

void TTeeFunction::AddResult(double x, double y, const QString& label)
{
    // Outside AddPoints the point goes straight to the parent, which must then be set.
    if (FResults)
        FResults->push_back({x, y, label});
    else
        FParent->AddXY(x, y, label, clDefault);
}

TChartValueList* TTeeFunction::ValueList(TChartSeries* source) const
{
    // The parent's mandatory list names, through its ValueSource, the source list to read; with no
    // parent or an empty name the source's mandatory list is used.
    const QString& name = FParent ? FParent->MandatoryValues()->ValueSource() : QString();
    return name.isEmpty() ? source->MandatoryValues() : source->GetYValueList(name);
}

void TTeeFunction::AddFunctionXY(bool sourceYMandatory, double x, double y)
{
    if (sourceYMandatory)
        AddResult(x, y);
    else
        AddResult(y, x);
}

void TTeeFunction::DoCalculation(TChartSeries* source, TChartValueList* list)
{
    // A period of 0 means one result over all the points.
    if (FPeriod != 0)
        CalculateByPeriod(source, list);
    else
        CalculateAllPoints(source, list);
}

void TTeeFunction::CalculateAllPoints(TChartSeries* source, TChartValueList* list)
{
    const double v = Calculate(source, -1, -1);
    if (FParent->OnePointFunctionResult()) {
        // For example, a list running from 2 to 10 places the single result at 6.
        const double middle = list->MinValue() + list->Range() * 0.5;
        if (FParent->MandatoryIsY())
            AddResult(middle, v);
        else
            AddResult(v, middle);
    } else {
        // Both points carry the same value, a level line across the source's span.
        AddFunctionXY(source->MandatoryIsY(), list->MinValue(), v);
        AddFunctionXY(source->MandatoryIsY(), list->MaxValue(), v);
    }
}

void TTeeFunction::CalculateByPeriod(TChartSeries* source, TChartValueList* list)
{
    const int n = source->Count();
    const int points = TeePeriodPoints(FPeriod);
    const TDateTimeStep step = FindDateTimeStep(FPeriod);
    double start = list->GetValue(0);
    int s = 0;
    // Empty ranges give a point each, so a period tiny against the span of X (a stored text
    // can hold one) would make points without end: a calculation stops at a million groups.
    constexpr int MaxGroups = 1000000;
    int groups = 0;
    while (s <= n - 1 && groups++ < MaxGroups) {
        double groupStart = 0;
        double groupEnd = 0;
        int e = 0;
        bool filled = true;
        if (FPeriodStyle == psRange) {
            groupStart = start;
            // Month-exact steps come from the parent's horizontal axis when it has one.
            if (const TChartAxis* axis = FParent->GetHorizAxis())
                axis->IncDecDateTime(true, start, FPeriod, step);
            else
                TeeDateTimeIncrement(list->DateTime(), true, start, FPeriod, step);
            // A period too small to move the start at this magnitude can never reach the next point.
            if (!(start > groupStart))
                break;
            // The end lies just before the next boundary, so paLast and paCenter stay inside the
            // range: start 4 and period 2 give an end of 5.998 and a center of 4.999.
            groupEnd = start - FPeriod * 0.001;
            e = s;
            // e ends on the last point, in list order from s, that lies below the boundary.
            while (e < n - 1 && list->GetValue(e + 1) < start)
                ++e;
            // An empty range (the point at s not below the boundary) gives a 0 result and keeps s,
            // so that point is tried against the next range: X of 0, 1, 5 with period 2 gives
            // groups 0..1, an empty 2..4, then 5 alone.
            filled = list->GetValue(s) < start;
        } else {
            groupStart = list->GetValue(s);
            // By count, a last group shorter than points gives no result and still ends the loop:
            // 5 points with period 2 give groups 0..1 and 2..3, and point 4 is dropped.
            e = s + points - 1;
            if (e < n)
                groupEnd = list->GetValue(e);
        }
        if (e < n) {
            const double position = FPeriodAlign == paFirst  ? groupStart
                                    : FPeriodAlign == paLast ? groupEnd
                                                             : (groupStart + groupEnd) * 0.5;
            if (filled)
                CalculatePeriod(source, position, s, e);
            else
                AddFunctionXY(source->MandatoryIsY(), position, 0);
        }
        if (filled)
            s = e + 1;
    }
}

void TTeeFunction::CalculatePeriod(TChartSeries* source, double position, int first, int last)
{
    AddFunctionXY(source->MandatoryIsY(), position, Calculate(source, first, last));
}

void TTeeFunction::CalculateManySources(TChartSeries* source)
{
    QList<TChartSeries*> sources;
    // The series with the most points sets the positions, labels and number of results; it starts
    // as source, which need not be among the data sources. With sources of 3 and 5 points,
    // CalculateMany is asked for indexes 0..4, past the end of the shorter one.
    TChartSeries* reference = source;
    for (TComponent* c : FParent->DataSources()) {
        // Data sources that are not series are skipped.
        if (auto* s = dynamic_cast<TChartSeries*>(c)) {
            sources.append(s);
            if (s->Count() > reference->Count())
                reference = s;
        }
    }
    TChartValueList* list = reference->PositionValues();
    for (int a = 0; a < reference->Count(); ++a) {
        double x = list->GetValue(a);
        double v = CalculateMany(sources, a);
        // A reference showing X values gets (v, x) instead.
        if (!reference->MandatoryIsY())
            std::swap(x, v);
        AddResult(x, v, reference->XLabel(a));
    }
}

void TTeeFunction::PrepareForGallery(TCustomAxisPanel* chart)
{
    for (int i = 0; i < chart->SeriesCount(); ++i)
        chart->Series(i)->PrepareForGallery(true);
}

void TTeeFunction::Assign(TPersistent* source)
{
    if (auto* other = dynamic_cast<TTeeFunction*>(source)) {
        // Fields are set directly, so assigning does not recalculate; a source that is not a
        // function changes nothing.
        FPeriod = other->FPeriod;
        FPeriodStyle = other->FPeriodStyle;
        FPeriodAlign = other->FPeriodAlign;
    }
}

TComponent* TTeeFunction::GetParentComponent() const
{
    return FParent;
}

void TTeeFunction::SetParentComponent(TComponent* value)
{
    // A parent that is not a series is ignored.
    if (auto* series = dynamic_cast<TChartSeries*>(value))
        SetParentSeries(series);
}

TTeeMovingFunction::TTeeMovingFunction(TComponent* AOwner) : TTeeFunction(AOwner)
{
    // Set without recalculating, as there is no parent yet.
    InternalSetPeriod(1);
}

void TTeeMovingFunction::DoCalculation(TChartSeries* source, TChartValueList* list)
{
    const int p = TeePeriodPoints(Period());
    const int n = source->Count();
    // The first result comes at index p - 1, where the first full window ends: p = 3 with 5 points
    // gives windows 0..2, 1..3 and 2..4, placed at the X of points 2, 3 and 4; fewer than p points
    // give none. Period style and align are not used.
    for (int i = p - 1; i < n; ++i)
        AddFunctionXY(source->MandatoryIsY(), list->GetValue(i), Calculate(source, i - p + 1, i));
}
