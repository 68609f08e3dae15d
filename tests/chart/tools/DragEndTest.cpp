// A drag ends however the tool stops taking part: switched off, taken off its chart, freed,
// or left without its series or axis. What the drag changed on the chart is put back, and a
// later move with no button held, followed by a release, moves nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "chart/components/DragPointTool.h"
#include "chart/components/TeeTools.h"
#include "chart/core/SeriesMarks.h"
#include "chart/core/View3DOptions.h"
#include "platform/GuardedRef.h"
#include "tests/chart/tools/ToolChart.h"

namespace {

class DragChart : public ToolChart
{
public:
    // Converts a data value to a pixel on the bottom axis. The result is only meaningful once the
    // axis positions have been worked out, for example by a paint.
    int X(double v) const { return chart->BottomAxis()->CalcPosValue(v); }
    int Y(double v) const { return chart->LeftAxis()->CalcPosValue(v); }
    void Down(int x, int y) { chart->MouseDown(mbLeft, ssLeft, x, y); }
    void Held(int x, int y) { chart->MouseMove(ssLeft, x, y); }
    // Returns the same pointer it was given, so a tool can be created, attached and kept in one
    // expression.
    template <class T> T* Add(T* tool)
    {
        tool->SetParentChart(chart);
        return tool;
    }
    // Lists every point as "x,y", separated by spaces. For example, points (1,10) and (2,30) give
    // "1,10 2,30". Used as the state that a stale point drag would change.
    QString Values() const
    {
        QStringList out;
        for (int i = 0; i < series->Count(); ++i)
            out << QString("%1,%2").arg(series->XValue(i)).arg(series->YValue(i));
        return out.join(' ');
    }
};

struct DragCase {
    const char* name;
    // Makes the tool and starts a drag with the left button held.
    std::function<TTeeCustomTool*(DragChart&)> start;
    // Ends the drag otherwise than by a release and lets the tool take the mouse again;
    // gives the tool back, or null when it was freed.
    std::function<TTeeCustomTool*(DragChart&, TTeeCustomTool*)> end;
    // Tells whether the tool still reports a drag in progress. It is null for the rotate cases,
    // and the test then skips both the before and after checks on it.
    std::function<bool(TTeeCustomTool*)> dragging;
    // What a stale drag would move.
    std::function<QString(DragChart&, TTeeCustomTool*)> state;
    // The drag drew into the back buffer: its end asks for a repaint.
    bool wipes;
};

// Switching the tool off is what must end the drag. Switching it back on lets the later move and
// release reach the tool again, so a drag left behind would show up as a changed state.
TTeeCustomTool* OffAndOn(DragChart&, TTeeCustomTool* tool)
{
    tool->SetActive(false);
    tool->SetActive(true);
    return tool;
}

// With onSeries false the cursor belongs to no series. The press lands on the cursor's own pixel,
// and the move pulls it 20 pixels right and down.
TCursorTool* Cursor(DragChart& d, bool onSeries)
{
    auto* tool = d.Add(new TCursorTool(&d.owner));
    tool->SetSeries(onSeries ? d.series : nullptr);
    d.Paint(); // places it in the middle
    d.Down(tool->XPixel(), tool->YPixel());
    d.Held(tool->XPixel() + 20, tool->YPixel() + 20);
    return tool;
}

// The line sits at value 5 on the given axis. The press is on that value and the move goes to
// value 6. This tool is not attached through Add.
TColorLineTool* ColorLine(DragChart& d, TChartAxis* axis)
{
    auto* tool = new TColorLineTool(&d.owner);
    tool->SetAxis(axis);
    tool->SetValue(5);
    d.Down(axis->CalcPosValue(5), d.Y(50));
    d.Held(axis->CalcPosValue(6), d.Y(50));
    return tool;
}

// The two moves rotate the chart. The drag is expected to have switched chart repainting off,
// which its end must switch back on; the test checks this after the drag ends.
TRotateTool* Rotate(DragChart& d)
{
    auto* tool = d.Add(new TRotateTool(&d.owner));
    tool->Pen()->SetVisible(true);
    d.Down(100, 100);
    d.Held(140, 110);
    d.Held(150, 120);
    EXPECT_FALSE(d.chart->RepaintEnabled());
    return tool;
}

// With onLine false the press is on empty space, so it starts drawing a new line. With onLine true
// it lands on x 6.5, the middle of the line from (5,70) to (8,70), so that line is dragged
// instead.
TDrawLineTool* DrawLine(DragChart& d, bool onLine)
{
    auto* tool = d.Add(new TDrawLineTool(&d.owner));
    tool->SetSeries(d.series);
    if (onLine)
        new TDrawLine(tool->Lines(), 5, 70, 8, 70);
    d.Down(d.X(6.5), d.Y(70));
    d.Held(d.X(7), d.Y(80));
    return tool;
}

// Places the box of point 0's mark at 300,100, 40 wide and 20 high. The press at 310,110 therefore
// falls inside the box, whose span is 300 to 340 across and 100 to 120 down.
TDragMarksTool* DragMarks(DragChart& d, bool onSeries = true)
{
    auto* tool = d.Add(new TDragMarksTool(&d.owner));
    tool->SetSeries(onSeries ? d.series : nullptr);
    d.series->Marks()->SetVisible(true);
    TSeriesMarkPosition* p = d.series->Marks()->Positions().Ensure(0);
    p->BoxLeftTop = TPoint(300, 100);
    p->BoxWidth = 40;
    p->BoxHeight = 20;
    d.Down(310, 110);
    d.Held(320, 115);
    return tool;
}

// The press lands on point 2, and the move pulls it towards (6,70).
TDragPointTool* DragPoint(DragChart& d)
{
    auto* tool = d.Add(new TDragPointTool(&d.owner));
    tool->SetSeries(d.series);
    d.Down(d.At(2).X, d.At(2).Y);
    d.Held(d.X(6), d.Y(70));
    return tool;
}

// The cursor's two values are what a stale cursor drag would move.
QString CursorState(DragChart&, TTeeCustomTool* t)
{
    auto* c = static_cast<TCursorTool*>(t);
    return QString("%1 %2").arg(c->XValue()).arg(c->YValue());
}

// Each line is written as "x0,y0-x1,y1", so both a drawn and a dragged line are covered.
QString LineState(DragChart&, TTeeCustomTool* t)
{
    QStringList out;
    TDrawLines* lines = static_cast<TDrawLineTool*>(t)->Lines();
    for (int i = 0; i < lines->Count(); ++i) {
        const TDrawLine* l = lines->Get(i);
        out << QString("%1,%2-%3,%4").arg(l->X0()).arg(l->Y0()).arg(l->X1()).arg(l->Y1());
    }
    return out.join(' ');
}

// Rotation and elevation are read from the chart, so this still works after the tool has been
// freed and is null.
QString Angles(DragChart& d, TTeeCustomTool*)
{
    return QString("%1 %2").arg(d.chart->View3DOptions()->Rotation()).arg(d.chart->View3DOptions()->Elevation());
}

// Each case pairs one way of starting a drag with one way of ending it other than a release.
const DragCase kCases[] = {
    {"cursor switched off", [](DragChart& d) { return Cursor(d, false); }, OffAndOn,
     [](TTeeCustomTool* t) { return static_cast<TCursorTool*>(t)->Dragging() != ccNone; }, CursorState, false},
    {"cursor losing its series", [](DragChart& d) { return Cursor(d, true); },
     [](DragChart& d, TTeeCustomTool* t) {
         // Freeing the series the cursor follows must end its drag.
         d.series->Free();
         return t;
     },
     [](TTeeCustomTool* t) { return static_cast<TCursorTool*>(t)->Dragging() != ccNone; }, CursorState, false},
    {"colour line switched off", [](DragChart& d) { return ColorLine(d, d.chart->BottomAxis()); }, OffAndOn,
     [](TTeeCustomTool* t) { return static_cast<TColorLineTool*>(t)->Dragging(); },
     [](DragChart&, TTeeCustomTool* t) { return QString::number(static_cast<TColorLineTool*>(t)->Value()); }, true},
    {"colour line with dragging switched off", [](DragChart& d) { return ColorLine(d, d.chart->BottomAxis()); },
     [](DragChart&, TTeeCustomTool* t) {
         // Turning dragging off alone must end the drag. It is turned back on so that a stale drag
         // could still act on the later move.
         static_cast<TColorLineTool*>(t)->SetAllowDrag(false);
         static_cast<TColorLineTool*>(t)->SetAllowDrag(true);
         return t;
     },
     [](TTeeCustomTool* t) { return static_cast<TColorLineTool*>(t)->Dragging(); },
     [](DragChart&, TTeeCustomTool* t) { return QString::number(static_cast<TColorLineTool*>(t)->Value()); }, true},
    {"colour line losing its axis",
     [](DragChart& d) {
         // A custom horizontal axis spanning 0 to 10. Its positions are computed here so that
         // CalcPosValue gives real pixels before any paint.
         auto* custom = new TChartAxis(d.chart->CustomAxes());
         custom->SetHorizontal(true);
         custom->SetMinMax(0, 10);
         custom->AdjustMaxMin();
         custom->InternalCalcPositions();
         return ColorLine(d, custom);
     },
     [](DragChart& d, TTeeCustomTool* t) {
         auto* tool = static_cast<TColorLineTool*>(t);
         // Deleting the axis is what should end the drag.
         delete tool->Axis();
         // Over before anything else happens: a new axis would end the drag by itself.
         EXPECT_FALSE(tool->Dragging());
         // Gives the tool an axis again, so the later move has something to act on if the drag had
         // survived.
         tool->SetAxis(d.chart->BottomAxis());
         return t;
     },
     [](TTeeCustomTool* t) { return static_cast<TColorLineTool*>(t)->Dragging(); },
     [](DragChart&, TTeeCustomTool* t) { return QString::number(static_cast<TColorLineTool*>(t)->Value()); }, true},
    {"rotate switched off", [](DragChart& d) { return Rotate(d); }, OffAndOn, nullptr, Angles, true},
    {"rotate taken off its chart", [](DragChart& d) { return Rotate(d); },
     [](DragChart& d, TTeeCustomTool* t) {
         // Taking the tool off its chart and putting it straight back.
         t->SetParentChart(nullptr);
         t->SetParentChart(d.chart);
         return t;
     },
     nullptr, Angles, true},
    {"rotate freed", [](DragChart& d) { return Rotate(d); },
     [](DragChart&, TTeeCustomTool* t) -> TTeeCustomTool* {
         // Returning null keeps the test from asking a freed tool whether it is still dragging.
         t->Free();
         return nullptr;
     },
     nullptr, Angles, true},
    {"draw line drawing, switched off", [](DragChart& d) { return DrawLine(d, false); }, OffAndOn,
     [](TTeeCustomTool* t) { return static_cast<TDrawLineTool*>(t)->Drawing(); }, LineState, true},
    {"draw line dragging, losing its series", [](DragChart& d) { return DrawLine(d, true); },
     [](DragChart& d, TTeeCustomTool* t) {
         d.series->Free();
         return t;
     },
     [](TTeeCustomTool* t) { return static_cast<TDrawLineTool*>(t)->DragMode() != dmNone; }, LineState, true},
    {"drag marks switched off", [](DragChart& d) { return DragMarks(d); }, OffAndOn,
     [](TTeeCustomTool* t) { return static_cast<TDragMarksTool*>(t)->Dragging(); },
     [](DragChart& d, TTeeCustomTool*) {
         const TPoint p = d.series->Marks()->Positions().Get(0)->BoxLeftTop;
         return QString("%1,%2").arg(p.X).arg(p.Y);
     },
     false},
    {"drag marks losing its series", [](DragChart& d) { return DragMarks(d); },
     [](DragChart&, TTeeCustomTool* t) {
         // Losing the series must end the mark drag, even though the marks themselves stay on the
         // chart.
         static_cast<TDragMarksTool*>(t)->SetSeries(nullptr);
         return t;
     },
     [](TTeeCustomTool* t) { return static_cast<TDragMarksTool*>(t)->Dragging(); },
     [](DragChart& d, TTeeCustomTool*) {
         const TPoint p = d.series->Marks()->Positions().Get(0)->BoxLeftTop;
         return QString("%1,%2").arg(p.X).arg(p.Y);
     },
     false},
    {"drag marks on every series, the dragged one freed", [](DragChart& d) { return DragMarks(d, false); },
     [](DragChart& d, TTeeCustomTool* t) {
         // The series is cleared as well as freed, so nothing reads it afterwards; the state is
         // then empty both before and after.
         d.series->Free();
         d.series = nullptr;
         return t;
     },
     [](TTeeCustomTool* t) { return static_cast<TDragMarksTool*>(t)->Dragging(); },
     [](DragChart&, TTeeCustomTool*) { return QString(); }, false},
    {"drag point switched off", [](DragChart& d) { return DragPoint(d); }, OffAndOn,
     [](TTeeCustomTool* t) { return static_cast<TDragPointTool*>(t)->DraggedIndex() != -1; },
     [](DragChart& d, TTeeCustomTool*) { return d.Values(); }, false},
    {"drag point losing its series", [](DragChart& d) { return DragPoint(d); },
     [](DragChart& d, TTeeCustomTool* t) {
         auto* tool = static_cast<TDragPointTool*>(t);
         // Removing the series and setting the same one again must still end the point drag.
         tool->SetSeries(nullptr);
         tool->SetSeries(d.series);
         return t;
     },
     [](TTeeCustomTool* t) { return static_cast<TDragPointTool*>(t)->DraggedIndex() != -1; },
     [](DragChart& d, TTeeCustomTool*) { return d.Values(); }, false},
};

} // namespace

TEST(ToolDrags, EndWhenTheToolIsSwitchedOffFreedOrLosesItsChartSeriesOrAxis)
{
    for (const DragCase& c : kCases) {
        SCOPED_TRACE(c.name);
        DragChart d;
        // Starts the drag. Unless the case has no predicate, it must really be under way before
        // the test goes on.
        TTeeCustomTool* tool = c.start(d);
        ASSERT_TRUE(!c.dragging || c.dragging(tool));
        // A snapshot of what the drag had reached. After the end, nothing may change it any
        // further.
        const QString during = c.state(d, tool);
        tool = c.end(d, tool);
        // This is skipped when the tool was freed, or when the case has no predicate.
        EXPECT_FALSE(tool && c.dragging && c.dragging(tool));
        // The end of the drag must leave repainting switched back on, which matters most after a
        // rotate drag.
        EXPECT_TRUE(d.chart->RepaintEnabled());
        // Cases whose drag drew into the back buffer must leave the chart asking for a paint.
        EXPECT_TRUE(!c.wipes || d.chart->NeedsPaint());
        // The button was released while the tool took no part; the mouse moves on.
        d.chart->MouseMove(0, 450, 300);
        d.chart->MouseUp(mbLeft, 0, 450, 300);
        EXPECT_EQ(c.state(d, tool).toStdString(), during.toStdString());
    }
}

// The chart frees its series and tools, which must not reach back into it afterwards.
TEST(ToolDrags, TheChartOrTheWholeFormFreedMidDragLeavesNothingBehind)
{
    // Frees either the chart first and then the rest of the owner's components, or everything
    // through the owner in one go. Both are done mid-drag.
    for (const bool chartFirst : {true, false}) {
        for (const DragCase& c : kCases) {
            SCOPED_TRACE(c.name);
            DragChart d;
            c.start(d);
            if (chartFirst)
                d.chart->Free();
            d.owner.DestroyComponents();
            EXPECT_EQ(d.owner.ComponentCount(), 0);
        }
    }
}

// A tool's own event handler frees the tool, its axis or the line it grabs, or switches it off,
// in the middle of a drag: the tool touches nothing of what went, and no drag is left behind
// for a later move and release.
TEST(ToolDrags, AHandlerThatFreesTheToolOrWhatItDragsEndsTheDragThere)
{
    struct Case {
        const char* name;
        std::function<void(DragChart&)> run;
    };
    // A draw line tool with one line, which is clicked and dragged; the handler is given the
    // tool and the line.
    const auto lineClicked = [](DragChart& d, bool selecting,
                                std::function<void(TDrawLineTool*, TDrawLine*)> handler) {
        auto* tool = d.Add(new TDrawLineTool(&d.owner));
        tool->SetSeries(d.series);
        auto* line = new TDrawLine(tool->Lines(), 5, 70, 8, 70);
        // The flag is shared so that the copies captured by the handler lambdas all set the same
        // one.
        auto ran = std::make_shared<bool>(false);
        const auto run = [=] {
            *ran = true;
            handler(tool, line);
        };
        if (selecting)
            tool->OnSelecting = [=](TDrawLineTool*, TDrawLine*, bool&) { run(); };
        else
            tool->OnSelect = [=](TObject*) { run(); };
        // The line's state before the click, to compare against in the switched-off case.
        const QString before = LineState(d, tool);
        // This guard is checked later in place of tool, since the handler may have freed the tool.
        TGuardedRef<TDrawLineTool> alive;
        alive = tool;
        d.Down(d.X(6.5), d.Y(70));
        d.Held(d.X(7), d.Y(80));
        d.chart->MouseUp(mbLeft, ssLeft, d.X(7), d.Y(80));
        EXPECT_TRUE(*ran);
        // Only runs when the tool and its line are still there and the handler switched the tool
        // off.
        if (alive && tool->Lines()->Count() && !tool->Active()) {
            // Switched off at the click: back on, a move and a release move nothing.
            tool->SetActive(true);
            d.chart->MouseMove(0, d.X(2), d.Y(20));
            d.chart->MouseUp(mbLeft, 0, d.X(2), d.Y(20));
            EXPECT_EQ(LineState(d, tool).toStdString(), before.toStdString());
        }
    };
    const Case cases[] = {
        {"cursor placed by the first paint, freed by OnChange",
         [](DragChart& d) {
             auto* tool = d.Add(new TCursorTool(&d.owner));
             // The first paint places the cursor and fires OnChange, and the handler frees the
             // cursor there.
             tool->OnChange = [tool](TCursorTool*, int, int, double, double, TChartSeries*, int) { tool->Free(); };
             d.Paint();
         }},
        {"colour line freed by OnDragLine",
         [](DragChart& d) {
             auto* tool = new TColorLineTool(&d.owner);
             tool->OnDragLine = [tool](TColorLineTool*) { tool->Free(); };
             tool->SetAxis(d.chart->BottomAxis());
             tool->SetValue(5);
             d.Down(d.X(5), d.Y(50));
             d.Held(d.X(6), d.Y(50));
         }},
        {"colour line whose axis OnDragLine frees",
         [](DragChart& d) {
             // A custom horizontal axis spanning 0 to 10. The series is put on it and painted, so
             // the axis has positions before the drag starts.
             auto* axis = static_cast<TChartAxis*>(d.chart->CustomAxes()->Add());
             axis->SetHorizontal(true);
             axis->SetMinMax(0, 10);
             d.series->SetCustomHorizAxis(axis);
             d.Paint();
             auto* tool = new TColorLineTool(&d.owner);
             tool->OnDragLine = [axis](TColorLineTool*) { delete axis; };
             tool->SetAxis(axis);
             tool->SetValue(5);
             d.Down(d.X(5), d.Y(50));
             d.Held(d.X(6), d.Y(50));
             // Freeing the axis inside the handler must already have ended the drag by the time
             // control returns.
             EXPECT_FALSE(tool->Dragging());
         }},
        {"nearest freed by OnChange",
         [](DragChart& d) {
             auto* tool = d.Add(new TNearestTool(&d.owner));
             tool->SetSeries(d.series);
             tool->OnChange = [tool](TObject*) { tool->Free(); };
             // A move near point 2 makes the nearest tool report a change, and its handler frees
             // the tool.
             d.chart->MouseMove(0, d.X(2), d.Y(30));
         }},
        {"draw line freed by OnSelecting",
         [=](DragChart& d) { lineClicked(d, true, [](TDrawLineTool* tool, TDrawLine*) { tool->Free(); }); }},
        {"draw line whose line OnSelecting frees",
         [=](DragChart& d) { lineClicked(d, true, [](TDrawLineTool*, TDrawLine* line) { delete line; }); }},
        {"draw line switched off by OnSelecting",
         [=](DragChart& d) { lineClicked(d, true, [](TDrawLineTool* tool, TDrawLine*) { tool->SetActive(false); }); }},
        {"draw line taken off its chart by OnSelecting",
         [=](DragChart& d) { lineClicked(d, true, [](TDrawLineTool* tool, TDrawLine*) { tool->SetParentChart(nullptr); }); }},
        {"draw line freed by OnSelect",
         [=](DragChart& d) { lineClicked(d, false, [](TDrawLineTool* tool, TDrawLine*) { tool->Free(); }); }},
        {"draw line whose selection OnSelect deletes",
         [=](DragChart& d) { lineClicked(d, false, [](TDrawLineTool* tool, TDrawLine*) { tool->DeleteSelected(); }); }},
    };
    // After each case, a plain move, a release and a paint must run without the tool touching
    // anything that was freed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragChart d;
        c.run(d);
        d.chart->MouseMove(0, 450, 300);
        d.chart->MouseUp(mbLeft, 0, 450, 300);
        d.Paint();
    }
}
