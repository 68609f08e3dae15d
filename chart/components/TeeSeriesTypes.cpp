/*
 * Keeps two process-wide registries: gallery entries pairing series and function classes, and tool
 * classes. The first ChartUnitInitialize creates them and the matching last ChartUnitFinalize
 * frees them. Registering also enters the classes in the streaming class registry. On top of
 * these, the code creates series and functions by class, clones series, and swaps a series for one
 * of another class while moving its name, handlers, fed series, tools and legend. It also draws a
 * series' legend symbol on any canvas, borrowing a hidden chart when the series has none.
 */
#include "chart/components/TeeSeriesTypes.h"

#include "chart/components/Chart.h"
#include "chart/core/Canvas3D.h"
#include "chart/core/ChartSeries.h"
#include "chart/core/SeriesOwnValues.h"
#include "chart/core/TeeCustomTool.h"
#include "chart/core/TeeFunction.h"
#include "chart/core/Teeconst.h"
#include "chart/core/TextFields.h"
#include "platform/Exceptions.h"
#include "platform/Random.h"
#include "platform/graphics/Canvas.h"

#include <memory>
#include <utility>

// Null before the first initialize and after the last finalize; every function here checks before
// use.
TTeeSeriesTypes* TeeSeriesTypes = nullptr;
TTeeToolTypes* TeeToolTypes = nullptr;

namespace {
// Counts nested initializes: only the first creates the registries and only the last matching
// finalize frees them.
int startCount = 0;
} // namespace

void ChartUnitInitialize()
{
    if (startCount++ != 0)
        return;
    Randomize();
    TeeSeriesTypes = new TTeeSeriesTypes;
    TeeToolTypes = new TTeeToolTypes;
}

void ChartUnitFinalize()
{
    // A finalize with no initialize left does nothing.
    if (startCount == 0 || --startCount != 0)
        return;
    delete TeeToolTypes;
    TeeToolTypes = nullptr;
    delete TeeSeriesTypes;
    TeeSeriesTypes = nullptr;
}

// ---- the gallery ----

TTeeSeriesType* TTeeSeriesTypes::Find(TPersistentClass seriesClass) const
{
    for (TTeeSeriesType* t : FItems) {
        // Only plain series entries, with no function class, match; the first match is returned.
        if (t->SeriesClass == seriesClass && !t->FunctionClass)
            return t;
    }
    return nullptr;
}

void TTeeSeriesTypes::Clear()
{
    for (TTeeSeriesType* t : FItems)
        delete t;
    FItems.clear();
}

void TTeeSeriesTypes::Delete(int index)
{
    // The entry is freed as it leaves the list.
    delete FItems.takeAt(index);
}

void RegisterTeeSeriesFunction(TPersistentClass seriesClass, TPersistentClass functionClass,
                               const QString* description, const QString* galleryPage, int numGallerySeries)
{
    // Entering a class again keeps it known to streaming (its registry entry stays the same).
    for (TPersistentClass cls : {seriesClass, functionClass}) {
        if (cls)
            RegisterClass(cls->Name, cls->ParentName, cls->Factory, cls->Type);
    }
    // Before initialize the classes are still registered for streaming, but no gallery entry is
    // made.
    if (!TeeSeriesTypes)
        return;
    // A pair already present is not entered twice.
    for (int i = 0; i < TeeSeriesTypes->Count(); ++i) {
        const TTeeSeriesType* t = TeeSeriesTypes->Get(i);
        if (t->SeriesClass == seriesClass && t->FunctionClass == functionClass)
            return;
    }
    auto* entry = new TTeeSeriesType;
    entry->SeriesClass = seriesClass;
    entry->FunctionClass = functionClass;
    // Description and page are kept as pointers, so the strings must outlive the entry.
    entry->FDescription = description;
    entry->FGalleryPage = galleryPage;
    entry->NumGallerySeries = numGallerySeries;
    TeeSeriesTypes->Add(entry);
}

void RegisterTeeSeries(TPersistentClass seriesClass, const QString* description, const QString* galleryPage,
                       int numGallerySeries)
{
    RegisterTeeSeriesFunction(seriesClass, nullptr, description, galleryPage, numGallerySeries);
}

void RegisterTeeFunction(TPersistentClass functionClass, const QString* description, const QString* galleryPage,
                         int numGallerySeries)
{
    RegisterTeeSeriesFunction(nullptr, functionClass, description, galleryPage, numGallerySeries);
}

void RegisterTeeBasicFunction(TPersistentClass functionClass, const QString* description)
{
    // Basic functions go on the standard gallery page with two gallery series.
    RegisterTeeFunction(functionClass, description, &TeeMsg_GalleryStandard, 2);
}

namespace {

template <class Pick>
void UnRegisterEntries(std::initializer_list<TPersistentClass> classes, Pick pick)
{
    if (!TeeSeriesTypes)
        return;
    for (TPersistentClass cls : classes) {
        // Every entry whose picked class equals a given class is removed, walking backwards so
        // deletions skip nothing. A null class removes every entry with null in that slot.
        for (int i = TeeSeriesTypes->Count() - 1; i >= 0; --i) {
            if (pick(TeeSeriesTypes->Get(i)) == cls)
                TeeSeriesTypes->Delete(i);
        }
    }
}

} // namespace

void UnRegisterTeeSeries(std::initializer_list<TPersistentClass> seriesClasses)
{
    UnRegisterEntries(seriesClasses, [](const TTeeSeriesType* t) { return t->SeriesClass; });
}

void UnRegisterTeeFunctions(std::initializer_list<TPersistentClass> functionClasses)
{
    UnRegisterEntries(functionClasses, [](const TTeeSeriesType* t) { return t->FunctionClass; });
}

void RegisterTeeTools(std::initializer_list<TPersistentClass> toolClasses)
{
    for (TPersistentClass cls : toolClasses) {
        // Null and already known classes are skipped. Before initialize nothing is registered, not
        // even for streaming.
        if (!cls || !TeeToolTypes || TeeToolTypes->IndexOf(cls) >= 0)
            continue;
        RegisterClass(cls->Name, cls->ParentName, cls->Factory, cls->Type);
        TeeToolTypes->Add(cls);
    }
}

void UnRegisterTeeTools(std::initializer_list<TPersistentClass> toolClasses)
{
    for (TPersistentClass cls : toolClasses) {
        if (TeeToolTypes)
            TeeToolTypes->Remove(cls);
    }
}

QString GetGallerySeriesName(const TChartSeries* series)
{
    const QString name = series->ClassName();
    if (TeeSeriesTypes) {
        // Falls back to the class name when the registry is absent or has no entry for the class.
        if (const TTeeSeriesType* t = TeeSeriesTypes->Find(GetClass(name)))
            return t->Description();
    }
    return name;
}

// ---- the series factory ----

QString GetNewSeriesName(const TComponent* owner)
{
    return TeeGetUniqueName(owner, QStringLiteral("Series"));
}

TTeeFunction* CreateNewTeeFunction(TChartSeries* series, TPersistentClass functionClass)
{
    TComponent* owner = series->Owner();
    // An object that is not a function is freed before the throw. On success the guard lets go,
    // and the object belongs to the series' owner.
    std::unique_ptr<TPersistent, void (*)(TPersistent*)> made(functionClass->Create(owner),
                                                              [](TPersistent* p) { FreeObject(p); });
    auto* function = dynamic_cast<TTeeFunction*>(made.get());
    if (!function)
        throw EInvalidCast(QStringLiteral("%1 is not a function class").arg(functionClass->Name));
    made.release();
    function->SetParentSeries(series);
    function->SetName(TeeGetUniqueName(owner, QStringLiteral("TeeFunction")));
    return function;
}

TChartSeries* CreateNewSeries(TComponent* owner, TCustomAxisPanel* chart, TPersistentClass seriesClass,
                              TPersistentClass functionClass)
{
    TComponent* seriesOwner = owner ? owner : chart;
    // If any series already on the chart is owned by the chart, the chart owns the new one too.
    for (int i = 0; chart && i < chart->SeriesCount(); ++i) {
        if (chart->Series(i)->Owner() == chart) {
            seriesOwner = chart;
            break;
        }
    }
    TPersistent* made = seriesClass->Create(seriesOwner);
    auto* series = dynamic_cast<TChartSeries*>(made);
    if (!series) {
        FreeObject(made);
        throw EInvalidCast(QStringLiteral("%1 is not a series class").arg(seriesClass->Name));
    }
    series->SetName(GetNewSeriesName(seriesOwner));
    series->SetParentChart(chart);
    // The function attaches itself to the series, so the return value is not needed.
    if (functionClass)
        CreateNewTeeFunction(series, functionClass);
    return series;
}

TChartSeries* CloneChartSeries(TChartSeries* series)
{
    const TPersistentClass functionClass =
        series->FunctionType() ? GetClass(series->FunctionType()->ClassName()) : nullptr;
    TChartSeries* clone =
        CreateNewSeries(series->Owner(), series->ParentChart(), FindClass(series->ClassName()), functionClass);
    {
        // While this lives the source shows its own values, so the clone copies real values rather
        // than animated ones.
        const TSeriesOwnValues own(series);
        clone->Assign(series);
    }
    return clone;
}

void AssignSeries(TChartSeries*& oldSeries, TChartSeries*& newSeries)
{
    if (oldSeries == newSeries)
        return;
    // What may fail comes first, while the old series still stands as it was: the settings,
    // then the name, which the old series gives up only once the new one has taken it. The new
    // series takes the old one's own values, not those an animation shows.
    {
        const TSeriesOwnValues own(oldSeries);
        newSeries->Assign(oldSeries);
    }
    const QString name = oldSeries->Name();
    // The old name is cleared so the new series can take it; if that fails, the old series gets
    // its name back.
    oldSeries->SetName(QString());
    try {
        newSeries->SetName(name);
    } catch (...) {
        oldSeries->SetName(name);
        throw;
    }
    // The handlers are the new series' from now on: the old one, freed below, runs none.
    newSeries->OnAfterAdd = std::exchange(oldSeries->OnAfterAdd, {});
    newSeries->OnBeforeAdd = std::exchange(oldSeries->OnBeforeAdd, {});
    newSeries->OnClearValues = std::exchange(oldSeries->OnClearValues, {});
    newSeries->OnClick = std::exchange(oldSeries->OnClick, {});
    newSeries->OnDblClick = std::exchange(oldSeries->OnDblClick, {});
    newSeries->OnGetMarkText = std::exchange(oldSeries->OnGetMarkText, {});
    newSeries->OnMouseEnter = std::exchange(oldSeries->OnMouseEnter, {});
    newSeries->OnMouseLeave = std::exchange(oldSeries->OnMouseLeave, {});
    // Series fed by the old one are fed by the new one.
    while (oldSeries->LinkedSeries()->Count() > 0)
        oldSeries->LinkedSeries()->Get(0)->ReplaceDataSource(oldSeries, newSeries);
    TCustomAxisPanel* chart = oldSeries->ParentChart();
    if (chart) {
        // The chart's own tools and legend that show the old series show the new one.
        for (int i = 0; i < chart->Tools()->Count(); ++i) {
            auto* tool = dynamic_cast<TTeeCustomToolSeries*>(chart->Tools()->Get(i));
            if (tool && tool->Series() == oldSeries)
                tool->SetSeries(newSeries);
        }
        if (auto* control = dynamic_cast<TCustomChart*>(chart); control && control->Legend()->Series() == oldSeries)
            control->Legend()->SetSeries(newSeries);
        // The new series takes the old one's place in the chart's order only if it sits on the
        // same chart.
        if (newSeries->ParentChart() == chart)
            chart->ExchangeSeries(oldSeries, newSeries);
    }
    // FreeAndNil also nulls the caller's pointer; ChangeSeriesType tests that to learn whether the
    // old series is gone.
    FreeAndNil(oldSeries);
    if (TCustomAxisPanel* newChart = newSeries->ParentChart())
        newChart->BroadcastSeriesEvent(newSeries, seChangeTitle);
    if (newSeries->DataSource())
        newSeries->CheckDataSource();
}

void ChangeSeriesType(TChartSeries*& series, TPersistentClass seriesClass)
{
    // Nothing happens for a null class or when the class is the same.
    if (!seriesClass || GetClass(series->ClassName()) == seriesClass)
        return;
    // The new series has the old one's owner and chart. Until the old one is freed a failure
    // frees the new one again, leaving the chart as it was.
    TPersistent* made = seriesClass->Create(series->Owner());
    auto* created = dynamic_cast<TChartSeries*>(made);
    if (!created) {
        FreeObject(made);
        throw EInvalidCast(QStringLiteral("%1 is not a series class").arg(seriesClass->Name));
    }
    try {
        created->SetParentChart(series->ParentChart());
        AssignSeries(series, created);
    } catch (...) {
        // A non-null series means the failure came before the old one was freed, so the new one is
        // dropped. Otherwise the old one is gone and the caller gets the new one.
        if (series)
            FreeObject(created);
        else
            series = created;
        throw;
    }
    series = created;
}

void ChangeAllSeriesType(TCustomAxisPanel* chart, TPersistentClass seriesClass)
{
    for (int i = 0; i < chart->SeriesCount(); ++i) {
        TChartSeries* series = chart->Series(i);
        // A local copy is passed; the chart's list is updated through ExchangeSeries.
        ChangeSeriesType(series, seriesClass);
    }
}

// ---- legend symbols anywhere ----

void PaintSeriesLegend(TChartSeries* series, TCanvas* canvas, const TRect& rect)
{
    std::unique_ptr<TChart> borrowed;
    if (!series->ParentChart()) {
        // Repainting is off on the borrowed chart, which is destroyed when the function returns.
        borrowed = std::make_unique<TChart>(nullptr);
        borrowed->SetRepaintEnabled(false);
        series->SetParentChart(borrowed.get());
    }
    // The chart leaves the series again however the drawing ends.
    struct Detach {
        TChartSeries* Series;
        bool Active;
        ~Detach()
        {
            if (Active)
                Series->SetParentChart(nullptr);
        }
    } detach{series, borrowed != nullptr};

    TCustomAxisPanel* chart = series->ParentChart();
    canvas->Brush()->SetStyle(bsSolid);
    // Legend colour and symbol pen come only from charts with a legend.
    if (auto* control = dynamic_cast<TCustomChart*>(chart)) {
        canvas->Brush()->SetColor(control->Legend()->Color());
        control->Legend()->PrepareSymbolPen();
    }
    TCanvas3D* chartCanvas = chart->Canvas3D();
    // Canvases with full rotation draw directly, without the canvas swap.
    if (chartCanvas->GetSupportsFullRotation()) {
        series->DrawLegend(-1, rect);
        return;
    }
    TCanvas* saved = chartCanvas->Canvas();
    // The chart's canvas is swapped for the target and restored on both the normal and the failing
    // path.
    chartCanvas->SetCanvas(canvas);
    try {
        series->DrawLegend(-1, rect);
    } catch (...) {
        chartCanvas->SetCanvas(saved);
        throw;
    }
    chartCanvas->SetCanvas(saved);
}
