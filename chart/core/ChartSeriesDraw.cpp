// The drawing side of a series: which points are drawn and in which order, the marks and
// their texts, the legend items and the depth order. The panel drives it once per frame.

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "chart/core/ChartAxis.h"
#include "chart/core/ChartSeries.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/DateTimeSteps.h"
#include "chart/core/TeeCanvas3D.h"
#include "chart/core/TeeEngineSettings.h"
#include "chart/core/Teeconst.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "platform/Types.h"

// ---- visible range and order ----

void TChartSeries::CalcFirstLastVisibleIndex()
{
    // Minus one in both fields means no point is drawn; DrawAllValues and DrawMarks test
    // FFirstVisible < 0 and do nothing then.
    FFirstVisible = FLastVisible = -1;
    const int count = Count();
    if (count == 0)
        return;
    TChartValueList* positions = PositionValues();
    // Every point counts as visible when clipping is off, when the position values have no order
    // to search, or when there is no chart to measure against.
    if (!FVisiblePointsOnly || positions->Order() == loNone || !ParentChart()) {
        FFirstVisible = 0;
        FLastVisible = count - 1;
        return;
    }
    const TRect r = ParentChart()->PlotRect();
    TChartAxis* axis = FMandatoryIsY ? GetHorizAxis() : GetVertAxis();
    if (!axis) {
        FFirstVisible = 0;
        FLastVisible = count - 1;
        return;
    }
    // The pixel edges where the position values start and end, along the axis' direction.
    int startPixel, endPixel;
    // When FMandatoryIsY is set, positions run along the horizontal axis, so the plot's left and
    // right edges bound them; otherwise its bottom and top do. An inverted axis swaps the two
    // edges.
    if (FMandatoryIsY) {
        startPixel = axis->Inverted() ? r.Right : r.Left;
        endPixel = axis->Inverted() ? r.Left : r.Right;
    } else {
        startPixel = axis->Inverted() ? r.Top : r.Bottom;
        endPixel = axis->Inverted() ? r.Bottom : r.Top;
    }
    // The edge pixels are turned back into axis values, so the search below compares like with
    // like.
    const double startValue = axis->CalcPosPoint(startPixel);
    const double endValue = axis->CalcPosPoint(endPixel);
    // The first index from `from` on whose value is at least v; a binary search when the
    // values ascend, so that a million points cost a few steps per frame.
    const double* values = positions->Data();
    const bool ascending = positions->Order() == loAscending;
    // On values that are not ascending, the walk is linear and stops at the first value not below
    // v.
    auto firstAtLeast = [&](int from, double v) {
        if (ascending)
            return static_cast<int>(std::lower_bound(values + from, values + count, v) - values);
        while (from < count && values[from] < v)
            ++from;
        return from;
    };
    // No value reaches the start edge, so every point lies before the plot, and both indexes stay
    // at minus one.
    const int first = firstAtLeast(0, startValue);
    if (first == count)
        return;
    FFirstVisible = first;
    // A last value inside the end edge ends the range at the last point without a second search.
    if (values[count - 1] <= endValue) {
        FLastVisible = count - 1;
        return;
    }
    // The search starts at first, since last can't come before it. For positions 0 to 9 and an end
    // value of 5.5, this gives 6, the first point past the edge.
    int last = firstAtLeast(first, endValue);
    if (last == count)
        last = count - 1;
    // The first point beyond the edge stays when the line to it must be drawn.
    if (!FKeepEdgePoint && values[last] > endValue && last > first)
        --last;
    FLastVisible = last;
}

// For horizontal positions, an inverted horizontal axis reverses the order, and an inverted
// rotation of the chart reverses it again. For vertical positions, only the vertical axis counts.
bool TChartSeries::DrawValuesForward() const
{
    if (FMandatoryIsY) {
        const bool forward = !(GetHorizAxis() && GetHorizAxis()->Inverted());
        return ParentChart() && ParentChart()->InvertedRotation() ? !forward : forward;
    }
    return !(GetVertAxis() && GetVertAxis()->Inverted());
}

// The index argument is ignored; only the chart's rotation decides.
bool TChartSeries::DrawSeriesForward(int) const
{
    return !(ParentChart() && ParentChart()->InvertedRotation());
}

// Points are drawn from the end that DrawValuesForward picks, so that later points overlap earlier
// ones in the drawing direction.
void TChartSeries::DrawAllValues()
{
    if (FFirstVisible < 0)
        return;
    if (DrawValuesForward()) {
        for (int i = FFirstVisible; i <= FLastVisible; ++i)
            DrawValue(i);
    } else {
        for (int i = FLastVisible; i >= FFirstVisible; --i)
            DrawValue(i);
    }
}

// The handler is called only when one is assigned.
void TChartSeries::DoBeforeDrawValues()
{
    if (BeforeDrawValues)
        CallHandler(BeforeDrawValues, this);
}

void TChartSeries::DoAfterDrawValues()
{
    if (AfterDrawValues)
        CallHandler(AfterDrawValues, this);
}

// Without an axis, the pixel is 0.
int TChartSeries::CalcXPos(int index) const
{
    return GetHorizAxis() ? GetHorizAxis()->CalcXPosValue(GetxValue(index)) : 0;
}

int TChartSeries::CalcYPos(int index) const
{
    return GetVertAxis() ? GetVertAxis()->CalcYPosValue(GetyValue(index)) : 0;
}

// ---- depth order ----

void TChartSeries::CalcZOrder()
{
    TCustomAxisPanel* chart = ParentChart();
    if (!chart)
        return;
    // A ZOrder of minus one means automatic. In 3D, each such series takes the next slot by
    // raising the chart's maximum, so the order of calls decides the depth. With a maximum of 2,
    // the series gets 3 and the maximum becomes 3.
    if (FZOrder == -1) {
        if (chart->View3D()) {
            chart->SetMaxZPosition(chart->MaxZPosition() + 1);
            FCalcZOrderValue = chart->MaxZPosition();
        } else {
            FCalcZOrderValue = 0;
        }
    } else {
        // A fixed ZOrder is not taken from the counter, but it lifts the chart's maximum, so that
        // automatic series placed later go behind it.
        chart->SetMaxZPosition(std::max(chart->MaxZPosition(), FZOrder));
    }
}

int TChartSeries::GetZOrder() const
{
    // A fixed ZOrder wins over the value that CalcZOrder worked out.
    return FZOrder != -1 ? FZOrder : FCalcZOrderValue;
}

void TChartSeries::SetZOrder(int value)
{
    SetIntegerProperty(FZOrder, value);
    // The worked-out value follows a fixed one at once, and going back to automatic resets it to 0
    // until CalcZOrder runs.
    FCalcZOrderValue = value == -1 ? 0 : value;
}

// Only when the chart gives series their own depth: true if another active series without z values
// shares this depth slot.
bool TChartSeries::MoreSameZOrder() const
{
    TCustomAxisPanel* chart = ParentChart();
    if (!chart || !chart->SeparateSeriesDepth())
        return false;
    for (int i = 0; i < chart->SeriesCount(); ++i) {
        TChartSeries* s = chart->Series(i);
        if (s != this && s->Active() && !s->HasZValues() && s->GetZOrder() == GetZOrder())
            return true;
    }
    return false;
}

// An inactive series is never first. Otherwise, this one is first unless an active series earlier
// in the chart's list has the same ZOrder; without a chart, it is first.
bool TChartSeries::FirstInZOrder() const
{
    if (!Active())
        return false;
    TCustomAxisPanel* chart = ParentChart();
    if (!chart)
        return true;
    for (int i = 0; i < chart->SeriesCount(); ++i) {
        TChartSeries* s = chart->Series(i);
        if (s == this)
            return true;
        if (s->Active() && s->GetZOrder() == GetZOrder())
            return false;
    }
    return true;
}

void TChartSeries::SetDepthSlot(int startZ, int endZ)
{
    FStartZ = startZ;
    FEndZ = endZ;
    // Integer midpoint: the slot 10 to 25 gives 17, and the marks are placed at that depth.
    FMiddleZ = (startZ + endZ) / 2;
    Marks()->SetZPosition(FMiddleZ);
}

// ---- marks ----

QString TChartSeries::MarkPercent(int index, bool addTotal) const
{
    // The share is taken of the sum of absolute values. Values 3 and -1 give a total of 4, so the
    // mark of -1 reads 25. A zero total reads 100.
    const double total = MandatoryValues()->TotalABS();
    const double percent = total == 0 ? 100.0 : std::abs(GetMarkValue(index)) * 100.0 / total;
    QString text = FormatFloat(FPercentFormat, percent);
    if (addTotal) {
        // Marks with several lines use the pattern that can break across lines.
        const QString& pattern = Marks()->MultiLine() ? TeeMsg_DefaultPercentOf2 : TeeMsg_DefaultPercentOf;
        text = Format(pattern, {text, FormatFloat(FValueFormat, total)});
    }
    return text;
}

QString TChartSeries::XValueText(int index) const
{
    // The horizontal axis formats the position as its own labels, dates included; without it, the
    // value format is used.
    const double x = PositionValues()->GetValue(index);
    if (TChartAxis* axis = GetHorizAxis())
        return axis->LabelValue(x);
    return FormatFloat(FValueFormat, x);
}

QString TChartSeries::GetMarkText(int index)
{
    const QString sep = Marks()->MultiLine() ? QString(TeeLineSeparator) : QStringLiteral(" ");
    const QString value = FormatFloat(FValueFormat, GetMarkValue(index));
    // A point without a label shows its value in place of the label.
    QString label = XLabel(index);
    if (label.isEmpty())
        label = value;
    QString text;
    switch (Marks()->Style()) {
    case smsValue: text = value; break;
    case smsPercent: text = MarkPercent(index, false); break;
    case smsLabel: text = label; break;
    case smsLabelPercent: text = label + sep + MarkPercent(index, false); break;
    case smsLabelValue: text = label + sep + value; break;
    case smsLegend: text = ParentChart() ? ParentChart()->FormattedValueLegend(this, index) : QString(); break;
    case smsPercentTotal: text = MarkPercent(index, true); break;
    case smsLabelPercentTotal: text = label + sep + MarkPercent(index, true); break;
    case smsXValue: text = XValueText(index); break;
    case smsXY: text = XValueText(index) + sep + value; break;
    }
    // The handler sees the text built for the style and may replace it; an empty result hides the
    // mark.
    if (OnGetMarkText)
        CallHandler(OnGetMarkText, this, index, text);
    return text;
}

void TChartSeries::DrawMark(int index, const QString& text, TSeriesMarkPosition& position)
{
    Marks()->InternalDraw(index, GetValueColor(index), text, position);
}

void TChartSeries::DrawMarks()
{
    TCustomAxisPanel* chart = ParentChart();
    if (!chart || FFirstVisible < 0)
        return;
    TCanvas3D* canvas = chart->Canvas3D();
    TSeriesMarks* marks = Marks();
    TSeriesMarkPosition position;
    const TSeriesMarks::TPlacing placing(marks);
    // The series' mark-text handler may free it: the marks end there.
    const TGuardedRef<TChartSeries> self(this);
    // The step counts from index 0, not from the first visible point: with DrawEvery 3, only
    // indexes 0, 3, 6 and so on get marks. Null points never get one.
    const int every = std::max(1, marks->DrawEvery());
    for (int i = FFirstVisible; i <= FLastVisible; ++i) {
        if (i % every != 0 || IsNull(i))
            continue;
        const QString text = GetMarkText(i);
        if (!self)
            return;
        if (text.isEmpty())
            continue;
        TTeeCustomShape* item = marks->MarkItem(i);
        if (!item->Visible())
            continue;
        canvas->AssignFont(item->Font());
        TView3DOptions* view = chart->View3DOptions();
        // The zoom is applied to the font by hand only when the canvas can't draw 3D text itself.
        // Size 10 at zoom 150 becomes 15, and never less than 1.
        if (chart->View3D() && !canvas->GetSupports3DText() && view->ZoomText() && view->Zoom() != 100) {
            const int size = std::max(1, Round(item->Font()->Size() * view->Zoom() * 0.01));
            canvas->Font()->SetSize(size);
        }
        const QStringList lines = TeeSplitMarkLines(text);
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, canvas->TextWidth(line));
        // The width of one "W" is added as padding around the widest line.
        width += canvas->TextWidth(QStringLiteral("W"));
        int height = static_cast<int>(lines.size()) * canvas->FontHeight();
        canvas->AssignVisiblePen(item->Frame());
        // A visible frame adds its width on every side; without one, the height still gets one
        // more pixel.
        if (item->Frame()->Visible()) {
            width += 2 * item->Frame()->Width();
            height += 2 * item->Frame()->Width();
        } else {
            height += 1;
        }
        position.ArrowStartFixed = false;
        position.UserPlaced = false;
        // A point far off the page (fast calculation leaves it unclamped) is held to the widest
        // pixel position, so that the box and arrow arithmetic after it stays within int.
        const auto held = [](int pixel) { return std::clamp(pixel, -TeeMaxPixelPos, TeeMaxPixelPos); };
        position.ArrowEnd = TPoint(held(CalcXPos(i)), held(CalcYPos(i)));
        position.ArrowStart = position.ArrowEnd;
        // The box is centred over the point, with its bottom on the point. At point (100,200),
        // with width 40 and height 20, it starts at (80,181).
        position.BoxLeftTop = TPoint(position.ArrowEnd.X - width / 2, position.ArrowEnd.Y - height + 1);
        position.BoxWidth = width;
        position.BoxHeight = height;
        DrawMark(i, text, position);
    }
}

// ---- legend ----

int TChartSeries::CountLegendItems() { return Count(); }
// By default, legend items map one to one onto points.
int TChartSeries::LegendToValueIndex(int legendIndex) { return legendIndex; }
TColor TChartSeries::LegendItemColor(int legendIndex) { return GetValueColor(legendIndex); }

QString TChartSeries::LegendString(int legendIndex, TLegendTextStyle style)
{
    const int index = LegendToValueIndex(legendIndex);
    const QString label = XLabel(index);
    const double v = GetMarkValue(index);
    // Date-time values are shown as dates in the format chosen for that value.
    const QString valueText = MandatoryValues()->DateTime() ? FormatDateTime(DateTimeDefaultFormat(v), v)
                                                            : FormatFloat(FValueFormat, v);
    const double total = MandatoryValues()->TotalABS();
    // Unlike MarkPercent, the value keeps its sign here, so a negative value gives a negative
    // percentage.
    const QString percentText = FormatFloat(FPercentFormat, total == 0 ? 100.0 : v * 100.0 / total);
    // The column separator is left out when there is no label, so that no stray separator leads or
    // trails.
    const QString c = label.isEmpty() ? QString() : QString(TeeColumnSeparator);
    switch (style) {
    case ltsPlain: return label;
    case ltsLeftValue: return valueText + c + label;
    case ltsRightValue: return label + c + valueText;
    case ltsLeftPercent: return percentText + c + label;
    case ltsRightPercent: return label + c + percentText;
    case ltsXValue: return XValueText(index);
    case ltsValue: return valueText;
    case ltsPercent: return percentText;
    case ltsXAndValue: return XValueText(index) + TeeColumnSeparator + valueText;
    case ltsXAndPercent: return XValueText(index) + TeeColumnSeparator + percentText;
    }
    return label;
}

void TChartSeries::DrawLegend(int index, const TRect& rect)
{
    // Index minus one asks for the entry of the whole series, which is skipped when every point
    // has its own colour and entry.
    if (index == -1 && ColorEachPoint())
        return;
    TCustomAxisPanel* chart = ParentChart();
    if (!chart)
        return;
    TCanvas3D* canvas = chart->Canvas3D();
    // Repainting is switched off while the canvas and brush are changed, and the old setting is
    // put back at the end.
    const bool oldRepaint = chart->RepaintEnabled();
    chart->SetRepaintEnabled(false);
    const TColor colour = index == -1 ? SeriesColor() : LegendItemColor(index);
    canvas->Brush()->SetColor(colour);
    if (colour != clNone) {
        TColor back = chart->LegendBackColor();
        TBrushStyle style = Brush()->Style();
        canvas->AssignVisiblePen(Pen());
        // PrepareLegendCanvas may change both the background colour and the brush style used for
        // the symbol.
        PrepareLegendCanvas(index, back, style);
        if (chart->LegendSymbolPen())
            canvas->AssignVisiblePen(chart->LegendSymbolPen());
        // clDefault falls back to the legend's colour, or to the chart's colour when the legend
        // has none either.
        if (back == clDefault)
            back = chart->LegendBackColor() == clDefault ? chart->Color() : chart->LegendBackColor();
        const TBrushStyle oldStyle = Brush()->Style();
        // The series' brush style is swapped only when the brush carries no non-empty image, and
        // it is restored after drawing.
        const bool swapStyle = style != oldStyle && !(Brush()->HasImage() && !Brush()->Image()->Empty());
        if (swapStyle)
            Brush()->SetStyle(style);
        chart->SetBrushCanvas(canvas->Brush()->Color(), Brush(), back);
        DrawLegendShape(index, rect);
        if (swapStyle)
            Brush()->SetStyle(oldStyle);
    }
    chart->SetRepaintEnabled(oldRepaint);
}

void TChartSeries::DrawLegendShape(int, const TRect& rect)
{
    TCanvas3D* canvas = ParentChart()->Canvas3D();
    canvas->Rectangle(rect);
    const TColor fill = canvas->Brush()->Color();
    // A symbol in the legend's own colour would vanish: its outline is drawn again.
    if (fill == ParentChart()->LegendBackColor()) {
        const TColor pen = canvas->Pen()->Color();
        if (fill == clBlack)
            canvas->Pen()->SetColor(clWhite);
        canvas->Brush()->SetStyle(bsClear);
        canvas->Rectangle(rect);
        canvas->Pen()->SetColor(pen);
    }
}

int TChartSeries::MaxMarkWidth()
{
    // The series' mark-text handler may free it: the widest so far is the answer then.
    const TGuardedRef<TChartSeries> self(this);
    int result = 0;
    // Each mark text may call the handler; when the series is gone, the loop stops and the widest
    // value found so far is returned.
    for (int i = 0; self && i < Count(); ++i)
        if (Marks()->MarkItem(i)->Visible())
            result = std::max(result, Marks()->TextWidth(i));
    return result;
}
