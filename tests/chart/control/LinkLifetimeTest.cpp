// Links among chart objects that outlive their targets: each case ends in a paint or a free that
// the address sanitizer watches.
#include <gtest/gtest.h>

#include "chart/components/Chart.h"
#include "chart/components/CustomSeries.h"
#include "chart/core/ChartAxis.h"
#include "chart/core/TeeSeriesSource.h"

namespace {

class TFixedSource : public TTeeSeriesSource
{
public:
    using TTeeSeriesSource::TTeeSeriesSource;
    void Load() override { Series()->Add(7); }
};

void Paint(TChart& chart)
{
    chart.Invalidate();
    chart.Update();
}

// Whichever was made first, freeing the form frees a source and its series without either
// reaching the other after it went.
TEST(LinkLifetime, AFormFreedWithASeriesSourceAndItsSeries)
{
    for (const bool sourceFirst : {false, true}) {
        SCOPED_TRACE(sourceFirst);
        auto* form = new TComponent(nullptr);
        auto* chart = new TChart(form);
        chart->SetBounds(0, 0, 160, 120);
        TFixedSource* source = sourceFirst ? new TFixedSource(form) : nullptr;
        auto* series = new TLineSeries(form);
        chart->AddSeries(series);
        if (!source)
            source = new TFixedSource(form);
        source->SetSeries(series);
        source->Open();
        ASSERT_EQ(series->DataSource(), source);
        ASSERT_EQ(series->Count(), 1);
        Paint(*chart);
        form->Free();
    }
}

// A custom axis freed while a series that stands on it is out of the axis' chart leaves the
// series on the default axis of that side, wherever the series went meanwhile.
TEST(LinkLifetime, ACustomAxisDeletedWhileItsSeriesIsAway)
{
    enum Away { OutOfAnyChart, InAnotherChart, CopiedToAnotherChart, FormatCopiedToAnotherChart };
    for (const Away away : {OutOfAnyChart, InAnotherChart, CopiedToAnotherChart, FormatCopiedToAnotherChart}) {
        SCOPED_TRACE(static_cast<int>(away));
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        auto* other = new TChart(&form);
        chart->SetBounds(0, 0, 160, 120);
        other->SetBounds(0, 0, 160, 120);
        auto* axis = static_cast<TChartAxis*>(chart->CustomAxes()->Add());
        auto* series = new TLineSeries(&form);
        chart->AddSeries(series);
        series->AddXY(1, 2);
        series->AddXY(3, 4);
        series->SetCustomVertAxis(axis);
        series->SetCustomHorizAxis(axis);
        auto* copy = new TLineSeries(&form);
        other->AddSeries(copy);
        TLineSeries* away_series = series;
        switch (away) {
        case OutOfAnyChart: series->SetParentChart(nullptr); break;
        case InAnotherChart: series->SetParentChart(other); break;
        case CopiedToAnotherChart: copy->Assign(series); away_series = copy; break;
        case FormatCopiedToAnotherChart: copy->AssignFormat(series); away_series = copy; break;
        }
        ASSERT_EQ(away_series->CustomVertAxis(), axis);
        Paint(*other);
        delete axis;
        EXPECT_EQ(away_series->CustomVertAxis(), nullptr);
        EXPECT_EQ(away_series->CustomHorizAxis(), nullptr);
        EXPECT_EQ(away_series->VertAxis(), aLeftAxis);
        EXPECT_EQ(away_series->HorizAxis(), aBottomAxis);
        Paint(*other);
        series->SetParentChart(chart);
        EXPECT_EQ(series->GetVertAxis(), chart->LeftAxis());
        EXPECT_EQ(series->GetHorizAxis(), chart->BottomAxis());
        Paint(*chart);
        chart->FreeAllSeries();
        other->FreeAllSeries();
    }
}

} // namespace
