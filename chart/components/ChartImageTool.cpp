/*
 * A series tool that holds a picture and, on each before-draw-series chart event, stretches it
 * over the rectangle spanned by its series' extreme X and Y values, or by the tool's axes' current
 * minimum and maximum when it has no series. A change to the picture, a new series or the series
 * going away each repaints the chart. The picture comes from a file through LoadPicture or from
 * base64 text when streamed, and it is written as base64 only when it is not empty.
 */
#include "chart/components/ChartImageTool.h"

#include "chart/core/ChartAxis.h"
#include "chart/core/ChartSeries.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/TeCanvas.h"
#include "chart/core/TeeGeometry.h"
#include "chart/core/TeeEngineSettings.h"
#include "chart/core/Teeconst.h"

TChartImageTool::TChartImageTool(TComponent* AOwner)
    : TTeeCustomToolSeries(AOwner), FPicture(std::make_unique<TPicture>([this](TObject*) { Repaint(); }))
{
}

TChartImageTool::~TChartImageTool() = default;

QString TChartImageTool::Description() const
{
    return TeeMsg_ImageTool;
}

void TChartImageTool::LoadPicture(const QString& fileName)
{
    // The picture is cleared before throwing, so a failed read leaves nothing to draw rather than
    // a partial picture.
    if (!FPicture->LoadFromFile(fileName)) {
        FPicture->Clear();
        throw EInvalidGraphic(QStringLiteral("Cannot read a picture from \"%1\"").arg(fileName));
    }
}

void TChartImageTool::SetSeries(TChartSeries* value)
{
    // Setting the same series again neither calls the base nor repaints.
    if (value == Series())
        return;
    TTeeCustomToolSeries::SetSeries(value);
    Repaint();
}

void TChartImageTool::SeriesGone()
{
    TTeeCustomToolSeries::SeriesGone();
    Repaint();
}

void TChartImageTool::ChartEvent(TChartToolEvent event)
{
    TTeeCustomToolSeries::ChartEvent(event);
    // Drawing before the series lets them paint over the picture; without a picture or a parent
    // chart the event passes through untouched.
    if (event == cteBeforeDrawSeries && !FPicture->Empty() && ParentChart())
        DrawImage();
}

// Upright whichever way the axes run: an inverted axis turns the corners round, and the
// picture is stretched into the rectangle they span, not mirrored.
TRect TChartImageTool::ImageRect() const
{
    if (TChartSeries* s = Series())
        return OrientRectangle(TRect(s->CalcXPosValue(s->MinXValue()), s->CalcYPosValue(s->MaxYValue()),
                                     s->CalcXPosValue(s->MaxXValue()), s->CalcYPosValue(s->MinYValue())));
    // With no series the picture covers the axes' whole visible range, from minimum to maximum on
    // each.
    const TChartAxis* h = GetHorizAxis();
    const TChartAxis* v = GetVertAxis();
    return OrientRectangle(TRect(h->CalcPosValue(h->Minimum()), v->CalcPosValue(v->Maximum()),
                                 h->CalcPosValue(h->Maximum()), v->CalcPosValue(v->Minimum())));
}

void TChartImageTool::DrawImage()
{
    TCustomAxisPanel* chart = ParentChart();
    TCanvas3D* canvas = chart->Canvas3D();
    const int depth = chart->Depth3DHoriz();
    const TRect r = ImageRect();
    // Clipping to the plot rectangle at the chart's depth keeps a picture whose series lies partly
    // off the scales inside the plot.
    const bool clip = chart->CanClip();
    if (clip)
        canvas->ClipCube(chart->PlotRect(), 0, depth);
    // A flat or orthogonal view projects the rectangle once at the chart's depth; a perspective
    // view passes the depth to StretchDraw instead.
    if (!chart->View3D() || chart->View3DOptions()->Orthogonal())
        canvas->StretchDraw(canvas->CalcRect3D(r, depth), FPicture.get());
    else
        canvas->StretchDraw(r, FPicture.get(), depth);
    if (clip)
        canvas->UnClipRectangle();
}

void TChartImageTool::DefineProperties(TTeeFiler& filer)
{
    TTeeCustomToolSeries::DefineProperties(filer);
    // The last argument writes the picture only when it is not empty; data that cannot be read
    // clears the picture and tells the user instead of throwing, so the rest of the chart still
    // loads.
    filer.DefineProperty(
        "Picture",
        [this](const QString& v) {
            if (!FPicture->LoadFromData(QByteArray::fromBase64(v.toLatin1()))) {
                FPicture->Clear();
                ShowMessageUser(QStringLiteral("Cannot read the picture of the image tool \"%1\"").arg(Name()));
            }
        },
        [this] { return QString::fromLatin1(FPicture->SaveToData().toBase64()); }, !FPicture->Empty());
}
