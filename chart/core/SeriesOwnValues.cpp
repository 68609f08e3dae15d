#include "chart/core/SeriesOwnValues.h"

#include "chart/core/ChartSeries.h"

TSeriesOwnValues::TSeriesOwnValues(TChartSeries* series) : FSeries(series)
{
    if (!series)
        return;
    // The lender that lent last changed the values last: it gives them back first, and the
    // first lender's values are the series' own.
    TChartValueLists* lists = series->ValueLists();
    for (int i = lists->Count() - 1; i >= series->OwnValueListCount(); --i) {
        auto* lent = dynamic_cast<TLentValueList*>(lists->Get(i));
        if (!lent)
            continue;
        if (!FLent) {
            const TChartValueList* values = series->MandatoryValues();
            FShown.assign(values->Data(), values->Data() + values->Count());
            FLent = true;
        }
        lent->PutOwnValues();
    }
}

TSeriesOwnValues::~TSeriesOwnValues()
{
    if (!FLent || !FSeries)
        return;
    TChartValueList* values = FSeries->MandatoryValues();
    if (values->Count() != static_cast<int>(FShown.size()))
        return;
    for (int i = 0; i < values->Count(); ++i)
        values->SetValue(i, FShown[static_cast<size_t>(i)]);
}
