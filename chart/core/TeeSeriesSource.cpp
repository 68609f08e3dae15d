#include "chart/core/TeeSeriesSource.h"

#include <memory>
#include <utility>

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
    // Closing clears the series, whose handler may free this source: that does nothing now.
    DestructionStarted();
    Close();
}

void TTeeSeriesSource::SetActive(bool value)
{
    if (value == FActive)
        return;
    // Clearing or loading the series runs its handlers, which may free this source.
    const TGuardedRef<TTeeSeriesSource> self(this);
    if (!value) {
        if (FSeries && !FSeries->IsDestroying() && !IsDestroying()) {
            const bool closing = std::exchange(FClosing, true);
            FSeries->Clear();
            if (!self)
                return;
            FClosing = closing;
        }
    } else if (FSeries && !IsLoading()) {
        Load();
    }
    if (self)
        FActive = value;
}

void TTeeSeriesSource::SetSeries(TChartSeries* value)
{
    if (value == FSeries)
        return;
    // Closing clears the old series, whose handler may free this source or the new series:
    // then the source stays with the series it had. The new series checks the link first: a
    // refused one leaves the source with the series it had too. Taking the source, the series
    // takes it from that series and sets it here (its clearing handler may free either on the
    // way).
    const TGuardedRef<TTeeSeriesSource> self(this);
    const TGuardedRef<TChartSeries> taking(value);
    Close();
    if (!self || (value && !taking))
        return;
    TChartSeries* old = FSeries;
    if (value) {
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
    if (FActive && !FClosing && FSeries && !IsLoading())
        Load();
}

void TTeeSeriesSource::Loaded()
{
    TComponent::Loaded();
    Refresh();
}
