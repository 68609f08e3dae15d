// The chart's list of all axes may be reordered: what is drawn goes by which axis is which, not
// by where it stands in the list.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "chart/components/Chart.h"
#include "chart/components/CustomSeries.h"
#include "chart/core/ChartAxis.h"

namespace {

// A 3D chart with walls of three sizes beside the axes and a series on a custom axis in the
// middle, painted after reorder.
QImage Picture(const std::function<void(TChart*)>& reorder)
{
    TComponent owner(nullptr);
    auto* chart = new TChart(&owner);
    chart->SetBounds(0, 0, 400, 300);
    chart->LeftWall()->SetSize(6);
    chart->BottomWall()->SetSize(4);
    chart->RightWall()->SetSize(9);
    auto* series = new TLineSeries(&owner);
    chart->AddSeries(series);
    series->AddXY(0, 1);
    series->AddXY(5, 7);
    auto* custom = static_cast<TChartAxis*>(chart->CustomAxes()->Add());
    custom->SetMinMax(0, 10);
    custom->SetPositionPercent(50);
    series->SetCustomVertAxis(custom);
    reorder(chart);
    chart->Invalidate();
    chart->Update();
    const QImage image = chart->BackBuffer().copy();
    chart->FreeAllSeries();
    return image;
}

} // namespace

// The standard axes take room from the plot and the walls beside them extend their lines; a
// custom axis takes none. In 3D nothing of the order shows.
TEST(AxesOrder, ReorderingTheAxesListLeavesThePictureAsItWas)
{
    const QImage unchanged = Picture([](TChart*) {});
    const struct {
        const char* name;
        std::function<void(TChart*)> reorder;
    } cases[] = {
        {"bottom and left exchanged", [](TChart* c) { c->Axes()->Exchange(0, 2); }},
        {"left and right exchanged", [](TChart* c) { c->Axes()->Exchange(2, 3); }},
        {"the custom axis moved to the front", [](TChart* c) { c->Axes()->Move(5, 0); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(Picture(row.reorder) == unchanged);
    }
}
