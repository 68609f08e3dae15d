#include "chart/core/ChartLists.h"

#include "chart/core/ChartAxis.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/ChartSeries.h"
#include "chart/core/TeeCustomTool.h"
#include "platform/Exceptions.h"

#include <utility>

const char* const ChartListNullMessage = "A chart's list holds no empty item";
static const char* const AxisOfItsChartMessage = "An axis belongs to the chart that made it";
static const char* const StandardAxisMessage = "The standard axes of a chart cannot be removed";

void RefuseChartListChange(const char* message)
{
    throw EListError(QString::fromLatin1(message));
}

void TChartSeriesList::Clear()
{
    // From the first, as the chart removes all its series; bounded, whatever a series does.
    for (int n = Count(); n > 0 && Count() > 0; --n)
        Delete(0);
}

void TChartSeriesList::Join(TChartSeries* series, int)
{
    series->SetParentChart(FOwner);
}

void TChartSeriesList::Leave(TChartSeries* series, TListNotification)
{
    series->SetParentChart(nullptr);
}

TChartTools::~TChartTools()
{
    Clear();
}

TTeeCustomTool* TChartTools::Add(TTeeCustomTool* tool)
{
    if (!tool)
        RefuseNull();
    tool->SetParentChart(FOwner);
    return tool;
}

void TChartTools::Clear()
{
    for (int n = Count(); n > 0 && Count() > 0; --n) {
        TTeeCustomTool* tool = Items(0);
        // A tool whose link went with the chart's going is in the list still; one that joined
        // another chart since is that chart's.
        const bool ours = !tool->ParentChart() || tool->ParentChart() == FOwner;
        Left(tool);
        if (ours)
            tool->Free();
    }
}

void TChartTools::Join(TTeeCustomTool* tool, int)
{
    tool->SetParentChart(FOwner);
}

void TChartTools::Leave(TTeeCustomTool* tool, TListNotification)
{
    tool->SetParentChart(nullptr);
}

TChartAxes::~TChartAxes()
{
    FreeAll();
}

bool TChartAxes::IsStandard(const TChartAxis* axis) const
{
    return axis == FChart->BottomAxis() || axis == FChart->TopAxis() || axis == FChart->LeftAxis() ||
           axis == FChart->RightAxis() || axis == FChart->DepthAxis();
}

void TChartAxes::FreeAxis(TChartAxis* axis)
{
    // A custom axis belongs to its collection, which frees it; a standard one is the chart's.
    if (axis->Collection())
        axis->Collection()->Delete(axis->Index());
    else
        delete axis;
}

void TChartAxes::Clear()
{
    for (int i = 0; i < Count() && !FFreeingAll; ++i)
        if (IsStandard(Items(i)))
            RefuseChartListChange(StandardAxisMessage);
    for (int n = Count(); n > 0 && Count() > 0; --n) {
        TChartAxis* axis = Items(0);
        FreeAxis(axis);
        Left(axis);
    }
}

void TChartAxes::FreeAll()
{
    const bool saved = std::exchange(FFreeingAll, true);
    Clear();
    FFreeingAll = saved;
}

void TChartAxes::Join(TChartAxis*, int)
{
    // Axes join as they are made (through Joined); one of another chart, or of none, cannot.
    RefuseChartListChange(AxisOfItsChartMessage);
}

void TChartAxes::PutItem(int index, void* item)
{
    if (IndexOf(static_cast<TChartAxis*>(item)) < 0)
        RefuseChartListChange(item ? AxisOfItsChartMessage : ChartListNullMessage);
    TChartMemberList<TChartAxis>::PutItem(index, item);
}

void TChartAxes::Leave(TChartAxis* axis, TListNotification action)
{
    if (action == lnExtracted)
        RefuseChartListChange(AxisOfItsChartMessage);
    if (IsStandard(axis) && !FFreeingAll)
        RefuseChartListChange(StandardAxisMessage);
    FreeAxis(axis);
}

TChartAxis* TChartAxes::LeftAxis() const
{
    return FChart->LeftAxis();
}

TChartAxis* TChartAxes::TopAxis() const
{
    return FChart->TopAxis();
}

TChartAxis* TChartAxes::RightAxis() const
{
    return FChart->RightAxis();
}

TChartAxis* TChartAxes::BottomAxis() const
{
    return FChart->BottomAxis();
}

TChartAxis* TChartAxes::DepthAxis() const
{
    return FChart->DepthAxis();
}

bool TChartAxes::Behind() const
{
    return FChart->AxisBehind();
}

void TChartAxes::SetBehind(bool value)
{
    FChart->SetAxisBehind(value);
}

bool TChartAxes::Visible() const
{
    return FChart->AxisVisible();
}

void TChartAxes::SetVisible(bool value)
{
    FChart->SetAxisVisible(value);
}

void TChartAxes::SetFastCalc(bool value)
{
    FFastCalc = value;
    for (int i = 0; i < Count(); ++i)
        Items(i)->SetCalcPosValue();
}

TChartCustomAxes::TChartCustomAxes(TCustomAxisPanel* chart)
    : TCollection(TCollection::ItemClassOf<TChartAxis>()), FChart(chart)
{
}

TPersistent* TChartCustomAxes::GetOwner()
{
    return FChart;
}

TChartAxis* TChartCustomAxes::Get(int index) const
{
    return static_cast<TChartAxis*>(Items(index));
}

void TChartCustomAxes::Put(int index, TChartAxis* axis)
{
    Get(index)->Assign(axis);
}
