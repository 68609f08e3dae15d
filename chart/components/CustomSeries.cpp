// Segments, areas and symbols of the line family, drawn point by point.

#include "chart/components/CustomSeries.h"

#include <algorithm>
#include <cmath>

#include "chart/core/ChartAxis.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/HitTests.h"
#include "chart/core/TeeCanvas3D.h"
#include "platform/Types.h"

// Each owned brush, pen, outline and gradient is built with a handler that repaints the series
// whenever it changes, so editing any of them redraws the chart without a further call.
TCustomSeries::TCustomSeries(TComponent* AOwner)
    : TCustomLineSeries(AOwner), FAreaBrush(std::make_unique<TChartBrush>([this](TObject*) { Repaint(); })),
      FAreaLinesPen(std::make_unique<TChartPen>([this](TObject*) { Repaint(); })),
      FOutLine(std::make_unique<TChartHiddenPen>([this](TObject*) { Repaint(); })),
      FPointer(std::make_unique<TSeriesPointer>(this))
{
    FGradient = std::make_unique<TTeeGradient>([this](TObject*) { Repaint(); });
    SetKeepEdgePoint(true);
}

TCustomSeries::~TCustomSeries() = default;

void TCustomSeries::Assign(TPersistent* source)
{
    // Own fields are copied only from another TCustomSeries; the base Assign below runs for any
    // source, so a source of another family still hands over what the base class copies.
    if (auto* other = dynamic_cast<TCustomSeries*>(source)) {
        FClickableLine = other->FClickableLine;
        FAreaBrush->Assign(other->FAreaBrush.get());
        FAreaColor = other->FAreaColor;
        FAreaLinesPen->Assign(other->FAreaLinesPen.get());
        FColorEachLine = other->FColorEachLine;
        FDark3D = other->FDark3D;
        FDrawArea = other->FDrawArea;
        FDrawLine = other->FDrawLine;
        FInvertedStairs = other->FInvertedStairs;
        FLineHeight = other->FLineHeight;
        FPointer->Assign(other->FPointer.get());
        FStacked = other->FStacked;
        FStairs = other->FStairs;
        FTransparency = other->FTransparency;
        FOutLine->Assign(other->FOutLine.get());
        FGradient->Assign(other->FGradient.get());
    }
    TCustomLineSeries::Assign(source);
}

void TCustomSeries::SetParentChart(TCustomAxisPanel* value)
{
    TCustomLineSeries::SetParentChart(value);
    // The pointer keeps the same chart as the series, so its drawing and margins follow a move to
    // another chart.
    FPointer->SetParent(value);
}

void TCustomSeries::SetStacked(TCustomSeriesStack value)
{
    // An unchanged value does nothing, which also stops the loop below from running again for the
    // same value.
    if (!SetProp(FStacked, value))
        return;
    // The new mode is written straight into the field of every series of the same class on the
    // chart, this one included, so a whole group stacks or unstacks together without calling each
    // setter.
    if (TCustomAxisPanel* chart = ParentChart())
        for (int i = 0; i < chart->SeriesCount(); ++i)
            if (auto* s = dynamic_cast<TCustomSeries*>(chart->Series(i)); s && SameClass(s))
                s->FStacked = value;
}

void TCustomSeries::CalcZOrder()
{
    // All stacked series take the chart's largest depth, so they share one depth instead of each
    // getting its own.
    if (FStacked != cssNone && ParentChart()) {
        // Stacked series share one depth.
        SetCalcZOrder(ParentChart()->MaxZPosition());
        return;
    }
    TCustomLineSeries::CalcZOrder();
}

// ---- stacking and positions ----

double TCustomSeries::PointOrigin(int index, bool includeSelf) const
{
    // Sums the positive values at this index of the active same-class series; without includeSelf
    // it stops at this series, giving the base it sits on, and with it the loop runs over every
    // series, giving the full total. Example: A=3, B=-2, this=5, C=2 gives 3 without self and 10
    // with self.
    double sum = 0;
    TCustomAxisPanel* chart = ParentChart();
    if (!chart)
        return 0;
    for (int i = 0; i < chart->SeriesCount(); ++i) {
        TChartSeries* s = chart->Series(i);
        if (s == this && !includeSelf)
            break;
        if (s->Active() && (s == this || SameClass(s)) && s->Count() > index) {
            const double v = s->GetOriginValue(index);
            if (v > 0)
                sum += v;
        }
    }
    return sum;
}

int TCustomSeries::CalcStackedPos(int index, double value) const
{
    TChartAxis* axis = MandatoryIsY() ? GetVertAxis() : GetHorizAxis();
    const double origin = PointOrigin(index, false);
    // Plain stacking draws the point at its base plus its own value; with this=5 on a base of 3
    // the pixel is that of 8.
    if (FStacked == cssStack) {
        const int pos = axis->CalcPosValue(origin + value);
        // Never past the axis' end.
        return MandatoryIsY() ? std::max(pos, axis->StartPixel) : std::min(pos, axis->EndPixel);
    }
    // Percent stacking scales base plus value against the total: base 3, value 5, total 10 gives
    // 80 on the 0..100 axis; a zero total sends the point to the axis' start or end pixel.
    const double total = PointOrigin(index, true);
    if (total == 0)
        return MandatoryIsY() ? axis->StartPixel : axis->EndPixel;
    return axis->CalcPosValue((origin + value) * 100.0 / total);
}

int TCustomSeries::CalcXPos(int index) const
{
    // Stacking only moves the mandatory coordinate; the other axis keeps the ordinary position.
    if (!MandatoryIsY() && (FStacked == cssStack || FStacked == cssStack100))
        return CalcStackedPos(index, XValues()->GetValue(index));
    return TCustomLineSeries::CalcXPos(index);
}

int TCustomSeries::CalcYPos(int index) const
{
    if (MandatoryIsY() && (FStacked == cssStack || FStacked == cssStack100))
        return CalcStackedPos(index, YValues()->GetValue(index));
    return TCustomLineSeries::CalcYPos(index);
}

int TCustomSeries::GetOriginPos(int index) const
{
    // A stacked point's base is its position with a value of 0, that is, the top of the series
    // below it.
    if (FStacked == cssStack || FStacked == cssStack100)
        return CalcStackedPos(index, 0);
    // Unstacked, the base is the axis edge nearest the low values, which swaps sides when the axis
    // is inverted.
    if (MandatoryIsY()) {
        TChartAxis* axis = GetVertAxis();
        return axis->Inverted() ? axis->StartPixel : axis->EndPixel;
    }
    TChartAxis* axis = GetHorizAxis();
    return axis->Inverted() ? axis->EndPixel : axis->StartPixel;
}

double TCustomSeries::StackedMaximum()
{
    // The plain maximum is kept as the floor, and each point's stacked top (its base plus its
    // value) may raise it.
    TChartValueList* values = MandatoryValues();
    double result = values->MaxValue();
    for (int i = 0; i < Count(); ++i)
        result = std::max(result, PointOrigin(i, false) + values->GetValue(i));
    return result;
}

double TCustomSeries::MaxYValue()
{
    // Percent stacking fixes the mandatory range at 0..100 no matter what the values are; plain
    // stacking only changes the maximum.
    if (MandatoryIsY() && FStacked == cssStack100)
        return 100;
    if (MandatoryIsY() && FStacked == cssStack)
        return StackedMaximum();
    return TCustomLineSeries::MaxYValue();
}

double TCustomSeries::MinYValue()
{
    if (MandatoryIsY() && FStacked == cssStack100)
        return 0;
    return TCustomLineSeries::MinYValue();
}

double TCustomSeries::MaxXValue()
{
    if (!MandatoryIsY() && FStacked == cssStack100)
        return 100;
    if (!MandatoryIsY() && FStacked == cssStack)
        return StackedMaximum();
    return TCustomLineSeries::MaxXValue();
}

double TCustomSeries::MinXValue()
{
    if (!MandatoryIsY() && FStacked == cssStack100)
        return 0;
    return TCustomLineSeries::MinXValue();
}

// ---- margins and marks ----

void TCustomSeries::CalcHorizMargins(int& left, int& right)
{
    TCustomLineSeries::CalcHorizMargins(left, right);
    if (FPointer->Visible())
        FPointer->CalcHorizMargins(left, right);
    // Stairs and the outline widen the margins by their pen width, so a line along the plot's edge
    // is not cut off.
    if (FDrawLine && FStairs) {
        left = std::max(left, LinePen()->Width());
        right = std::max(right, LinePen()->Width());
    }
    if (FDrawLine && FOutLine->Visible()) {
        left = std::max(left, FOutLine->Width());
        right = std::max(right, FOutLine->Width());
    }
    if (Marks()->Visible() && !MandatoryIsY())
        right = std::max(left, Marks()->ArrowLength() + Marks()->Callout()->Distance());
}

void TCustomSeries::CalcVerticalMargins(int& top, int& bottom)
{
    TCustomLineSeries::CalcVerticalMargins(top, bottom);
    if (FPointer->Visible())
        FPointer->CalcVerticalMargins(top, bottom);
    if (FDrawLine && FStairs) {
        top = std::max(top, LinePen()->Width());
        bottom = std::max(bottom, LinePen()->Width());
    }
    if (FDrawLine && FOutLine->Visible()) {
        top = std::max(top, FOutLine->Width());
        bottom = std::max(bottom, FOutLine->Width());
    }
    if (Marks()->Visible() && MandatoryIsY())
        top = std::max(bottom, Marks()->ArrowLength() + Marks()->Callout()->Distance());
    // In 3D a line with height and no area needs room below it for that height.
    if (FLineHeight > 0 && !FDrawArea && ParentChart() && ParentChart()->View3D())
        bottom = std::max(bottom, FLineHeight);
}

void TCustomSeries::DrawMark(int index, const QString& text, TSeriesMarkPosition& position)
{
    // Marks are drawn at the series' front depth; the arrow length is applied only when values run
    // vertically.
    Marks()->SetZPosition(StartZ());
    if (MandatoryIsY())
        Marks()->ApplyArrowLength(position);
    TCustomLineSeries::DrawMark(index, text, position);
}

// ---- clicks ----

bool TCustomSeries::ClickedPointer(int index, int x, int y, int pointX, int pointY)
{
    // A point whose style is psNothing is never hit; the hit area is strictly smaller than the
    // pointer's horizontal and vertical size.
    return PointerStyle(index) != psNothing && std::abs(x - pointX) < FPointer->HorizSize() &&
           std::abs(y - pointY) < FPointer->VertSize();
}

int TCustomSeries::Clicked(int x, int y)
{
    TCustomAxisPanel* chart = ParentChart();
    if (!chart)
        return -1;
    // In 3D the mouse is brought into the plane of the series' front depth before any test.
    if (chart->View3D())
        chart->Canvas3D()->Calculate2DPosition(x, y, StartZ());
    // Marks are tested first; then each visible point is tried, pointer first, then the exact
    // pixel, then the segment and area that end at it.
    const int marked = TCustomLineSeries::Clicked(x, y);
    if (marked != -1)
        return marked;
    if (FirstVisible() < 0)
        return -1;
    const TPoint hit(x, y);
    TPoint previous;
    int previousOrigin = 0;
    for (int i = FirstVisible(); i <= LastVisible() && i < Count(); ++i) {
        const TPoint c(CalcXPos(i), CalcYPos(i));
        if (FPointer->Visible() && ClickedPointer(i, x, y, c.X, c.Y)) {
            if (OnClickPointer)
                OnClickPointer(this, i, x, y);
            return i;
        }
        if (c == hit)
            return i;
        const int origin = GetOriginPos(i);
        // The first visible point has no previous point, so only later points test a segment; a
        // segment hit returns the index of its start.
        if (i > FirstVisible() && FClickableLine) {
            bool onLine;
            if (chart->View3D()) {
                // The ribbon's top face: the segment and the same segment at the end depth,
                // both seen in the plane of the start depth.
                TCanvas3D* canvas = chart->Canvas3D();
                // Projects a point placed at the back depth onto the screen, then back into the
                // plane of the front depth, so it can be compared with the mouse there.
                auto atEnd = [&](TPoint q) {
                    const TPoint seen = canvas->Calculate3DPosition(q.X, q.Y, EndZ());
                    int qx = seen.X, qy = seen.Y;
                    canvas->Calculate2DPosition(qx, qy, StartZ());
                    return TPoint(qx, qy);
                };
                const TPoint face[4] = {previous, c, atEnd(c), atEnd(previous)};
                onLine = PointInPolygon(hit, std::span<const TPoint>(face, 4)) || PointInLine(hit, previous, c);
            } else if (FStairs) {
                // Normal stairs go across first and then up or down to the new point; inverted
                // stairs go up or down first.
                const TPoint corner = FInvertedStairs ? TPoint(previous.X, c.Y) : TPoint(c.X, previous.Y);
                onLine = PointInLine(hit, previous, corner) || PointInLine(hit, corner, c);
            } else {
                onLine = PointInLine(hit, previous, c);
            }
            if (onLine)
                return i - 1;
            if (FDrawArea) {
                const bool vertical = MandatoryIsY();
                // The area between two points is the quadrilateral made by the segment and the two
                // bases below it, taken on the axis that the values run along.
                const TPoint poly[4] = {previous, c, vertical ? TPoint(c.X, origin) : TPoint(origin, c.Y),
                                        vertical ? TPoint(previous.X, previousOrigin)
                                                 : TPoint(previousOrigin, previous.Y)};
                if (PointInPolygon(hit, std::span<const TPoint>(poly, 4)))
                    return i - 1;
            }
        }
        // Kept only after the tests, so the next point tests the segment from this one.
        previous = c;
        previousOrigin = origin;
    }
    return -1;
}

// ---------------------------------------------------------------- concrete kinds

TLineSeries::TLineSeries(TComponent* AOwner) : TCustomSeries(AOwner)
{
    SetDrawLine(true);
    SetOnePointFunctionResult(false);
    Pointer()->SetVisible(false);
    KeepStartLook();
}

void TLineSeries::Assign(TPersistent* source)
{
    // The series' handlers may free it, or the source, while it takes the source's points.
    const bool otherClass = source && source->ClassName() != ClassName();
    // The class is compared before Assign, because the source may no longer exist afterwards.
    const TGuardedRef<TChartSeries> self(this);
    TCustomSeries::Assign(source);
    if (!self)
        return;
    // A source of another class hides the pointer; a line source keeps its own pointer setting.
    if (otherClass)
        Pointer()->SetVisible(false);
    // Whatever the source, the result is drawn as a line without area.
    SetDrawArea(false);
    SetDrawLine(true);
}

void TLineSeries::PrepareLegendCanvas(int, TColor&, TBrushStyle& style)
{
    ParentChart()->Canvas3D()->AssignVisiblePen(LinePen());
    style = Brush()->Style();
}

THorizLineSeries::THorizLineSeries(TComponent* AOwner) : TLineSeries(AOwner)
{
    // Values run along the horizontal axis; the points are kept ordered by Y instead of X.
    SetHorizontal();
    SetVisiblePointsOnly(false);
    XValues()->SetOrder(loNone);
    YValues()->SetOrder(loAscending);
}

TPointSeries::TPointSeries(TComponent* AOwner) : TCustomSeries(AOwner)
{
    ApplyLook();
    Marks()->SetArrowLength(0);
    KeepStartLook();
}

// Shared by the constructor and Assign, so a point series always ends with a visible pointer, no
// line, no area and unclickable segments.
void TPointSeries::ApplyLook()
{
    Pointer()->SetVisible(true);
    SetDrawArea(false);
    SetDrawLine(false);
    SetClickableLine(false);
}

void TPointSeries::Assign(TPersistent* source)
{
    // The series' handlers may free it while it takes the source's points.
    const TGuardedRef<TChartSeries> self(this);
    TCustomSeries::Assign(source);
    // Reapplied after Assign, since copying a line or area source would otherwise bring back its
    // line or area.
    if (self)
        ApplyLook();
}

TAreaSeries::TAreaSeries(TComponent* AOwner) : TCustomSeries(AOwner)
{
    SetDrawArea(true);
    SetOnePointFunctionResult(false);
    Pointer()->SetVisible(false);
    KeepStartLook();
}

bool TAreaSeries::DrawSeriesForward(int index) const
{
    // Stacked areas go from the base upward, so each covers the edge of the one below it.
    if (MultiArea() != maNone) {
        TChartAxis* axis = MandatoryIsY() ? GetVertAxis() : GetHorizAxis();
        // Drawing from the base upward means forward order unless the mandatory axis is inverted,
        // when the base is at the other end.
        return !(axis && axis->Inverted());
    }
    return TCustomSeries::DrawSeriesForward(index);
}

int TAreaSeries::GetOriginPos(int index) const
{
    // With a custom origin, every area is filled to the pixel of that value instead of the axis
    // edge or stacked base.
    if (FUseYOrigin)
        return MandatoryIsY() ? GetVertAxis()->CalcYPosValue(FYOrigin) : GetHorizAxis()->CalcXPosValue(FYOrigin);
    return TCustomSeries::GetOriginPos(index);
}

double TAreaSeries::MaxYValue()
{
    const double result = TCustomSeries::MaxYValue();
    // The range is widened to hold the origin: values 2..9 with origin 0 give a range 0..9, so the
    // fill is not cut off.
    return FUseYOrigin && MandatoryIsY() ? std::max(result, FYOrigin) : result;
}

double TAreaSeries::MinYValue()
{
    const double result = TCustomSeries::MinYValue();
    return FUseYOrigin && MandatoryIsY() ? std::min(result, FYOrigin) : result;
}

double TAreaSeries::MaxXValue()
{
    const double result = TCustomSeries::MaxXValue();
    return FUseYOrigin && !MandatoryIsY() ? std::max(result, FYOrigin) : result;
}

double TAreaSeries::MinXValue()
{
    const double result = TCustomSeries::MinXValue();
    return FUseYOrigin && !MandatoryIsY() ? std::min(result, FYOrigin) : result;
}

void TAreaSeries::PrepareLegendCanvas(int, TColor&, TBrushStyle& style)
{
    TCanvas3D* canvas = ParentChart()->Canvas3D();
    canvas->AssignVisiblePen(AreaLinesPen());
    style = AreaChartBrush()->Style();
    // The symbol shows the area's own colour when it has one.
    if (!ColorEachPoint() && AreaColor() != clDefault)
        canvas->Brush()->SetColor(AreaColor());
}

void TAreaSeries::Assign(TPersistent* source)
{
    // The series' handlers may free it, or the source, while it takes the source's points.
    auto* other = dynamic_cast<TAreaSeries*>(source);
    if (other) {
        FUseYOrigin = other->FUseYOrigin;
        FYOrigin = other->FYOrigin;
    }
    const TGuardedRef<TChartSeries> self(this);
    TCustomSeries::Assign(source);
    if (!self)
        return;
    // Only a source that is not an area hides the pointer; area and line are then both switched
    // on.
    if (!other)
        Pointer()->SetVisible(false);
    SetDrawArea(true);
    SetDrawLine(true);
}

THorizAreaSeries::THorizAreaSeries(TComponent* AOwner) : TAreaSeries(AOwner)
{
    SetHorizontal();
    // The gradient runs right to left, matching areas that grow along the horizontal axis.
    Gradient()->SetStartDirection(gdRightLeft);
    XValues()->SetOrder(loNone);
    YValues()->SetOrder(loAscending);
}

void THorizAreaSeries::DrawMark(int index, const QString& text, TSeriesMarkPosition& position)
{
    const int distance = Marks()->Callout()->Distance();
    const int reach = Marks()->ArrowLength() + distance;
    // Marks go to the right of the point: with an arrow length of 8 and distance 4, the arrow
    // starts 4 pixels right and ends 12 right, and the box is vertically centred on its end.
    position.BoxLeftTop.Y = position.ArrowEnd.Y - position.BoxHeight / 2;
    position.BoxLeftTop.X += reach + position.BoxWidth / 2;
    position.ArrowEnd.X += reach;
    position.ArrowStart.Y = position.ArrowEnd.Y;
    position.ArrowStart.X += distance;
    TAreaSeries::DrawMark(index, text, position);
}
