// The chart under the mouse: tools see each event first, a click finds the part it hit, the
// zoom button drags a rectangle to zoom into (or, dragged backwards, to undo), the scroll
// button drags the axes, and the wheel scrolls the vertical axes.

#include "chart/components/Chart.h"
#include "chart/core/ChartAxis.h"
#include "chart/core/ChartSeries.h"
#include "chart/core/SeriesMarks.h"
#include "chart/core/TeCanvas.h"
#include "chart/core/TeeBitmaps.h"
#include "chart/core/TeeGeometry.h"

// Each press reaches the base panel, then the active tools through BroadcastMouseEvent, then the
// part CalcNeedClickedPart finds; that part's handler runs inside RaiseClick and, if it leaves the
// press unhandled, StartZoomOrScroll starts a zoom or a pan. MouseMove redraws the zoom outline
// from (X0, Y0) to (X1, Y1) or shifts axes through ScrollAxes, and MouseUp zooms through
// CalcZoomPoints and DoZoom or undoes. The mouse-cancelled flag is shared by all these steps, and
// a set flag stops what follows. Scales before the first zoom or pan are kept once in
// FSavedScales, flagged by FScalesNotSaved. TeeScrollKeyShift lists the keys the scroll button
// needs, zero for none.
TShiftState TeeScrollKeyShift = 0;

// A target that accepts the drop shows the hand cursor, any other the no-drop cursor; the position
// is not used.
TCursor TTeeDragObject::GetDragCursor(bool Accepted, int, int) const
{
    return Accepted ? TCursor(HandCursorId) : crNoDrop;
}

// When false, wheel turns still reach the base panel but no longer scroll the vertical axes.
bool TeeUseMouseWheel = true;
// Divisor for each animation step in DoZoom: at 3, every step closes a third of the distance left
// to the target limits.
double AnimatedZoomFactor = 3.0;

namespace {
// True when every key in keys is held in shift; extra keys do not matter, and an empty keys set
// always matches.
bool HasKeys(TShiftState shift, TShiftState keys) { return (shift & keys) == keys; }
} // namespace

void TCustomChart::BroadcastMouseEvent(TChartMouseEvent AEvent, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // A tool's handler may free the chart: the tools after it hear nothing then.
    const TGuardedRef<TCustomChart> self(this);
    // Count is read on every pass, so a tool added or removed by a handler changes how far the
    // loop runs.
    for (int i = 0; i < Tools()->Count(); ++i) {
        TTeeCustomTool* tool = Tools()->Get(i);
        if (!tool->Active())
            continue;
        tool->ChartMouseEvent(AEvent, Button, Shift, X, Y);
        // A tool that sets the cancel flag keeps later tools from the event, and MouseDown stops
        // as well.
        if (!self || MouseCancelled())
            break;
    }
}

// Finds any part under the point, whether or not a handler listens for it.
TChartClickedPart TCustomChart::CalcClickedPart(TPoint Pos) { return CalcNeedClickedPart(Pos, false); }

// Tests the legend, then series from last to first, then axes, titles and the plot area, and
// returns the first hit; with OnlyNeeded, a series with no click handler of its own and no chart
// OnClickSeries is passed over.
TChartClickedPart TCustomChart::CalcNeedClickedPart(TPoint Pos, bool OnlyNeeded)
{
    TChartClickedPart part;
    if (FLegend->Visible()) {
        // Clicked gives the item's position or -1, so it serves as the point index of a legend
        // hit.
        part.PointIndex = FLegend->Clicked(Pos.X, Pos.Y);
        if (part.PointIndex != -1) {
            part.Part = cpLegend;
            return part;
        }
    }
    for (int i = SeriesCount() - 1; i >= 0; --i) {
        TChartSeries* s = Series(i);
        if (!s->Active())
            continue;
        if (OnlyNeeded && !s->OnClick && !s->OnDblClick && !OnClickSeries)
            continue;
        // A hit on the point itself wins over one on its mark.
        int index = s->Clicked(Pos.X, Pos.Y);
        if (index != -1) {
            part.Part = cpSeries;
        } else if (s->Marks()->Visible()) {
            index = s->Marks()->Clicked(Pos.X, Pos.Y);
            if (index != -1)
                part.Part = cpSeriesMarks;
        }
        if (index != -1) {
            part.PointIndex = index;
            part.ASeries = s;
            return part;
        }
    }
    for (int i = 0; i < AxisCount(); ++i)
        if (AxisAt(i)->Clicked(Pos.X, Pos.Y)) {
            part.Part = cpAxis;
            part.AAxis = AxisAt(i);
            return part;
        }
    if (FTitle->Clicked(Pos.X, Pos.Y))
        part.Part = cpTitle;
    else if (FSubTitle->Clicked(Pos.X, Pos.Y))
        part.Part = cpSubTitle;
    else if (FFoot->Clicked(Pos.X, Pos.Y))
        part.Part = cpFoot;
    else if (FSubFoot->Clicked(Pos.X, Pos.Y))
        part.Part = cpSubFoot;
    else if (PointInRect(PlotRect(), Pos) && CountActiveSeries() > 0)
        part.Part = cpChartRect;
    return part;
}

// The handler runs with the cancel flag set; a handler that clears it lets processing go on.
// One that frees the chart ends it.
bool TCustomChart::RaiseClick(const std::function<void()>& handler)
{
    const TGuardedRef<TCustomChart> self(this);
    SetMouseCancelled(true);
    handler();
    // Example: a handler that calls SetMouseCancelled(false) makes this return false, so MouseDown
    // goes on to start a zoom or scroll.
    return !self || MouseCancelled();
}

void TCustomChart::StartZoomOrScroll(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // Does nothing unless some active series uses axes; zoom and pan can both start on one press
    // when they share its button and keys.
    if (!ActiveSeriesUseAxis())
        return;
    bool started = false;
    TTeeZoom* zoom = Zoom();
    if (zoom->Allow() && Button == zoom->MouseButton() && HasKeys(Shift, zoom->KeyShift())) {
        int x = X;
        int y = Y;
        // A vertical-only zoom spans the full plot width, with its start on the left edge and its
        // end pinned to the right; a horizontal one spans top to bottom.
        if (zoom->Direction() == tzdVertical)
            x = PlotRect().Left;
        if (zoom->Direction() == tzdHorizontal)
            y = PlotRect().Top;
        zoom->Activate(x, y);
        if (zoom->Direction() == tzdVertical)
            zoom->X1 = PlotRect().Right;
        if (zoom->Direction() == tzdHorizontal)
            zoom->Y1 = PlotRect().Bottom;
        // MouseMove draws the outline once more at the old end before drawing it at the new one,
        // and MouseUp draws it a last time.
        DrawZoomRectangle();
        started = true;
    }
    if (AllowPanning() != pmNone && Button == FScrollMouseButton && HasKeys(Shift, TeeScrollKeyShift)) {
        Panning()->Activate(X, Y);
        started = true;
    }
    // The chart's saved cursor returns once a drag has begun.
    if (started)
        SetCursor(SavedCursor());
}

TPoint TCustomChart::ZoomEndPoint(int X, int Y) const
{
    // A one-way zoom keeps the full chart extent across the other direction.
    TPoint end(X, Y);
    // Example: in a vertical zoom, a pointer at (50, 80) on a plot whose right edge is 400 ends
    // the rectangle at (400, 80).
    if (Zoom()->Direction() == tzdVertical)
        end.X = PlotRect().Right;
    if (Zoom()->Direction() == tzdHorizontal)
        end.Y = PlotRect().Bottom;
    return end;
}

// The chart's mouse input may free the chart: the program's handlers, the tools and theirs, a
// series' handlers can. The input then ends where the chart went.
void TCustomChart::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    const TGuardedRef<TCustomChart> self(this);
    TCustomAxisPanel::MouseDown(Button, Shift, X, Y);
    // A drag already under way ignores a further press.
    if (!self || MouseCancelled() || Zoom()->Active || Panning()->Active)
        return;
    // Cleared so that only this press's own tools and handlers can cancel it.
    SetMouseCancelled(false);
    BroadcastMouseEvent(cmeDown, Button, Shift, X, Y);
    if (!self || MouseCancelled())
        return;

    // Only parts with a listener count, so a series without click handlers lets the press fall
    // through to axes, titles or the background.
    const TChartClickedPart part = CalcNeedClickedPart(TPoint(X, Y), true);
    bool handled = false;
    // One click raises the background event once, even when its handler lets processing go on.
    bool backgroundRaised = false;
    switch (part.Part) {
    case cpLegend:
        // The legend's check-box handling runs first; a program handler, once raised, alone
        // decides the result. A legend press never starts a zoom or scroll.
        handled = FLegend->DoMouseDown(X, Y);
        if (OnClickLegend && self)
            handled = RaiseClick([&] { OnClickLegend(this, Button, Shift, X, Y); });
        break;
    case cpAxis:
        if (OnClickAxis)
            handled = RaiseClick([&] { OnClickAxis(this, part.AAxis, Button, Shift, X, Y); });
        if (!handled)
            StartZoomOrScroll(Button, Shift, X, Y);
        break;
    case cpSeries: {
        TChartSeries* s = part.ASeries;
        // Cleared so the series' handler can set it; the value it leaves becomes the handled
        // result.
        SetMouseCancelled(false);
        // The series' handler may free it (and itself with it, so it runs from a copy): the
        // chart's own handler is then told of no click on a series.
        const TGuardedRef<TChartSeries> clicked(s);
        // ssDouble in Shift picks the double-click handler over the single-click one.
        if (const TSeriesClick handler = Shift & ssDouble ? s->OnDblClick : s->OnClick)
            handler(s, part.PointIndex, Button, Shift, X, Y);
        if (!self)
            return;
        handled = MouseCancelled();
        // The chart's series handler, when present, overrides what the series' own handler
        // decided.
        if (OnClickSeries && clicked)
            handled = RaiseClick([&] { OnClickSeries(this, s, part.PointIndex, Button, Shift, X, Y); });
        if (!handled)
            StartZoomOrScroll(Button, Shift, X, Y);
        break;
    }
    case cpTitle:
    case cpFoot:
    case cpSubTitle:
    case cpSubFoot: {
        TChartTitle* title = part.Part == cpTitle      ? FTitle.get()
                             : part.Part == cpSubTitle ? FSubTitle.get()
                             : part.Part == cpFoot     ? FFoot.get()
                                                       : FSubFoot.get();
        if (OnClickTitle)
            handled = RaiseClick([&] { OnClickTitle(this, title, Button, Shift, X, Y); });
        if (!handled)
            StartZoomOrScroll(Button, Shift, X, Y);
        break;
    }
    case cpChartRect:
        if (OnClickBackground) {
            handled = RaiseClick([&] { OnClickBackground(this, Button, Shift, X, Y); });
            // Noted so the fallback below does not raise the background event a second time.
            backgroundRaised = true;
        }
        if (!handled)
            StartZoomOrScroll(Button, Shift, X, Y);
        break;
    // A press on a mark or on nothing reaches only the background event below.
    case cpNone:
    case cpSeriesMarks:
        break;
    }
    if (!self)
        return;
    // A press left unhandled on any part also raises the background event, unless the plot-area
    // case already did.
    if (!handled && !backgroundRaised && OnClickBackground)
        RaiseClick([&] { OnClickBackground(this, Button, Shift, X, Y); });
    // Cleared on the way out so the next event starts uncancelled.
    if (self)
        SetMouseCancelled(false);
}

// Every axis along one direction (but the depth axis) moves by the values between the two
// pixels: the mouse's own movement.
void TCustomChart::ScrollAxes(bool horizontal, int from, int to)
{
    const TGuardedRef<TCustomChart> self(this);
    for (int i = 0; self && i < AxisCount(); ++i) {
        TChartAxis* axis = AxisAt(i);
        if (axis->IsDepthAxis() || axis->Horizontal() != horizontal)
            continue;
        // Example: if pixel 100 maps to 5 and pixel 120 to 7, a drag from 100 to 120 gives d = -2,
        // so both limits drop by 2 and the values follow the mouse.
        const double d = axis->CalcPosPoint(from) - axis->CalcPosPoint(to);
        double aMin = axis->Minimum() + d;
        double aMax = axis->Maximum() + d;
        bool allow = true;
        // The handler may change aMin and aMax, or clear allow to keep this axis as it was.
        if (OnAllowScroll)
            OnAllowScroll(axis, aMin, aMax, allow);
        if (allow && self)
            axis->SetMinMax(aMin, aMax);
    }
}

void TCustomChart::MouseMove(TShiftState Shift, int X, int Y)
{
    const TGuardedRef<TCustomChart> self(this);
    TCustomAxisPanel::MouseMove(Shift, X, Y);
    // Tools hear moves only at run time, not while designing; a move has no button, so mbLeft is
    // passed.
    if (self && !IsDesigning())
        BroadcastMouseEvent(cmeMove, mbLeft, Shift, X, Y);
    if (!self || MouseCancelled())
        return;
    TTeeZoom* zoom = Zoom();
    TZoomPanning* pan = Panning();
    if (zoom->Active) {
        const TPoint end = ZoomEndPoint(X, Y);
        // Redraws only when the end really changed: the outline is drawn at the old end, the end
        // moves, then it is drawn at the new one.
        if (end.X != zoom->X1 || end.Y != zoom->Y1) {
            DrawZoomRectangle();
            zoom->X1 = end.X;
            zoom->Y1 = end.Y;
            DrawZoomRectangle();
        }
    } else if (pan->Active) {
        // Leaving the plot area ends the pan at once.
        if (!PointInRect(PlotRect(), X, Y)) {
            pan->Active = false;
            return;
        }
        if (X == pan->X1 && Y == pan->Y1)
            return;
        // The last point stays where the mouse was: ordering the corners here would swap it
        // with the start of the drag and move the axes by twice the mouse's movement.
        if (FScalesNotSaved) {
            // The scales before the first pan are kept so that UndoZoom can put them back.
            FSavedScales = SaveScales();
            FScalesNotSaved = false;
        }
        bool scrolled = false;
        const TPanningMode mode = AllowPanning();
        // Horizontal axes move only when horizontal panning is allowed, vertical ones only when
        // vertical panning is.
        if (X != pan->X1 && (mode == pmHorizontal || mode == pmBoth)) {
            ScrollAxes(true, pan->X1, X);
            scrolled = true;
        }
        if (self && Y != pan->Y1 && (mode == pmVertical || mode == pmBoth)) {
            ScrollAxes(false, pan->Y1, Y);
            scrolled = true;
        }
        if (!self)
            return;
        // The new position is the reference for the next move, so each move scrolls only by its
        // own distance.
        pan->X1 = X;
        pan->Y1 = Y;
        if (scrolled) {
            if (OnScroll)
                OnScroll(this);
            if (self)
                Invalidate();
        }
    } else if (!CheckMouseSeries(X, Y) && self) {
        // A series under the mouse has set its own cursor; elsewhere the chart's returns.
        SetCursor(SavedCursor());
    }
}

void TCustomChart::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // Cleared first, since the tool loop below stops at a set flag.
    SetMouseCancelled(false);
    const TGuardedRef<TCustomChart> self(this);
    TCustomAxisPanel::MouseUp(Button, Shift, X, Y);
    if (!self)
        return;
    TTeeZoom* zoom = Zoom();
    // Only the zoom button's release ends the zoom; releasing any other button keeps it going.
    if (zoom->Active && Button == zoom->MouseButton()) {
        zoom->Active = false;
        DrawZoomRectangle();
        // The pen returns to plain copying after the last outline.
        Canvas3D()->Pen()->SetMode(pmCopy);
        const TPoint end = ZoomEndPoint(X, Y);
        zoom->X1 = end.X;
        zoom->Y1 = end.Y;
        // Both sides must exceed MinimumPixels, so a plain click or a thin drag leaves the axes
        // alone.
        if (std::abs(zoom->X1 - zoom->X0) > zoom->MinimumPixels() &&
            std::abs(zoom->Y1 - zoom->Y0) > zoom->MinimumPixels()) {
            // Dragging right and down zooms in; any other direction restores the saved scales.
            // Example: (100, 100) to (50, 160) has X0 > X1, so the zoom is undone.
            if (zoom->X0 < zoom->X1 && zoom->Y0 < zoom->Y1)
                CalcZoomPoints();
            else
                UndoZoom();
            if (!self)
                return;
            Invalidate();
        }
    }
    Panning()->Active = false;
    BroadcastMouseEvent(cmeUp, Button, Shift, X, Y);
}

// ---- zoom ----

void TCustomChart::DoZoom(double topMin, double topMax, double botMin, double botMax, double leftMin, double leftMax,
                          double rightMin, double rightMax)
{
    // Scales are saved before the first zoom only; later zooms keep that earliest copy for
    // UndoZoom.
    if (FScalesNotSaved) {
        FSavedScales = SaveScales();
        FScalesNotSaved = false;
    }
    struct Target {
        TChartAxis* axis;
        double min;
        double max;
    };
    const Target targets[] = {{LeftAxis(), leftMin, leftMax},
                              {RightAxis(), rightMin, rightMax},
                              {TopAxis(), topMin, topMax},
                              {BottomAxis(), botMin, botMax}};
    if (Zoom()->Animated()) {
        for (int step = 1; step < Zoom()->AnimatedSteps(); ++step) {
            for (const Target& t : targets) {
                // Each of the AnimatedSteps - 1 steps moves every limit 1/AnimatedZoomFactor of
                // its remaining distance and repaints. Example: a minimum going from 0 to 30 with
                // factor 3 passes 10, then 16.67.
                const double min = t.axis->Minimum() + (t.min - t.axis->Minimum()) / AnimatedZoomFactor;
                const double max = t.axis->Maximum() - (t.axis->Maximum() - t.max) / AnimatedZoomFactor;
                t.axis->SetMinMax(min, max);
            }
            Repaint();
        }
    }
    // The exact targets are set last, so the animation never leaves limits short of them.
    for (const Target& t : targets)
        t.axis->SetMinMax(t.min, t.max);
    SetZoomed(true);
    if (OnZoom)
        OnZoom(this);
}

void TCustomChart::ZoomRect(const TRect& Rect)
{
    TTeeZoom* zoom = Zoom();
    // The rectangle is taken as given; CalcZoomPoints runs Check before zooming.
    zoom->X0 = Rect.Left;
    zoom->Y0 = Rect.Top;
    zoom->X1 = Rect.Right;
    zoom->Y1 = Rect.Bottom;
    CalcZoomPoints();
}

void TCustomChart::CalcZoomPoints()
{
    TTeeZoom* zoom = Zoom();
    zoom->Check();
    // Horizontal axes take X0 and X1 as minimum and maximum; vertical ones take Y1 as minimum and
    // Y0 as maximum, since screen y grows downward.
    DoZoom(TopAxis()->CalcPosPoint(zoom->X0), TopAxis()->CalcPosPoint(zoom->X1),
           BottomAxis()->CalcPosPoint(zoom->X0), BottomAxis()->CalcPosPoint(zoom->X1),
           LeftAxis()->CalcPosPoint(zoom->Y1), LeftAxis()->CalcPosPoint(zoom->Y0),
           RightAxis()->CalcPosPoint(zoom->Y1), RightAxis()->CalcPosPoint(zoom->Y0));
}

void TCustomChart::ZoomPercent(double PercentZoom)
{
    double limits[4][2];
    TChartAxis* axes[] = {LeftAxis(), RightAxis(), TopAxis(), BottomAxis()};
    for (int i = 0; i < 4; ++i) {
        double min = axes[i]->Minimum();
        double max = axes[i]->Maximum();
        axes[i]->CalcMinMax(min, max);
        // Example: limits 0 to 100 with PercentZoom 110 give d = 10, so the axis shows 10 to 90; a
        // value under 100 widens the range instead.
        const double d = (max - min) * (PercentZoom - 100) * 0.01;
        limits[i][0] = min + d;
        limits[i][1] = max - d;
    }
    // limits follows the order of axes (left, right, top, bottom), while DoZoom takes top, bottom,
    // left, right.
    DoZoom(limits[2][0], limits[2][1], limits[3][0], limits[3][1], limits[0][0], limits[0][1], limits[1][0],
           limits[1][1]);
    Repaint();
}

void TCustomChart::UndoZoom()
{
    // Restores only when a copy was saved, then marks it used so a second undo does not restore
    // again.
    if (!FScalesNotSaved) {
        RestoreScales(FSavedScales);
        FScalesNotSaved = true;
    }
    TCustomAxisPanel::UndoZoom();
}

// ---- wheel ----

void TCustomChart::ScrollVerticalAxes(bool Up)
{
    for (int i = 0; i < AxisCount(); ++i) {
        TChartAxis* axis = AxisAt(i);
        if (axis->Horizontal())
            continue;
        // Each wheel notch moves a vertical axis by 3% of its range, e.g. 3 on a 0 to 100 axis.
        const double d = (axis->Maximum() - axis->Minimum()) * 0.03;
        axis->Scroll(Up ? d : -d, false);
    }
}

bool TCustomChart::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos)
{
    return TCustomAxisPanel::DoMouseWheel(Shift, WheelDelta, MousePos);
}

// The wheel scrolls the chart that has the pointer: a turn that reaches this chart while the
// pointer is elsewhere leaves it alone.
bool TCustomChart::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    const TGuardedRef<TCustomChart> self(this);
    const bool result = TCustomAxisPanel::DoMouseWheelDown(Shift, MousePos);
    // The pointer is tested against the chart's own client rectangle.
    if (self && TeeUseMouseWheel && PointInRect(TRect(0, 0, Width(), Height()), MousePos))
        ScrollVerticalAxes(true);
    return result;
}

bool TCustomChart::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    const TGuardedRef<TCustomChart> self(this);
    const bool result = TCustomAxisPanel::DoMouseWheelUp(Shift, MousePos);
    if (self && TeeUseMouseWheel && PointInRect(TRect(0, 0, Width(), Height()), MousePos))
        ScrollVerticalAxes(false);
    return result;
}
