// The shared side of the bar series: layout count, bar size, stacking, ranges, drawing of one
// bar's frame and the click test loop.

#include "chart/components/BarSeries.h"

#include <algorithm>
#include <cmath>

#include "chart/core/ChartAxis.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/TeeBlend.h"
#include "chart/core/TeeCanvas3D.h"
#include "chart/core/TeeColorFunctions.h"
#include "platform/Types.h"
#include "platform/graphics/SystemColors.h"

namespace {

// A pixel moved by one, held at the ends of the 32-bit range: with fast calculation a far bar
// ends there, well off the device.
void Step(int& pixel, int by)
{
    // Widening to 64 bits before adding keeps the sum itself from overflowing: INT32_MAX stepped
    // by 1 stays INT32_MAX instead of wrapping to a negative pixel.
    pixel = static_cast<int>(std::clamp<int64_t>(int64_t{pixel} + by, INT32_MIN, INT32_MAX));
}

} // namespace

TBarSeriesGradient::TBarSeriesGradient(TNotifyEvent changeHandler) : TCustomTeeGradient(std::move(changeHandler))
{
    // The gradient's start colour is shown from the outset; BarGradient later sets its end colour
    // from the bar's own colour.
    SetStartVisible(true);
}

void TBarSeriesGradient::SetRelative(bool value)
{
    SetProp(FRelative, value);
}

void TBarSeriesGradient::Assign(TPersistent* source)
{
    // Only the relative flag is specific to this class; the base Assign copies every other
    // gradient setting, and a source of another class keeps this instance's flag.
    if (auto* other = dynamic_cast<TBarSeriesGradient*>(source))
        FRelative = other->FRelative;
    TCustomTeeGradient::Assign(source);
}

TCustomBarSeries::TCustomBarSeries(TComponent* AOwner)
    : TChartSeries(AOwner), FGradient(std::make_unique<TBarSeriesGradient>([this](TObject*) { Repaint(); }))
{
    Marks()->SetVisible(true);
    Marks()->SetArrowLength(20);
}

TCustomBarSeries::~TCustomBarSeries() = default;

// Visits this series and every bar series of the same class on the parent chart, in chart order;
// with no chart nothing is visited.
template <class F> void TCustomBarSeries::ForEachSameClass(F f) const
{
    TCustomAxisPanel* chart = ParentChart();
    if (!chart)
        return;
    for (int i = 0; i < chart->SeriesCount(); ++i) {
        auto* s = dynamic_cast<TCustomBarSeries*>(chart->Series(i));
        if (s && (s == this || SameClass(s)))
            f(s);
    }
}

void TCustomBarSeries::SetBarStyle(TBarStyle value)
{
    SetProp(FBarStyle, value);
}

void TCustomBarSeries::SetMultiBar(TMultiBar value)
{
    // SetProp's result is used to stop here when the value is unchanged, so an unchanged value
    // never spreads to the other series.
    if (!SetProp(FMultiBar, value))
        return;
    SetVisiblePointsOnly(value != mbSelfStack);
    // Every same-class series on the chart takes the new layout and this series' side-margin flag,
    // because bar positions are computed as if all of them share one arrangement. Self-stacked
    // series consider all points, not only the visible ones.
    ForEachSameClass([&](TCustomBarSeries* s) {
        s->FMultiBar = value;
        s->FSideMargins = FSideMargins;
        s->SetVisiblePointsOnly(value != mbSelfStack);
    });
}

void TCustomBarSeries::SetSideMargins(bool value)
{
    if (!SetProp(FSideMargins, value))
        return;
    // As with the layout, all same-class series on the chart are kept on one side-margin setting
    // together with this series' layout.
    ForEachSameClass([&](TCustomBarSeries* s) {
        s->FMultiBar = FMultiBar;
        s->FSideMargins = value;
    });
}

void TCustomBarSeries::SetParentChart(TCustomAxisPanel* value)
{
    TChartSeries::SetParentChart(value);
    bool found = false;
    // On joining a chart the series adopts the layout and side margins of the first same-class
    // series in chart order; when this series comes first it keeps its own settings.
    ForEachSameClass([&](TCustomBarSeries* s) {
        if (found)
            return;
        found = true;
        FMultiBar = s->FMultiBar;
        FSideMargins = s->FSideMargins;
    });
}

TBarStyle TCustomBarSeries::GetBarStyle(int index)
{
    TBarStyle style = FBarStyle;
    // The handler may replace the style for a single bar; without one every bar uses the
    // series-wide style.
    if (OnGetBarStyle)
        OnGetBarStyle(this, index, style);
    return style;
}

void TCustomBarSeries::Assign(TPersistent* source)
{
    if (auto* other = dynamic_cast<TCustomBarSeries*>(source)) {
        FAutoMarkPosition = other->FAutoMarkPosition;
        FBarWidthPercent = other->FBarWidthPercent;
        FBarStyle = other->FBarStyle;
        FBevelSize = other->FBevelSize;
        FCustomBarWidth = other->FCustomBarWidth;
        FDark3D = other->FDark3D;
        // The gradient is an owned object, so its settings are copied into it rather than sharing
        // the source's pointer.
        FGradient->Assign(other->FGradient.get());
        FMultiBar = other->FMultiBar;
        FOffsetPercent = other->FOffsetPercent;
        FYOrigin = other->FYOrigin;
        FSideMargins = other->FSideMargins;
        FStackGroup = other->FStackGroup;
        FTransparency = other->FTransparency;
        FUseYOrigin = other->FUseYOrigin;
    }
    TChartSeries::Assign(source);
}

// ---- layout ----

void TCustomBarSeries::DoBeforeDrawChart()
{
    // Recomputes, before each chart draw, how many bar slots share a category (FNumBars), this
    // series' place among them (FBarOrder, counted from 1), the points of active same-class series
    // before it (FPrecedingPoints) and the widest point count (FMaxBarPoints).
    TChartSeries::DoBeforeDrawChart();
    FBarOrder = 1;
    FPrecedingPoints = 0;
    FNumBars = 0;
    FMaxBarPoints = -1;
    std::vector<int> groups;
    bool met = false;
    ForEachSameClass([&](TCustomBarSeries* s) {
        if (!s->Active())
            return;
        if (s == this)
            met = true;
        // Side margins add one extra slot; e.g. series of 8 and 12 points with side margins give
        // FMaxBarPoints 13.
        if (FMaxBarPoints == -1 || FMaxBarPoints < s->Count())
            FMaxBarPoints = s->Count() + (FSideMargins ? 1 : 0);
        switch (s->FMultiBar) {
        case mbNone:
        // These layouts draw one bar per category, whatever the other series do.
        case mbSelfStack: FNumBars = 1; break;
        case mbStacked:
        case mbStacked100:
            // Series of one stack group share one bar position: only a new group takes a
            // place beside the others.
            if (std::find(groups.begin(), groups.end(), s->FStackGroup) == groups.end()) {
                groups.push_back(s->FStackGroup);
                ++FNumBars;
                if (!met)
                    ++FBarOrder;
            }
            break;
        case mbSide:
        case mbSideAll:
            // Each side-by-side series takes its own place; e.g. three such series give FNumBars
            // 3, and the second one in chart order gets FBarOrder 2.
            ++FNumBars;
            if (!met)
                ++FBarOrder;
            break;
        }
        // Only series met before this one in chart order count towards its preceding points.
        if (!met)
            FPrecedingPoints += s->Count();
    });
    const auto own = std::find(groups.begin(), groups.end(), FStackGroup);
    // A stacked series takes the place of its stack group in order of first appearance; e.g.
    // groups 0, 1, 0 give the third series FBarOrder 1.
    if (own != groups.end())
        FBarOrder = static_cast<int>(own - groups.begin()) + 1;
    // Paged charts size the slots by the points of one page instead.
    if (ParentChart() && ParentChart()->MaxPointsPerPage() > 0)
        FMaxBarPoints = ParentChart()->MaxPointsPerPage();
}

TChartAxis* TCustomBarSeries::CategoryAxis() const
{
    return MandatoryIsY() ? GetHorizAxis() : GetVertAxis();
}

TChartAxis* TCustomBarSeries::ValueAxis() const
{
    return MandatoryIsY() ? GetVertAxis() : GetHorizAxis();
}

void TCustomBarSeries::CalcBarSize()
{
    // An explicit width wins over every computed size and is used unchanged.
    if (FCustomBarWidth != 0) {
        FBarSize = FCustomBarWidth;
        return;
    }
    TChartAxis* axis = CategoryAxis();
    if (FMaxBarPoints <= 0 || !axis) {
        FBarSize = 0;
        return;
    }
    // The axis length is taken as absolute, so an axis with a negative pixel size still yields a
    // positive slot.
    const int length = std::abs(axis->SizePixels);
    int slot;
    if (FAutoBarSize) {
        // With automatic size the slot is the axis length over its value span plus two; the 1e9
        // cap keeps a tiny span from overflowing the rounding.
        const double span = axis->Maximum() + 2 - axis->Minimum();
        slot = span > 0 ? Round(std::min(length / span, 1e9)) : length;
    } else {
        slot = length / FMaxBarPoints;
    }
    // E.g. a 400-pixel axis with FMaxBarPoints 10 gives a 40-pixel slot; at 70 percent that is 28,
    // shared by 2 bars gives 14, and an odd 9 for 3 bars is raised to 10 so that half a bar is a
    // whole number of pixels.
    FBarSize = Round(FBarWidthPercent * 0.01 * slot) / std::max(1, FNumBars);
    if (FBarSize % 2 != 0)
        ++FBarSize;
}

int TCustomBarSeries::BarMargin() const
{
    // E.g. bar size 14 with 2 side-by-side bars gives 28, halved to 14 without side margins; the
    // side-all layout uses one bar size whatever the count.
    const int margin = FMultiBar == mbSideAll ? FBarSize : FBarSize * std::max(1, FNumBars);
    return FSideMargins ? margin : margin / 2;
}

int TCustomBarSeries::SeriesIndex() const
{
    // Without a chart the series counts as index 0.
    return ParentChart() ? ParentChart()->SeriesList()->IndexOf(const_cast<TCustomBarSeries*>(this)) : 0;
}

int TCustomBarSeries::CalcCategoryPos(int index) const
{
    TChartAxis* axis = CategoryAxis();
    int pos;
    // Side-all places every point of all series one after another on the category axis, offset by
    // the points of the series before this one.
    if (FMultiBar == mbSideAll) {
        pos = axis->CalcPosValue(index + FPrecedingPoints) - FBarSize / 2;
    } else if (FMultiBar == mbSelfStack) {
        // Self-stacked series put all their points on one category, the series' own index on the
        // chart.
        pos = axis->CalcPosValue(SeriesIndex()) - FBarSize / 2;
    } else {
        pos = MandatoryIsY() ? TChartSeries::CalcXPos(index) : TChartSeries::CalcYPos(index);
        if (FMultiBar == mbNone)
            pos -= FBarSize / 2;
        else
            pos += Round((FBarOrder - FNumBars * 0.5 - 1) * FBarSize);
    }
    if (FOffsetPercent != 0)
        pos += Round(FOffsetPercent * FBarSize * 0.01);
    return pos;
}

double TCustomBarSeries::PointOrigin(int index, bool includeSelf) const
{
    // The stacking base is the sum of the same-sign values at the same index from active,
    // same-class, same-group series before this one; with includeSelf the loop does not stop at
    // this series and sums the whole group's stack, which serves as the 100-percent total.
    if (FMultiBar == mbStacked || FMultiBar == mbStacked100) {
        const bool positive = MandatoryValues()->GetValue(index) >= 0;
        double sum = 0;
        TCustomAxisPanel* chart = ParentChart();
        if (!chart)
            return 0;
        for (int i = 0; i < chart->SeriesCount(); ++i) {
            auto* s = dynamic_cast<TCustomBarSeries*>(chart->Series(i));
            if (!s)
                continue;
            // Without includeSelf the sum stops at this series, so only series earlier in chart
            // order lie beneath it.
            if (s == this && !includeSelf)
                break;
            // Series too short to have this index add nothing.
            if (!s->Active() || !(s == this || SameClass(s)) || s->Count() <= index || s->FStackGroup != FStackGroup)
                continue;
            // Positive and negative bars stack apart.
            const double v = s->GetOriginValue(index);
            if (positive ? v > 0 : v < 0)
                sum += v;
        }
        return sum;
    }
    if (FMultiBar == mbSelfStack) {
        double sum = 0;
        // A self-stacked bar sits on the sum of the series' own earlier values; e.g. values 3, 5,
        // 2 give origins 0, 3 and 8.
        for (int i = 0; i < index; ++i)
            sum += MandatoryValues()->GetValue(i);
        return sum;
    }
    return FYOrigin;
}

int TCustomBarSeries::CalcValuePos(int index) const
{
    // Unstacked layouts use the point's own value position.
    if (FMultiBar == mbNone || FMultiBar == mbSide || FMultiBar == mbSideAll)
        return MandatoryIsY() ? TChartSeries::CalcYPos(index) : TChartSeries::CalcXPos(index);
    double v = PointOrigin(index, false) + MandatoryValues()->GetValue(index);
    if (FMultiBar == mbStacked100) {
        const double total = PointOrigin(index, true);
        // A stack totalling zero is placed at pixel 0 rather than dividing by zero.
        if (total == 0)
            return 0;
        // E.g. a base of 30 plus a value of 20 in a stack totalling 100 lands at 50 on the value
        // axis.
        v = v * 100.0 / total;
    }
    return ValueAxis()->CalcPosValue(v);
}

int TCustomBarSeries::GetOriginPos(int index) const
{
    TChartAxis* axis = ValueAxis();
    switch (FMultiBar) {
    case mbStacked100: {
        const double total = PointOrigin(index, true);
        // The bar's foot is its base as a percentage of the whole stack; e.g. base 30 of total 120
        // sits at 25.
        return total == 0 ? 0 : axis->CalcPosValue(PointOrigin(index, false) * 100.0 / total);
    }
    case mbStacked:
    case mbSelfStack: return axis->CalcPosValue(PointOrigin(index, false));
    default:
        if (FUseYOrigin)
            return axis->CalcPosValue(FYOrigin);
        // Without a set origin, bars start from the value axis end pixel when values run
        // vertically, and from its start pixel otherwise.
        return MandatoryIsY() ? axis->EndPixel : axis->StartPixel;
    }
}

// ---- ranges ----

double TCustomBarSeries::MaxValueOfValueAxis()
{
    TChartValueList* values = MandatoryValues();
    double result = values->MaxValue();
    if (FMultiBar == mbStacked100) {
        // Stacked-100 bars always span 0 to 100 on the value axis, whatever the values.
        result = 100;
    } else if (FMultiBar == mbSelfStack) {
        result = values->Total();
    } else if (FMultiBar == mbStacked) {
        // The top of each stack, base plus own value, can exceed any single value, so each point's
        // stack top is checked.
        for (int i = 0; i < Count(); ++i)
            result = std::max(result, PointOrigin(i, false) + values->GetValue(i));
    }
    if (FUseYOrigin)
        result = std::max(result, FYOrigin);
    return result;
}

double TCustomBarSeries::MinValueOfValueAxis()
{
    TChartValueList* values = MandatoryValues();
    double result = values->MinValue();
    if (FMultiBar == mbStacked100) {
        result = 0;
    } else if (FMultiBar == mbStacked || FMultiBar == mbSelfStack) {
        // Stacks of negative values reach below any single value, so each point's stack end is
        // checked.
        for (int i = 0; i < Count(); ++i)
            result = std::min(result, PointOrigin(i, false) + values->GetValue(i));
    }
    if (FUseYOrigin)
        result = std::min(result, FYOrigin);
    return result;
}

double TCustomBarSeries::MaxValueOfCategoryAxis()
{
    if (FMultiBar == mbSideAll)
        return Count() + FPrecedingPoints - 1;
    if (FMultiBar == mbSelfStack)
        return SeriesIndex();
    return PositionValues()->MaxValue();
}

double TCustomBarSeries::MinValueOfCategoryAxis()
{
    if (FMultiBar == mbSelfStack)
        return SeriesIndex();
    return PositionValues()->MinValue();
}

// ---- depth ----

void TCustomBarSeries::CalcZOrder()
{
    // Stacked or side-by-side bars take the depth of the first earlier active series of the same
    // class, so they share one depth plane; otherwise, or when none comes before, the base class
    // computes the depth.
    if (FMultiBar != mbNone) {
        TCustomAxisPanel* chart = ParentChart();
        for (int i = 0; chart && i < chart->SeriesCount(); ++i) {
            TChartSeries* s = chart->Series(i);
            if (s == this)
                break;
            if (s->Active() && SameClass(s)) {
                SetCalcZOrder(s->GetZOrder());
                return;
            }
        }
    }
    TChartSeries::CalcZOrder();
}

// ---- drawing ----

int TCustomBarSeries::CalcMarkLength(int index)
{
    if (Count() == 0 || !Marks()->Visible() || !ParentChart())
        return 0;
    // The mark font is set on the canvas before measuring, so text sizes use it.
    ParentChart()->Canvas3D()->AssignFont(Marks()->Font());
    // Measuring the marks runs the series' mark-text handler, which may free the series: no
    // length then.
    const TGuardedRef<TChartSeries> self(this);
    int length = InternalCalcMarkLength(index);
    if (!self)
        return 0;
    // The length covers the text, the arrow and the frame on both sides; e.g. text 12, arrow 20
    // and a frame of width 1 give 34.
    length += Marks()->ArrowLength();
    if (Marks()->Frame()->Visible())
        length += 2 * Marks()->Frame()->Width();
    return length;
}

void TCustomBarSeries::PrepareBar()
{
    TCustomAxisPanel* chart = ParentChart();
    TCanvas3D* canvas = chart->Canvas3D();
    canvas->AssignVisiblePen(BarPen());
    chart->CheckPenWidth(canvas->Pen());
    // A brush left at the default colour takes the chart's colour as background.
    const TColor back = BarBrush()->Color() == clDefault ? chart->Color() : BarBrush()->Color();
    chart->SetBrushCanvas(FBarColor, BarBrush(), back);
}

void TCustomBarSeries::DrawValue(int index)
{
    TChartSeries::DrawValue(index);
    FBarColor = GetValueColor(index);
    // A point coloured clNone is skipped: no bar is drawn for it.
    if (FBarColor == clNone)
        return;
    const bool vertical = MandatoryIsY();
    // Only bars at 100 percent with no explicit width fill their slots to the next point.
    const bool fullWidth = FBarWidthPercent == 100 && FCustomBarWidth == 0;
    const bool penHidden = !BarPen()->Visible();
    int start, end;
    if (vertical) {
        const int left = CalcXPos(index);
        int right = left + FBarSize + 1;
        if (fullWidth) {
            // Bars that fill their slot reach the next point's position.
            const int next = CategoryAxis()->Inverted() ? index - 1 : index + 1;
            if (next >= 0 && next < Count())
                right = CalcXPos(next);
        }
        int top = CalcYPos(index);
        int bottom = GetOriginPos(index);
        if (penHidden) {
            // With no pen outline the bar is grown by one pixel at its far end and on the right,
            // covering the pixel the pen would have drawn.
            Step(top > bottom ? top : bottom, 1);
            ++right;
        }
        // Start and end are ordered, so bars going below the origin give the same rectangle shape
        // as those above it.
        start = std::min(top, bottom);
        end = std::max(top, bottom);
        FBarBounds = TRect(left, start, right, end);
    } else {
        const int top = CalcYPos(index);
        int bottom = top + FBarSize + 1;
        if (fullWidth) {
            // Horizontal bars reach the neighbour in the other direction from vertical ones, with
            // the inverted-axis case swapped as well.
            const int next = CategoryAxis()->Inverted() ? index + 1 : index - 1;
            if (next >= 0 && next < Count())
                bottom = CalcYPos(next);
        }
        int value = CalcXPos(index);
        int origin = GetOriginPos(index);
        if (penHidden) {
            // Without a pen, a bar grows one pixel past its value, and for bars going the other
            // way from the origin the origin also moves out by one.
            if (value >= origin) {
                Step(value, 1);
            } else {
                Step(value, -1);
                Step(origin, 1);
            }
            ++bottom;
        }
        start = std::min(value, origin);
        end = std::max(value, origin);
        FBarBounds = TRect(start, top, end, bottom);
    }
    TCanvas3D* canvas = ParentChart()->Canvas3D();
    TTeeBlend* blend = nullptr;
    if (FTransparency > 0) {
        TRect r = FBarBounds;
        // In 3D the blended area must cover both the front and back faces, so it is the union of
        // the bar rectangle projected at the start and end depths.
        if (ParentChart()->View3D()) {
            const TRect front = canvas->CalcRect3D(FBarBounds, StartZ());
            const TRect back = canvas->CalcRect3D(FBarBounds, EndZ());
            r = TRect(std::min(front.Left, back.Left), std::min(front.Top, back.Top), std::max(front.Right, back.Right),
                      std::max(front.Bottom, back.Bottom));
        }
        blend = canvas->BeginBlending(r, static_cast<uint8_t>(FTransparency));
    }
    DrawBar(index, start, end);
    // The blend opened above is closed only after the bar, so the bar is drawn through it.
    if (blend)
        canvas->EndBlending(blend);
}

void TCustomBarSeries::BarRectangle(TColor colour, int left, int top, int right, int bottom)
{
    TCanvas3D* canvas = ParentChart()->Canvas3D();
    if (canvas->Brush()->Style() == bsSolid) {
        auto penInBrushColour = [&] {
            canvas->Pen()->SetColor(colour);
            if (canvas->Pen()->Style() == psClear)
                canvas->Pen()->SetStyle(psSolid);
        };
        const int penWidth = canvas->Pen()->Width();
        // A bar with zero width or height is drawn as a line in its brush colour, so it stays
        // visible.
        if (right == left || bottom == top) {
            // A bar without area still shows as a line.
            penInBrushColour();
            canvas->Line(left, top, right, bottom);
        } else if (int64_t{right} - left < penWidth || int64_t{bottom} - top < penWidth) {
            penInBrushColour();
            canvas->Brush()->SetStyle(bsClear);
        }
    }
    canvas->Rectangle(left, top, right, bottom);
}

void TCustomBarSeries::BarGradient(int index, TRect rect)
{
    TCustomAxisPanel* chart = ParentChart();
    TCanvas3D* canvas = chart->Canvas3D();
    TColor endColour = FBarColor;
    // A relative gradient ends at a colour between the start colour and the bar colour in
    // proportion to the value's place in the series range; a range of zero gives the full bar
    // colour.
    if (FGradient->Relative()) {
        TChartValueList* values = MandatoryValues();
        const double minimum = FUseYOrigin ? FYOrigin : values->MinValue();
        const double range = values->MaxValue() - minimum;
        const double f = range != 0 ? (values->GetValue(index) - minimum) / range : 1.0;
        const TColor a = ColorToRGB(FGradient->StartColor()), b = ColorToRGB(FBarColor);
        auto channel = [&](int shift) {
            const int s = (a >> shift) & 0xFF, e = (b >> shift) & 0xFF;
            // Each 8-bit channel is interpolated and clamped; e.g. f 0.5 from 0 to 200 gives 100.
            return std::clamp(s + Round(f * (e - s)), 0, 255) << shift;
        };
        endColour = static_cast<TColor>(channel(0) | channel(8) | channel(16));
    }
    // A copy is drawn, so the series' own gradient keeps its end colour.
    TBarSeriesGradient gradient;
    gradient.Assign(FGradient.get());
    gradient.SetEndColor(endColour);
    const int penWidth = BarPen()->Visible() ? BarPen()->Width() : 0;
    // The fill is inset inside the pen: by the pen width on every side in perspective 3D, by one
    // pixel at the start side elsewhere, with orthogonal 3D adding one back at the far side.
    if (chart->View3D() && !chart->View3DOptions()->Orthogonal()) {
        rect = TRect(rect.Left + penWidth, rect.Top + penWidth, rect.Right - penWidth, rect.Bottom - penWidth);
        gradient.Draw(canvas, canvas->FourPointsFromRect(rect, StartZ()));
    } else if (chart->View3D()) {
        rect = TRect(rect.Left + 1, rect.Top + 1, rect.Right - penWidth + 1, rect.Bottom - penWidth + 1);
        gradient.Draw(canvas, canvas->CalcRect3D(rect, StartZ()));
    } else {
        rect = TRect(rect.Left + 1, rect.Top + 1, rect.Right - penWidth, rect.Bottom - penWidth);
        gradient.Draw(canvas, rect);
    }
}

void TCustomBarSeries::DrawBevel()
{
    TCustomAxisPanel* chart = ParentChart();
    // Perspective 3D bars get no bevel.
    if (chart->View3D() && !chart->View3DOptions()->Orthogonal())
        return;
    TRect r = FBarBounds;
    if (BarPen()->Visible()) {
        const int w = BarPen()->Width();
        r = TRect(r.Left + w, r.Top + w, r.Right - w, r.Bottom - w);
        if (chart->View3D()) {
            // In orthogonal 3D the inner rectangle reaches one pixel further right and down.
            ++r.Right;
            ++r.Bottom;
        }
    }
    if (chart->View3D())
        r = chart->Canvas3D()->CalcRect3D(r, StartZ());
    // Rings past the middle of the bar would be drawn crossed over, outside it: a bevel never
    // grows wider than half the bar.
    const int64_t most = (std::min(int64_t{r.Right} - r.Left, int64_t{r.Bottom} - r.Top) + 1) / 2;
    chart->Canvas3D()->Frame3D(r, ApplyBright(FBarColor, 128), ApplyDark(FBarColor, 64),
                               static_cast<int>(std::clamp<int64_t>(FBevelSize, 0, std::max<int64_t>(0, most))));
}

int TCustomBarSeries::Clicked(int x, int y)
{
    // With no visible point or no chart nothing is hit.
    if (FirstVisible() < 0 || !ParentChart())
        return -1;
    // The last visible index is held to the point count, so the loop never tests past the data.
    const int last = std::min(LastVisible(), Count() - 1);
    // The first point whose bar contains the mouse position wins; -1 means none.
    for (int i = FirstVisible(); i <= last; ++i)
        if (InternalClicked(i, TPoint(x, y)))
            return i;
    return -1;
}

// ---- legend ----

void TCustomBarSeries::PrepareLegendCanvas(int, TColor& backColor, TBrushStyle& style)
{
    ParentChart()->Canvas3D()->AssignVisiblePen(BarPen());
    style = BarBrush()->Style();
    // As for bars, a default-coloured brush uses the chart's colour.
    backColor = BarBrush()->Color() == clDefault ? ParentChart()->Color() : BarBrush()->Color();
}

void TCustomBarSeries::DrawLegendShape(int index, const TRect& rect)
{
    TChartSeries::DrawLegendShape(index, rect);
}
