#pragma once

// The values a series really has while someone lent it a list and shows other values in its
// own lists (a running animation).

#include <vector>

#include "platform/GuardedRef.h"

class TChartSeries;

// While it lives, a series that lists were lent to holds its own values instead of the shown
// ones, so that what is made of it meanwhile (its stored text, a clone, a change of type) takes
// the values the series really has; the shown values come back when it goes, unless points
// came or went meanwhile. The lenders are found on the series (the lists they lent it),
// wherever they are.
class TSeriesOwnValues
{
public:
    explicit TSeriesOwnValues(TChartSeries* series);
    ~TSeriesOwnValues();
    TSeriesOwnValues(const TSeriesOwnValues&) = delete;
    TSeriesOwnValues& operator=(const TSeriesOwnValues&) = delete;

private:
    TGuardedRef<TChartSeries> FSeries;
    // Whether a list was lent; then the shown values.
    bool FLent = false;
    std::vector<double> FShown;
};
