// Points of a series: adding, deleting, clearing, colours, labels, order and notifications.

#include "chart/core/ChartSeries.h"

#include <algorithm>
#include <utility>

#include "chart/core/ChartAxis.h"
#include "chart/core/ChartException.h"
#include "chart/core/ColorPalette.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/TeeFunction.h"
#include "chart/core/TeeSort.h"
#include "chart/core/Teeconst.h"
#include "platform/SysUtils.h"

// Sets the series up as vertical: X is the position list and Y the shown (mandatory) list, until
// SetHorizontal swaps them. Each guarded reference gets a handler for when its object is freed
// elsewhere: a lost source or function feeds the series again, a lost custom axis sends that side
// back to its default axis, and a lost used axis is worked out again.
TChartSeries::TChartSeries(TComponent* AOwner) : TCustomChartSeries(AOwner), FLabels(this)
{
    FXValues = new TChartValueList(this, TeeMsg_ValuesX);
    // X keeps ascending order, so the index AddChartValue returns in AddXY is where every other
    // list inserts the point.
    FXValues->SetOrder(loAscending);
    FPositionValues = FXValues;
    FYValues = new TChartValueList(this, TeeMsg_ValuesY);
    FMandatoryValues = FYValues;
    FMarks = std::make_unique<TSeriesMarks>(this);
    FValueFormat = TeeMsg_DefValueFormat;
    FPercentFormat = TeeMsg_DefPercentFormat;
    FDataSources.SetOnGone([this](int) { DataSourceGone(); });
    FFunction.SetOnGone([this] { FunctionGone(); });
    FCustomHorizAxis.SetOnGone([this] { CustomAxisGone(true); });
    FCustomVertAxis.SetOnGone([this] { CustomAxisGone(false); });
    FUsedHorizAxis.SetOnGone([this] { RecalcGetAxis(); });
    FUsedVertAxis.SetOnGone([this] { RecalcGetAxis(); });
}

TChartSeries::~TChartSeries()
{
    // The teardown clears the series, whose handler may free it: that does nothing now.
    DestructionStarted();
    // Also run from BeforeDestruction, so by the time the destructor runs this may be a second
    // call.
    Teardown();
}

void TChartSeries::BeforeDestruction()
{
    // Runs before the base's BeforeDestruction, while the series' links are still whole.
    Teardown();
    TCustomChartSeries::BeforeDestruction();
}

void TChartSeries::SetHorizontal()
{
    // Swaps the roles: CalcPosValue then maps through X, and RenumberPositions rewrites Y.
    FMandatoryValues = FXValues;
    FPositionValues = FYValues;
    FMandatoryIsY = false;
}

void TChartSeries::SetXValues(TChartValueList* value)
{
    FXValues->Assign(value);
    Repaint();
}

void TChartSeries::SetYValues(TChartValueList* value)
{
    FYValues->Assign(value);
    Repaint();
}

void TChartSeries::StoreValue(TChartValueList* list, int index, double value)
{
    // Writes the value in place, with no order kept and no notice to the linked series; only the
    // list's Edited and a repaint follow.
    list->FValues[static_cast<size_t>(index)] = value;
    list->Edited();
    Repaint();
}

void TChartSeries::SetXValue(int index, double value)
{
    StoreValue(FXValues, index, value);
}

void TChartSeries::SetYValue(int index, double value)
{
    StoreValue(FYValues, index, value);
}

// Colours.

TColor TChartSeries::GetValueColor(int index) const
{
    // A stored clNone counts as the point's own colour, which is what IsNull reads. Entries past
    // the list's end, or set to clDefault, fall through: with 3 entries, index 5 reads the palette
    // or the series colour.
    if (FColors && index >= 0 && index < FColors->Count()) {
        const TColor c = (*FColors)[index];
        if (c != clDefault)
            return c;
    }
    return FColorEachPoint ? GetDefaultColor(index) : FSeriesColor;
}

bool TChartSeries::SameColourForAll(TColor& colour) const
{
    if (FColorEachPoint)
        return false;
    // No colour list, or an empty one: every point reads SeriesColor.
    if (!FColors || FColors->Count() == 0) {
        colour = FSeriesColor;
        return true;
    }
    // One colour held for all the entries, and an entry for every point.
    if (!FColors->Uniform() || FColors->Count() < Count())
        return false;
    const TColor c = (*FColors)[0];
    colour = c != clDefault ? c : FSeriesColor;
    return true;
}

void TChartSeries::GrowColors()
{
    // Pads with clDefault up to Count, so that every point has an entry and none changes what it
    // reads.
    if (!FColors)
        FColors = std::make_unique<TPointColors>();
    if (FColors->Count() < Count())
        FColors->Resize(Count(), clDefault);
}

void TChartSeries::SetValueColor(int index, TColor colour)
{
    // Without a list every point already reads clDefault, so storing clDefault would change
    // nothing.
    if (index < 0 || (!FColors && colour == clDefault))
        return;
    GrowColors();
    // An index past Count is kept as well: the list grows to it.
    if (index >= FColors->Count())
        FColors->Resize(index + 1, clDefault);
    FColors->Set(index, colour);
    Repaint();
}

void TChartSeries::SetSeriesColor(TColor value)
{
    SetColorProperty(FSeriesColor, value);
    if (ParentChart())
        ParentChart()->BroadcastSeriesEvent(this, seChangeColor);
    RepaintDesigner();
}

void TChartSeries::ColorRange(TChartValueList* list, double from, double to, TColor colour)
{
    // Bounds are inclusive. Null points keep clNone. GrowColors costs nothing after its first
    // call. The repaint happens even when no value matched.
    for (int i = 0; i < list->Count(); ++i) {
        const double v = list->GetValue(i);
        if (v >= from && v <= to && !IsNull(i)) {
            GrowColors();
            FColors->Set(i, colour);
        }
    }
    Repaint();
}

// Adding.

void TChartSeries::InsertColorAndLabel(int index, TColor colour, const QString& label)
{
    // Called after the value lists took the point, so Count() already includes it.
    if (FColors) {
        // Entries beyond the list's end read as clDefault; fill them so that the insert lands.
        if (FColors->Count() < index)
            FColors->Resize(index, clDefault);
        FColors->Insert(index, colour);
    } else if (colour != clDefault) {
        // Example: 4 points before, a red point at index 2: the list starts with 4 clDefault
        // entries, and the insert makes 5 with red at 2.
        FColors = std::make_unique<TPointColors>(Count() - 1, clDefault);
        FColors->Reserve(FXValues->Capacity());
        FColors->Insert(index, colour);
    }
    // Labels are kept only once some point has one; until then an empty label adds no entry.
    if (!label.isEmpty() || FLabels.Count() > 0)
        FLabels.InsertLabel(index, label);
}

int TChartSeries::AddXY(double x, double y, const QString& label, TColor colour)
{
    // Set before OnBeforeAdd runs, so the handler can read the incoming X and Y from the lists.
    FXValues->PendingValue = x;
    FYValues->PendingValue = y;
    if (const TSeriesOnBeforeAdd handler = OnBeforeAdd) {
        // The handler may free the series, and itself with it (it runs from a copy): then no
        // point is added.
        const TGuardedRef<TChartSeries> self(this);
        // A refusal or a freed series leaves every list as it was, and -1 is returned.
        if (!handler(this) || !self)
            return -1;
    }
    const int index = FXValues->AddChartValue(x);
    // Points mostly come in X order: the other lists then append.
    if (index == FYValues->Count())
        FYValues->Append(y);
    else
        FYValues->InsertChartValue(index, y);
    // Lists from index 2 on (those a series type adds) insert the PendingValue they hold at the
    // same index.
    for (int i = 2; i < FValueLists.Count(); ++i) {
        TChartValueList* list = FValueLists.Get(i);
        list->InsertChartValue(index, list->PendingValue);
    }
    // The common case, a point in a colour list that reaches it and no labels, inline.
    if (FColors && FColors->Count() >= index && label.isEmpty() && FLabels.Count() == 0)
        FColors->Insert(index, colour);
    else
        InsertColorAndLabel(index, colour, label);
    // Inside BeginUpdate neither OnAfterAdd nor the linked series hear of the point; EndUpdate's
    // RefreshSeries covers the whole update.
    if (FUpdateCount == 0)
        NotifyNewValue(this, index);
    return index;
}

void TChartSeries::ReservePoints(int count)
{
    for (int i = 0; i < FValueLists.Count(); ++i)
        FValueLists.Get(i)->Reserve(count);
    if (FColors)
        FColors->Reserve(count);
}

int TChartSeries::Add(double value, const QString& label, TColor colour)
{
    // n is the count before the add, so the position is the new point's index when it lands last.
    // Example: 3 points, Add(7) on a vertical series gives AddXY(3, 7).
    const int n = Count();
    return FMandatoryIsY ? AddXY(n, value, label, colour) : AddXY(value, n, label, colour);
}

int TChartSeries::AddX(double x, const QString& label, TColor colour)
{
    return AddXY(x, Count(), label, colour);
}

int TChartSeries::AddY(double y, const QString& label, TColor colour)
{
    return AddXY(Count(), y, label, colour);
}

int TChartSeries::AddNull(const QString& label)
{
    // The clNone colour is what makes IsNull true for the point.
    return Add(0, label, clNone);
}

int TChartSeries::AddNullValue(double value)
{
    return Add(value, QString(), clNone);
}

int TChartSeries::AddNullXY(double x, double y, const QString& label)
{
    return AddXY(x, y, label, clNone);
}

int TChartSeries::AddArray(const double* values, int high)
{
    // OnBeforeAdd may free the series.
    const TGuardedRef<TChartSeries> self(this);
    BeginUpdate();
    // Stops as soon as a handler freed the series. The result is high + 1 whether or not every
    // point was taken.
    for (int i = 0; i <= high && self; ++i)
        Add(values[i], QString(), clDefault);
    // Skipped when the series is gone, since EndUpdate would touch freed state.
    if (self)
        EndUpdate();
    return high + 1;
}

// Deleting and clearing.

void TChartSeries::Delete(int index)
{
    // Thrown before anything changes. Example: Count 4, index 4: the message carries 4 and 3.
    if (index < 0 || index >= Count())
        throw ChartException(Format(TeeMsg_SeriesDelete, {index, Count() - 1}));
    for (int i = 0; i < FValueLists.Count(); ++i)
        FValueLists.Get(i)->Delete(index);
    if (FColors && index < FColors->Count())
        FColors->Erase(index, 1);
    FLabels.DeleteLabel(index);
    FMarks->Positions().Delete(index);
    FMarks->Items().Delete(index);
    // False means a linked series' handler freed this series, so nothing more of it may be
    // touched.
    if (!NotifyValue(veDelete, index))
        return;
    if (Active())
        Repaint();
}

void TChartSeries::Delete(int start, int quantity, bool removeGap)
{
    // Example: Count 10, start 8, quantity 5: cut to 2, so points 8 and 9 go.
    if (start < 0 || start >= Count() || quantity <= 0)
        return;
    quantity = std::min(quantity, Count() - start);
    for (int i = 0; i < FValueLists.Count(); ++i)
        FValueLists.Get(i)->Delete(start, quantity);
    if (FColors && start < FColors->Count()) {
        FColors->Erase(start, quantity);
        // The list is dropped once empty, so that later adds go back to the path with no colour
        // list.
        if (FColors->Empty())
            FColors.reset();
    }
    FLabels.DeleteRange(start, quantity);
    FMarks->Positions().Delete(start, quantity);
    // -1 tells function-less linked series to copy this whole source again, rather than delete one
    // point.
    if (!NotifyValue(veDelete, -1))
        return;
    if (Active())
        Repaint();
    // Closes the gap in the positions so they run 0..Count-1 again.
    if (removeGap)
        RenumberPositions();
}

void TChartSeries::ClearLists()
{
    for (int i = 0; i < FValueLists.Count(); ++i)
        FValueLists.Get(i)->ClearValues();
    FColors.reset();
    FLabels.Clear();
    FMarks->Clear();
}

void TChartSeries::Clear()
{
    // The points are gone before OnClearValues runs, so the handler sees an empty series.
    ClearLists();
    if (OnClearValues && !CallHandler(OnClearValues, this))
        return;
    if (!NotifyValue(veClear, 0))
        return;
    // No repaint while the chart is being destroyed.
    if (Active() && ParentChart() && !ParentChart()->IsDestroying())
        Repaint();
}

// Updates and notifications.

void TChartSeries::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate does nothing.
    if (FUpdateCount == 0)
        return;
    // A refill asked for during the update is done still inside it, so that the series fed by
    // this one hear of it once, by the refresh below. Its handlers may free the series.
    const TGuardedRef<TChartSeries> self(this);
    // Only at the outermost level. std::exchange takes the request, so a refill that asks for yet
    // another refill makes the loop run again.
    while (FUpdateCount == 1 && std::exchange(FRefillPending, false) && ParentChart()) {
        ParentChart()->CheckDatasource(this);
        if (!self)
            return;
    }
    // At zero, NotifyValue is no longer held back, so RefreshSeries reaches the linked series.
    if (--FUpdateCount == 0)
        RefreshSeries();
}

void TChartSeries::RefreshSeries()
{
    // The chart is told only when this series is still alive after its linked series were
    // refreshed.
    if (NotifyValue(veRefresh, 0) && ParentChart())
        ParentChart()->BroadcastSeriesEvent(this, seDataChanged);
}

void TChartSeries::NotifyNewValue(TChartSeries* sender, int valueIndex)
{
    // CallHandler reports whether the series outlived OnAfterAdd. If it did not, nothing more
    // happens.
    if (OnAfterAdd && !CallHandler(OnAfterAdd, sender, valueIndex))
        return;
    if (NotifyValue(veAdd, valueIndex) && Active())
        Repaint();
}

bool TChartSeries::NotifyValue(TValueEvent event, int valueIndex)
{
    if (FUpdateCount > 0 || FLinkedSeries.IsEmpty())
        return true;
    // A fed series' handlers may free it, another fed series, or this one (with the chart
    // that holds them): each is told once, while both are there.
    const TGuardedRef<TChartSeries> self(this);
    // A copy, because handlers may change FLinkedSeries while the loop runs. The Contains check
    // below skips series taken out meanwhile.
    const QList<TChartSeries*> linkedSeries = FLinkedSeries.Items();
    for (TChartSeries* linked : linkedSeries) {
        if (!self)
            return false;
        if (!FLinkedSeries.Contains(linked))
            continue;
        // A series without a function is a copy of its first source, the one a refill copies:
        // its other sources pass nothing on to it.
        if (!linked->FunctionType() && linked->DataSource() != this)
            continue;
        const TSeriesRecalcOptions options = linked->RecalcOptions();
        switch (event) {
        case veClear:
            if (options.Contains(rOnClear))
                linked->Clear();
            break;
        // Point-by-point updates go only to function-less series; a function series acts on clear,
        // modify and refresh.
        case veAdd:
            if (options.Contains(rOnInsert) && !linked->FunctionType())
                linked->AddedValue(this, valueIndex);
            break;
        case veDelete:
            if (options.Contains(rOnDelete) && !linked->FunctionType())
                linked->DeletedValue(this, valueIndex);
            break;
        case veModify:
            if (options.Contains(rOnModify))
                linked->AddValues(this);
            break;
        // A refresh always copies the values again, whatever the recalc options say.
        case veRefresh:
            linked->AddValues(this);
            break;
        }
    }
    return self.Get() != nullptr;
}

void TChartSeries::AddLinkedSeries(TChartSeries* series)
{
    // Each series is linked once, so it is told of each change once.
    if (FLinkedSeries.IndexOf(series) < 0)
        FLinkedSeries.Add(series);
}

void TChartSeries::RemoveLinkedSeries(TChartSeries* series)
{
    FLinkedSeries.Remove(series);
}

// Order.

void TChartSeries::SwapValueIndex(int a, int b)
{
    for (int i = 0; i < FValueLists.Count(); ++i) {
        TChartValueList* list = FValueLists.Get(i);
        std::swap(list->FValues[static_cast<size_t>(a)], list->FValues[static_cast<size_t>(b)]);
        list->Edited();
    }
    if (FColors) {
        // Makes sure entries exist at both a and b before swapping, since the list may be shorter
        // than Count.
        GrowColors();
        FColors->Swap(a, b);
    }
    if (FLabels.Count() > 0)
        FLabels.Exchange(a, b);
}

void TChartSeries::RenumberPositions()
{
    // Example: 3 points get positions 0, 1 and 2.
    for (int i = 0; i < Count(); ++i)
        FPositionValues->FValues[static_cast<size_t>(i)] = i;
    FPositionValues->Edited();
}

void TChartSeries::CheckOrder()
{
    if (FMandatoryValues->Order() == loNone)
        return;
    FMandatoryValues->Sort();
    // Positions are renumbered only when the position list's ValueSource is empty.
    if (FPositionValues->ValueSource().isEmpty())
        RenumberPositions();
    Repaint();
}

void TChartSeries::SortByLabels(TChartListOrder order)
{
    if (order == loNone)
        return;
    // Labels compare as plain code-unit strings, case-sensitive.
    TeeSort(
        0, Count() - 1,
        [this, order](int a, int b) {
            const int c = QString::compare(FLabels.GetLabel(a), FLabels.GetLabel(b), Qt::CaseSensitive);
            const int sign = c < 0 ? -1 : (c > 0 ? 1 : 0);
            return order == loDescending ? -sign : sign;
        },
        [this](int a, int b) { SwapValueIndex(a, b); });
    // Positions follow the new label order, 0..Count-1.
    RenumberPositions();
    Repaint();
}

void TChartSeries::ReplaceList(TChartValueList* oldList, TChartValueList* newList)
{
    // Taken out first, so that it cannot end up in the list twice. When oldList is not there,
    // newList stays out of the list.
    FValueLists.Remove(newList);
    const int index = FValueLists.IndexOf(oldList);
    if (index < 0)
        return;
    newList->SetName(oldList->Name());
    FValueLists.SetItem(index, newList);
    // Every role pointer moves to the new list, so none is left on the list deleted below.
    if (oldList == FXValues)
        FXValues = newList;
    if (oldList == FYValues)
        FYValues = newList;
    if (oldList == FMandatoryValues)
        FMandatoryValues = newList;
    if (oldList == FPositionValues)
        FPositionValues = newList;
    delete oldList;
}

int TChartSeries::OwnValueListCount() const
{
    int count = FValueLists.Count();
    // Only lent lists at the end are left out. Example: 4 lists, the last two lent: 2.
    while (count > 0 && FValueLists.Get(count - 1)->Lent())
        --count;
    return count;
}

TChartValueList* TChartSeries::GetYValueList(const QString& name) const
{
    // X and Y (indexes 0 and 1) are never matched by name: a miss, or a name of theirs, returns
    // YValues.
    for (int i = 2; i < OwnValueListCount(); ++i) {
        if (SameText(FValueLists.Get(i)->Name(), name))
            return FValueLists.Get(i);
    }
    return FYValues;
}

// Axes.

void TChartSeries::SetHorizAxis(THorizAxis value)
{
    // SetProp is false when the value is unchanged; then nothing is recalculated.
    if (!SetProp(FHorizAxis, value))
        return;
    // The custom axis is forgotten only outside loading.
    if (value != aCustomHorizAxis && !IsLoading())
        FCustomHorizAxis = nullptr;
    RecalcGetAxis();
}

void TChartSeries::SetVertAxis(TVertAxis value)
{
    if (!SetProp(FVertAxis, value))
        return;
    if (value != aCustomVertAxis && !IsLoading())
        FCustomVertAxis = nullptr;
    RecalcGetAxis();
}

void TChartSeries::SetCustomHorizAxis(TChartAxis* value)
{
    FCustomHorizAxis = value;
    // A null axis puts the series back on the default bottom axis.
    FHorizAxis = value ? aCustomHorizAxis : aBottomAxis;
    RecalcGetAxis();
    Repaint();
}

void TChartSeries::SetCustomVertAxis(TChartAxis* value)
{
    FCustomVertAxis = value;
    FVertAxis = value ? aCustomVertAxis : aLeftAxis;
    RecalcGetAxis();
    Repaint();
}

void TChartSeries::CustomAxisGone(bool horizontal)
{
    if (horizontal)
        SetCustomHorizAxis(nullptr);
    else
        SetCustomVertAxis(nullptr);
}

void TChartSeries::RecalcGetAxis()
{
    TCustomAxisPanel* chart = ParentChart();
    // Without a chart there are no axes to use.
    if (!chart) {
        FUsedHorizAxis = nullptr;
        FUsedVertAxis = nullptr;
        return;
    }
    // A custom axis of another chart (the one the series left, or a copied series' chart) is
    // none of this one's: the link goes as the axis' going would take it, which recalculates.
    const auto foreign = [chart](const TChartAxis* axis) {
        return axis && axis->ParentChart() != static_cast<TAxisHost*>(chart);
    };
    // CustomAxisGone calls back into this method, which then checks the other side and works out
    // both used axes.
    if (foreign(FCustomHorizAxis))
        return CustomAxisGone(true);
    if (foreign(FCustomVertAxis))
        return CustomAxisGone(false);
    // Bottom is also the axis for aBothHorizAxis and for a custom setting with no axis, matching
    // AssociatedToHorizAxis.
    FUsedHorizAxis = chart->BottomAxis();
    if (FHorizAxis == aTopAxis)
        FUsedHorizAxis = chart->TopAxis();
    else if (FHorizAxis == aCustomHorizAxis && FCustomHorizAxis)
        FUsedHorizAxis = FCustomHorizAxis;
    FUsedVertAxis = chart->LeftAxis();
    if (FVertAxis == aRightAxis)
        FUsedVertAxis = chart->RightAxis();
    else if (FVertAxis == aCustomVertAxis && FCustomVertAxis)
        FUsedVertAxis = FCustomVertAxis;
}

QString TChartSeries::XValueToText(double value) const
{
    // Needs a used axis: the series must be in a chart, or this dereferences null.
    return FUsedHorizAxis->LabelValue(value);
}

QString TChartSeries::YValueToText(double value) const
{
    return FUsedVertAxis->LabelValue(value);
}

double TChartSeries::XScreenToValue(int pixel) const
{
    return FUsedHorizAxis->CalcPosPoint(pixel);
}

double TChartSeries::YScreenToValue(int pixel) const
{
    return FUsedVertAxis->CalcPosPoint(pixel);
}

int TChartSeries::CalcXPosValue(double value) const
{
    return FUsedHorizAxis->CalcXPosValue(value);
}

int TChartSeries::CalcYPosValue(double value) const
{
    return FUsedVertAxis->CalcYPosValue(value);
}

int TChartSeries::CalcXSizeValue(double value) const
{
    return FUsedHorizAxis->CalcSizeValue(value);
}

int TChartSeries::CalcYSizeValue(double value) const
{
    return FUsedVertAxis->CalcSizeValue(value);
}

int TChartSeries::CalcPosValue(double value) const
{
    return FMandatoryIsY ? CalcYPosValue(value) : CalcXPosValue(value);
}

int TChartSeries::GetCursorValueIndex()
{
    // Needs a parent chart.
    return Clicked(ParentChart()->GetCursorPos());
}

void TChartSeries::GetCursorValues(double& x, double& y)
{
    const TPoint p = ParentChart()->GetCursorPos();
    x = XScreenToValue(p.X);
    y = YScreenToValue(p.Y);
}

bool TChartSeries::CheckMouse(int x, int y)
{
    // With no cursor and no handlers, nothing is tracked, and FMouseInside is left as it was.
    if (FCursor == 0 && !OnMouseEnter && !OnMouseLeave)
        return false;
    if (Clicked(x, y) == -1) {
        // OnMouseLeave fires once, on the move from over a point to off every point.
        if (FMouseInside) {
            FMouseInside = false;
            if (OnMouseLeave)
                OnMouseLeave(this);
        }
        return false;
    }
    if (FCursor != 0 && ParentChart())
        ParentChart()->SetCursor(static_cast<TCursor>(FCursor));
    if (!FMouseInside) {
        FMouseInside = true;
        if (OnMouseEnter)
            OnMouseEnter(this);
    }
    return true;
}

bool TChartSeries::AssociatedToAxis(const TChartAxis* axis) const
{
    if (!UseAxis() || !axis)
        return false;
    // A both-sides setting matches any horizontal axis, custom axes included.
    if (axis->Horizontal())
        return FHorizAxis == aBothHorizAxis || axis == FUsedHorizAxis;
    return FVertAxis == aBothVertAxis || axis == FUsedVertAxis;
}

bool TChartSeries::AssociatedToHorizAxis(THorizAxis which) const
{
    if (!UseAxis())
        return false;
    if (FHorizAxis == aBothHorizAxis)
        return which == aTopAxis || which == aBottomAxis;
    // A custom setting with no axis counts as the bottom axis, as RecalcGetAxis plots it.
    const THorizAxis used = (FHorizAxis == aCustomHorizAxis && !FCustomHorizAxis) ? aBottomAxis : FHorizAxis;
    return used == which;
}

bool TChartSeries::AssociatedToVertAxis(TVertAxis which) const
{
    if (!UseAxis())
        return false;
    if (FVertAxis == aBothVertAxis)
        return which == aLeftAxis || which == aRightAxis;
    const TVertAxis used = (FVertAxis == aCustomVertAxis && !FCustomVertAxis) ? aLeftAxis : FVertAxis;
    return used == which;
}
