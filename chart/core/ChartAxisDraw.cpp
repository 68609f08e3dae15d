// Drawing of an axis: title, labels (custom items, value walks, series texts), axis line,
// ticks, grid and minor marks, and the custom drawing that tools use for extra axes.

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/core/AxisItems.h"
#include "chart/core/Canvas3D.h"
#include "chart/core/ChartAxis.h"
#include "chart/core/ChartAxisTitle.h"
#include "chart/core/View3DOptions.h"
#include "platform/SysUtils.h"
#include "platform/graphics/Brush.h"

namespace {

// Grey that a grid of the default colour draws in.
constexpr TColor GridDefaultGray = 8421504;
// Largest number of calls to the next-label event in one walk.
constexpr int MaxEventLabels = 2000;

// The lines of a label: cut at each line separator; an empty piece after the last one does
// not count.
QStringList LabelLines(const QString& text)
{
    QStringList lines = text.split(TeeLineSeparator);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Draws in a fixed order: title, then labels, then axis line, outer ticks, grid, inner ticks,
// minor ticks and minor grid. DrawLabels must run before the rest, because ticks, grid and minor
// marks are all drawn from the TickPositions it fills. CustomDrawStartEnd passes false so that the
// axis line stays where its caller put it.
void TChartAxis::Draw(bool calcPosAxis)
{
    const TRect chart = FParentChart->AxisChartRect();
    // Cached once per draw, because the label walks read IsDateTimeAxis rather than asking again.
    IsDateTimeAxis = IsDateTime();
    if (calcPosAxis)
        AxisLinePos = ApplyPosition(GetRectangleEdge(chart), chart);

    if (FTitle->Visible() && !FTitle->Caption().isEmpty()) {
        // A depth axis puts its title at TitlePos across and the chart's bottom down. A horizontal
        // axis centres it along x at height TitlePos, and a vertical axis uses the same values
        // with the coordinates swapped.
        if (FIsDepthAxis)
            DrawTitle(TitlePos, chart.Bottom);
        else if (FHorizontal)
            DrawTitle(CenterPixel, TitlePos);
        else
            DrawTitle(TitlePos, CenterPixel);
    }

    // Emptied so that positions from an earlier draw do not add extra ticks or grid lines.
    TickPositions.clear();
    DrawLabels();

    TCanvas3D* canvas = Canvas();
    canvas->Brush()->SetStyle(bsClear);
    canvas->SetBackMode(TRANSPARENT);
    // The wall size w pushes the axis line and ticks out past the chart's wall.
    const int32_t w = FParentChart->CalcWallSize(this);
    if (FAxis->Visible())
        DrawAxisLine(w);
    DrawTicks(FTicks.get(), 1, FTickLength, w);
    DrawGrid();
    // Inner ticks pass the opposite sign for both the offset and the length, so the same DrawTick
    // that draws the outer marks draws these too.
    DrawTicks(FTicksInner.get(), -1, -FTickInnerLength, w);
    DrawMinorMarks(FMinorTicks.get(), false, w);
    DrawMinorMarks(FMinorGrid.get(), true, w);
    // Leaves the canvas opaque again once the axis is done.
    canvas->SetBackMode(OPAQUE);
}

// ---------------------------------------------------------------- labels

void TChartAxis::DrawLabels()
{
    // Custom items replace the automatic labels entirely: once any item exists, no value walk
    // runs. Items are filtered against FMinimum/FMaximum, not the work range. An invisible item
    // still adds its tick, and an item with empty text shows its formatted value.
    if (FItems->Count() > 0) {
        for (int i = 0; i < FItems->Count(); ++i) {
            TAxisItem* item = FItems->Get(i);
            const double value = item->Value();
            if (value < FMinimum || value > FMaximum)
                continue;
            const int32_t p = CalcPosValue(value);
            if (!FTickOnLabelsOnly)
                TickPositions.append(p);
            if (item->Visible())
                DrawLabelText(p, item->Text().isEmpty() ? LabelValue(value) : item->Text(), item);
        }
        return;
    }

    const TAxisLabelStyle style = CalcLabelStyle();
    // No label style means no labels, and therefore no ticks or grid either, since TickPositions
    // stays empty.
    if (style == talNone)
        return;
    Canvas()->AssignFont(LabelsFont());
    const double increment = CalcIncrement();
    TDateTimeStep step = dtNone;
    // With exact date-times and an explicit increment, the step that matches FIncrement is found
    // first. It is then raised one step at a time until it is at least the increment CalcIncrement
    // settled on, stopping at one year.
    if (IsDateTimeAxis && FExactDateTime && FIncrement != 0) {
        step = FindDateTimeStep(FIncrement);
        if (step != dtNone) {
            while (increment > DateTimeStep[step] && step != dtOneYear)
                step = static_cast<TDateTimeStep>(step + 1);
        }
    }
    // Calendar steps from half a month to a year may walk even when the numeric increment is not
    // positive; any other case needs a positive increment and a range that is not reversed.
    const bool calendarStep = step >= dtHalfMonth && step <= dtOneYear;
    if (!((increment > 0 || calendarStep) && WorkMaximum >= WorkMinimum))
        return;
    // An installed next-label event takes precedence. Otherwise, a logarithmic axis with no fixed
    // increment walks by multiplying with the base, and every other axis walks linearly.
    if (style == talValue) {
        if (FParentChart->OnGetNextAxisLabel())
            DrawEventLabels(increment, step);
        else if (FLogarithmic && FIncrement == 0)
            DrawLogValueLabels();
        else
            DrawLinearValueLabels(increment, step);
    } else if (style == talMark || style == talText) {
        // Text labels on a depth axis name the series; all other mark or text labels come from the
        // series' points.
        if (FIsDepthAxis && style == talText)
            DrawSeriesTitleLabels();
        else
            DrawSeriesLabels(style);
    }
}

void TChartAxis::DrawValueLabel(double value)
{
    const int32_t p = CalcPosValue(value);
    // Positions exactly at StartPixel or EndPixel are labelled only when FLabelsOnAxis is set. The
    // tick is recorded even when Labels() is off, so ticks and grid remain.
    if (FLabelsOnAxis || (p > StartPixel && p < EndPixel)) {
        if (!FTickOnLabelsOnly)
            TickPositions.append(p);
        if (Labels())
            DrawLabelText(p, LabelValue(value), nullptr);
    }
}

void TChartAxis::DrawLabelText(int32_t pos, const QString& text, TTeeCustomShape* format)
{
    // In ticks-on-labels-only mode this is the single place a tick is recorded, so only labels
    // that are actually written get ticks.
    if (FTickOnLabelsOnly)
        TickPositions.append(pos);
    TCanvas3D* canvas = Canvas();
    canvas->AssignFont(format ? format->Font() : LabelsFont());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetStyle(bsClear);
    // The clear brush writes the label without a box, whatever background mode the axis drawn
    // before left behind (its lines end opaque).
    canvas->SetBackMode(TRANSPARENT);
    if (FIsDepthAxis) {
        canvas->SetTextAlign(TA_LEFT);
        const TView3DOptions* view = FParentChart->AxisView3DOptions();
        // For an unrotated (360) or orthogonal view the depth is moved on by half a font height,
        // for example 6 for a height of 13.
        if (view && (view->Rotation() == 360 || view->Orthogonal()))
            pos += canvas->FontHeight() / 2;
        canvas->TextOut3D(LabelsPos, FParentChart->AxisChartRect().Bottom, pos, text);
    } else if (FHorizontal) {
        // Horizontal axes take the tick position as x and LabelsPos as y; vertical axes swap the
        // two.
        DrawAxisLabel(pos, LabelsPos, FLabelsAngle, text, format);
    } else {
        DrawAxisLabel(LabelsPos, pos, FLabelsAngle, text, format);
    }
}

void TChartAxis::DrawLinearValueLabels(double increment, TDateTimeStep step)
{
    // A walk of 10000 or more steps draws nothing. For example, a range of 1e6 with an increment
    // of 10 gives 100000 steps.
    if (std::fabs(WorkRange / increment) >= 10000)
        return;
    double v;
    if (IsDateTimeAxis && FExactDateTime && step >= dtOneDay && step <= dtOneYear)
        v = TeeRoundDate(WorkMaximum, step);
    else if (FloatToStr(WorkMinimum) != FloatToStr(WorkMaximum) && FRoundFirstLabel)
        v = std::trunc(WorkMaximum / increment) * increment;
    else
        v = WorkMaximum;
    while (v > WorkMaximum) {
        const double before = v;
        IncDecDateTime(false, v, increment, step);
        if (v == before)
            break; // the increment is below the precision of v
    }

    // A zero range, or an increment too small to change the printed value, draws a single label at
    // v.
    if (RangeIsZero || std::fabs(WorkMaximum - WorkMinimum) < 1e-10 || FloatToStr(v) == FloatToStr(v - increment)) {
        DrawValueLabel(v);
        return;
    }
    // The lowest label may fall a hair below the minimum through rounding; the tolerance is
    // relative to the minimum's size so that -10 on a -10..100 axis is labelled as 10 is on a
    // 10..100 one.
    const double limit = WorkMinimum - MinAxisIncrement * (1 + std::fabs(WorkMinimum));
    int drawn = 0;
    // The counter allows at most 10001 labels, even if rounding keeps v above the limit.
    while (v >= limit && drawn++ <= 10000) {
        DrawValueLabel(v);
        const double before = v;
        IncDecDateTime(false, v, increment, step);
        if (v == before)
            break; // the increment is below the precision of v
    }
}

void TChartAxis::DrawLogValueLabels()
{
    if (WorkMinimum == WorkMaximum)
        return;
    const double base = FLogarithmicBase;
    // A base of one or less never climbs: no labels rather than an endless walk.
    if (!(base > 1) || std::isinf(base))
        return;
    double v;
    if (WorkMinimum > 0) {
        v = std::pow(base, std::log(WorkMinimum) / std::log(base));
    } else {
        // Logarithms need a positive minimum. Zero becomes 0.1 and a negative minimum becomes
        // MinAxisRange, and this value stays in WorkMinimum for the rest of the draw.
        WorkMinimum = WorkMinimum == 0 ? 0.1 : MinAxisRange;
        v = WorkMinimum;
    }
    if (FMinorGrid->Visible()) {
        // With the minor grid on, a tick one base-step below the minimum (the minimum divided by
        // the base, e.g. 0.5 for 5 in base 10) lets minor marks fill the gap before the first
        // label.
        const double u = v >= WorkMinimum ? std::pow(base, std::log(WorkMinimum) / std::log(base) - 1) : v;
        if (u < WorkMinimum)
            TickPositions.append(CalcPosValue(u));
    }
    // Stops if multiplying overflows to infinity, which would otherwise repeat forever.
    while (v <= WorkMaximum && !std::isinf(v)) {
        if (v >= WorkMinimum)
            DrawValueLabel(v);
        v = v * base;
    }
    // Likewise, one tick past the maximum lets minor marks fill the gap after the last label. For
    // base 10 and a range of about 1..500, labels fall near 1, 10 and 100, and a tick is added
    // near 1000.
    if (FMinorGrid->Visible() && v > WorkMaximum)
        TickPositions.append(CalcPosValue(v));
}

void TChartAxis::DrawEventLabels(double increment, TDateTimeStep step)
{
    const TAxisOnGetNextLabel event = FParentChart->OnGetNextAxisLabel();
    double value = WorkMinimum;
    bool stop = true;
    // The handler gets the label index and the previous value in `value` and returns the next
    // value. At most MaxEventLabels + 1 calls are made.
    for (int i = 0; i <= MaxEventLabels; ++i) {
        event(this, i, value, stop);
        // `stop` starts true, so a handler that leaves it alone on index 0 hands the whole axis to
        // the default walk. Stopping on any later index simply ends the walk.
        if (stop) {
            if (i == 0) {
                if (FLogarithmic && FIncrement == 0)
                    DrawLogValueLabels();
                else
                    DrawLinearValueLabels(increment, step);
            }
            return;
        }
        // A value outside the range by more than 1e-7 ends the walk; it is not skipped.
        if (value < WorkMinimum - 1e-7 || value > WorkMaximum + 1e-7)
            return;
        DrawValueLabel(value);
    }
}

void TChartAxis::DrawSeriesLabels(TAxisLabelStyle style)
{
    int first = -1;
    int last = -1;
    if (!FParentChart->AxisLabelIndexRange(this, first, last))
        return;
    TCanvas3D* canvas = Canvas();
    int32_t lastPos = -1;
    int32_t lastHalf = 0;
    bool any = false;
    // `along` is true when a label's extent along the axis is its text width: a horizontal axis
    // with unrotated text, or a vertical axis with text at 90 or 270. Otherwise the extent is
    // lines times font height.
    const bool along = FHorizontal ? (FLabelsAngle != 90 && FLabelsAngle != 270)
                                   : (FLabelsAngle == 90 || FLabelsAngle == 270);
    for (int index = first; index <= last; ++index) {
        QString text;
        double value = 0;
        if (!FParentChart->AxisSeriesLabel(this, index, style == talMark, text, value))
            continue;
        if (value < WorkMinimum || value > WorkMaximum)
            continue;
        const int32_t p = CalcPosValue(value);
        if (!FTickOnLabelsOnly)
            TickPositions.append(p);
        if (!Labels())
            continue;
        int lines = 0;
        const int32_t width = FParentChart->MultiLineTextWidth(text, lines);
        const int32_t size = along ? width : canvas->FontHeight() * lines;
        // With a separation set, a label is drawn only if its half-extent, widened by
        // FLabelsSeparation × 2%, clears the last drawn label. For example, size 40 and separation
        // 10 give 40 + 8 = 48, so half is 24. With lastPos 100 and lastHalf 20, p = 150 is drawn,
        // since 126 >= 120.
        if (FLabelsSeparation != 0 && any) {
            const int32_t half = (size + Trunc(size * 0.02 * FLabelsSeparation)) / 2;
            // Both directions are tested because successive points may map to falling pixel
            // positions.
            const bool clear = p < lastPos ? lastPos - lastHalf >= p + half : p - half >= lastPos + lastHalf;
            if (clear) {
                DrawLabelText(p, text, nullptr);
                lastPos = p;
                lastHalf = half;
            }
        } else {
            // The first label is always drawn. Its lastHalf carries no separation margin.
            DrawLabelText(p, text, nullptr);
            lastPos = p;
            lastHalf = size / 2;
            any = true;
        }
    }
}

void TChartAxis::DrawSeriesTitleLabels()
{
    if (FParentChart->CountActiveSeries() == 0)
        return;
    const int64_t from = Trunc64(WorkMinimum);
    const int64_t to = Trunc64(WorkMaximum);
    for (int64_t a = from; a <= to; ++a) {
        // One label per integer from trunc(min) to trunc(max), counted from the maximum down and
        // offset by half a unit. For a 0..2 range the labels sit at values 1.5, 0.5 and -0.5.
        const int32_t p = CalcPosValue(WorkMaximum - double(a) - 0.5);
        if (!FTickOnLabelsOnly)
            TickPositions.append(p);
        if (Labels()) {
            QString text = FParentChart->AxisSeriesTitle(static_cast<int>(a));
            // The label event may rewrite each series title; it gets a null series and the series
            // index.
            if (const TAxisOnGetLabel& event = FParentChart->OnGetAxisLabel())
                event(this, nullptr, static_cast<int>(a), text);
            DrawLabelText(p, text, nullptr);
        }
    }
}

// ---------------------------------------------------------------- one label

void TChartAxis::DrawAxisLabel(int32_t x, int32_t y, int32_t angle, const QString& text, TTeeCustomShape* format)
{
    TCanvas3D* canvas = Canvas();
    const int32_t fontHeight = canvas->FontHeight();
    const int32_t h2 = fontHeight / 2;
    const bool h = FHorizontal;
    const bool o = FOtherSide;
    uint32_t align = TA_LEFT;
    // Chooses the text alignment for each supported angle and axis side, and nudges the anchor so
    // the text sits against its tick. Any other angle is left-aligned with no adjustment.
    switch (angle) {
    case 0:
    case 360:
        if (h) {
            align = o ? TA_CENTER | TA_BOTTOM : TA_CENTER;
        } else {
            // By default a vertical axis's labels hug the axis. Any other alignment moves the
            // anchor across the label width and aligns to the far edge instead.
            if (FLabelsAlign == alDefault) {
                align = o ? TA_LEFT : TA_RIGHT;
            } else if (o) {
                align = TA_RIGHT;
                x += SizeLabels();
            } else {
                align = TA_LEFT;
                x -= SizeLabels();
            }
            // Raises the anchor half a font height so a single line is centred on the tick.
            y -= h2;
        }
        break;
    case 45:
        align = TA_LEFT;
        if (h && o) {
            // At 45 degrees, the other side shifts by the width of "Wj". Otherwise the shift uses
            // the text width scaled by the sine term, so the slanted text ends near the tick.
            const int32_t b = canvas->TextWidth(QStringLiteral("Wj"));
            x -= b;
            y -= b;
        } else if (h) {
            const int32_t b = Round(canvas->TextWidth(text) * std::sin(45 * TeePiStep));
            x -= b;
            y += b;
        }
        break;
    case 90:
        if (h) {
            align = o ? TA_LEFT : TA_RIGHT;
            x -= h2;
        } else {
            align = o ? TA_CENTER : TA_CENTER | TA_BOTTOM;
        }
        break;
    case 180:
        if (h) {
            align = o ? TA_CENTER : TA_CENTER | TA_BOTTOM;
        } else {
            align = o ? TA_RIGHT : TA_LEFT;
            y += h2;
        }
        break;
    case 270:
        if (h) {
            align = o ? TA_RIGHT : TA_LEFT;
            x += h2;
        } else {
            align = o ? TA_CENTER | TA_BOTTOM : TA_CENTER;
        }
        break;
    default:
        align = TA_LEFT;
        break;
    }

    const int32_t z = ZPixel;
    const QStringList lines = LabelLines(text);
    const int32_t n = static_cast<int32_t>(lines.size());
    // Line height is negative for 180 and 270, because upside-down text stacks its lines the other
    // way.
    const int32_t lh = (angle == 180 || angle == 270) ? -fontHeight : fontHeight;

    // The loop below adds lh before each line, so the start is moved back first. With angle 0,
    // normal side and n = 2, y drops by lh, and the lines land at the original y and y + lh. On
    // the other side y drops by 2·lh, so the last, bottom-aligned line ends at the original y.
    if (h) {
        if (angle == 0)
            y -= o ? Round(double(lh) * n) : lh;
        else if (angle == 90 || angle == 270)
            x -= Round(lh * 0.5 * (n + 1));
        else if (angle == 180)
            y -= o ? lh : Round(double(lh) * n);
    } else if (angle == 0 || angle == 180) {
        // Centres a block of n lines on the anchor. For lh = 12 and n = 3, y drops by 24, and the
        // lines fall at −12, 0 and +12 from the start.
        y -= Round(lh * 0.5 * (n + 1));
    } else if (angle == 90) {
        x -= o ? lh : Round(double(lh) * n);
    } else if (angle == 270) {
        x -= o ? Round(double(lh) * n) : lh;
    }

    TTeeCustomShape* box = format ? format : LabelFormat();
    if (!box->Transparent()) {
        int boxLines = 0;
        const int32_t tw = FParentChart->MultiLineTextWidth(text, boxLines);
        const int32_t th = fontHeight * boxLines;
        // The box starts at the first line's y, where the loop draws its first line.
        TRect r(x, y + lh, x, y + lh);
        // The box of a bottom-aligned text grows upward; the text keeps its own alignment.
        uint32_t boxAlign = align;
        if (boxAlign & TA_BOTTOM) {
            r.Top -= th;
            boxAlign &= ~TA_BOTTOM;
        }
        r.Bottom = r.Top + th;
        r.Right = r.Left + tw;
        if (boxAlign == TA_RIGHT) {
            r.Left -= tw;
            r.Right -= tw;
        } else if (boxAlign == TA_CENTER) {
            r.Left -= tw / 2;
            r.Right -= tw / 2;
        }
        // Pads the box by half the width of "W" on each side.
        const int32_t margin = canvas->TextWidth(QStringLiteral("W")) / 2;
        r.Left -= margin;
        r.Right += margin;
        // In 3D the box is projected to the label's depth before it is drawn.
        if (z != 0)
            r = canvas->CalcRect3D(r, z);
        box->DrawRectRotated(r, FLabelsAngle, z);
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetStyle(bsClear);
    }

    canvas->SetTextAlign(align);
    for (const QString& line : lines) {
        // Only unrotated lines can be split into mantissa and exponent; every other angle draws
        // rotated.
        if (angle == 0) {
            y += lh;
            if (FLabelsExponent)
                DrawExponentLabel(x, y, z, line, align);
            else
                canvas->TextOut3D(x, y, z, line);
            continue;
        }
        if (angle == 90 || angle == 270)
            x += lh;
        else if (angle == 180)
            y += lh;
        canvas->RotateLabel3D(x, y, z, line, angle);
    }
    // Leaves the canvas left-aligned for whatever is drawn next.
    canvas->SetTextAlign(TA_LEFT);
}

void TChartAxis::DrawExponentLabel(int32_t x, int32_t y, int32_t z, const QString& text, uint32_t align)
{
    TCanvas3D* canvas = Canvas();
    // The split is at the first E or e; text without one is written whole.
    const qsizetype e = text.toUpper().indexOf(QLatin1Char('E'));
    if (e < 0) {
        canvas->TextOut3D(x, y, z, text);
        return;
    }
    const QString mantissa = text.left(e);
    const QString exponent = text.mid(e + 1);
    // The exponent sits raised: for a font height of 13, y − 6 + 2, so 4 pixels up.
    const int32_t raisedY = y - (canvas->FontHeight() - 1) / 2 + 2;
    TFont* font = canvas->Font();
    const int32_t size = font->Size();
    // For right or centred alignment the anchor is the end of the pair. The smaller exponent is
    // written at x first, and the mantissa ends one pixel before it.
    if (align != TA_LEFT) {
        // The exponent uses three quarters of the size, e.g. 9 for 12, and the size is restored
        // afterwards.
        font->SetSize(size - size / 4);
        const int32_t expWidth = canvas->TextWidth(exponent);
        canvas->TextOut3D(x, raisedY, z, exponent);
        font->SetSize(size);
        canvas->TextOut3D(x - expWidth - 1, y, z, mantissa);
    } else {
        const int32_t mantWidth = canvas->TextWidth(mantissa);
        canvas->TextOut3D(x, y, z, mantissa);
        font->SetSize(size - size / 4);
        canvas->TextOut3D(x + mantWidth + 1, raisedY, z, exponent);
        font->SetSize(size);
    }
}

void TChartAxis::DrawTitle(int32_t x, int32_t y)
{
    TCanvas3D* canvas = Canvas();
    canvas->AssignFont(FTitle->Font());
    canvas->SetBackMode(TRANSPARENT);
    if (FIsDepthAxis) {
        canvas->SetTextAlign(TA_LEFT);
        // A depth-axis title is written at half the chart's 3D depth.
        canvas->TextOut3D(x, y, FParentChart->AxisDepth3D() / 2, FTitle->Caption());
        return;
    }
    // The caption is never split into mantissa and exponent; the flag is restored after drawing.
    const bool exponent = std::exchange(FLabelsExponent, false);
    DrawAxisLabel(x, y, FTitle->Angle(), FTitle->Caption(), nullptr);
    FLabelsExponent = exponent;
}

// ---------------------------------------------------------------- lines

void TChartAxis::DrawAxisLine(int32_t w)
{
    TCanvas3D* canvas = Canvas();
    canvas->AssignVisiblePen(FAxis.get());
    const TRect chart = FParentChart->AxisChartRect();
    const int32_t d = ZPixel;
    // Wall size of a standard axis, or 0 when that axis is absent.
    auto wallOf = [this](int index) {
        TChartAxis* axis = FParentChart->StandardAxis(index);
        return axis ? FParentChart->CalcWallSize(axis) : 0;
    };
    if (FIsDepthAxis) {
        // The depth axis runs along z, at the chart's bottom plus standard axis 0's wall, pulled
        // in by ZPixel.
        const int32_t y = chart.Bottom + wallOf(0) - d;
        canvas->MoveTo3D(AxisLinePos, y, StartPixel);
        canvas->LineTo3D(AxisLinePos, y, EndPixel);
    } else if (FHorizontal && FOtherSide) {
        canvas->HorizLine3D(StartPixel, EndPixel, AxisLinePos, d);
    } else if (FHorizontal) {
        // The bottom-side horizontal line is stretched by the walls of standard axes 2 and 3, and
        // moved out by its own wall.
        canvas->HorizLine3D(StartPixel - wallOf(2), EndPixel + wallOf(3), AxisLinePos + w, d);
    } else {
        // A vertical line is moved by the wall, outward on its own side, and lengthened by
        // standard axis 0's wall.
        const int32_t x = FOtherSide ? AxisLinePos + w : AxisLinePos - w;
        canvas->VertLine3D(x, StartPixel, EndPixel + wallOf(0), d);
    }
}

void TChartAxis::DrawTick(int32_t pos, int32_t outside, int32_t length, int32_t w)
{
    TCanvas3D* canvas = Canvas();
    if (FIsDepthAxis) {
        const int32_t x = AxisLinePos + outside;
        // A depth tick runs across x at the chart's bottom, at the depth of its position.
        canvas->HorizLine3D(x, x + length, FParentChart->AxisChartRect().Bottom, pos);
        return;
    }
    const bool topAxis = FHorizontal && FOtherSide;
    // Except on a top axis, the start is offset by the wall too. The end is then `length` further
    // on from the start.
    const int32_t s = Outward(AxisLinePos, outside + (topAxis ? 0 : w));
    const int32_t e = Outward(s, length);
    const bool in3D = FParentChart->AxisView3D();
    if (FHorizontal) {
        // Flat charts draw direct lines; 3D ones draw projected lines at the axis' ZPixel.
        if (in3D)
            canvas->VertLine3D(pos, s, e, ZPixel);
        else
            canvas->DoVertLine(pos, s, e);
    } else if (in3D) {
        canvas->HorizLine3D(s, e, pos, ZPixel);
    } else {
        canvas->DoHorizLine(s, e, pos);
    }
}

void TChartAxis::DrawTicks(TChartPen* pen, int32_t outside, int32_t length, int32_t w)
{
    // Ticks of no length would draw no pixel.
    if (!pen->Visible() || length == 0)
        return;
    Canvas()->AssignVisiblePen(pen);
    for (const int32_t p : std::as_const(TickPositions))
        DrawTick(p, outside, length, w);
}

void TChartAxis::DrawGridLine(int32_t p)
{
    // Positions at either end or outside get no grid line.
    if (!(p > StartPixel && p < EndPixel))
        return;
    TCanvas3D* canvas = Canvas();
    const TRect chart = FParentChart->AxisChartRect();
    if (FIsDepthAxis) {
        // A depth grid line is drawn at depth p, up the left wall and along the floor.
        canvas->VertLine3D(chart.Left, chart.Top, chart.Bottom, p);
        canvas->HorizLine3D(chart.Left, chart.Right, chart.Bottom, p);
        return;
    }
    auto line = [&](int32_t z) {
        if (FHorizontal)
            canvas->VertLine3D(p, chart.Top + 1, chart.Bottom, z);
        else
            canvas->HorizLine3D(chart.Left + 1, chart.Right, p, z);
    };
    if (!FParentChart->AxisView3D()) {
        if (FHorizontal)
            canvas->DoVertLine(p, chart.Top + 1, chart.Bottom);
        else
            canvas->DoHorizLine(chart.Left + 1, chart.Right, p);
    } else if (!FParentChart->AxisBehindSeries()) {
        line(0);
    } else {
        const int32_t depth = FParentChart->AxisDepth3D();
        // With the axis behind the series, the line is drawn on the back wall, unless this is the
        // front redraw. A z-line then joins the grid's ZPosition percent of the depth to the back.
        // For depth 100 and ZPosition 50 it runs from 50 to 100; at 100 it is skipped.
        if (!FrontRedraw)
            line(depth);
        const int32_t z = Round(depth * FGrid->ZPosition() * 0.01);
        if (z != depth) {
            if (FHorizontal)
                canvas->ZLine3D(p, AxisLinePos, z, depth);
            else
                canvas->ZLine3D(AxisLinePos, p, z, depth);
        }
    }
}

void TChartAxis::DrawGrid()
{
    // The grid event fires even when the grid itself is hidden.
    if (OnDrawGrids)
        OnDrawGrids(this);
    if (!FGrid->Visible())
        return;
    TCanvas3D* canvas = Canvas();
    canvas->AssignVisiblePenColor(FGrid.get(), FGrid->Color() == clDefault ? GridDefaultGray : FGrid->Color());
    FParentChart->CheckPenWidth(canvas->Pen());
    if (FGrid->Centered()) {
        // A centred grid draws n−1 lines midway between n ticks, e.g. 120 between 100 and 140.
        for (qsizetype i = 1; i < TickPositions.size(); ++i)
            DrawGridLine(Round((double(TickPositions[i]) + TickPositions[i - 1]) * 0.5));
    } else {
        for (const int32_t p : std::as_const(TickPositions))
            DrawGridLine(p);
    }
}

void TChartAxis::DrawMinorMarks(TChartPen* pen, bool grid, int32_t w)
{
    // Minor marks are placed only between or beside major ticks, so with no ticks there are none.
    if (TickPositions.isEmpty() || !pen->Visible())
        return;
    TCanvas3D* canvas = Canvas();
    canvas->SetBackMode(TRANSPARENT);
    canvas->Brush()->SetStyle(bsClear);
    canvas->AssignVisiblePen(pen);
    auto mark = [&](int32_t q) {
        if (!(q > StartPixel && q < EndPixel))
            return;
        if (grid)
            DrawGridLine(q);
        else
            DrawTick(q, 1, FMinorTickLength, w);
    };
    const int32_t k = FMinorTickCount;
    // k minor marks split each gap into k + 1 parts; k = 3 gives quarters.
    const double f = 1.0 / (k + 1);
    const qsizetype count = TickPositions.size();
    // Linear axes with at least two ticks also get marks beyond the first and last tick, spaced by
    // the first gap. Those that fall off the axis are dropped by `mark`.
    if (count >= 2 && !FLogarithmic) {
        const double d = (double(TickPositions[1]) - TickPositions[0]) * f;
        for (int32_t i = 1; i <= k; ++i) {
            mark(TickPositions[0] - Round(i * d));
            mark(TickPositions[count - 1] + Round(i * d));
        }
    }
    for (qsizetype j = 1; j < count; ++j) {
        if (FLogarithmic) {
            // On a log axis the previous tick is turned back into a value, and the span up to
            // value × base is split into equal value steps. For base 10, v = 1 and k = 8, dv = 1,
            // giving 2..9. Marks past WorkMaximum stop early.
            double v = CalcPosPoint(TickPositions[j - 1]);
            const double dv = (v * FLogarithmicBase - v) * f;
            for (int32_t i = 1; i <= k; ++i) {
                v += dv;
                if (v > WorkMaximum)
                    break;
                mark(CalcPosValue(v));
            }
        } else {
            // Linear marks count back from the later tick. Ticks at 100 and 140 with k = 3 give d
            // = 10, and marks at 130, 120 and 110.
            const double d = (double(TickPositions[j]) - TickPositions[j - 1]) * f;
            for (int32_t i = 1; i <= k; ++i)
                mark(TickPositions[j] - Round(d * i));
        }
    }
}

// ---------------------------------------------------------------- custom drawing

void TChartAxis::CustomDraw(int32_t posLabels, int32_t posTitle, int32_t posAxis, bool gridVisible)
{
    // Positions are recalculated first, and the axis is then drawn over its own pixel span.
    InternalCalcPositions();
    CustomDrawStartEnd(posLabels, posTitle, posAxis, gridVisible, StartPixel, EndPixel);
}

void TChartAxis::CustomDrawMinMax(int32_t posLabels, int32_t posTitle, int32_t posAxis, bool gridVisible,
                                  double minimum, double maximum, double increment)
{
    // Uses the current pixel span as it stands, without recalculating positions.
    CustomDrawMinMaxStartEnd(posLabels, posTitle, posAxis, gridVisible, minimum, maximum, increment, StartPixel,
                             EndPixel);
}

void TChartAxis::CustomDrawStartEnd(int32_t posLabels, int32_t posTitle, int32_t posAxis, bool gridVisible,
                                    int32_t startPos, int32_t endPos)
{
    LabelsPos = posLabels;
    TitlePos = posTitle;
    AxisLinePos = posAxis;
    StartPixel = startPos;
    EndPixel = endPos;
    // The caller's positions replace the computed ones. Draw(false) below keeps posAxis as the
    // axis line.
    RecalcSizeCenter();
    // The grid's visibility is changed for this drawing only, without a repaint.
    const TNotifyEvent handler = std::exchange(FGrid->OnChange, {});
    const bool oldVisible = FGrid->Visible();
    FGrid->SetVisible(gridVisible);
    try {
        // Grid visibility and its change handler are put back on both the normal path and the
        // exception path.
        Draw(false);
    } catch (...) {
        FGrid->SetVisible(oldVisible);
        FGrid->OnChange = handler;
        throw;
    }
    FGrid->SetVisible(oldVisible);
    FGrid->OnChange = handler;
}

void TChartAxis::CustomDrawMinMaxStartEnd(int32_t posLabels, int32_t posTitle, int32_t posAxis, bool gridVisible,
                                          double minimum, double maximum, double increment, int32_t startPos,
                                          int32_t endPos)
{
    const double oldMin = FMinimum;
    const double oldMax = FMaximum;
    const double oldIncrement = FIncrement;
    const bool oldAutomatic = FAutomatic;
    auto restore = [&] {
        FMinimum = oldMin;
        FMaximum = oldMax;
        FIncrement = oldIncrement;
        FAutomatic = oldAutomatic;
        WorkMinimum = FMinimum;
        WorkMaximum = FMaximum;
        InternalCalcRange();
    };
    // Automatic scaling is turned off and the given range and increment are set for this one draw.
    // `restore` puts back the old settings and recomputes the range whether drawing returns or
    // throws.
    FAutomatic = false;
    FMinimum = minimum;
    FMaximum = maximum;
    FIncrement = increment;
    WorkMinimum = FMinimum;
    WorkMaximum = FMaximum;
    InternalCalcRange();
    try {
        CustomDrawStartEnd(posLabels, posTitle, posAxis, gridVisible, startPos, endPos);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
