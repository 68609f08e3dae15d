/*
 * Holds the legend's symbol settings and the legend's own layout and behaviour. Each symbol setter
 * and the symbol's pen ask the owning legend to repaint. The legend first settles an effective
 * style from its chosen style, its check boxes and the chart's count of active series; item counts
 * and texts read that computed style, so CalcLegendStyle must run before them. Texts are built for
 * the range from FFirstValue to FLastValue, split into two columns and measured. A mouse point is
 * then mapped back to an item, and with check boxes that item's series is switched on or off.
 */
#include "chart/components/ChartLegend.h"

#include <algorithm>
#include <cmath>

#include "chart/components/Chart.h"
#include "chart/core/ChartSeries.h"
#include "chart/core/TeCanvas.h"
#include "chart/core/TeeEngineSettings.h"
#include "chart/core/Teeconst.h"

// ---- symbol ----

TLegendSymbol::TLegendSymbol(TCustomChartLegend* legend) : FLegend(legend)
{
    // Any change to the pen repaints the legend through Changed.
    FPen = std::make_unique<TChartPen>([this](TObject*) { Changed(); });
}

TLegendSymbol::~TLegendSymbol() = default;

void TLegendSymbol::Changed() { FLegend->Repaint(); }

void TLegendSymbol::Assign(TPersistent* Source)
{
    if (auto* s = dynamic_cast<TLegendSymbol*>(Source)) {
        FContinuous = s->FContinuous;
        FPen->Assign(s->FPen.get());
        FPosition = s->FPosition;
        FSquared = s->FSquared;
        FWidth = s->FWidth;
        FWidthUnits = s->FWidthUnits;
        FVisible = s->FVisible;
        return;
    }
    TPersistent::Assign(Source);
}

void TLegendSymbol::DefineProperties(TTeeFiler& filer)
{
    static const QStringList positions = {"spLeft", "spRight"};
    static const QStringList units = {"lcsPercent", "lcsPixels"};
    // A bad text reads as false or as the published default, whatever the value held.
    TeeDefineBool(filer, "Continuous", FContinuous, false, [this](bool v) { SetContinuous(v); }, false);
    TeeDefineBool(filer, "DefaultPen", FDefaultPen, true, [this](bool v) { SetDefaultPen(v); }, false);
    TeeDefineObject(filer, "Pen", FPen.get());
    TeeDefineEnum(filer, "Position", FPosition, spLeft, positions, [this](TLegendSymbolPosition v) { SetPosition(v); },
                  spLeft);
    TeeDefineBool(filer, "Squared", FSquared, false, [this](bool v) { SetSquared(v); }, false);
    TeeDefineBool(filer, "Visible", FVisible, true, [this](bool v) { SetVisible(v); }, false);
    TeeDefineInt(filer, "Width", FWidth, 20, [this](int32_t v) { SetWidth(v); }, 20);
    TeeDefineEnum(filer, "WidthUnits", FWidthUnits, lcsPercent, units, [this](TLegendSymbolSize v) { SetWidthUnits(v); },
                  lcsPercent);
}

void TLegendSymbol::SetContinuous(bool value)
{
    SetProp(FContinuous, value);
}
void TLegendSymbol::SetDefaultPen(bool value)
{
    SetProp(FDefaultPen, value);
}
void TLegendSymbol::SetPosition(TLegendSymbolPosition value)
{
    SetProp(FPosition, value);
}
void TLegendSymbol::SetSquared(bool value)
{
    SetProp(FSquared, value);
}
void TLegendSymbol::SetVisible(bool value)
{
    SetProp(FVisible, value);
}
void TLegendSymbol::SetWidth(int value)
{
    SetProp(FWidth, value);
}
void TLegendSymbol::SetWidthUnits(TLegendSymbolSize value)
{
    SetProp(FWidthUnits, value);
}

// A hidden symbol takes no room. A squared one is the item height less 5 so that it matches the
// row; a width in pixels is used as it stands; otherwise the width is a percentage of the text
// width, e.g. Width 20 and a text 150 pixels wide give Round(20 * 150 * 0.01) = 30.
int TLegendSymbol::CalcWidth(int textWidth)
{
    if (!FVisible)
        return 0;
    if (FSquared)
        return FLegend->CalcItemHeight() - 5;
    if (FWidthUnits == lcsPixels)
        return FWidth;
    return Round(FWidth * textWidth * 0.01);
}

// Legend gradients start right to left, from silver to white.
TChartLegendGradient::TChartLegendGradient(TNotifyEvent changeHandler) : TTeeGradient(std::move(changeHandler))
{
    SetStartDirection(gdRightLeft);
    SetStartColors(clSilver, clWhite);
}

// ---- legend ----

TTeeGradientClass TCustomChartLegend::GetGradientClass() const
{
    // Every gradient the legend makes is a TChartLegendGradient, so it starts with those settings.
    return [](TNotifyEvent changeHandler) -> std::unique_ptr<TTeeGradient> {
        return std::make_unique<TChartLegendGradient>(std::move(changeHandler));
    };
}

TCustomChartLegend::TCustomChartLegend(TCustomChart* AOwner) : TTeeCustomShapePosition(AOwner), FChart(AOwner)
{
    // When the chosen series is freed, the guarded reference empties and the legend repaints;
    // GetLegendSeries then falls back to the chart's own choice.
    FSeries.SetOnGone([this] { Repaint(); });
    FSymbol = std::make_unique<TLegendSymbol>(this);
    // Dividing line changes reach the panel only while the legend has a parent.
    FDividingLines = std::make_unique<TChartHiddenPen>([this](TObject* sender) {
        if (Parent())
            Parent()->CanvasChanged(sender);
    });
}

TCustomChartLegend::~TCustomChartLegend() = default;

void TCustomChartLegend::SetParent(TCustomTeePanel* value)
{
    TTeeCustomShapePosition::SetParent(value);
    // A parent that is not a TCustomChart leaves FChart null; every method here that reads FChart
    // needs a chart parent.
    FChart = dynamic_cast<TCustomChart*>(value);
}

void TCustomChartLegend::Assign(TPersistent* Source)
{
    // Legend fields are copied first and the base class then copies the shape and position; a
    // source of another type goes straight to the base.
    if (auto* l = dynamic_cast<TCustomChartLegend*>(Source)) {
        FAlignment = l->FAlignment;
        FCheckBoxes = l->FCheckBoxes;
        FCurrentPage = l->FCurrentPage;
        FDividingLines->Assign(l->FDividingLines.get());
        FFirstValue = l->FFirstValue;
        FFontSeriesColor = l->FFontSeriesColor;
        FHorizMargin = l->FHorizMargin;
        FInverted = l->FInverted;
        FLegendStyle = l->FLegendStyle;
        FMaxNumRows = l->FMaxNumRows;
        FResizeChart = l->FResizeChart;
        FSymbol->Assign(l->FSymbol.get());
        FTextStyle = l->FTextStyle;
        FTopPos = l->FTopPos;
        FVertMargin = l->FVertMargin;
        FVertSpacing = l->FVertSpacing;
    }
    TTeeCustomShapePosition::Assign(Source);
}

void TCustomChartLegend::DefineProperties(TTeeFiler& filer)
{
    static const QStringList alignments = {"laLeft", "laRight", "laTop", "laBottom"};
    static const QStringList styles = {"lsAuto", "lsSeries", "lsValues", "lsLastValues"};
    static const QStringList textStyles = {"ltsPlain",      "ltsLeftValue",    "ltsRightValue", "ltsLeftPercent",
                                           "ltsRightPercent", "ltsXValue",     "ltsValue",      "ltsPercent",
                                           "ltsXAndValue",  "ltsXAndPercent"};
    TTeeCustomShapePosition::DefineProperties(filer);
    // A bad text reads as false or as the published default, whatever the value held.
    TeeDefineEnum(filer, "Alignment", FAlignment, laRight, alignments, [this](TLegendAlignment v) { SetAlignment(v); },
                  laRight);
    TeeDefineBool(filer, "CheckBoxes", FCheckBoxes, false, [this](bool v) { SetCheckBoxes(v); }, false);
    TeeDefineEnum(filer, "LegendStyle", FLegendStyle, lsAuto, styles, [this](TLegendStyle v) { SetLegendStyle(v); },
                  lsAuto);
    TeeDefineInt(filer, "MaxNumRows", FMaxNumRows, 10, [this](int32_t v) { SetMaxNumRows(v); }, 10);
    TeeDefineInt(filer, "TopPos", FTopPos, 10, [this](int32_t v) { SetTopPos(v); }, 10);
    TeeDefineBool(filer, "ResizeChart", FResizeChart, true, [this](bool v) { SetResizeChart(v); }, false);
    TeeDefineBool(filer, "CurrentPage", FCurrentPage, true, [this](bool v) { SetCurrentPage(v); }, false);
    TeeDefineObject(filer, "DividingLines", FDividingLines.get());
    TeeDefineInt(filer, "FirstValue", FFirstValue, 0, [this](int32_t v) { SetFirstValue(v); }, 0);
    TeeDefineBool(filer, "FontSeriesColor", FFontSeriesColor, false, [this](bool v) { SetFontSeriesColor(v); }, false);
    TeeDefineInt(filer, "HorizMargin", FHorizMargin, 0, [this](int32_t v) { SetHorizMargin(v); }, 0);
    TeeDefineBool(filer, "Inverted", FInverted, false, [this](bool v) { SetInverted(v); }, false);
    TeeDefineObject(filer, "Symbol", FSymbol.get());
    TeeDefineEnum(filer, "TextStyle", FTextStyle, ltsLeftValue, textStyles,
                  [this](TLegendTextStyle v) { SetTextStyle(v); }, ltsLeftValue);
    TeeDefineInt(filer, "VertMargin", FVertMargin, 0, [this](int32_t v) { SetVertMargin(v); }, 0);
    TeeDefineInt(filer, "VertSpacing", FVertSpacing, 0, [this](int32_t v) { SetVertSpacing(v); }, 0);
    // The symbol's width under its other published name: read, never written (the symbol
    // writes it).
    filer.DefineProperty(
        "ColorWidth", [this](const QString& v) { FSymbol->SetWidth(TeeTextInt32(v, FSymbol->Width())); }, {}, false);
}

void TCustomChartLegend::SetAlignment(TLegendAlignment value)
{
    SetProp(FAlignment, value);
}

void TCustomChartLegend::SetTextStyle(TLegendTextStyle value)
{
    SetProp(FTextStyle, value);
}

void TCustomChartLegend::SetFirstValue(int value)
{
    // A negative value throws before anything is stored, so FFirstValue never goes below zero;
    // item counts and text indexes subtract it.
    if (value < 0)
        throw LegendException(TeeMsg_LegendFirstValue);
    SetProp(FFirstValue, value);
}

void TCustomChartLegend::SetLegendStyle(TLegendStyle value)
{
    // The effective style is recomputed only when the value really changed.
    if (SetProp(FLegendStyle, value))
        CalcLegendStyle();
}

void TCustomChartLegend::SetSeries(TChartSeries* value)
{
    // A null series makes GetLegendSeries fall back to the chart's series.
    FSeries = value;
    Repaint();
}

void TCustomChartLegend::CalcLegendStyle()
{
    // lsAuto without check boxes follows the chart: with one active series each of its points is
    // an item (lsValues), with two or more each series is. With check boxes lsAuto always means
    // series, since each box switches a series.
    if (FLegendStyle != lsAuto || FCheckBoxes)
        FComputedStyle = FLegendStyle == lsAuto ? lsSeries : FLegendStyle;
    else
        FComputedStyle = FChart->CountActiveSeries() < 2 ? lsValues : lsSeries;
}

bool TCustomChartLegend::ShouldDraw()
{
    // With check boxes the legend is drawn even when no series is active, so an inactive series
    // can be switched on again.
    return Visible() && (HasCheckBoxes() || FChart->CountActiveSeries() > 0);
}

TChartSeries* TCustomChartLegend::GetLegendSeries() { return FSeries ? FSeries : FChart->GetASeries(); }

void TCustomChartLegend::PrepareSymbolPen()
{
    // DefaultPen hands the chart a null pen; otherwise the symbol's own pen is used.
    FChart->SetLegendSymbolPen(FSymbol->DefaultPen() ? nullptr : FSymbol->Pen());
}

int TCustomChartLegend::CalcItemHeight()
{
    // Row height: the font height, at least 17 pixels with check boxes so that a box fits, plus
    // the spacing, plus the dividing line in vertical legends; e.g. font 13, check boxes and
    // spacing 2 give 19.
    int h = FChart->Canvas3D()->FontHeight();
    if (FCheckBoxes)
        h = std::max(17, h);
    h += FVertSpacing;
    if (Vertical() && FDividingLines->Visible())
        h += FDividingLines->Width();
    return h;
}

int TCustomChartLegend::TotalLegendItems()
{
    int n = 0;
    // The values style counts the legend series' items. The other styles count the series shown in
    // the legend that are active, or all of them with check boxes, since inactive series still
    // need a box. Items before FFirstValue are dropped and the result never goes below zero, e.g.
    // 3 series with FirstValue 5 give 0.
    if (FComputedStyle == lsValues) {
        TChartSeries* s = GetLegendSeries();
        if (s && s->ShowInLegend())
            n = s->CountLegendItems() - FFirstValue;
    } else {
        for (int i = 0; i < FChart->SeriesCount(); ++i) {
            TChartSeries* s = FChart->Series(i);
            if (s->ShowInLegend() && (s->Active() || FCheckBoxes))
                ++n;
        }
        n -= FFirstValue;
    }
    return std::max(0, n);
}

QString TCustomChartLegend::FormattedLegend(int Index)
{
    switch (FComputedStyle) {
    case lsValues:
        return FChart->FormattedValueLegend(GetLegendSeries(), Index);
    case lsLastValues: {
        TChartSeries* s = FChart->SeriesLegend(Index, !FCheckBoxes);
        // An empty series gives index -1, which FormattedValue turns into empty text.
        return s ? FormattedValue(s, s->Count() - 1) : QString();
    }
    default:
        return FChart->SeriesTitleLegend(Index, !FCheckBoxes);
    }
}

QString TCustomChartLegend::FormattedValue(TChartSeries* ASeries, int ValueIndex)
{
    if (ValueIndex == -1 || !ASeries)
        return QString();
    QString text = ASeries->LegendString(ValueIndex, FTextStyle);
    // Line separators become spaces so that each item stays on one row.
    text.replace(TeeLineSeparator, QLatin1Char(' '));
    return text;
}

void TCustomChartLegend::BuildTexts(bool widths)
{
    // One slot per item from first to last, none when FLastValue is below FFirstValue. Inverted
    // fills from the end: with first 2 and last 5, item 2 goes to slot 3.
    FItems.assign(static_cast<size_t>(std::max(0, FLastValue - FFirstValue + 1)), {});
    for (int i = FFirstValue; i <= FLastValue; ++i) {
        const QString text = FChart->InternalFormattedLegend(this, i);
        std::array<QString, 2> columns;
        // Text before the first separator is column 0 and text between the first and second is
        // column 1; anything after a second separator is dropped, so "A|B|C" gives "A" and "B".
        const qsizetype first = text.indexOf(TeeColumnSeparator);
        if (first < 0)
            columns[0] = text;
        else {
            columns[0] = text.left(first);
            const qsizetype second = text.indexOf(TeeColumnSeparator, first + 1);
            columns[1] = second < 0 ? text.mid(first + 1) : text.mid(first + 1, second - first - 1);
        }
        const int p = FInverted ? FLastValue - i : i - FFirstValue;
        FItems[static_cast<size_t>(p)] = columns;
    }
    if (widths)
        CalcColumnWidths();
}

void TCustomChartLegend::CalcColumnWidths()
{
    // With automatic widths off, the widths already held are kept.
    if (!FAutoColumnWidth)
        return;
    TCanvas3D* canvas = FChart->Canvas3D();
    for (int c = 0; c < 2; ++c) {
        int w = 0;
        for (const auto& item : FItems)
            w = std::max(w, canvas->TextWidth(item[static_cast<size_t>(c)]));
        FColumnWidths[c] = w;
    }
}

int TCustomChartLegend::FramePenWidth() const { return Frame()->Visible() ? Frame()->Width() : 0; }

int TCustomChartLegend::Clicked(int x, int y)
{
    // A point outside the legend's shape belongs to no item.
    const TRect& r = ShapeRect;
    if (!PointInRect(r, x, y))
        return -1;
    FChart->Canvas3D()->AssignFont(Font());
    const int h = CalcItemHeight();
    // Rows start one pixel below the top and are tested from the top, so a pixel on the line
    // between two rows goes to the upper one; inverted legends count rows from the bottom.
    const auto rowAt = [&]() {
        for (int row = 0; row < FRows; ++row) {
            const int top = r.Top + row * h + 1;
            if (y >= top && y <= top + h)
                return FInverted ? FRows - row - 1 : row;
        }
        return -1;
    };
    if (Vertical())
        return rowAt();
    int result = -1;
    if (FColumns > 0) {
        // Horizontal legends split the width evenly between columns and number items row by row;
        // e.g. with 3 columns, row 1 and column 2 give 5, or 3 when inverted. A number past the
        // last item gives -1.
        const int cw = r.Width() / FColumns;
        for (int c = 0; c < FColumns; ++c) {
            const int left = r.Left + c * cw + 1;
            if (x < left || x > left + cw)
                continue;
            const int row = rowAt();
            if (row == -1)
                continue;
            int p = FInverted ? (row + 1) * FColumns - c - 1 : row * FColumns + c;
            if (p > FItemCount - 1)
                p = -1;
            result = p;
        }
    }
    return result;
}

TChartSeries* TCustomChartLegend::CheckBoxSeries(int legendIndex) { return FChart->SeriesLegend(legendIndex, false); }

bool TCustomChartLegend::DoMouseDown(int x, int y)
{
    if (!HasCheckBoxes())
        return false;
    const int p = Clicked(x, y);
    if (p == -1)
        return false;
    // Clicked counts from the first item shown; the series list counts from the first series.
    if (TChartSeries* s = CheckBoxSeries(p + FFirstValue)) {
        // Returning true reports that the click was taken by a check box.
        s->SetActive(!s->Active());
        return true;
    }
    return false;
}
