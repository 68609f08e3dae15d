// Where a series' points come from: other series, a function, a series source or sample
// values; chart membership; copying one series into another; the series' teardown.

#include <algorithm>
#include <cmath>

#include "chart/core/ChartAxis.h"
#include "chart/core/ChartException.h"
#include "chart/core/ChartSeries.h"
#include "chart/core/ColorPalette.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/TeeEngineSettings.h"
#include "chart/core/TeeFont.h"
#include "chart/core/TeeFunction.h"
#include "chart/core/TeeSeriesSource.h"
#include "chart/core/Teeconst.h"
#include "platform/ClassRegistry.h"
#include "platform/DateTime.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "platform/TeeComponentFiler.h"

// Teardown: the function, the links to sources and to linked series, the points, the chart.

void TChartSeries::Teardown()
{
    if (FTornDown)
        return;
    FTornDown = true;
    Destroying();
    if (TTeeFunction* f = FFunction) {
        FFunction = nullptr;
        f->InternalSetParentSeries(nullptr);
        f->Free();
    }
    UnlinkFromSources();
    const QList<TComponent*> sources = FDataSources.Items();
    FDataSources.Clear();
    for (TComponent* c : sources) {
        if (dynamic_cast<TTeeSeriesSource*>(c) && c->Owner() == this)
            c->Free();
    }
    // The series fed by this one hear of its going through their own links to it, as of any
    // source's, and not of the clearing below.
    FLinkedSeries.Clear();
    Clear();
    TChartSeries::SetParentChart(nullptr);
}

void TChartSeries::UnlinkFromSources()
{
    for (TComponent* c : FDataSources.Items()) {
        if (auto* s = dynamic_cast<TChartSeries*>(c))
            s->RemoveLinkedSeries(this);
    }
}

void TChartSeries::DropDataSources()
{
    UnlinkFromSources();
    FDataSources.Clear();
}

// Chart membership.

void TChartSeries::SetParentChart(TCustomAxisPanel* value)
{
    if (value == ParentChart())
        return;
    if (TCustomAxisPanel* old = ParentChart())
        old->RemoveSeries(this);
    TCustomChartSeries::SetParentChart(value);
    // A chart that is already being freed takes no new series.
    value = ParentChart();
    FMarks->SetParent(value);
    if (value)
        value->InternalAddSeries(this);
}

void TChartSeries::Added()
{
    if (FSeriesColor == clDefault)
        SetSeriesColor(ParentChart()->GetFreeSeriesColor(true));
    RecalcGetAxis();
    LinkToSources();
    CheckDataSource();
}

void TChartSeries::LinkToSources()
{
    // The sources list is what the series follows; the sources' side of the link lapses while
    // the series is in no chart and is made again here. A source that the series feeds itself
    // (no operation lets one in) would feed it from itself without end, and stays unlinked.
    for (TComponent* c : FDataSources.Items()) {
        if (auto* s = dynamic_cast<TChartSeries*>(c); s && !s->IsFedBy(this))
            s->AddLinkedSeries(this);
    }
}

void TChartSeries::Removed()
{
    // The chart shows its own cursor again when it was showing the series' one.
    if (TCustomAxisPanel* chart = ParentChart(); chart && FCursor != 0 && chart->Cursor() == FCursor)
        chart->SetCursor(chart->SavedCursor());
    UnlinkFromSources();
    TCustomChartSeries::Removed();
    FMarks->SetParent(nullptr);
    RecalcGetAxis();
}

// Data sources.

void TChartSeries::SetDataSource(TComponent* value)
{
    // Letting a series source go clears the series it fed, and clearing runs the series' own
    // handler: either may free this series, or the new source; the change ends there.
    const TGuardedRef<TChartSeries> self(this);
    if (!value) {
        if (IsDestroying())
            return;
        if (ParentChart() && DataSource())
            ParentChart()->RemovedDataSource(this, DataSource());
        if (!self)
            return;
        DropDataSources();
        if (!FValuesEntered) {
            Clear();
            if (!self)
                return;
        }
        CheckDataSource();
        return;
    }
    CheckValidDataSource(value);
    if (FDataSources.Contains(value))
        return;
    if (auto* series = dynamic_cast<TChartSeries*>(value))
        ParentChart()->CheckOtherSeries(this, series);
    if (!IsLoading()) {
        const TGuardedRef<TComponent> taking(value);
        if (DataSource())
            ParentChart()->RemovedDataSource(this, DataSource());
        if (!self || !taking)
            return;
        DropDataSources();
    }
    if (InternalAddDataSource(value))
        CheckDataSource();
}

void TChartSeries::CheckValidDataSource(TComponent* value)
{
    if (!ParentChart())
        throw ChartException(TeeMsg_SeriesSetDataSource);
    if (!ParentChart()->IsValidDataSource(this, value))
        throw ChartException(Format(TeeMsg_SeriesInvDataSource, {value->Name()}));
}

void TChartSeries::CheckTakesSeriesSource(TComponent* value)
{
    if (auto* source = dynamic_cast<TTeeSeriesSource*>(value); source && source->Series() != this)
        CheckValidDataSource(source);
}

bool TChartSeries::InternalAddDataSource(TComponent* value)
{
    // A series source moves to this series as SetDataSource would take it: one this series
    // cannot take is refused before anything changes, of this series, the source or the
    // series it feeds.
    CheckTakesSeriesSource(value);
    FDataSources.Add(value);
    FValuesEntered = false;
    if (auto* series = dynamic_cast<TChartSeries*>(value)) {
        series->AddLinkedSeries(this);
        return true;
    }
    auto* source = dynamic_cast<TTeeSeriesSource*>(value);
    if (!source)
        return true;
    // Closing the source clears the series it fed, which then lets it go, and opening it
    // loads this one: their handlers may free this series or the source.
    const TGuardedRef<TChartSeries> self(this);
    const TGuardedRef<TTeeSeriesSource> taken(source);
    const auto going = [&] { return !self || !taken; };
    const bool wasActive = source->Active();
    if (wasActive)
        source->Close();
    if (going())
        return self;
    TChartSeries* old = source->Series();
    if (old != this) {
        if (old && source->Owner() == old)
            InsertComponent(source);
        if (old && old->DataSources().contains(source))
            old->RemoveDataSource(source);
        if (going())
            return self;
        source->SetSeries(this);
        if (going())
            return self;
    }
    if (wasActive)
        source->Open();
    return self;
}

void TChartSeries::RemoveDataSource(TComponent* value)
{
    if (auto* series = dynamic_cast<TChartSeries*>(value))
        series->RemoveLinkedSeries(this);
    FDataSources.Remove(value);
    // A series source that fed this series lets it go too, as SetDataSource(nullptr) has it
    // do: it closes, which clears this series, whose handler may free it.
    if (auto* source = dynamic_cast<TTeeSeriesSource*>(value); source && source->Series() == this) {
        const TGuardedRef<TChartSeries> self(this);
        source->SetSeries(nullptr);
        if (!self)
            return;
    }
    CheckDataSource();
}

bool TChartSeries::IsFedBy(const TChartSeries* series, int* visits) const
{
    // A visit list, so that a loop already in the data (read from a stream) cannot make the
    // walk itself endless.
    QList<const TChartSeries*> pending{this};
    QList<const TChartSeries*> visited;
    while (!pending.isEmpty()) {
        const TChartSeries* current = pending.takeLast();
        if (visited.contains(current))
            continue;
        if (visits)
            ++*visits;
        if (current == series)
            return true;
        visited.append(current);
        for (TComponent* c : current->DataSources())
            if (auto* s = dynamic_cast<const TChartSeries*>(c))
                pending.append(s);
    }
    return false;
}

void TChartSeries::ReplaceDataSource(TChartSeries* oldSource, TChartSeries* replacement)
{
    oldSource->RemoveLinkedSeries(this);
    const int at = FDataSources.IndexOf(oldSource);
    FDataSources.Remove(oldSource);
    if (!FDataSources.Contains(replacement))
        FDataSources.Insert(at < 0 ? FDataSources.Count() : at, replacement);
    replacement->AddLinkedSeries(this);
}

void TChartSeries::CheckDataSource()
{
    // Inside an update the refill waits for its end: what the update does meanwhile (a copy
    // from a source that a handler freed on the way) must not be what the series ends with.
    if (FUpdateCount > 0)
        FRefillPending = true;
    else if (ParentChart())
        ParentChart()->CheckDatasource(this);
}

void TChartSeries::SetColorSource(const QString& value)
{
    if (FColorSource != value) {
        FColorSource = value;
        CheckDataSource();
    }
}

void TChartSeries::SetLabelsSource(const QString& value)
{
    if (FXLabelsSource != value) {
        FXLabelsSource = value;
        CheckDataSource();
    }
}

bool TChartSeries::IsValidSeriesSource(TChartSeries* series) const
{
    return !FFunction || FFunction->IsValidSource(series);
}

void TChartSeries::SetFunction(TTeeFunction* value)
{
    if (value == FFunction)
        return;
    TTeeFunction* old = FFunction;
    FFunction = value;
    if (old) {
        old->InternalSetParentSeries(nullptr);
        old->Free();
    }
    if (value) {
        if (TChartSeries* previous = value->ParentSeries(); previous && previous != this)
            previous->ForgetFunction();
        value->InternalSetParentSeries(this);
    }
    FValuesEntered = false;
    CheckDataSource();
}

void TChartSeries::DataSourceGone()
{
    if (FTornDown || IsDestroying())
        return;
    if (FDataSources.IsEmpty())
        SetDataSource(nullptr);
    else
        CheckDataSource();
}

void TChartSeries::FunctionGone()
{
    // As SetFunction(nullptr), less freeing the function that is gone.
    if (FTornDown || IsDestroying())
        return;
    FValuesEntered = false;
    CheckDataSource();
}

void TChartSeries::Loaded()
{
    TCustomChartSeries::Loaded();
    FMarks->Items().Loading = false;
    if (FHasDataSourceNames) {
        FDataSources.Clear();
        for (const QString& name : FDataSourceNames) {
            // A name that the stored text does not give is the owner's component.
            TComponent* c = TeeReferencedComponent(name, ParentChart(), [this](const QString& ownerName) {
                return Owner() ? Owner()->FindComponent(ownerName) : nullptr;
            });
            // A stored list may name this series, or a series fed by it: such a link would
            // feed the series from itself without end, and is dropped as SetDataSource
            // refuses it. So is a name of anything that cannot feed a series (a tool), which
            // nothing would tell this series of when it is freed, and of a series source that
            // a series of no chart cannot take.
            if (auto* series = dynamic_cast<TChartSeries*>(c); series && series->IsFedBy(this))
                continue;
            auto* seriesSource = dynamic_cast<TTeeSeriesSource*>(c);
            const bool canFeed = ParentChart() ? ParentChart()->IsValidDataSource(this, c)
                                               : dynamic_cast<TChartSeries*>(c)
                                                     || (seriesSource && seriesSource->Series() == this);
            if (!canFeed)
                continue;
            if (c && !FDataSources.Contains(c) && !InternalAddDataSource(c))
                return;
        }
        FDataSourceNames.clear();
        FHasDataSourceNames = false;
    }
    CheckDataSource();
}

// Copying points from a source series.

int TChartSeries::AddChartValue(TChartSeries* source, int valueIndex)
{
    double x = source->XValue(valueIndex);
    double y = source->YValue(valueIndex);
    if (source->MandatoryIsY() != FMandatoryIsY)
        std::swap(x, y);
    FXValues->PendingValue = x;
    FYValues->PendingValue = y;
    const int index = FXValues->AddChartValue(x);
    FYValues->InsertChartValue(index, y);
    const int sourceLists = source->OwnValueListCount();
    for (int i = 2; i < FValueLists.Count(); ++i) {
        TChartValueList* list = FValueLists.Get(i);
        // A lent list gives a copied point what it gives any new point.
        double v = list->PendingValue;
        if (!list->Lent())
            v = i < sourceLists ? source->FValueLists.Get(i)->GetValue(valueIndex) : 0;
        list->InsertChartValue(index, v);
    }
    return index;
}

void TChartSeries::AddedValue(TChartSeries* source, int valueIndex)
{
    const int index = AddChartValue(source, valueIndex);
    TColor colour = clDefault;
    if (source->FColors && valueIndex < source->FColors->Count())
        colour = (*source->FColors)[valueIndex];
    InsertColorAndLabel(index, colour, source->XLabel(valueIndex));
    NotifyNewValue(this, index);
}

void TChartSeries::DeletedValue(TChartSeries* source, int valueIndex)
{
    // A range delete (-1) or a point this series does not have: copy the source again
    // rather than touch entries that are not there.
    if (valueIndex < 0 || valueIndex >= Count())
        AddValues(source);
    else
        Delete(valueIndex);
}

void TChartSeries::AddValues(TChartSeries* source)
{
    // The series' clearing and adding handlers may free it on the way, or the source: what
    // went is not touched again.
    const TGuardedRef<TChartSeries> self(this);
    const TGuardedRef<TChartSeries> from(source);
    BeginUpdate();
    Clear();
    if (!self)
        return;
    if (from && FFunction) {
        FXValues->InitDateTime(source->XValues()->DateTime());
        FYValues->InitDateTime(source->YValues()->DateTime());
        FFunction->AddPoints(source);
    } else if (from && IsValidSourceOf(source)) {
        for (int i = 0; from && i < source->Count(); ++i) {
            AddedValue(source, i);
            if (!self)
                return;
        }
    }
    if (self)
        EndUpdate();
}

// Sample values.

bool TChartSeries::CanAddRandomPoints() const
{
    return TeeRandomAtRunTime || IsDesigning();
}

void TChartSeries::FillSampleValues(int numValues)
{
    if (numValues < 0)
        throw ChartException(TeeMsg_FillSample);
    if (numValues == 0)
        numValues = FPresetSampleCount > 0 ? FPresetSampleCount : NumSampleValues();
    // The clearing and adding handlers may free the series: it then ends there. The series it
    // feeds hear of the points last, and their handlers may free it too.
    const TGuardedRef<TChartSeries> self(this);
    Clear();
    if (!self)
        return;
    BeginUpdate();
    RandSeed = static_cast<uint32_t>(Random(7774444));
    AddSampleValues(numValues);
    if (!self)
        return;
    CheckOrder();
    FValuesEntered = false;
    EndUpdate();
}

namespace {

// Ranges of the chart's points, over the series that have any.
bool ChartRanges(TCustomAxisPanel* chart, double& minX, double& maxX, double& minY, double& maxY)
{
    bool any = false;
    for (int i = 0; chart && i < chart->SeriesCount(); ++i) {
        TChartSeries* s = chart->Series(i);
        if (!s->Active() || s->Count() == 0)
            continue;
        if (!any) {
            minX = s->MinXValue();
            maxX = s->MaxXValue();
            minY = s->MinYValue();
            maxY = s->MaxYValue();
            any = true;
        } else {
            minX = std::min(minX, s->MinXValue());
            maxX = std::max(maxX, s->MaxXValue());
            minY = std::min(minY, s->MinYValue());
            maxY = std::max(maxY, s->MaxYValue());
        }
    }
    return any;
}

int32_t ClampedRange(double range)
{
    return static_cast<int32_t>(std::clamp(range, -2147483647.0, 2147483647.0));
}

} // namespace

void TChartSeries::AddSampleValues(int numValues)
{
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    if (ChartRanges(ParentChart(), minX, maxX, minY, maxY) && ParentChart()->GetMaxValuesCount() > 0) {
        if (maxX == minX)
            maxX = minX != 0 ? 2 * minX : numValues - 1;
        if (maxY == minY) {
            if (minY != 0)
                maxY = 2 * minY;
            else
                maxY = 1000;
        }
        if (!FMandatoryIsY) {
            std::swap(minX, minY);
            std::swap(maxX, maxY);
        }
    } else {
        if (FXValues->DateTime()) {
            minX = std::floor(Now());
            maxX = minX + numValues - 1;
        } else {
            minX = 0;
            maxX = numValues - 1;
        }
        minY = 0;
        maxY = 1000;
    }
    const double stepX = numValues > 1 ? (maxX - minX) / (numValues - 1) : 0;
    const int32_t rangeY = ClampedRange(maxY - minY);
    double y = minY + Random(rangeY);
    const int32_t r = rangeY / 4;
    double x = minX;
    // OnBeforeAdd may free the series.
    const TGuardedRef<TChartSeries> self(this);
    for (int i = 0; i < numValues && self; ++i) {
        y = std::fabs(y + Random(r) - r / 2);
        if (FMandatoryIsY)
            AddXY(x, y, QString(), clDefault);
        else
            AddXY(y, x, QString(), clDefault);
        x += stepX;
    }
}

void TChartSeries::PrepareForGallery(bool isEnabled)
{
    const TGuardedRef<TChartSeries> self(this);
    FillSampleValues(4);
    if (!self)
        return;
    FMarks->SetVisible(false);
    FMarks->Font()->SetSize(7);
    FMarks->SetArrowLength(4);
    FMarks->SetDrawEvery(2);
    SetColorEachPoint(false);
    if (isEnabled) {
        const bool first = ParentChart() && ParentChart()->SeriesCount() > 0 && ParentChart()->Series(0) == this;
        const int index = first ? clTeeGallery1 : clTeeGallery2;
        SetSeriesColor(index >= 0 && index < ColorPalette.size() ? ColorPalette[index] : clDefault);
    } else {
        SetSeriesColor(clSilver);
    }
}

void TChartSeries::CreateSubGallery(TSubGallery& gallery)
{
    gallery.Add(TeeMsg_Normal);
}

// Copying one series into another.

void TChartSeries::AssignFormat(TChartSeries* source)
{
    if (DataSource()) {
        // Letting the source go clears the series, whose handler may free it or the other.
        const TGuardedRef<TChartSeries> self(this);
        const TGuardedRef<TChartSeries> from(source);
        SetDataSource(nullptr);
        if (!self || !from)
            return;
    }
    const bool crosswise = source->FMandatoryIsY != FMandatoryIsY;
    FXValues->Assign(crosswise ? source->FYValues : source->FXValues);
    FYValues->Assign(crosswise ? source->FXValues : source->FYValues);
    FXLabelsSource = source->FXLabelsSource;
    FColorSource = source->FColorSource;
    for (int i = 2; i < std::min(OwnValueListCount(), source->OwnValueListCount()); ++i)
        FValueLists.Get(i)->Assign(source->FValueLists.Get(i));
    FMarks->Assign(source->FMarks.get());
    FSeriesColor = source->FSeriesColor;
    FColorEachPoint = source->FColorEachPoint;
    FValueFormat = source->FValueFormat;
    FPercentFormat = source->FPercentFormat;
    FCustomHorizAxis = source->FCustomHorizAxis;
    FCustomVertAxis = source->FCustomVertAxis;
    FHorizAxis = source->FHorizAxis;
    FVertAxis = source->FVertAxis;
    FRecalcOptions = source->FRecalcOptions;
    FCursor = source->FCursor;
    FDepth = source->FDepth;
    RecalcGetAxis();
}

void TChartSeries::Assign(TPersistent* source)
{
    auto* other = dynamic_cast<TChartSeries*>(source);
    if (!other) {
        TCustomChartSeries::Assign(source);
        return;
    }
    // A series source that this series cannot take refuses the whole copy, before it starts.
    for (TComponent* c : other->FDataSources.Items())
        CheckTakesSeriesSource(c);
    TCustomChartSeries::Assign(source);
    // The series' points go and come on the way, and its handlers may free this series or the
    // other: the copy ends there.
    const TGuardedRef<TChartSeries> self(this);
    const TGuardedRef<TChartSeries> from(other);
    const auto gone = [&] { return !self || !from; };
    AssignFormat(other);
    if (gone())
        return;
    // A series computed by a function gets a function of the same kind.
    if (other->FFunction && !FFunction) {
        if (TPersistentClass cls = GetClass(other->FFunction->ClassName())) {
            TPersistent* created = cls->Create(Owner());
            if (auto* f = dynamic_cast<TTeeFunction*>(created)) {
                f->Assign(other->FFunction);
                SetFunction(f);
            } else {
                FreeObject(created);
            }
        }
    }
    if (gone())
        return;
    FValuesEntered = other->FValuesEntered;
    if (!other->FDataSources.IsEmpty()) {
        // Taking a series source clears the series it fed, whose handler may free any of the
        // sources: one that went is left out.
        TGuardedList<TComponent> sources;
        for (TComponent* c : other->FDataSources.Items())
            sources.Add(c);
        while (!sources.IsEmpty()) {
            if (gone())
                return;
            TComponent* c = sources.Get(0);
            sources.Delete(0);
            // A source fed by this series would feed it from itself without end: it is left
            // out, as SetDataSource refuses it.
            if (auto* series = dynamic_cast<TChartSeries*>(c); series && series->IsFedBy(this))
                continue;
            if (other->FDataSources.Contains(c) && !FDataSources.Contains(c) && !InternalAddDataSource(c))
                return;
        }
    } else if (!other->IsDesigning()) {
        const bool entered = FValuesEntered;
        AssignValues(other);
        if (gone())
            return;
        FValuesEntered = entered;
    }
    if (self)
        CheckDataSource();
}
