/*
 * Builds the chart with its titles, foot texts, walls and legend, and serves as the place where
 * legend text, colours, axis scales, series order and pages are handled. Streaming maps stored
 * properties onto these parts, with two older names read but never written. Layout shrinks the
 * plot rectangle for orthogonal 3D walls, and drawing puts titles and legend in a set order before
 * and after the series. Side walls and their axes in front of the series are drawn afterwards,
 * with their grid lines held off.
 */
#include "chart/components/Chart.h"

#include <utility>

#include "chart/core/ChartAxis.h"
#include "chart/core/ChartAxisTitle.h"
#include "chart/core/ChartSeries.h"
#include "chart/core/ChartValueList.h"
#include "chart/core/TeCanvas.h"
#include "chart/core/Teeconst.h"
#include "platform/graphics/ColorNames.h"

TCustomChart::TCustomChart(TComponent* AOwner) : TCustomAxisPanel(AOwner)
{
    // Repainting is held off while the parts are created and turned back on only once all of them
    // exist.
    SetRepaintEnabled(false);
    FTitle = std::make_unique<TChartTitle>(this);
    FScrollMouseButton = mbRight;
    FSubTitle = std::make_unique<TChartTitle>(this);
    FFoot = std::make_unique<TChartFootTitle>(this);
    FSubFoot = std::make_unique<TChartFootTitle>(this);
    FWalls = std::make_unique<TChartWalls>(this);
    FLegend = std::make_unique<TChartLegend>(this);
    FScalesNotSaved = true;
    SetRepaintEnabled(true);
}

TCustomChart::~TCustomChart()
{
    // Saved scales are cleared and repainting held off before the parts are freed, one by one.
    FSavedScales.clear();
    SetRepaintEnabled(false);
    FSubTitle.reset();
    FTitle.reset();
    FSubFoot.reset();
    FFoot.reset();
    FWalls.reset();
    FLegend.reset();
}

TColor TCustomChart::GetBackColor()
{
    // A transparent back wall shows the chart's own colour, so that is what counts as background.
    return BackWall()->Transparent() ? Color() : BackWall()->Color();
}

void TCustomChart::SetBackColor(TColor value)
{
    BackWall()->SetColor(value);
    // The solid brush is set only on a live window outside loading, so a colour read from a stream
    // leaves the stored brush style alone.
    if (Window() && !IsLoading())
        BackWall()->Brush()->SetStyle(bsSolid);
}

bool TCustomChart::IsFreeSeriesColor(TColor AColor, bool CheckBackground)
{
    for (int i = 0; i < SeriesCount(); ++i)
        if (Series(i)->SeriesColor() == AColor)
            return false;
    // A colour is free when no series uses it, and, if asked, when it differs from both the chart
    // and back wall colours.
    return !CheckBackground || (AColor != Color() && AColor != BackWall()->Color());
}

QString TCustomChart::FormattedValueLegend(TChartSeries* Series, int ValueIndex)
{
    if (!Series)
        return QString();
    TCustomChartLegend* legend = Series->DrawingLegend();
    // A series drawing into its own legend formats values with it; otherwise the chart's legend is
    // used.
    return (legend ? legend : FLegend.get())->FormattedValue(Series, ValueIndex);
}

QString TCustomChart::InternalFormattedLegend(TCustomChartLegend* ALegend, int Index)
{
    QString text = ALegend->FormattedLegend(Index);
    // The handler sees the legend's computed style and may replace the text.
    if (OnGetLegendText)
        OnGetLegendText(this, ALegend->LegendStyleComputed(), Index, text);
    return text;
}

QString TCustomChart::FormattedLegend(int Index) { return InternalFormattedLegend(FLegend.get(), Index); }

TAllAxisSavedScales TCustomChart::SaveScales()
{
    // One entry per axis, depth axes included; a depth axis keeps only its guarded reference, no
    // scale values.
    TAllAxisSavedScales saved(static_cast<size_t>(AxisCount()));
    for (int i = 0; i < AxisCount(); ++i) {
        TChartAxis* axis = AxisAt(i);
        TAxisSavedScale& entry = saved[static_cast<size_t>(i)];
        // The guarded reference lets a later restore skip axes freed in the meantime.
        entry.Axis = std::make_unique<TGuardedRef<TChartAxis>>(axis);
        if (axis->IsDepthAxis())
            continue;
        TAxisSavedScales& s = entry.Scales;
        s.Automatic = axis->Automatic();
        s.AutomaticMinimum = axis->AutomaticMinimum();
        s.AutomaticMaximum = axis->AutomaticMaximum();
        s.Minimum = axis->Minimum();
        s.Maximum = axis->Maximum();
    }
    return saved;
}

void TCustomChart::RestoreScales(TAllAxisSavedScales& Saved)
{
    for (const TAxisSavedScale& entry : Saved) {
        TChartAxis* axis = entry.Axis ? entry.Axis->Get() : nullptr;
        if (!axis || axis->IsDepthAxis())
            continue;
        const TAxisSavedScales& s = entry.Scales;
        axis->SetAutomatic(s.Automatic);
        axis->SetAutomaticMinimum(s.AutomaticMinimum);
        axis->SetAutomaticMaximum(s.AutomaticMaximum);
        // Limits are restored only for a non-automatic axis, since an automatic one computes its
        // own.
        if (!axis->Automatic())
            axis->SetMinMax(s.Minimum, s.Maximum);
    }
    // The saved entries are consumed: after a restore the collection is empty.
    Saved.clear();
}

void TCustomChart::SeriesUp(TChartSeries* ASeries)
{
    const int i = SeriesList()->IndexOf(ASeries);
    // The first series, or one not on the chart, stays where it is.
    if (i > 0)
        ExchangeSeries(i, i - 1);
}

void TCustomChart::SeriesDown(TChartSeries* ASeries)
{
    const int i = SeriesList()->IndexOf(ASeries);
    if (i >= 0 && i < SeriesCount() - 1)
        ExchangeSeries(i, i + 1);
}

void TCustomChart::NextPage()
{
    // Pages run from 1 to NumPages, and only a chart with a page size has pages.
    if (MaxPointsPerPage() > 0 && Page() < NumPages())
        SetPage(Page() + 1);
}

void TCustomChart::PreviousPage()
{
    if (MaxPointsPerPage() > 0 && Page() > 1)
        SetPage(Page() - 1);
}

void TCustomChart::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    TCustomAxisPanel::GetChildren(Proc, Root);
    // Tools are listed after the base class's children.
    for (int i = 0; i < Tools()->Count(); ++i)
        Proc(Tools()->Get(i));
}

void TCustomChart::FillSeriesSourceItems(TChartSeries*, const TGetStrProc&) {}

void TCustomChart::FillValueSourceItems(TChartValueList* ValueList, const TGetStrProc& Proc)
{
    // Only a value list whose series is fed by another series lists anything: the names of that
    // source's own value lists.
    auto* source = dynamic_cast<TChartSeries*>(ValueList->Owner()->DataSource());
    if (!source)
        return;
    TChartValueLists* lists = source->ValueLists();
    for (int i = 0; i < source->OwnValueListCount(); ++i)
        Proc(lists->Get(i)->Name());
}

void TCustomChart::RemoveAllSeries()
{
    // Always removes the first series, relying on each removal shrinking the list until it is
    // empty.
    while (SeriesCount() > 0)
        RemoveSeries(Series(0));
}

TChartSeries* TCustomChart::GetASeries()
{
    // The first active series in chart order, or null when none is active.
    for (int i = 0; i < SeriesCount(); ++i)
        if (Series(i)->Active())
            return Series(i);
    return nullptr;
}

QString TCustomChart::AxisTitleOrName(TChartAxis* Axis)
{
    QString text = Axis->Title()->Caption();
    // A set caption wins; otherwise the name follows the axis kind and side.
    if (!text.isEmpty())
        return text;
    if (Axis->IsDepthAxis())
        return TeeMsg_DepthAxis;
    if (Axis->Horizontal())
        return Axis->OtherSide() ? TeeMsg_TopAxis : TeeMsg_BottomAxis;
    return Axis->OtherSide() ? TeeMsg_RightAxis : TeeMsg_LeftAxis;
}

bool TCustomChart::ActiveSeriesUseAxis()
{
    bool anyActive = false;
    for (int i = 0; i < SeriesCount(); ++i) {
        TChartSeries* s = Series(i);
        if (!s->Active())
            continue;
        anyActive = true;
        if (s->UseAxis())
            return true;
    }
    // With no active series the chart counts as using its axes; e.g. two active pie-like series
    // without axes give false.
    return !anyActive;
}

void TCustomChart::Assign(TPersistent* Source)
{
    if (auto* c = dynamic_cast<TCustomChart*>(Source)) {
        FFoot->Assign(c->FFoot.get());
        FLegend->Assign(c->FLegend.get());
        FScrollMouseButton = c->FScrollMouseButton;
        FSubFoot->Assign(c->FSubFoot.get());
        FSubTitle->Assign(c->FSubTitle.get());
        FTitle->Assign(c->FTitle.get());
        FWalls->Assign(c->FWalls.get());
    }
    TCustomAxisPanel::Assign(Source);
}

void TCustomChart::DefineProperties(TTeeFiler& filer)
{
    TCustomAxisPanel::DefineProperties(filer);
    // Another name for the back wall's colour: read, never written.
    filer.DefineProperty(
        "BackColor",
        [this](const QString& v) {
            bool isNumber = false;
            const qlonglong n = v.toLongLong(&isNumber);
            TColor colour = clNone;
            if (isNumber)
                colour = static_cast<TColor>(n);
            else if (!IdentToColor(v, colour))
                return;
            SetBackColor(colour);
        },
        {}, false);
    // An unknown button reads as the right one.
    TeeDefineEnum(filer, "ScrollMouseButton", FScrollMouseButton, mbRight, MouseButtonNames(),
                  [this](TMouseButton v) { SetScrollMouseButton(v); }, mbRight);
    TeeDefineObject(filer, "Title", FTitle.get());
    TeeDefineObject(filer, "SubTitle", FSubTitle.get());
    TeeDefineObject(filer, "Foot", FFoot.get());
    TeeDefineObject(filer, "SubFoot", FSubFoot.get());
    TeeDefineObject(filer, "Legend", FLegend.get());
    TeeDefineObject(filer, "BackWall", BackWall());
    TeeDefineObject(filer, "BottomWall", BottomWall());
    TeeDefineObject(filer, "LeftWall", LeftWall());
    TeeDefineObject(filer, "RightWall", RightWall());
    // The back wall's pen under its other published name: read, never written.
    filer.DefineObject("Frame", [this](TTeeFiler& f) { Frame()->DefineProperties(f); }, false);
}

// ---- layout ----

void TCustomChart::CalcWallsRect()
{
    CalcSize3DWalls();
    // Only orthogonal 3D shrinks the plot here.
    if (!View3D() || !View3DOptions()->Orthogonal())
        return;
    // The back wall takes room only when active series use the axes.
    const int s = ActiveSeriesUseAxis() ? BackWall()->Size() : 0;
    const int d = std::abs(Depth3DHoriz());
    TRect r = PlotRect();
    // At angles up to 90 degrees the depth goes to the right, beyond them to the left, and the
    // plot gives up room on that side, including the visible side wall plus one pixel.
    if (View3DOptions()->OrthoAngle() <= 90) {
        r.Right -= d + s;
        if (RightWall()->Visible())
            r.Right -= RightWall()->Size() + 1;
    } else {
        r.Left += d + s;
        if (LeftWall()->Visible())
            r.Left += LeftWall()->Size() + 1;
    }
    r.Top += s + std::abs(Depth3DVert());
    SetPlotRect(r);
    ReCalcWidthHeight();
}

int32_t TCustomChart::CalcWallSize(const TChartAxis* Axis)
{
    // Outside 3D or without walls no axis has a wall size.
    if (!View3D() || !View3DWalls())
        return 0;
    const TCustomChartWall* wall = BackWall();
    // Axes other than left, bottom and right measure against the back wall.
    if (Axis == LeftAxis())
        wall = LeftWall();
    else if (Axis == BottomAxis())
        wall = BottomWall();
    else if (Axis == RightAxis())
        wall = RightWall();
    return wall->Visible() ? wall->Size() : 0;
}

void TCustomChart::DrawTitlesAndLegend(bool BeforeSeries)
{
    TCanvas3D* canvas = Canvas3D();
    TChartTitle* blocks[] = {FTitle.get(), FSubTitle.get(), FFoot.get(), FSubFoot.get()};
    const auto drawBlocks = [&blocks](bool custom) {
        for (TChartTitle* t : blocks)
            if (t->CustomPosition() == custom)
                t->DrawTitle();
    };
    canvas->FrontPlaneBegin();
    // Before the series, a vertical legend is drawn ahead of the fixed titles and a horizontal one
    // after them; a custom-placed or hidden legend is left for later or not drawn.
    if (BeforeSeries) {
        if (FLegend->CustomPosition() || !FLegend->ShouldDraw())
            drawBlocks(false);
        else if (FLegend->Vertical()) {
            FLegend->DrawLegend();
            drawBlocks(false);
        } else {
            drawBlocks(false);
            FLegend->DrawLegend();
        }
    } else {
        // After the series come the custom-placed legend and the custom-placed titles.
        if (FLegend->CustomPosition() && FLegend->ShouldDraw())
            FLegend->DrawLegend();
        drawBlocks(true);
    }
    canvas->FrontPlaneEnd();

    // Side walls that stand in front of the series, and their axes, are drawn last so the series
    // do not cover them.
    if (!BeforeSeries && ActiveSeriesUseAxis() && View3D() && View3DWalls()) {
        if (DrawRightWallAfter()) {
            if (RightWall()->Visible())
                DrawRightWall();
            DrawWallAxisAfter(RightAxis());
        }
        if (DrawLeftWallFirst()) {
            if (LeftWall()->Visible())
                DrawLeftWall();
            DrawWallAxisAfter(LeftAxis());
        }
    }
}

// A side axis in front of the series: its grid lines on the back plane were drawn before the
// series, so it draws without them, and without the bands painted with them.
void TCustomChart::DrawWallAxisAfter(TChartAxis* axis)
{
    if (!IsAxisVisible(axis))
        return;
    TAxisGridPen* grid = axis->Grid();
    // Change handlers and band painting are taken out first, so hiding and showing the grid raises
    // no change notice; all are put back after drawing.
    const TNotifyEvent handler = std::exchange(grid->OnChange, {});
    const auto bands = std::exchange(axis->OnDrawGrids, {});
    const bool oldVisible = grid->Visible();
    grid->SetVisible(false);
    axis->Draw(false);
    grid->SetVisible(oldVisible);
    axis->OnDrawGrids = bands;
    grid->OnChange = handler;
}

// ---- mouse wheel and pages through the chart ----

TChart::TChart(TComponent* AOwner) : TCustomChart(AOwner) {}
