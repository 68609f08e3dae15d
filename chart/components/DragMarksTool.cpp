/*
 * Lets the user drag series marks with the mouse. A press over a mark that has a stored position
 * records its series, point index and the mouse pixel. Each move shifts that position by the
 * mouse's offset since the last event, then repaints. A release clears the drag. With no drag,
 * hovering over a visible mark shows a hand cursor.
 */
#include "chart/components/DragMarksTool.h"

#include "chart/core/ChartSeries.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/SeriesMarks.h"
#include "chart/core/Teeconst.h"

TDragMarksTool::TDragMarksTool(TComponent* AOwner) : TTeeCustomToolSeries(AOwner)
{
    // If the guarded series is freed, StopDrag runs, so no drag outlives its series.
    FDragSeries.SetOnGone([this] { StopDrag(); });
}

QString TDragMarksTool::Description() const
{
    return TeeMsg_DragMarksTool;
}

int TDragMarksTool::FindMark(int x, int y, bool onlyVisible, TChartSeries*& series) const
{
    series = nullptr;
    const auto hit = [&](TChartSeries* s) {
        if (!s->Active() || (onlyVisible && !s->Marks()->Visible()))
            return -1;
        const int index = s->Marks()->Clicked(x, y);
        if (index != -1)
            series = s;
        return index;
    };
    if (Series())
        return hit(Series());
    // Without a set series, the chart's series are tried from the highest index down, and the
    // first hit wins.
    for (int i = ParentChart()->SeriesCount() - 1; i >= 0; --i) {
        if (const int index = hit(ParentChart()->Series(i)); index != -1)
            return index;
    }
    return -1;
}

void TDragMarksTool::EndDrag()
{
    FDragSeries = nullptr;
    FDragIndex = -1;
}

void TDragMarksTool::ChartMouseEvent(TChartMouseEvent event, TMouseButton, TShiftState, int x, int y)
{
    TCustomAxisPanel* chart = ParentChart();
    if (!chart)
        return;
    switch (event) {
    case cmeDown: {
        TChartSeries* series = nullptr;
        const int index = FindMark(x, y, false, series);
        // Hidden marks can be grabbed here, unlike when hovering, but only marks that have a
        // stored position.
        if (index != -1 && series->Marks()->Positions().Get(index)) {
            FDragSeries = series;
            FDragIndex = index;
            FLast = TPoint(x, y);
            chart->SetMouseCancelled(true);
        }
        break;
    }
    case cmeMove: {
        if (FDragSeries) {
            // The drag drops if the series has left the chart or the index has no position any
            // more.
            TSeriesMarkPosition* p = chart->SeriesList()->IndexOf(FDragSeries) >= 0
                                         ? FDragSeries->Marks()->Positions().Get(FDragIndex)
                                         : nullptr;
            if (!p) {
                FDragSeries = nullptr;
                break;
            }
            // From (10,10) to (13,8) the box and arrow end move by (3,-2), and FLast becomes
            // (13,8) for the next step.
            const int dx = x - FLast.X;
            const int dy = y - FLast.Y;
            p->UserPlaced = true;
            p->BoxLeftTop.X += dx;
            p->BoxLeftTop.Y += dy;
            p->ArrowEnd.X += dx;
            p->ArrowEnd.Y += dy;
            FLast = TPoint(x, y);
            chart->SetMouseCancelled(true);
            Repaint();
            break;
        }
        TChartSeries* series = nullptr;
        if (FindMark(x, y, true, series) != -1) {
            chart->SetCursor(crHandPoint);
            chart->SetMouseCancelled(true);
        }
        break;
    }
    case cmeUp:
        // Any release ends the drag, whichever button is let go.
        EndDrag();
        break;
    }
}
