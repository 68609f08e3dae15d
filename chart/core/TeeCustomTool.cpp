#include "chart/core/TeeCustomTool.h"

#include "chart/core/ChartAxis.h"
#include "chart/core/ChartSeries.h"
#include "chart/core/CustomAxisPanel.h"
#include "platform/TeeComponentFiler.h"

TTeeCustomTool::~TTeeCustomTool()
{
    TTeeCustomTool::SetParentChart(nullptr);
}

void TTeeCustomTool::SetParentChart(TCustomAxisPanel* value)
{
    TCustomAxisPanel* old = ParentChart();
    // A tool given the chart it stands in stays where it is in the chart's list.
    if (value && value == old && old->Tools()->IndexOf(this) >= 0)
        return;
    if (old && value != old)
        StopDrag();
    if (old) {
        old->Tools()->Left(this);
        if (!old->IsDestroying())
            old->Invalidate();
    }
    TCustomChartElement::SetParentChart(value);
    // A chart that is already being freed takes no new tool.
    if (TCustomAxisPanel* chart = ParentChart()) {
        chart->Tools()->Joined(this);
        if (chart != old)
            chart->Invalidate();
    }
}

void TTeeCustomTool::ParentChartGone()
{
    StopDrag();
    // What a tool keeps of its chart besides the link (an annotation's shapes) is let go.
    SetParentChart(nullptr);
}

void TTeeCustomTool::SetActive(bool value)
{
    if (!value)
        StopDrag();
    TCustomChartElement::SetActive(value);
}

void TTeeCustomTool::StopDrag(bool repaint)
{
    EndDrag();
    const TCustomAxisPanel* chart = ParentChart();
    const bool shown = chart && FDragFeedbackPaint == chart->PaintCount() && !chart->NeedsPaint();
    FDragFeedbackPaint = -1;
    if (repaint || shown)
        Repaint();
}

bool TTeeCustomTool::DragFeedbackWiped() const
{
    const TCustomAxisPanel* chart = ParentChart();
    return chart && FDragFeedbackPaint != -1 && FDragFeedbackPaint != chart->PaintCount();
}

void TTeeCustomTool::DefineProperties(TTeeFiler& filer)
{
    TeeDefineBool(filer, "Active", Active(), true, [this](bool v) { SetActive(v); });
}

TTeeCustomToolSeries::TTeeCustomToolSeries(TComponent* AOwner) : TTeeCustomTool(AOwner)
{
    FSeries.SetOnGone([this] { SeriesGone(); });
}

void TTeeCustomToolSeries::DefineProperties(TTeeFiler& filer)
{
    TTeeCustomTool::DefineProperties(filer);
    // A series without a name is named by its place among the chart's stored components.
    filer.DefineProperty(
        "Series", [this](const QString& v) { FSeriesName = v; },
        [this] { return TeeComponentReference(FSeries, ParentChart()); }, FSeries != nullptr);
}

void TTeeCustomToolSeries::Loaded()
{
    // The series is set while the tool is still loading, as a stream would set it.
    const QString name = FSeriesName;
    FSeriesName.clear();
    // A name that the stored text does not give is one of the chart's series.
    const auto chartSeries = [this](const QString& seriesName) -> TComponent* {
        for (int i = 0; ParentChart() && i < ParentChart()->SeriesCount(); ++i)
            if (ParentChart()->Series(i)->Name().compare(seriesName, Qt::CaseInsensitive) == 0)
                return ParentChart()->Series(i);
        return nullptr;
    };
    if (auto* named = dynamic_cast<TChartSeries*>(TeeReferencedComponent(name, ParentChart(), chartSeries));
        named && named->ParentChart() == ParentChart())
        SetSeries(named);
    TTeeCustomTool::Loaded();
}

void TTeeCustomToolSeries::SetSeries(TChartSeries* value)
{
    if (FSeries == value)
        return;
    StopDrag();
    FSeries = value;
}

void TTeeCustomToolSeries::SetParentChart(TCustomAxisPanel* value)
{
    TTeeCustomTool::SetParentChart(value);
    const TCustomAxisPanel* chart = ParentChart();
    if (chart && FSeries && FSeries->ParentChart() && FSeries->ParentChart() != chart) {
        FSeries = nullptr;
        SeriesGone();
    }
}

// A series in no chart has no axes: the tool then works on its own chart's.
TChartAxis* TTeeCustomToolSeries::GetHorizAxis() const
{
    if (TChartAxis* axis = FSeries ? FSeries->GetHorizAxis() : nullptr)
        return axis;
    return ParentChart()->BottomAxis();
}

TChartAxis* TTeeCustomToolSeries::GetVertAxis() const
{
    if (TChartAxis* axis = FSeries ? FSeries->GetVertAxis() : nullptr)
        return axis;
    return ParentChart()->LeftAxis();
}

TTeeCustomToolAxis::TTeeCustomToolAxis(TComponent* AOwner) : TTeeCustomTool(AOwner)
{
    FAxis.SetOnGone([this] { AxisGone(); });
}

void TTeeCustomToolAxis::SetAxis(TChartAxis* value)
{
    if (value == FAxis)
        return;
    StopDrag();
    FAxis = value;
    SetParentChart(value ? dynamic_cast<TCustomAxisPanel*>(value->ParentChart()) : nullptr);
    Repaint();
}

void TTeeCustomToolAxis::SetParentChart(TCustomAxisPanel* value)
{
    TTeeCustomTool::SetParentChart(value);
    // SetAxis stores the axis before it moves the tool to the axis' chart, which keeps it.
    const TCustomAxisPanel* chart = ParentChart();
    if (chart && FAxis && FAxis->ParentChart() != static_cast<const TAxisHost*>(chart)) {
        FAxis = nullptr;
        AxisGone();
    }
}

namespace {

// The chart's axes in the order a chart is made and read: the five standard axes, then the
// custom axes in collection order. Reordering the chart's list of all axes changes none of it.
TChartAxis* StoredAxis(TCustomAxisPanel* chart, int64_t index)
{
    if (index >= 0 && index < 5)
        return chart->StandardAxis(static_cast<int>(index));
    if (index >= 5 && index - 5 < chart->CustomAxes()->Count())
        return chart->CustomAxes()->Get(static_cast<int>(index - 5));
    return nullptr;
}

int64_t StoredAxisIndex(TCustomAxisPanel* chart, const TChartAxis* axis)
{
    for (int i = 0; i < 5; ++i)
        if (chart->StandardAxis(i) == axis)
            return i;
    const TCollection* custom = chart->CustomAxes();
    if (axis && axis->Collection() == custom)
        return 5 + axis->Index();
    return -1;
}

} // namespace

void TTeeCustomToolAxis::DefineProperties(TTeeFiler& filer)
{
    TTeeCustomTool::DefineProperties(filer);
    // An index that the chart does not have leaves the tool without an axis change.
    filer.DefineProperty(
        "AxisID",
        [this](const QString& v) {
            if (TChartAxis* axis = ParentChart() ? StoredAxis(ParentChart(), TeeTextInt(v, -1)) : nullptr)
                SetAxis(axis);
        },
        [this] { return TeeIntText(ParentChart() ? StoredAxisIndex(ParentChart(), FAxis) : -1); },
        FAxis != nullptr);
}
