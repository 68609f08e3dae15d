/*
 * Maps chart values to pixels along one axis and back, and picks the step between labels.
 * InternalCalcPositions takes a pixel span from the host's chart rectangle, RecalcSizeCenter
 * derives its size and centre, and InternalCalcRange turns the working range into pixels per unit,
 * which every mapping reads. AdjustMaxMin asks the host for series extremes on the automatic ends
 * before the scale is worked out, and AdjustMaxMinRect widens that range to leave pixel margins.
 * SetCalcPosValue chooses one of the depth, logarithmic, unclamped or clamped mappings and must
 * run again whenever the axis kind changes. Each axis is added to the host's axes list in Init and
 * removed from it in the destructor.
 */
#include "chart/core/ChartAxis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "chart/core/AxisItems.h"
#include "chart/core/ChartAxisTitle.h"
#include "chart/core/DateTimeSteps.h"
#include "chart/core/TeCanvasSettings.h"
#include "chart/core/Teeconst.h"

// Smallest step CalcLabelsIncrement returns on a value axis, and what NextNiceStep gives for a
// zero or negative step.
double MinAxisIncrement = 1e-12;
// Smallest gap SetMinMax leaves between minimum and maximum.
double MinAxisRange = 1e-10;
int32_t TeeAxisClickGap = 3;
// Bound for ClampedPixel and AdjustMaxMinRect; 67108863 is 2^26 - 1.
int32_t TeeMaxPixelPos = 67108863;

void ChartAxisInitialize()
{
    // Pens and coordinates reach 2^26 on the NT family of systems, 16 bits on the others.
    TeeMaxPixelPos = IsWindowsNT ? 67108863 : 32767;
}

// Puts back the wide bound that ChartAxisInitialize may have narrowed.
void ChartAxisFinalize() { TeeMaxPixelPos = 67108863; }

// Returns the next step above x in the 1, 2, 5 series: 3.7 gives 5, 0.03 gives 0.05, and a step
// already in the series moves on, so 2 gives 5 and 10 gives 20. NaN comes back as NaN.
double NextNiceStep(double x)
{
    // Written as a loop so that a zero, negative or infinite step cannot recurse without end;
    // the scaling is applied in the same order as the recursive rule, so results are equal.
    if (std::isinf(x))
        return x;
    if (!(x > 0) && !std::isnan(x))
        return MinAxisIncrement;
    const double given = x;
    int up = 0;
    int down = 0;
    // These two loops bring x into [1, 10) and count the powers of ten; the loops after the choice
    // put them back.
    while (x >= 10) {
        x = 0.1 * x;
        ++up;
    }
    while (x < 1) {
        x = 10 * x;
        ++down;
    }
    // Values in [1, 2) go to 2, [2, 5) to 5, [5, 10) to 10; a value on a boundary moves up to the
    // next one.
    double result = x < 2 ? 2 : (x < 5 ? 5 : 10);
    for (int i = 0; i < down; ++i)
        result = 0.1 * result;
    for (int i = 0; i < up; ++i)
        result = 10 * result;
    // Among the denormal doubles the nice step may round back to the given one (or to 0):
    // doubling keeps every walk of steps climbing.
    return result > given ? result : 2 * given;
}

namespace {

// An axis can only live in a collection owned by an axis panel: a null collection or any other
// owner throws before Init runs.
TAxisHost* HostOfCollection(TCollection* collection)
{
    auto* host = collection ? dynamic_cast<TAxisHost*>(collection->GetOwner()) : nullptr;
    if (!host)
        throw EInvalidCast(QStringLiteral("An axis needs an axis panel"));
    return host;
}

// Holds a 64-bit result inside int32, e.g. 3000000000 becomes 2147483647.
int32_t Saturate32(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

// The first five axes created (the standard ones) stay out of the collection; IsCustom counts on
// that.
TChartAxis::TChartAxis(TCollection* collection) : TCollectionItem(nullptr), FParentChart(HostOfCollection(collection))
{
    if (FParentChart->AxisCount() >= 5)
        SetCollection(collection);
    Init();
}

TChartAxis::TChartAxis(TAxisHost* panel) : TCollectionItem(nullptr), FParentChart(panel)
{
    // With no custom axes collection on the panel, a later axis also stays outside any collection,
    // and IsCustom then answers false for it.
    if (FParentChart->AxisCount() >= 5 && FParentChart->CustomAxesCollection())
        SetCollection(FParentChart->CustomAxesCollection());
    Init();
}

void TChartAxis::Init()
{
    // The mapping is chosen from the default settings first, so the axis can map values as soon as
    // it exists.
    SetCalcPosValue();
    FItems = std::make_unique<TAxisItems>(this);
    FAxisValuesFormat = TeeMsg_DefValueFormat;
    TAxisHost* host = FParentChart;
    // Every pen shares this callback, so a change to any of them repaints the host's chart.
    const TNotifyEvent changed = [host](TObject*) { host->AxisHostInvalidate(); };
    FTicks = std::make_unique<TDarkGrayPen>(changed);
    FMinorTicks = std::make_unique<TDarkGrayPen>(changed);
    FTicksInner = std::make_unique<TDarkGrayPen>(changed);
    FGrid = std::make_unique<TAxisGridPen>(changed);
    FMinorGrid = std::make_unique<TChartHiddenPen>(changed);
    FTitle = std::make_unique<TChartAxisTitle>(this);
    FAxis = std::make_unique<TChartAxisPen>(changed);
    // The axis joins the host's list only after all its parts exist.
    FParentChart->AppendAxis(this);
}

// The pens, title and items go before ReleaseAxis is called, and the host drops the axis from its
// list last.
TChartAxis::~TChartAxis()
{
    // Series and tools that stand on the axis let go of it first, wherever they are.
    ReleaseGuards();
    FTicks.reset();
    FMinorTicks.reset();
    FTicksInner.reset();
    FGrid.reset();
    FMinorGrid.reset();
    FAxis.reset();
    FTitle.reset();
    FItems.reset();
    FParentChart->ReleaseAxis(this);
    TickPositions.clear();
}

TChartDepthAxis::TChartDepthAxis(TAxisHost* panel) : TChartAxis(panel)
{
    // A depth axis starts hidden.
    FDefaultVisible = false;
    SetVisible(false);
}

TAxisLabelStyle TChartDepthAxis::InternalCalcLabelStyle() const
{
    // With no active series that has depth values, the depth axis labels series titles instead of
    // numbers.
    return ParentChart()->DepthAxisHasValues() ? talValue : talText;
}

void TChartAxis::Assign(TPersistent* source)
{
    // A source that is not an axis goes to the base class.
    auto* a = dynamic_cast<TChartAxis*>(source);
    if (!a) {
        TCollectionItem::Assign(source);
        return;
    }
    // Settings are copied field by field, bypassing the setters and their range checks; pens and
    // title copy through their own Assign and items through CopyFrom. The owning panel and the
    // pixel fields are left as they were.
    FAxis->Assign(a->FAxis.get());
    FItems->CopyFrom(*a->FItems);
    FLabelsAlign = a->FLabelsAlign;
    FLabelsAngle = a->FLabelsAngle;
    FLabelsExponent = a->FLabelsExponent;
    FLabelsMultiLine = a->FLabelsMultiLine;
    FLabelsSeparation = a->FLabelsSeparation;
    FLabelsSize = a->FLabelsSize;
    FLabelStyle = a->FLabelStyle;
    FLabelsOnAxis = a->FLabelsOnAxis;
    FTicks->Assign(a->FTicks.get());
    FTicksInner->Assign(a->FTicksInner.get());
    FTitleSize = a->FTitleSize;
    FGrid->Assign(a->FGrid.get());
    FMinorTicks->Assign(a->FMinorTicks.get());
    FMinorGrid->Assign(a->FMinorGrid.get());
    FTickLength = a->FTickLength;
    FMinorTickLength = a->FMinorTickLength;
    FMinorTickCount = a->FMinorTickCount;
    FTickInnerLength = a->FTickInnerLength;
    FAxisValuesFormat = a->FAxisValuesFormat;
    FIncrement = a->FIncrement;
    FMaximum = a->FMaximum;
    FMaximumOffset = a->FMaximumOffset;
    FMinimum = a->FMinimum;
    FMinimumOffset = a->FMinimumOffset;
    FAutomatic = a->FAutomatic;
    FAutomaticMaximum = a->FAutomaticMaximum;
    FAutomaticMinimum = a->FAutomaticMinimum;
    FTitle->Assign(a->FTitle.get());
    FDateTimeFormat = a->FDateTimeFormat;
    FLogarithmic = a->FLogarithmic;
    FLogarithmicBase = a->FLogarithmicBase;
    FInverted = a->FInverted;
    FExactDateTime = a->FExactDateTime;
    FRoundFirstLabel = a->FRoundFirstLabel;
    FTickOnLabelsOnly = a->FTickOnLabelsOnly;
    FIsDepthAxis = a->FIsDepthAxis;
    FStartPosition = a->FStartPosition;
    FEndPosition = a->FEndPosition;
    FPositionPercent = a->FPositionPercent;
    FPositionUnits = a->FPositionUnits;
    FVisible = a->FVisible;
    FHorizontal = a->FHorizontal;
    FOtherSide = a->FOtherSide;
    // The mapping follows the copied kind.
    SetCalcPosValue();
}

// ---------------------------------------------------------------- settings

void TChartAxis::SetAutomatic(bool value)
{
    SetProp(FAutomatic, value);
    // While loading, the two single-end flags keep the values read from the stream; otherwise both
    // follow the main flag.
    if (!FParentChart->AxisHostLoading()) {
        FAutomaticMinimum = value;
        FAutomaticMaximum = value;
    }
}

void TChartAxis::SetAutomaticMaximum(bool value)
{
    // FAutomatic stays the AND of both end flags: clearing one clears it, and setting one sets it
    // only when the other is already set.
    SetProp(FAutomaticMaximum, value);
    if (!value)
        FAutomatic = false;
    else if (FAutomaticMinimum)
        FAutomatic = true;
}

void TChartAxis::SetAutomaticMinimum(bool value)
{
    SetProp(FAutomaticMinimum, value);
    if (!value)
        FAutomatic = false;
    else if (FAutomaticMaximum)
        FAutomatic = true;
}

void TChartAxis::SetDesiredIncrement(double value)
{
    // Zero is allowed and means no fixed step; CalcLabelsIncrement only uses FIncrement when it is
    // above 0.
    if (value < 0)
        throw AxisException(TeeMsg_AxisIncrementNeg);
    SetProp(FIncrement, value);
}

void TChartAxis::SetHorizontal(bool value)
{
    SetProp(FHorizontal, value);
    SetCalcPosValue();
}

void TChartAxis::SetLabelsSeparation(int32_t value)
{
    if (value < 0)
        throw AxisException(TeeMsg_AxisLabelSep);
    SetProp(FLabelsSeparation, value);
}

void TChartAxis::SetLogarithmic(bool value)
{
    // Both checks run before the flag is stored. Turning the log scale on recomputes the range
    // through AdjustMaxMin, which rewrites the automatic bounds even when the check then throws.
    // Zero ends pass; the log mappings put values of 0 or less at the minimum end.
    if (value && IsDateTime())
        throw AxisException(TeeMsg_AxisLogDateTime);
    if (value) {
        AdjustMaxMin();
        if (WorkMinimum < 0 || WorkMaximum < 0)
            throw AxisException(TeeMsg_AxisLogNotPositive);
    }
    SetProp(FLogarithmic, value);
    SetCalcPosValue();
}

void TChartAxis::SetMaximum(double value)
{
    // Checked against the stored minimum, so the order of calls matters: with range 0..10, setting
    // the minimum to 20 first throws, while setting the maximum to 30 first works. SetMinMax sets
    // both without this check.
    if (!FParentChart->AxisHostLoading() && value < FMinimum)
        throw AxisException(TeeMsg_AxisMaxMin);
    SetProp(FMaximum, value);
}

void TChartAxis::SetMinimum(double value)
{
    if (!FParentChart->AxisHostLoading() && value > FMaximum)
        throw AxisException(TeeMsg_AxisMinMax);
    SetProp(FMinimum, value);
}

void TChartAxis::SetMinMax(double minimum, double maximum)
{
    // Fixing the range by hand turns off all three automatic flags.
    FAutomatic = false;
    FAutomaticMinimum = false;
    FAutomaticMaximum = false;
    if (minimum > maximum)
        std::swap(minimum, maximum);
    SetProp(FMinimum, minimum);
    SetProp(FMaximum, maximum);
    // A collapsed range is widened: (5, 5) becomes 5 .. 5 + 1e-10.
    if (FMaximum - FMinimum < MinAxisRange)
        SetProp(FMaximum, FMinimum + MinAxisRange);
}

void TChartAxis::SetDepthAxis(bool value)
{
    FIsDepthAxis = value;
    // The depth mapping is only used once the function pointers are chosen again.
    SetCalcPosValue();
}

// ---------------------------------------------------------------- scale

void TChartAxis::CalcMinMax(double& minimum, double& maximum)
{
    // Only automatic ends are replaced; a fixed end keeps the caller's value. Horizontal axes ask
    // for X values, vertical ones for Y values.
    if (FAutomatic || FAutomaticMaximum)
        maximum = FParentChart->InternalMinMax(this, false, FHorizontal);
    if (FAutomatic || FAutomaticMinimum)
        minimum = FParentChart->InternalMinMax(this, true, FHorizontal);
}

void TChartAxis::AdjustMaxMin()
{
    // The bounds are written back into FMinimum and FMaximum, so while automatic they follow the
    // series.
    CalcMinMax(FMinimum, FMaximum);
    WorkMinimum = FMinimum;
    WorkMaximum = FMaximum;
    InternalCalcRange();
}

// Moves the pixel ends inward by the margins, then widens the value range so that the old range
// fills the narrower span. Example, horizontal, pixels 0..100, range 0..100, margins 10 and 10:
// the span becomes 10..90, pixel 0 reads as -12.5 and pixel 100 as 112.5, InternalCalcPositions
// puts back the full pixel span, and the new range -12.5..112.5 maps 0 to pixel 10.
void TChartAxis::AdjustMaxMinRect(const TRect& margins)
{
    // A margin wider than any screen (a huge symbol asks for one) is held to the widest pixel
    // position, so the axis's pixels stay within int arithmetic.
    const auto held = [](int32_t m) { return std::clamp(m, -TeeMaxPixelPos, TeeMaxPixelPos); };
    const int32_t a = held(FHorizontal ? margins.Left : margins.Top);
    const int32_t b = held(FHorizontal ? margins.Right : margins.Bottom);
    const int32_t s = StartPixel;
    const int32_t e = EndPixel;
    StartPixel = s + a;
    EndPixel = e - b;
    SizePixels = EndPixel - StartPixel;
    // Read while the span is narrowed and the old range is still in use, before the pixels are set
    // again.
    const double vs = CalcPosPoint(s);
    const double ve = CalcPosPoint(e);
    InternalCalcPositions();
    WorkMinimum = vs;
    WorkMaximum = ve;
    // On a vertical axis the start pixel reads as the larger value, so the ends arrive reversed.
    if (WorkMinimum > WorkMaximum)
        std::swap(WorkMinimum, WorkMaximum);
    InternalCalcRange();
}

void TChartAxis::Scroll(double offset, bool checkLimits)
{
    // With limits on, the axis moves forward only while some series value lies above the maximum
    // and back only while one lies below the minimum; a zero offset does nothing.
    if (checkLimits) {
        if (offset > 0) {
            if (!(FParentChart->InternalMinMax(this, false, FHorizontal) > FMaximum))
                return;
        } else if (offset < 0) {
            if (!(FParentChart->InternalMinMax(this, true, FHorizontal) < FMinimum))
                return;
        } else {
            return;
        }
    }
    // Both ends shift by the same amount; a shift that would make either end infinite is refused.
    if (!ScrollKeepsFinite(offset))
        return;
    // The automatic flags are cleared so the next AdjustMaxMin does not undo the scroll.
    FAutomatic = false;
    FAutomaticMaximum = false;
    FAutomaticMinimum = false;
    FMaximum += offset;
    FMinimum += offset;
    FParentChart->AxisHostInvalidate();
}

bool TChartAxis::ScrollKeepsFinite(double offset) const
{
    return std::isfinite(FMinimum + offset) && std::isfinite(FMaximum + offset);
}

bool TChartAxis::IsDateTime() const
{
    return FParentChart->AxisIsDateTime(this);
}

bool TChartAxis::IsCustom() const
{
    // The five standard axes come first in the axes list and belong to no collection; every
    // later axis is one of the custom axes. Asking the collection spares a walk of the list,
    // which made writing n custom axes cost n squared.
    return Collection() != nullptr;
}

// ---------------------------------------------------------------- positions

void TChartAxis::InternalCalcPositions()
{
    int32_t origin;
    int32_t length;
    const TRect r = FParentChart->AxisChartRect();
    // The depth axis runs from pixel 0 over the 3D depth; the others take the matching side of the
    // chart rectangle.
    if (FIsDepthAxis) {
        origin = 0;
        length = FParentChart->AxisDepth3D();
    } else if (FHorizontal) {
        origin = r.Left;
        length = r.Width();
    } else {
        origin = r.Top;
        length = r.Height();
    }
    // Start and end positions are percents of that length: Left 50, width 400, start 25 and end
    // 100 give pixels 150..450.
    StartPixel = Saturate32(int64_t{origin} + Round(length * 0.01 * FStartPosition));
    EndPixel = Saturate32(int64_t{origin} + Round(length * 0.01 * FEndPosition));
    RecalcSizeCenter();
}

// Any change of the pixel ends must pass through here so the scale and the Z pixel are brought up
// to date.
void TChartAxis::RecalcSizeCenter()
{
    SizePixels = Saturate32(int64_t{EndPixel} - StartPixel);
    CenterPixel = static_cast<int32_t>((int64_t{StartPixel} + EndPixel) / 2);
    InternalCalcRange();
}

void TChartAxis::InternalCalcRange()
{
    WorkRange = WorkMaximum - WorkMinimum;
    RangeIsZero = WorkRange == 0;
    // Pixels per unit: range 0..200 over 400 pixels gives 2. A zero range gives scale 0 and the
    // mappings return the centre pixel.
    ValueScale = RangeIsZero ? 0 : SizePixels / WorkRange;
    // The log fields are only refreshed while the axis is logarithmic; a non-positive end counts
    // as log 0.
    if (FLogarithmic) {
        LogMinimum = WorkMinimum > 0 ? std::log(WorkMinimum) : 0;
        LogMaximum = WorkMaximum > 0 ? std::log(WorkMaximum) : 0;
        LogRange = LogMaximum - LogMinimum;
        LogScale = LogRange == 0 ? 0 : SizePixels / LogRange;
    }
    ZPixel = CalcZPos();
}

int32_t TChartAxis::CalcZPos() const
{
    // FZPosition is a percent of the depth, or of the chart height for the depth axis: 50 percent
    // of 20 pixels gives 10.
    const int32_t depth = FIsDepthAxis ? FParentChart->AxisChartRect().Height() : FParentChart->AxisDepth3D();
    return Round(FZPosition * depth * 0.01);
}

int32_t TChartAxis::GetRectangleEdge(const TRect& rect) const
{
    // Horizontal axes sit at the bottom, or the top on the other side; vertical ones at the left,
    // or the right.
    if (FOtherSide)
        return FHorizontal ? rect.Top : rect.Right;
    return FHorizontal ? rect.Bottom : rect.Left;
}

int32_t TChartAxis::ApplyPosition(int32_t pos, const TRect& rect) const
{
    // The offset moves the axis into the rectangle: 10 percent of a 300-pixel height is 30, so a
    // bottom axis at 400 moves up to 370. On the other side the sign flips, so the axis moves in
    // from the opposite edge.
    if (FPositionPercent == 0)
        return pos;
    int32_t offset;
    if (FPositionUnits == muPixels)
        offset = Round(FPositionPercent);
    else
        offset = Round(FPositionPercent * 0.01 * (FHorizontal ? rect.Height() : rect.Width()));
    if (FOtherSide)
        offset = -offset;
    return Saturate32(FHorizontal ? int64_t{pos} - offset : int64_t{pos} + offset);
}

void TChartAxis::SetCalcPosValue()
{
    if (FIsDepthAxis) {
        // The depth kind wins over the log flag, which wins over the host's fast setting; whatever
        // changes one of these must call this again.
        FCalcHorizPosValue = &TChartAxis::InternalCalcDepthPosValue;
        FCalcVertPosValue = &TChartAxis::InternalCalcDepthPosValue;
    } else if (FLogarithmic) {
        FCalcHorizPosValue = &TChartAxis::LogXPosValue;
        FCalcVertPosValue = &TChartAxis::LogYPosValue;
    } else if (FParentChart->AxesFastCalc()) {
        FCalcHorizPosValue = &TChartAxis::XPosValue;
        FCalcVertPosValue = &TChartAxis::YPosValue;
    } else {
        FCalcHorizPosValue = &TChartAxis::XPosValueCheck;
        FCalcVertPosValue = &TChartAxis::YPosValueCheck;
    }
    // FCalcPosValue is the mapping for the axis's own direction.
    FCalcPosValue = FHorizontal ? FCalcHorizPosValue : FCalcVertPosValue;
}

// ---------------------------------------------------------------- mappings

// A whole pixel plus or minus a rounded offset, worked out in 64 bits and saturated at the
// 32-bit range, so that a far-off value never reaches an undefined conversion.
int32_t TChartAxis::FastPixel(int64_t base, double offset) const
{
    const int64_t r = Round64(offset);
    int64_t sum;
    // If the 64-bit sum overflows, it takes the int64 limit on the side of the offset's sign,
    // which Saturate32 then brings down to int32.
    if (__builtin_add_overflow(base, r, &sum))
        sum = r > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return Saturate32(sum);
}

// Holds the pixel to plus or minus TeeMaxPixelPos before rounding, a narrower range than
// FastPixel's int32 bound.
int32_t TChartAxis::ClampedPixel(double pixel) const
{
    if (pixel > TeeMaxPixelPos)
        return TeeMaxPixelPos;
    if (pixel < -TeeMaxPixelPos)
        return -TeeMaxPixelPos;
    return Round(pixel);
}

// Grows from the start pixel: start 50, range 0..200, scale 2, value 50 gives 150; inverted, it is
// measured back from end 450 and gives 350.
int32_t TChartAxis::XPosValue(double value) const
{
    if (RangeIsZero)
        return CenterPixel;
    const double p = (value - WorkMinimum) * ValueScale;
    return FInverted ? FastPixel(EndPixel, -p) : FastPixel(StartPixel, p);
}

// Screen y grows downward, so the minimum sits at the end pixel unless the axis is inverted.
int32_t TChartAxis::YPosValue(double value) const
{
    if (RangeIsZero)
        return CenterPixel;
    const double p = (value - WorkMinimum) * ValueScale;
    return FInverted ? FastPixel(StartPixel, p) : FastPixel(EndPixel, -p);
}

int32_t TChartAxis::XPosValueCheck(double value) const
{
    if (RangeIsZero)
        return CenterPixel;
    const double p = (value - WorkMinimum) * ValueScale;
    return ClampedPixel(FInverted ? EndPixel - p : p + StartPixel);
}

int32_t TChartAxis::YPosValueCheck(double value) const
{
    if (RangeIsZero)
        return CenterPixel;
    const double p = (value - WorkMinimum) * ValueScale;
    return ClampedPixel(FInverted ? p + StartPixel : EndPixel - p);
}

// Measured in logs: with range 1..100 over 400 pixels, LogScale is about 86.9 and value 10 lands
// 200 pixels past the start. Values of 0 or less go to the minimum end.
int32_t TChartAxis::LogXPosValue(double value) const
{
    if (LogRange == 0)
        return CenterPixel;
    if (value <= 0)
        return FInverted ? EndPixel : StartPixel;
    const double l = std::log(value);
    return FastPixel(StartPixel, LogScale * (FInverted ? LogMaximum - l : l - LogMinimum));
}

int32_t TChartAxis::LogYPosValue(double value) const
{
    if (LogRange == 0)
        return CenterPixel;
    if (value <= 0)
        return FInverted ? StartPixel : EndPixel;
    const double l = std::log(value);
    return FastPixel(EndPixel, -LogScale * (FInverted ? LogMaximum - l : l - LogMinimum));
}

// Measured from pixel 0, not from StartPixel.
int32_t TChartAxis::InternalCalcDepthPosValue(double value) const
{
    if (RangeIsZero)
        return CenterPixel;
    return Round(ValueScale * (FInverted ? WorkMaximum - value : value - WorkMinimum));
}

double TChartAxis::CalcPosPoint(int32_t pixel) const
{
    // The distance in pixels from the end that holds the minimum on a horizontal axis (the start,
    // or the end when inverted).
    const double fromStart = FInverted ? double(EndPixel) - pixel : double(pixel) - StartPixel;
    if (FLogarithmic) {
        const bool minAtStart = FHorizontal != FInverted;
        // The exact end pixels give the stored bounds directly rather than through exp and log.
        if (pixel == StartPixel)
            return minAtStart ? WorkMinimum : WorkMaximum;
        if (pixel == EndPixel)
            return minAtStart ? WorkMaximum : WorkMinimum;
        if (LogRange != 0 && SizePixels != 0) {
            const double t = fromStart * LogRange / SizePixels;
            return FHorizontal ? std::exp(t + LogMinimum) : std::exp(LogMaximum - t);
        }
        return WorkMinimum;
    }
    // On a span under one pixel every point reads as 0.
    if (SizePixels < 1)
        return 0;
    // Start 50, end 450, range 0..200, horizontal: pixel 150 gives 100 * 200 / 400 = 50; a
    // vertical axis counts down from the maximum instead.
    const double t = fromStart * WorkRange / SizePixels;
    return FHorizontal ? WorkMinimum + t : WorkMaximum - t;
}

int32_t TChartAxis::CalcSizeValue(double value) const
{
    // The pixel length of an amount: with scale 2, 25 gives 50. On a log axis the amount is read
    // as a ratio, log(value) * LogScale.
    if (value <= 0)
        return 0;
    if (FLogarithmic)
        return LogRange != 0 ? Round(std::log(value) * LogScale) : 0;
    return WorkRange != 0 ? Round(value * ValueScale) : 0;
}

// ---------------------------------------------------------------- increment

double TChartAxis::CalcXYIncrement(int32_t labelSize) const
{
    // How many labels fit: 400 pixels, labels of 30 and separation 10 percent give 30 + 3 = 33
    // each, so Round(12.12) = 12. Without a label size one label is assumed.
    int32_t maxLabels = 1;
    if (labelSize > 0) {
        const int32_t s = FLabelsSeparation;
        const double each = s > 0 ? double(labelSize) + Round(labelSize * 0.01 * s) : double(labelSize);
        maxLabels = Round(SizePixels / each);
    }
    return CalcLabelsIncrement(maxLabels);
}

double TChartAxis::CalcLabelsIncrement(int32_t maxLabels) const
{
    // Too few labels to fit falls back to the smallest step.
    if (maxLabels < 1)
        return IsDateTimeAxis ? DateTimeStep[dtOneMicroSecond] : MinAxisIncrement;
    if (IsDateTimeAxis)
        return CalcDateTimeIncrement(maxLabels);

    double step;
    // A fixed increment is only a starting point; the loop below still enlarges it when the labels
    // would not fit.
    if (FIncrement > 0) {
        step = FIncrement;
    } else if (WorkRange != 0) {
        step = std::fabs(WorkRange) / (double(maxLabels) + 1);
        // Index axes (one label per point) never step by less than one point.
        if (step < 1 && FParentChart->AxisHasIndexSeriesUpTo(this, maxLabels))
            step = 1;
    } else {
        step = 1;
    }

    bool inf = false;
    // Steps grow through NextNiceStep until the label count fits: range 100 and 12 labels start at
    // 100 / 13 = 7.69, giving 13 labels, so the step becomes 10 and gives 10. The walk also stops
    // once the step passes the range. A negative separation skips the fitting.
    if (FLabelsSeparation >= 0) {
        int64_t n = int64_t{maxLabels} + 1;
        do {
            const double q = WorkRange / step;
            // A quotient past the int range is not rounded: the step just grows, and n keeps its
            // last value, so the loop continues.
            if (std::fabs(q) < 2147483647.0) {
                n = Round(q);
                if (n > maxLabels)
                    step = NextNiceStep(step);
            } else {
                step = NextNiceStep(step);
            }
            inf = std::isinf(step);
        } while (n > maxLabels && step <= WorkRange && !inf);
    }
    // An infinite step gives one label over the whole range.
    if (inf)
        return WorkRange;
    return std::max(MinAxisIncrement, step);
}

double TChartAxis::CalcDateTimeIncrement(int32_t maxLabels) const
{
    // Starts at the fixed increment or one microsecond step, and is raised so that no more than a
    // million labels are tried.
    double step = std::max(DateTimeStep[dtOneMicroSecond], FIncrement);
    if (step > 0 && maxLabels > 0) {
        if (WorkRange / step > 1000000)
            step = WorkRange / 1000000;
        while (Round(WorkRange / step) > maxLabels) {
            // Above a year the step doubles, from a second up to a year it takes the next
            // date-time step, and below a second it takes the next nice step.
            if (step >= DateTimeStep[dtOneYear])
                step = step * 2;
            else if (step >= DateTimeStep[dtOneSecond])
                step = NextDateTimeStep(step);
            else
                step = NextNiceStep(step);
        }
    }
    return std::max(DateTimeStep[dtOneMicroSecond], step);
}

// ---------------------------------------------------------------- storage

bool TChartAxis::IsAxisValuesFormatStored() const
{
    // The format is only written when it differs from the default set in Init.
    return FAxisValuesFormat != TeeMsg_DefValueFormat;
}

bool TChartAxis::IsZPositionStored() const
{
    // The default is 100 on the other side and 0 otherwise; a depth axis never writes it.
    if (FIsDepthAxis)
        return false;
    return FOtherSide ? FZPosition != 100 : FZPosition != 0;
}
