// Pie slices: grouping of small values, slice angles, explode offsets, the drawing order of
// 3D slices, marks around the circle and the click test by angle.

#include "chart/components/PieSeries.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "chart/core/ChartAxis.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/TeeCanvas3D.h"
#include "chart/core/TeeColorFunctions.h"
#include "chart/core/Teeconst.h"
#include "platform/TeeFiler.h"
#include "platform/Types.h"
#include "platform/graphics/Brush.h"

namespace {
// Radians per degree: FAngleSize * kDegree is the pie's whole sweep in radians, so 360 gives 2π
// and 180 gives π.
constexpr double kDegree = 0.017453292519943295;
}

// ---- exploded slices, shadow ----

int TExplodedSlices::Get(int index) const
{
    // An index that is negative or past the list reads as 0, which means not exploded, so slices
    // never set need no entry.
    return index >= 0 && index < Count() ? FItems[static_cast<size_t>(index)] : 0;
}

// Extend only grows the list and pads it with 0; a smaller count leaves it as it is.
void TExplodedSlices::Extend(int count)
{
    if (count > Count())
        FItems.resize(static_cast<size_t>(count), 0);
}

// A negative index is ignored. The list first grows to reach the index, and the chart repaints
// only when the stored percent actually changes.
void TExplodedSlices::Put(int index, int value)
{
    if (index < 0)
        return;
    Extend(index + 1);
    int& item = FItems[static_cast<size_t>(index)];
    if (item == value)
        return;
    item = value;
    FOwner->Repaint();
}

void TExplodedSlices::Exchange(int a, int b)
{
    // Both indices are made to exist first, so swapping with a slot past the end moves a 0 into
    // the other slot.
    Extend(std::max(a, b) + 1);
    std::swap(FItems[static_cast<size_t>(a)], FItems[static_cast<size_t>(b)]);
}

TPieShadow::TPieShadow(TNotifyEvent changeHandler) : TTeeShadow(std::move(changeHandler))
{
    DefaultColor = static_cast<TColor>(0xA0A0A0);
    SetColor(DefaultColor);
}

// ---- series ----

TPieSeries::TPieSeries(TComponent* AOwner)
    : TCircledSeries(AOwner), FExplodedSlice(this), FOtherSlice(std::make_unique<TPieOtherSlice>(this)),
      FShadow(std::make_unique<TPieShadow>([this](TObject*) { Repaint(); }))
{
    YValues()->SetName(TeeMsg_ValuesPie);
    XValues()->SetName(QString());
    // X values number the slices; the grouping rewrites them, so they keep the order given.
    XValues()->SetOrder(loNone);
    Marks()->SetVisible(true);
    Marks()->SetArrowLength(8);
    // Each slice takes its own colour.
    SetColorEachPoint(true);
}

TPieSeries::~TPieSeries() = default;

void TPieSeries::Removed()
{
    TCircledSeries::Removed();
    // The other slice's legend is taken off the chart the series left.
    if (TChartLegend* legend = FOtherSlice->LegendIfAny())
        legend->SetParent(nullptr);
}

void TPieSeries::SetParentChart(TCustomAxisPanel* value)
{
    TCircledSeries::SetParentChart(value);
    // The other slice's legend follows the series to its new chart, but not while the series is
    // being destroyed.
    if (TChartLegend* legend = FOtherSlice->LegendIfAny(); legend && !ComponentState().Contains(csDestroying))
        legend->SetParent(value);
}

void TPieSeries::Assign(TPersistent* source)
{
    // The pie's own settings are copied only when the source is a pie; the base Assign below takes
    // care of the points and common settings.
    if (auto* other = dynamic_cast<TPieSeries*>(source)) {
        FAngleSize = other->FAngleSize;
        FAutoMarkPosition = other->FAutoMarkPosition;
        FDark3D = other->FDark3D;
        FDarkPen = other->FDarkPen;
        FUsePatterns = other->FUsePatterns;
        FExplodeBiggest = other->FExplodeBiggest;
        FOtherSlice->Assign(other->FOtherSlice.get());
        FShadow->Assign(other->FShadow.get());
    }
    // The series' handlers may free it, or the source, while it takes the source's points.
    auto* other = dynamic_cast<TPieSeries*>(source);
    // The flag is read before the base Assign, because after it the source or this series may be
    // gone; it is applied only if both checks still hold.
    const bool colorEachPoint = other && other->ColorEachPoint();
    const TGuardedRef<TChartSeries> self(this);
    TCircledSeries::Assign(source);
    if (self && other)
        SetColorEachPoint(colorEachPoint);
}

void TPieSeries::SetExplodeBiggest(int value)
{
    FExplodeBiggest = value;
    // The percent is applied to the current biggest slice straight away.
    CalcExplodeBiggest();
}

void TPieSeries::CalcExplodeBiggest()
{
    // Finds the first index holding the largest Y value, since ties do not replace it. For
    // example, values 5, 9, 9 pick index 1. An empty series changes nothing.
    int biggest = -1;
    for (int i = 0; i < Count(); ++i)
        if (biggest == -1 || YValues()->GetValue(i) > YValues()->GetValue(biggest))
            biggest = i;
    if (biggest != -1)
        FExplodedSlice.Put(biggest, FExplodeBiggest);
}

void TPieSeries::RemoveOtherSlice()
{
    // Only the first point flagged as the other slice is deleted; each drawing adds at most one.
    for (int i = 0; i < Count(); ++i)
        if (XValues()->GetValue(i) == OtherFlag) {
            Delete(i);
            return;
        }
}

void TPieSeries::DoBeforeDrawChart()
{
    // The order matters: sort, drop last drawing's other slice, renumber X as 0..n-1, then group.
    // Grouping marks a point by setting its X to -1.
    TCircledSeries::DoBeforeDrawChart();
    if (PieValues()->Order() != loNone)
        PieValues()->Sort();
    RemoveOtherSlice();
    for (int i = 0; i < Count(); ++i)
        XValues()->SetValue(i, i);
    if (FOtherSlice->Style() == poNone)
        return;
    const double total = PieValues()->TotalABS();
    // With no positive total there are no shares, so nothing is grouped.
    if (total <= 0)
        return;
    double sum = 0;
    bool grouped = false;
    for (int i = 0; i < Count(); ++i) {
        const double value = PieValues()->GetValue(i);
        // In percent style a value is compared as its share of the total. For example, total 200
        // and value 6 give 3, which is grouped when the limit is 5. Otherwise the raw value is
        // compared.
        const double v = FOtherSlice->Style() == poBelowPercent ? value * 100.0 / total : value;
        if (v < FOtherSlice->Value()) {
            sum += value;
            XValues()->SetValue(i, -1);
            grouped = true;
        }
    }
    if (grouped) {
        // One point stands for all grouped values. Its X is OtherFlag and its Y is their sum.
        AddXY(OtherFlag, sum, FOtherSlice->Text(), FOtherSlice->Color());
        // Shares stay parts of the given values: the other slice repeats the grouped ones.
        PieValues()->SetTotalABS(PieValues()->TotalABS() - sum);
    }
}

void TPieSeries::ClearLists()
{
    TCircledSeries::ClearLists();
    // Explode percents are cleared with the points, so stale percents never apply to new slices.
    FExplodedSlice.Clear();
}

void TPieSeries::CalcAngles()
{
    // Angles are cumulative. Each slice starts where the previous one ended, and the running sum
    // of absolute values maps onto the sweep.
    const double full = FAngleSize * kDegree;
    const int count = Count();
    // The total covers the grouped points, not the other slice that stands for them.
    double total = 0;
    for (int i = 0; i < count; ++i)
        if (XValues()->GetValue(i) != OtherFlag)
            total += std::abs(PieValues()->GetValue(i));
    FAngles.assign(static_cast<size_t>(count), TPieAngle());
    double sum = 0;
    double previous = 0;
    // Example with a full 2π sweep and values 1 and 3: slice 0 runs 0..π/2 and slice 1 runs
    // π/2..2π. Points IsGrouped reports add nothing to the sum, so their end equals their start.
    for (int i = 0; i < count; ++i) {
        TPieAngle& a = FAngles[static_cast<size_t>(i)];
        a.StartAngle = previous;
        // With a zero total the first slice takes the whole sweep and every later one has zero
        // width at its end.
        if (total == 0) {
            a.EndAngle = full;
        } else {
            if (!IsGrouped(i))
                sum += std::abs(PieValues()->GetValue(i));
            // When the sum reaches the total exactly, the end snaps to the full sweep, so rounding
            // never leaves a gap at the end.
            a.EndAngle = sum == total ? full : sum * full / total;
            if (a.EndAngle - a.StartAngle > full)
                a.EndAngle = a.StartAngle + full;
        }
        a.MidAngle = (a.StartAngle + a.EndAngle) * 0.5;
        previous = a.EndAngle;
    }
}

TPoint TPieSeries::CalcExplodedOffset(int index) const
{
    const int percent = FExplodedSlice.Get(index);
    // The offset is zero unless explosion is on for this drawing, the slice has a positive percent
    // and an angle exists for it.
    if (!FIsExploded || percent <= 0 || index < 0 || index >= static_cast<int>(FAngles.size()))
        return TPoint(0, 0);
    double angle = FAngles[static_cast<size_t>(index)].MidAngle;
    TCustomAxisPanel* chart = ParentChart();
    // On canvases with full rotation the angle is shifted by the amount shown before the series
    // rotation is added.
    if (chart && chart->Canvas3D()->GetSupportsFullRotation())
        angle += FAngleSize * M_PI / 45 + M_PI;
    angle += Rotation();
    // The offset is that percent of each radius along the slice's middle angle. Example: percent
    // 30, XRadius 100, angle 0 give (30, 0). DrawPie subtracts Y from screen coordinates.
    return TPoint(Round(std::cos(angle) * XRadius() * percent / 100.0),
                  Round(std::sin(angle) * percent / 100.0 * YRadius()));
}

TPoint TPieSeries::CalcExplodedRadius(int index) const
{
    const int percent = FExplodedSlice.Get(index);
    // Radii grow by the slice's percent: percent 30 and XRadius 100 give 130. DrawMark uses this
    // so marks sit outside a moved slice.
    return TPoint(Round(XRadius() * (1 + percent * 0.01)), Round(YRadius() * (1 + percent * 0.01)));
}

void TPieSeries::DrawAllValues()
{
    TCustomAxisPanel* chart = ParentChart();
    if (!chart)
        return;
    TCanvas3D* canvas = chart->Canvas3D();
    if (FExplodeBiggest > 0)
        CalcExplodeBiggest();
    // The offsets below use the middle angles of this frame's values.
    CalcAngles();
    int widest = -1;
    for (int i = 0; i < Count(); ++i) {
        const int p = FExplodedSlice.Get(i);
        // The first slice with the largest percent decides how far the circle shrinks.
        if (p > 0 && (widest == -1 || p > FExplodedSlice.Get(widest)))
            widest = i;
    }
    FIsExploded = widest != -1;
    if (FIsExploded) {
        // The circle shrinks so that the moved slice stays inside.
        const TPoint offset = CalcExplodedOffset(widest);
        TRect r = CircleRect();
        // Each side gives up half the offset. An offset of (30, 0) moves Left in by 15 and Right
        // in by 15.
        r.Left += std::abs(offset.X) / 2;
        r.Right -= std::abs(offset.X) / 2;
        r.Top += std::abs(offset.Y) / 2;
        r.Bottom -= std::abs(offset.Y) / 2;
        SetCircleRect(r);
        AdjustCircleRect();
        CalcRadius();
    }
    // The 2D path draws each slice from the previous slice's end, so the first one starts at angle
    // 0.
    FPreviousEnd = AngleToPos(0, XRadius(), YRadius());
    // The shadow is drawn first, behind the slices, slightly in front of the back depth.
    FShadow->DrawEllipse(canvas, CircleRect(), EndZ() - 10);
    // Index order is enough in 2D, in 3D without explosion or donut, and on canvases with full
    // rotation.
    if (!chart->View3D() || (!FIsExploded && FDonutPercent <= 0) || canvas->GetSupportsFullRotation()) {
        TCircledSeries::DrawAllValues();
    } else {
        // Slices nearest the viewer's quarter come last, so that they cover the ones behind.
        const double full = FAngleSize * kDegree;
        const double quarter = full / 4;
        std::vector<double> keys(static_cast<size_t>(Count()));
        for (int i = 0; i < Count(); ++i) {
            // The key is the angular distance of the slice's middle from a quarter of the sweep.
            // Slices draw in rising key order, and equal keys keep index order. With a 2π sweep, a
            // middle at π/2 gives key 0 and draws first; a middle at 3π/2 gives key π and draws
            // last.
            double key = FAngles[static_cast<size_t>(i)].MidAngle + Rotation();
            if (key > full)
                key -= full;
            if (key < quarter) {
                key = quarter - key;
            } else {
                key -= quarter;
                // Past half a turn the distance is measured the other way round. For example, 7π/4
                // gives 5π/4, then 2π − 5π/4 = 3π/4.
                if (key > M_PI)
                    key = full - key;
            }
            keys[static_cast<size_t>(i)] = key;
        }
        FSortedSlice.resize(static_cast<size_t>(Count()));
        std::iota(FSortedSlice.begin(), FSortedSlice.end(), 0);
        std::stable_sort(FSortedSlice.begin(), FSortedSlice.end(),
                         [&](int a, int b) { return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)]; });
        for (int i : FSortedSlice)
            DrawValue(i);
    }
    // Drawn last so that it lies over the slices.
    DrawOtherLegend();
}

// The other slice's legend draws over the finished pie. The room it takes from the chart is
// given back at once, so that the series drawn after this one see the same chart rectangle.
void TPieSeries::DrawOtherLegend()
{
    TChartLegend* legend = FOtherSlice->LegendIfAny();
    // Nothing happens unless the legend exists, is visible and belongs to a chart.
    if (!legend || !legend->Visible() || !legend->Chart())
        return;
    TCustomAxisPanel* chart = ParentChart();
    TCanvas3D* canvas = chart->Canvas3D();
    const TRect plot = chart->PlotRect();
    // The destructor clears the marker even if DrawLegend throws. While the marker is set,
    // DrawingOtherLegend is true and legend items count only grouped points.
    struct Drawing {
        TPieSeries* series;
        ~Drawing() { series->SetDrawingLegend(nullptr); }
    } drawing{this};
    SetDrawingLegend(legend);
    canvas->FrontPlaneBegin();
    legend->DrawLegend();
    canvas->FrontPlaneEnd();
    chart->SetPlotRect(plot);
    chart->ReCalcWidthHeight();
}

TBrushStyle TPieSeries::SliceBrushStyle(int index) const
{
    // Patterns cycle every six indices, so index 7 gets bsVertical. They are used when UsePatterns
    // is on or the chart is monochrome; otherwise slices are solid.
    static constexpr TBrushStyle patterns[6] = {bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross};
    TCustomAxisPanel* chart = ParentChart();
    if (FUsePatterns || (chart && chart->GetMonochrome()))
        return patterns[index % 6];
    return bsSolid;
}

void TPieSeries::DrawValue(int index)
{
    // A circle smaller than 5 pixels either way, a grouped point or a point with no angle draws
    // nothing.
    if (CircleWidth() < 5 || CircleHeight() < 5 || IsGrouped(index) || index >= static_cast<int>(FAngles.size()))
        return;
    TCustomAxisPanel* chart = ParentChart();
    TCanvas3D* canvas = chart->Canvas3D();
    // A monochrome chart fills black and tells slices apart by their patterns.
    const TColor colour = chart->GetMonochrome() ? clBlack : GetValueColor(index);
    TBrush brush;
    brush.SetStyle(SliceBrushStyle(index));
    chart->SetBrushCanvas(colour, &brush, CalcCircleBackColor());
    canvas->AssignVisiblePen(PiePen());
    if (FDarkPen && PiePen()->Visible())
        canvas->Pen()->SetColor(ApplyDark(colour, 128));
    DrawPie(index);
}

void TPieSeries::DrawPie(int index)
{
    TCanvas3D* canvas = ParentChart()->Canvas3D();
    const TPieAngle& a = FAngles[static_cast<size_t>(index)];
    const TPoint offset = CalcExplodedOffset(index);
    const int dx = offset.X, dy = offset.Y;
    if (ParentChart()->View3D()) {
        // The centre moves by the explode offset, with Y going up on screen. The angles include
        // the series rotation.
        canvas->Pie3D(CircleXCenter() + dx, CircleYCenter() - dy, XRadius(), YRadius(), StartZ(), EndZ(),
                      a.StartAngle + Rotation(), a.EndAngle + Rotation(), FDark3D, FIsExploded, FDonutPercent);
    } else if (FDonutPercent <= 0) {
        const TPoint end = AngleToPos(a.EndAngle, XRadius(), YRadius());
        // Equal radial points would draw a whole ellipse: a slice without width is left out.
        if (end != FPreviousEnd || Count() == 1 || a.EndAngle - a.StartAngle > 1) {
            const TRect& r = CircleRect();
            canvas->Pie(r.Left + dx, r.Top - dy, r.Right + dx, r.Bottom - dy, FPreviousEnd.X + dx, FPreviousEnd.Y - dy,
                        end.X + dx, end.Y - dy);
        }
        // The end is kept even when the slice is skipped, so the next slice starts where this one
        // ended.
        FPreviousEnd = end;
    } else {
        canvas->Donut(CircleXCenter() + dx, CircleYCenter() - dy, XRadius(), YRadius(), a.StartAngle + Rotation(),
                      a.EndAngle + Rotation(), FDonutPercent);
    }
}

void TPieSeries::DrawMark(int index, const QString& text, TSeriesMarkPosition& position)
{
    // Grouped points and points without an angle get no mark.
    if (IsGrouped(index) || index >= static_cast<int>(FAngles.size()))
        return;
    TCanvas3D* canvas = ParentChart()->Canvas3D();
    const TPoint radius = CalcExplodedRadius(index);
    double angle = FAngles[static_cast<size_t>(index)].MidAngle;
    if (canvas->GetSupportsFullRotation()) {
        angle += 3 * M_PI / 2;
        Marks()->SetZPosition(StartZ());
    } else {
        Marks()->SetZPosition(EndZ());
    }
    // The arrow starts the callout distance beyond the exploded radius and ends ArrowLength
    // further out. Example: radius 130, distance 5, length 8 put the start at 135 and the end at
    // 143.
    const int distance = Marks()->Callout()->Distance();
    const int length = Marks()->ArrowLength() + distance;
    position.ArrowStartFixed = true;
    position.ArrowEnd = AngleToPos(angle, radius.X + length, radius.Y + length);
    position.ArrowStart = AngleToPos(angle, radius.X + distance, radius.Y + distance);
    // The box lies on the far side of the arrow's end from the centre. Left of the centre it
    // extends leftwards by its width, and above the centre it extends upwards by its height.
    const int left = position.ArrowEnd.X > CircleXCenter() ? position.ArrowEnd.X : position.ArrowEnd.X - position.BoxWidth;
    const int top = position.ArrowEnd.Y > CircleYCenter() ? position.ArrowEnd.Y : position.ArrowEnd.Y - position.BoxHeight;
    position.BoxLeftTop = TPoint(left, top);
    // Overlap is checked against the marks from the first visible point onwards.
    if (FAutoMarkPosition)
        Marks()->AntiOverlap(FirstVisible(), index, position);
    TCircledSeries::DrawMark(index, text, position);
}

int TPieSeries::Clicked(int x, int y)
{
    // A hit on a mark wins over a hit on a slice.
    const int marked = TCircledSeries::Clicked(x, y);
    if (marked != -1)
        return marked;
    if (FAngles.empty() || !ParentChart())
        return -1;
    if (ParentChart()->View3D())
        ParentChart()->Canvas3D()->Calculate2DPosition(x, y, ParentChart()->Depth3DHoriz());
    const double angle = PointToAngle(x, y);
    const double distance = std::hypot(x - CircleXCenter(), y - CircleYCenter());
    const int count = std::min(Count(), static_cast<int>(FAngles.size()));
    // The first slice whose angle range holds the click angle is returned when the distance from
    // the centre is within a limit made from both radii and that slice's offset. Otherwise the
    // result is -1.
    for (int i = 0; i < count; ++i) {
        const TPieAngle& a = FAngles[static_cast<size_t>(i)];
        if (angle < a.StartAngle || angle > a.EndAngle)
            continue;
        const TPoint offset = CalcExplodedOffset(i);
        if (std::hypot(std::abs(offset.X) + XRadius(), std::abs(offset.Y) + YRadius()) >= distance)
            return i;
    }
    return -1;
}

void TPieSeries::PrepareLegendCanvas(int index, TColor& backColor, TBrushStyle& style)
{
    backColor = CalcCircleBackColor();
    ParentChart()->Canvas3D()->AssignVisiblePen(PiePen());
    // The legend symbol gets the same back colour, pen and pattern as the slice. Index -1 takes
    // the first pattern.
    style = SliceBrushStyle(std::max(0, index));
}

bool TPieSeries::DrawingOtherLegend() const
{
    // True only while DrawOtherLegend runs, since only then is the drawing legend the other
    // slice's legend.
    return DrawingLegend() && DrawingLegend() == FOtherSlice->LegendIfAny();
}

int TPieSeries::CountLegendItems()
{
    // The main legend counts points that are not grouped, and the other slice's legend counts only
    // the grouped ones.
    const bool grouped = DrawingOtherLegend();
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (IsGrouped(i) == grouped)
            ++n;
    return n;
}

int TPieSeries::LegendToValueIndex(int legendIndex)
{
    const bool grouped = DrawingOtherLegend();
    int n = -1;
    // Returns the index of the legendIndex-th matching point. Example, drawing the other legend
    // with grouped points 1 and 3: legend 0 gives 1 and legend 1 gives 3. Past the last match the
    // legend index is returned unchanged.
    for (int i = 0; i < Count(); ++i)
        if (IsGrouped(i) == grouped && ++n == legendIndex)
            return i;
    return legendIndex;
}

// The pie reports its axes' current range as its extent, or 0 without an axis.
double TPieSeries::MaxXValue() { return GetHorizAxis() ? GetHorizAxis()->Maximum() : 0; }
double TPieSeries::MinXValue() { return GetHorizAxis() ? GetHorizAxis()->Minimum() : 0; }
double TPieSeries::MaxYValue() { return GetVertAxis() ? GetVertAxis()->Maximum() : 0; }
double TPieSeries::MinYValue() { return GetVertAxis() ? GetVertAxis()->Minimum() : 0; }

int TPieSeries::CalcXPos(int index) const
{
    // The other slice gets X position 0.
    return XValues()->GetValue(index) == OtherFlag ? 0 : TCircledSeries::CalcXPos(index);
}

void TPieSeries::CheckOrder()
{
    XValues()->SetOrder(loAscending);
    Repaint();
}

void TPieSeries::SwapValueIndex(int a, int b)
{
    TCircledSeries::SwapValueIndex(a, b);
    // The list is grown to the point count so both slots exist. Each percent then moves with its
    // slice.
    FExplodedSlice.Extend(Count());
    FExplodedSlice.Exchange(a, b);
}

void TPieSeries::DefineProperties(TTeeFiler& filer)
{
    // The other slice is made anew at each drawing: it is never stored.
    if (dynamic_cast<TTeePropertyWriter*>(&filer))
        RemoveOtherSlice();
    TCircledSeries::DefineProperties(filer);
    // A bad text reads as false or as the published default, whatever the value held.
    TeeDefineInt(filer, "AngleSize", FAngleSize, 360, [this](int32_t v) { SetAngleSize(v); }, 360);
    TeeDefineBool(filer, "AutoMarkPosition", FAutoMarkPosition, true, [this](bool v) { SetAutoMarkPosition(v); }, false);
    TeeDefineColor(filer, "CircleBackColor", CircleBackColor(), clDefault, [this](TColor v) { SetCircleBackColor(v); },
                   clDefault);
    TeeDefineBool(filer, "Dark3D", FDark3D, true, [this](bool v) { SetDark3D(v); }, false);
    TeeDefineBool(filer, "DarkPen", FDarkPen, false, [this](bool v) { SetDarkPen(v); }, false);
    TeeDefineInt(filer, "ExplodeBiggest", FExplodeBiggest, 0, [this](int32_t v) { SetExplodeBiggest(v); }, 0);
    TeeDefineObject(filer, "OtherSlice", FOtherSlice.get());
    TeeDefineObject(filer, "PiePen", PiePen());
    TeeDefineInt(filer, "RotationAngle", RotationAngle(), 0, [this](int32_t v) { SetRotationAngle(v); }, 0);
    TeeDefineObject(filer, "Shadow", FShadow.get());
    TeeDefineBool(filer, "UsePatterns", FUsePatterns, false, [this](bool v) { SetUsePatterns(v); }, false);
}
