#include "chart/core/TeeSeriesSource.h"

#include <memory>

#include "chart/core/ChartSeries.h"

namespace {
std::unique_ptr<QList<QString>> sources;
}

QList<QString>& TeeSources()
{
    if (!sources)
        sources = std::make_unique<QList<QString>>();
    return *sources;
}

void TeeSourcesFinalize()
{
    sources.reset();
}

TTeeSeriesSource::TTeeSeriesSource(TComponent* AOwner) : TComponent(AOwner)
{
    FSeries.SetOnGone([this] { Close(); });
}

TTeeSeriesSource::~TTeeSeriesSource()
{
    Close();
}

void TTeeSeriesSource::SetActive(bool value)
{
    if (value == FActive)
        return;
    if (!value) {
        if (FSeries && !FSeries->IsDestroying() && !IsDestroying())
            FSeries->Clear();
    } else if (FSeries && !IsLoading()) {
        Load();
    }
    FActive = value;
}

void TTeeSeriesSource::SetSeries(TChartSeries* value)
{
    if (value == FSeries)
        return;
    Close();
    TChartSeries* old = FSeries;
    if (value) {
        // The series checks the link first: a refused one leaves the source with the series it
        // had. Taking the source, the series takes it from that series and sets it here (its
        // clearing handler may free either on the way).
        const TGuardedRef<TTeeSeriesSource> self(this);
        const TGuardedRef<TChartSeries> taking(value);
        value->SetDataSource(this);
        if (self)
            FSeries = taking.Get();
    } else {
        FSeries = nullptr;
        if (old && !old->IsDestroying() && old->DataSource() == this)
            old->SetDataSource(nullptr);
    }
}

bool TTeeSeriesSource::HasSeries(const TChartSeries* series) const
{
    const TComponent* source = series ? series->DataSource() : nullptr;
    return source && source->ClassName() == ClassName();
}

void TTeeSeriesSource::Close()
{
    if (!IsLoading() && !IsDestroying())
        SetActive(false);
}

void TTeeSeriesSource::Refresh()
{
    // Without a series there is nothing to fill, as when the source is opened.
    if (FActive && FSeries && !IsLoading())
        Load();
}

void TTeeSeriesSource::Loaded()
{
    TComponent::Loaded();
    Refresh();
}
