// The axis side of the axis panel: the axes it hosts, which of them are visible, the range an
// automatic axis takes from the series (by page when paging), the label texts the series give,
// and the operations the chart control fills in.

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "chart/core/ChartAxis.h"
#include "chart/core/ChartSeries.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/TeeCanvas3D.h"
#include "chart/core/TeeEngineSettings.h"
#include "platform/Exceptions.h"
#include "platform/TeeComponentFiler.h"
#include "platform/TeeFiler.h"

// ---- operations the chart control fills in ----

void TCustomAxisPanel::CalcWallsRect() { throw EAbstractError(); }
// Each of these raises EAbstractError when called on the panel itself, so a drawing pass needs a
// control that overrides all four.
int32_t TCustomAxisPanel::CalcWallSize(const TChartAxis*) { throw EAbstractError(); }
void TCustomAxisPanel::DrawTitlesAndLegend(bool) { throw EAbstractError(); }
void TCustomAxisPanel::DrawWalls() { throw EAbstractError(); }

// Each DoOn method calls its handler only when one is assigned, with the panel as sender.
void TCustomAxisPanel::DoOnAfterDraw()
{
    if (OnAfterDraw)
        OnAfterDraw(this);
}

void TCustomAxisPanel::DoOnBeforeDrawAxes()
{
    if (OnBeforeDrawAxes)
        OnBeforeDrawAxes(this);
}

void TCustomAxisPanel::DoOnBeforeDrawChart()
{
    if (OnBeforeDrawChart)
        OnBeforeDrawChart(this);
}

void TCustomAxisPanel::DoOnBeforeDrawSeries()
{
    if (OnBeforeDrawSeries)
        OnBeforeDrawSeries(this);
}

// ---- axes ----

void TCustomAxisPanel::SetLeftAxis(TChartAxis* value) { FLeftAxis->Assign(value); }
// Like SetLeftAxis, this hands the given axis to Assign on the panel's own axis object; the stored
// pointer never changes.
void TCustomAxisPanel::SetRightAxis(TChartAxis* value) { FRightAxis->Assign(value); }
void TCustomAxisPanel::SetTopAxis(TChartAxis* value) { FTopAxis->Assign(value); }
void TCustomAxisPanel::SetBottomAxis(TChartAxis* value) { FBottomAxis->Assign(value); }
void TCustomAxisPanel::SetDepthAxis(TChartAxis* value) { FDepthAxis->Assign(value); }

TCollection* TCustomAxisPanel::CustomAxesCollection()
{
    return FCustomAxes.get();
}

// The order is bottom, top, left, right, depth: StandardAxis(2) is the left axis, and any index
// outside 0 to 4, such as 5 or -1, gives nullptr.
TChartAxis* TCustomAxisPanel::StandardAxis(int which) const
{
    TChartAxis* const standard[] = {FBottomAxis, FTopAxis, FLeftAxis, FRightAxis, FDepthAxis};
    return which >= 0 && which < 5 ? standard[which] : nullptr;
}

// This is a linear search by pointer through FAxes; an axis not held there gives -1.
int TCustomAxisPanel::IndexOfAxis(const TChartAxis* axis) const
{
    for (int i = 0; i < FAxes.Count(); ++i)
        if (FAxes.Get(i) == axis)
            return i;
    return -1;
}

void TCustomAxisPanel::ReleaseAxis(TChartAxis* axis)
{
    FAxes.Left(axis);
    // The axis is no longer drawn; a chart that goes draws nothing more.
    if (!IsDestroying())
        Invalidate();
}

// The first series in list order that is on the axis wins, and it must be active unless no active
// series is on the axis. With series A (inactive) and B (active) both on it, B is returned; with B
// inactive too, A is returned.
TChartSeries* TCustomAxisPanel::GetAxisSeries(const TChartAxis* axis) const
{
    const bool anyActive = !NoActiveSeries(axis);
    for (int i = 0; i < SeriesCount(); ++i) {
        TChartSeries* s = Series(i);
        if (s->AssociatedToAxis(axis) && (s->Active() || !anyActive))
            return s;
    }
    return nullptr;
}

// The same series qualify as in GetAxisSeries; the strict comparison keeps the earlier series when
// two have equal counts.
TChartSeries* TCustomAxisPanel::GetAxisSeriesMaxPoints(const TChartAxis* axis) const
{
    const bool anyActive = !NoActiveSeries(axis);
    TChartSeries* result = nullptr;
    for (int i = 0; i < SeriesCount(); ++i) {
        TChartSeries* s = Series(i);
        if (s->AssociatedToAxis(axis) && (s->Active() || !anyActive) && (!result || s->Count() > result->Count()))
            result = s;
    }
    return result;
}

// This is also true when the panel has no series at all.
bool TCustomAxisPanel::NoActiveSeries(const TChartAxis* axis) const
{
    for (int i = 0; i < SeriesCount(); ++i)
        if (Series(i)->Active() && Series(i)->AssociatedToAxis(axis))
            return false;
    return true;
}

// Series are checked in list order, and only active ones count. An active series that uses no axis
// hides the axis unless an earlier active series was already on it. With no active series, the
// axis shows; the depth axis shows only in 3D.
bool TCustomAxisPanel::IsAxisVisible(const TChartAxis* axis)
{
    if (!FAxisVisible || !axis->Visible())
        return false;
    if (axis->IsDepthAxis())
        return View3D();
    bool anyActive = false;
    for (int i = 0; i < SeriesCount(); ++i) {
        TChartSeries* s = Series(i);
        if (!s->Active())
            continue;
        anyActive = true;
        if (!s->UseAxis())
            return false;
        if (s->AssociatedToAxis(axis))
            return true;
    }
    return !anyActive;
}

// The axis is the series' index axis when its Horizontal() equals the series' MandatoryIsY().
bool TCustomAxisPanel::IsIndexAxisOf(const TChartSeries* series, const TChartAxis* axis)
{
    return axis->Horizontal() == series->MandatoryIsY();
}

// This gives a bound only while paging is on and the axis is the index axis of GetAxisSeries.
// Otherwise it returns false, and InternalMinMax takes the whole range. The page is cut from the
// series with the most points, and an empty one gives 0 for both bounds.
bool TCustomAxisPanel::PageMinMax(TChartAxis* axis, bool isMin, bool isX, double& result)
{
    if (FMaxPointsPerPage <= 0 || SeriesCount() == 0)
        return false;
    TChartSeries* first = GetAxisSeries(axis);
    if (!first || !IsIndexAxisOf(first, axis))
        return false;
    TChartSeries* s = GetAxisSeriesMaxPoints(axis);
    const int count = s ? s->Count() : 0;
    if (count == 0) {
        result = 0;
        return true;
    }
    const int perPage = FMaxPointsPerPage;
    // With ten points a page, page 3 starts at index 20; a page past the end starts at (count /
    // perPage - 1) * perPage, so with 30 points page 5 starts at 20.
    int firstIndex = (FPage - 1) * perPage;
    if (firstIndex >= count)
        firstIndex = std::max(0, count / perPage - 1) * perPage;
    int lastIndex = firstIndex + perPage - 1;
    // A short page ends at the last point: with 25 points, page 3 covers 20 to 24, and shown is 5.
    if (lastIndex >= count)
        lastIndex = firstIndex + count % perPage - 1;
    TChartValueList* list = isX ? s->XValues() : s->YValues();
    const double low = list->GetValue(firstIndex);
    double high = list->GetValue(lastIndex);
    const int shown = lastIndex - firstIndex + 1;
    // Unless told otherwise, a short last page keeps the spacing of a full one: its first
    // point stays put and the axis reaches as far as a full page of points at that spacing
    // (ten points from 20 spaced 1 apart end at 29).
    if (!FScaleLastPage && shown < perPage && lastIndex > firstIndex)
        high = low + (high - low) * (perPage - 1) / (lastIndex - firstIndex);
    result = isMin ? low : high;
    return true;
}

// The bound is the least or greatest value over the series that qualify, or 0 when none qualify.
double TCustomAxisPanel::InternalMinMax(TChartAxis* axis, bool isMin, bool isX)
{
    if (axis->IsDepthAxis()) {
        // A depth axis with value labels takes the Z range of every active series, whether on the
        // axis or not.
        if (axis->CalcLabelStyle() == talValue) {
            bool any = false;
            double result = 0;
            for (int i = 0; i < SeriesCount(); ++i) {
                TChartSeries* s = Series(i);
                if (!s->Active())
                    continue;
                const double v = isMin ? s->MinZValue() : s->MaxZValue();
                result = !any ? v : (isMin ? std::min(result, v) : std::max(result, v));
                any = true;
            }
            return result;
        }
        // Otherwise the range reaches half a unit beyond the z positions 0 to FMaxZPosition: with
        // FMaxZPosition 2, it runs from -0.5 to 2.5.
        return isMin ? -0.5 : FMaxZPosition + 0.5;
    }
    // Paging decides the range first when it applies.
    double paged = 0;
    if (PageMinMax(axis, isMin, isX, paged))
        return paged;
    const bool anyActive = !NoActiveSeries(axis);
    bool any = false;
    double result = 0;
    for (int i = 0; i < SeriesCount(); ++i) {
        TChartSeries* s = Series(i);
        // Inactive series count only when no active series is on the axis, and empty series never
        // count.
        if ((anyActive && !s->Active()) || s->Count() == 0)
            continue;
        // A series set on both horizontal (or both vertical) axes counts for each of them.
        const bool uses = isX ? (s->HorizAxis() == aBothHorizAxis || s->GetHorizAxis() == axis)
                              : (s->VertAxis() == aBothVertAxis || s->GetVertAxis() == axis);
        if (!uses)
            continue;
        const double v = isMin ? (isX ? s->MinXValue() : s->MinYValue()) : (isX ? s->MaxXValue() : s->MaxYValue());
        result = !any ? v : (isMin ? std::min(result, v) : std::max(result, v));
        any = true;
    }
    return result;
}

// The first active series on the axis decides, by the value list that runs along the axis'
// direction.
bool TCustomAxisPanel::AxisIsDateTime(const TChartAxis* axis)
{
    for (int i = 0; i < SeriesCount(); ++i) {
        TChartSeries* s = Series(i);
        if (s->Active() && s->AssociatedToAxis(axis))
            return (axis->Horizontal() ? s->XValues() : s->YValues())->DateTime();
    }
    return false;
}

bool TCustomAxisPanel::AxisHasIndexSeriesUpTo(const TChartAxis* axis, int count)
{
    for (int i = 0; i < SeriesCount(); ++i) {
        TChartSeries* s = Series(i);
        // A single active series with this as its index axis and at most count points is enough.
        if (s->Active() && s->AssociatedToAxis(axis) && IsIndexAxisOf(s, axis) && s->Count() <= count)
            return true;
    }
    return false;
}

// Text wins as soon as one active series on the axis, with this as its index axis, has a non-empty
// first label; only label 0 is looked at. Otherwise any active series on the axis gives talValue,
// and none gives talNone.
TAxisLabelStyle TCustomAxisPanel::AxisSeriesLabelStyle(const TChartAxis* axis)
{
    TAxisLabelStyle result = talNone;
    for (int i = 0; i < SeriesCount(); ++i) {
        TChartSeries* s = Series(i);
        if (!s->Active() || !s->AssociatedToAxis(axis))
            continue;
        if (IsIndexAxisOf(s, axis) && s->Labels().Count() > 0 && !s->XLabel(0).isEmpty())
            return talText;
        result = talValue;
    }
    return result;
}

bool TCustomAxisPanel::DepthAxisHasValues()
{
    for (int i = 0; i < SeriesCount(); ++i) {
        TChartSeries* s = Series(i);
        // A series counts when it reports Z values or when its Z range has some width.
        if (s->Active() && (s->HasZValues() || s->MinZValue() != s->MaxZValue()))
            return true;
    }
    return false;
}

// The result is the union of the visible index ranges of the active series on the axis, with each
// range computed afresh: 3 to 10 and 5 to 15 give 3 to 15. It returns false, with both set to -1,
// when none shows a point.
bool TCustomAxisPanel::AxisLabelIndexRange(const TChartAxis* axis, int& first, int& last)
{
    first = last = -1;
    for (int i = 0; i < SeriesCount(); ++i) {
        TChartSeries* s = Series(i);
        if (!s->Active() || !s->AssociatedToAxis(axis))
            continue;
        s->CalcFirstLastVisibleIndex();
        if (s->FirstVisible() == -1)
            continue;
        first = first == -1 ? s->FirstVisible() : std::min(first, s->FirstVisible());
        last = std::max(last, s->LastVisible());
    }
    return first != -1;
}

bool TCustomAxisPanel::AxisSeriesLabel(TChartAxis* axis, int index, bool marks, QString& text, double& value)
{
    for (int i = 0; i < SeriesCount(); ++i) {
        TChartSeries* s = Series(i);
        // The first active series on the axis whose visible range holds the index, and whose text
        // ends up non-empty, gives the label.
        if (!s->Active() || !s->AssociatedToAxis(axis) || index < s->FirstVisible() || index > s->LastVisible())
            continue;
        // The series' mark-text handler may free it: the next series is asked then.
        const TGuardedRef<TChartSeries> asked(s);
        text = marks ? s->GetMarkText(index) : s->XLabel(index);
        if (!asked) {
            // The freed series left the list, so the next one now sits at i; stepping back lets
            // the loop's ++i land on it.
            --i;
            continue;
        }
        // The handler may change the text; an emptied text passes the label on to the next series.
        if (OnGetAxisLabelEvent)
            OnGetAxisLabelEvent(axis, s, index, text);
        if (text.isEmpty())
            continue;
        // The value comes from the series' values along the axis' direction.
        value = axis->Horizontal() ? s->XValue(index) : s->YValue(index);
        return true;
    }
    return false;
}

// ---- text widths ----

int32_t TCustomAxisPanel::MultiLineTextWidth(const QString& text, int& lines)
{
    // Empty text gives 0 lines and width 0. Otherwise the text is split at TeeLineSeparator, and a
    // trailing separator adds no empty line: "a", separator, "bb", separator gives 2 lines and the
    // width of "bb".
    lines = 0;
    if (text.isEmpty())
        return 0;
    QStringList pieces = text.split(TeeLineSeparator);
    if (pieces.last().isEmpty())
        pieces.removeLast();
    lines = static_cast<int>(pieces.size());
    int32_t width = 0;
    for (const QString& piece : pieces)
        width = std::max(width, Canvas3D()->TextWidth(piece));
    return width;
}

// Only active series count, and with none the width is 0.
int32_t TCustomAxisPanel::MaxMarkWidth()
{
    int32_t result = 0;
    for (int i = 0; i < SeriesCount(); ++i)
        if (Series(i)->Active())
            result = std::max(result, Series(i)->MaxMarkWidth());
    return result;
}

// Labels of every series count here, active or not; the line count is ignored.
int32_t TCustomAxisPanel::MaxTextWidth()
{
    int32_t result = 0;
    int lines = 0;
    for (int i = 0; i < SeriesCount(); ++i) {
        TChartSeries* s = Series(i);
        for (int p = 0; p < s->Labels().Count(); ++p)
            result = std::max(result, MultiLineTextWidth(s->XLabel(p), lines));
    }
    return result;
}

// ---- copying and storing ----

void TCustomAxisPanel::Assign(TPersistent* Source)
{
    // Fields are copied only from another axis panel, and the base class' Assign runs in either
    // case. Axes go through their setters so that the panel keeps its own axis objects.
    if (auto* p = dynamic_cast<TCustomAxisPanel*>(Source)) {
        FAxisBehind = p->FAxisBehind;
        FAxisVisible = p->FAxisVisible;
        SetBottomAxis(p->FBottomAxis);
        FClipPoints = p->FClipPoints;
        FCustomAxes->Assign(p->FCustomAxes.get());
        SetLeftAxis(p->FLeftAxis);
        SetDepthAxis(p->FDepthAxis);
        FMaxPointsPerPage = p->FMaxPointsPerPage;
        FPage = p->FPage;
        SetRightAxis(p->FRightAxis);
        FScaleLastPage = p->FScaleLastPage;
        SetTopAxis(p->FTopAxis);
        FView3DWalls = p->FView3DWalls;
    }
    TCustomTeePanelExtended::Assign(Source);
}

void TCustomAxisPanel::DefineProperties(TTeeFiler& filer)
{
    TCustomTeePanelExtended::DefineProperties(filer);
    // A bad text reads as false here, whatever the value held.
    using BoolSetter = void (TCustomAxisPanel::*)(bool);
    // Each stored flag is read back through its setter, so reading has the same effects as setting
    // the property.
    auto boolean = [this, &filer](const char* name, bool value, BoolSetter set) {
        TeeDefineBool(filer, name, value, true, [this, set](bool v) { (this->*set)(v); }, false);
    };
    boolean("AxisBehind", FAxisBehind, &TCustomAxisPanel::SetAxisBehind);
    boolean("AxisVisible", FAxisVisible, &TCustomAxisPanel::SetAxisVisible);
    boolean("ClipPoints", FClipPoints, &TCustomAxisPanel::SetClipPoints);
    boolean("ScaleLastPage", FScaleLastPage, &TCustomAxisPanel::SetScaleLastPage);
    boolean("View3DWalls", FView3DWalls, &TCustomAxisPanel::SetView3DWalls);
    // A bad number reads as the published default; the page is kept within the
    // pages there are, so it comes after the page size.
    TeeDefineInt(filer, "MaxPointsPerPage", FMaxPointsPerPage, 0, [this](int32_t v) { SetMaxPointsPerPage(v); }, 0);
    TeeDefineInt(filer, "Page", FPage, 1, [this](int32_t v) { SetPage(v); }, 1);
    TeeDefineObject(filer, "BottomAxis", FBottomAxis);
    TeeDefineObject(filer, "TopAxis", FTopAxis);
    TeeDefineObject(filer, "LeftAxis", FLeftAxis);
    TeeDefineObject(filer, "RightAxis", FRightAxis);
    TeeDefineObject(filer, "DepthAxis", FDepthAxis);
    // The custom axes, by their place, before the series and tools that are placed on them:
    // reading makes as many as the count asks for (an axis may store nothing of its own) and
    // reads each into the axis at its place. A count beyond what a chart can use refuses the
    // text; so does a refusal later on, and the axes that reading made go again.
    const TUndoIfRefused undo([axes = FCustomAxes.get(), before = FCustomAxes->Count()] {
        // Only axes past the count held before reading are deleted, newest first.
        while (axes->Count() > before)
            axes->Delete(axes->Count() - 1);
    });
    filer.DefineObject(
        "CustomAxes",
        [this](TTeeFiler& f) {
            f.DefineProperty(
                "Count",
                [this, &f](const QString& v) {
                    // A count below zero reads as zero.
                    const int64_t wanted = std::max<int64_t>(TeeTextInt(v, 0), 0);
                    if (wanted > TeeMaxCustomAxes)
                        throw EReadError(
                            QStringLiteral("Stored text makes more than %1 custom axes").arg(TeeMaxCustomAxes));
                    // Axes are made only for the part of the count beyond the axes already held.
                    // AllowNewObjects decides how many of those are made, and a count at or below
                    // the current one makes none and removes none.
                    for (int64_t made = f.AllowNewObjects(wanted - FCustomAxes->Count()); made > 0; --made)
                        new TChartAxis(FCustomAxes.get());
                },
                [this] { return TeeIntText(FCustomAxes->Count()); }, true);
            // Each custom axis is stored under the text of its index, so reading puts it back at
            // the same place.
            for (int i = 0; i < FCustomAxes->Count(); ++i)
                TeeDefineObject(f, TeeIntText(i), FCustomAxes->Get(i));
        },
        FCustomAxes->Count() > 0);
    // The series, then the tools, by class: reading makes them again.
    TeeDefineChildren(filer, "Components", this);
}
