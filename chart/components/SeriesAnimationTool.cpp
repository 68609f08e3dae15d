#include "chart/components/SeriesAnimationTool.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "chart/core/ChartSeries.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/Teeconst.h"
#include "platform/graphics/ApplicationServices.h"

// One run: the tool, the series animated and its real values. The run holds the tool and the
// series through guarded references: either may go while the application handles its messages
// or a step event runs, and the run then touches it no more.
//
// Points may come and go during a run (from OnStep, or from the messages handled between
// steps). To find the points of the start wherever they went, the run lends the series one
// more value list holding, for each point, its place at the start plus one; the series moves,
// inserts and deletes it together with its own lists, and a point added meanwhile takes NaN.
// Lent, it holds none of the series' values, and it puts the series' own values back for
// whatever is made of the series meanwhile (TSeriesOwnValues): a chart written or a series
// copied during a run takes the series' own lists and values. The series frees it with its
// other lists when it goes.
class TSeriesAnimationTool::TRun
{
public:
    TRun(TSeriesAnimationTool* tool, TChartSeries* series);
    ~TRun() { GiveBackPlaces(); }
    TRun(const TRun&) = delete;
    TRun& operator=(const TRun&) = delete;

    // The tool still animates this series, whose points are still those of the start.
    bool Going() const;
    // Every point of the start that the series still holds gets its real value back.
    void PutOwnValues();
    // PutOwnValues, and the series keeps its own value lists alone (before it tells series
    // linked to it about its values).
    void Restore()
    {
        PutOwnValues();
        GiveBackPlaces();
    }

    TGuardedRef<TSeriesAnimationTool> Tool;
    TGuardedRef<TChartSeries> Series;
    TChartValueList* Values;
    const int Count;
    const std::vector<double> Backup;

private:
    void GiveBackPlaces();

    TRunPlaces* Places = nullptr;
    uint64_t PlacesEdits = 0;
};

// The list a run lends its series; it knows its run, which puts the series' own values back.
// The run outlives it or takes it back.
class TSeriesAnimationTool::TRunPlaces : public TLentValueList
{
public:
    TRunPlaces(TChartSeries* series, TRun* run) : TLentValueList(series), Run(run) {}
    void PutOwnValues() override { Run->PutOwnValues(); }
    TRun* const Run;
};

TSeriesAnimationTool::TRun::TRun(TSeriesAnimationTool* tool, TChartSeries* series)
    : Tool(tool), Values(series->MandatoryValues()), Count(Values->Count()),
      Backup(Values->Data(), Values->Data() + Count)
{
    // The series frees its value lists, the lent one too.
    Series.SetOnGone([this] { Places = nullptr; });
    Series = series;
    Places = new TRunPlaces(series, this);
    for (int i = 0; i < Count; ++i)
        Places->InsertChartValue(i, i + 1.0);
    Places->PendingValue = std::numeric_limits<double>::quiet_NaN();
    PlacesEdits = Places->Edits();
}

bool TSeriesAnimationTool::TRun::Going() const
{
    return Tool && Series && Places && Tool->Series() == Series && Places->Count() == Count &&
           Places->Edits() == PlacesEdits;
}

void TSeriesAnimationTool::TRun::PutOwnValues()
{
    if (!Series || !Places || Series->ValueLists()->IndexOf(Places) < 0)
        return;
    TChartValueList* values = Series->MandatoryValues();
    const int n = std::min(Places->Count(), values->Count());
    std::vector<bool> restored(static_cast<size_t>(Count), false);
    for (int i = 0; i < n; ++i) {
        const double place = Places->GetValue(i);
        if (!(place >= 1 && place <= Count) || place != std::trunc(place))
            continue;
        const auto start = static_cast<size_t>(place) - 1;
        if (restored[start])
            continue;
        restored[start] = true;
        values->SetValue(i, Backup[start]);
    }
}

void TSeriesAnimationTool::TRun::GiveBackPlaces()
{
    if (Places && Series && Series->ValueLists()->Remove(Places) >= 0)
        delete Places;
    Places = nullptr;
}

QString TSeriesAnimationTool::Description() const
{
    return TeeMsg_SeriesAnimTool;
}

void TSeriesAnimationTool::Execute()
{
    if (!Series() || !FIdle)
        return;
    TRun run(this, Series());
    run.Series->BeginUpdate();
    FIdle = false;
    // However the run ends, a series that is still there gets its own values back, even when
    // the tool itself went meanwhile.
    auto finish = [&] {
        if (run.Tool)
            FIdle = true;
        if (!run.Series)
            return;
        run.Restore();
        run.Series->EndUpdate();
        if (TCustomAxisPanel* chart = run.Series->ParentChart())
            chart->Invalidate();
    };
    try {
        Animate(run);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

bool TSeriesAnimationTool::Refresh(TRun& run)
{
    if (!run.Going())
        return false;
    if (TCustomAxisPanel* chart = run.Series->ParentChart())
        chart->Invalidate();
    Application().ProcessMessages();
    return run.Going();
}

void TSeriesAnimationTool::Animate(TRun& run)
{
    // Without steps there is nothing to grow: the real values show at once.
    if (FSteps <= 0) {
        Refresh(run);
        return;
    }
    TChartValueList* values = run.Values;
    const int count = run.Count;
    const double start = FStartAtMin ? values->MinValue() : FStartValue;
    for (int i = 0; i < count; ++i)
        values->SetValue(i, start);
    if (!Refresh(run))
        return;

    const int groupSize = FDrawEvery > 0 ? FDrawEvery : std::max(count, 1);
    const int steps = FSteps;
    for (int first = 0; first < count; first += groupSize) {
        const int last = std::min(count - 1, first + groupSize - 1);
        for (int d = 0; d <= steps; ++d) {
            for (int i = first; i <= last; ++i)
                values->SetValue(i, start + (run.Backup[static_cast<size_t>(i)] - start) * d * (1.0 / steps));
            if (OnStep) {
                // The handler may free the tool, and its own copy with it: it runs from a copy,
                // and nothing of the tool is touched once it went.
                const TSeriesAnimationStep handler = OnStep;
                handler(this, d);
                if (!run.Tool)
                    return;
            }
            if (!Refresh(run))
                return;
        }
    }
}

void TSeriesAnimationTool::DefineProperties(TTeeFiler& filer)
{
    TTeeCustomToolSeries::DefineProperties(filer);
    TeeDefineInt(filer, "DrawEvery", FDrawEvery, 0, [this](int32_t v) { SetDrawEvery(v); });
    TeeDefineBool(filer, "StartAtMin", FStartAtMin, true, [this](bool v) { SetStartAtMin(v); });
    TeeDefineFloat(filer, "StartValue", FStartValue, 0.0, [this](double v) { SetStartValue(v); });
    TeeDefineInt(filer, "Steps", FSteps, 100, [this](int32_t v) { SetSteps(v); });
}
