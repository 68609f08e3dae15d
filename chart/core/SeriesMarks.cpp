/*
 * Mark boxes of a series. Each mark has a position (box corner and callout arrow) held in
 * FPositions, may have its own format in FItems, and is drawn by InternalDraw as a callout, a
 * framed box and lines of text. UsePosition lets a position the user has placed override a
 * computed one. Property setters go through the series' own setters, so changes repaint its chart.
 * AntiOverlap moves boxes up past earlier ones and, while a TPlacing object lives, keeps a growing
 * index of placed boxes; items are streamed as a count followed by one property block per item,
 * inside the Items property as hex text.
 */
#include "chart/core/SeriesMarks.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "chart/core/ChartAxis.h"
#include "chart/core/ChartSeries.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/TeeCanvas3D.h"
#include "chart/core/TeeEngineSettings.h"
#include "chart/core/TeeShadow.h"
#include "platform/Types.h"

const QStringList& SeriesMarksStyleNames()
{
    // Names the Style property is streamed with, through TeeDefineEnum.
    static const QStringList names{"smsValue",        "smsPercent",        "smsLabel",
                                   "smsLabelPercent", "smsLabelValue",     "smsLegend",
                                   "smsPercentTotal", "smsLabelPercentTotal", "smsXValue",
                                   "smsXY"};
    return names;
}

QStringList TeeSplitMarkLines(const QString& text)
{
    QStringList lines;
    QString rest = text;
    for (;;) {
        // Text with one separator between A and B gives the lines A and B; text with none gives a
        // single line, even when it is empty.
        const qsizetype at = rest.indexOf(TeeLineSeparator);
        if (at < 0)
            break;
        lines.append(rest.left(at));
        rest = rest.mid(at + 1, 255);
    }
    lines.append(rest);
    return lines;
}

TTeeGradientClass TSeriesMarks::GetGradientClass() const
{
    // Marks use their own gradient class; the factory passes the change handler on to it.
    return [](TNotifyEvent changeHandler) -> std::unique_ptr<TTeeGradient> {
        return std::make_unique<TSeriesMarksGradient>(std::move(changeHandler));
    };
}

TSeriesMarks::TSeriesMarks(TChartSeries* series) : TTeeCustomShape(nullptr), FItems(this), FSeries(series)
{
    // The callout starts with no parent panel; SetParent links it once the marks get one.
    FCallout = std::make_unique<TMarksCallout>(series);
    FCallout->SetParent(nullptr);
    SetColor(clInfoBk);
    // Marks start hidden.
    SetVisible(false);
    InitShadow(Shadow());
}

TSeriesMarks::~TSeriesMarks() = default;

void TSeriesMarks::InitShadow(TTeeShadow* shadow)
{
    shadow->SetColor(TColor(0x808080));
    shadow->SetSize(1);
    shadow->DefaultColor = TColor(0x808080);
    // The defaults are set to match the values above, so a shadow left unchanged reads as default.
    shadow->DefaultSize = 1;
}

void TSeriesMarks::SetParent(TCustomTeePanel* value)
{
    // The callout and the per-mark items follow the marks onto the same panel.
    TTeeCustomShape::SetParent(value);
    if (FCallout)
        FCallout->SetParent(value);
    FItems.SetParent(value);
}

// These setters store through the series, which repaints its chart only when a value changes.
void TSeriesMarks::SetAngle(int value) { FSeries->SetIntegerProperty(FAngle, value); }
void TSeriesMarks::SetClip(bool value) { FSeries->SetBooleanProperty(FClip, value); }
void TSeriesMarks::SetDrawEvery(int value) { FSeries->SetIntegerProperty(FDrawEvery, value); }
void TSeriesMarks::SetMultiLine(bool value) { FSeries->SetBooleanProperty(FMultiLine, value); }

void TSeriesMarks::SetStyle(TSeriesMarksStyle value)
{
    // Style is compared here and the series repainted directly.
    if (FStyle != value) {
        FStyle = value;
        FSeries->Repaint();
    }
}

TTeeCustomShape* TSeriesMarks::MarkItem(int index)
{
    // A mark without an item of its own uses the shared format of the marks themselves.
    if (TMarksItem* item = FItems.Existing(index))
        return item;
    return this;
}

void TSeriesMarks::Clear()
{
    FPositions.Clear();
    // While items are being read from a stream they are kept, so a Clear during loading does not
    // drop them.
    if (!FItems.Loading)
        FItems.Clear();
}

void TSeriesMarks::ResetPositions()
{
    // Each stored position is passed to Automatic, followed by a single repaint.
    for (int i = 0; i < FPositions.Count(); ++i)
        FPositions.Automatic(i);
    FSeries->Repaint();
}

void TSeriesMarks::UsePosition(int index, TSeriesMarkPosition& position)
{
    TSeriesMarkPosition* stored = FPositions.Ensure(index);
    // Ensure may return null, and the computed position is then used as it is.
    if (!stored)
        return;
    // A computed position is stored for later clicks and overlap checks; a user-placed one
    // replaces the computed one, except that a fixed arrow start keeps the point just computed.
    if (!stored->UserPlaced) {
        stored->Assign(position);
        return;
    }
    const TPoint ownStart = position.ArrowStart;
    position.Assign(*stored);
    if (position.ArrowStartFixed)
        position.ArrowStart = ownStart;
}

void TSeriesMarks::ApplyArrowLength(TSeriesMarkPosition& position) const
{
    const int distance = FCallout->Distance();
    // The box and the arrow end rise by the callout length plus the distance, the arrow start by
    // the distance only: length 8 and distance 2 lift the box 10 pixels and the arrow start 2.
    const int lift = FCallout->Length() + distance;
    position.BoxLeftTop.Y -= lift;
    position.ArrowEnd.Y -= lift;
    position.ArrowStart.Y -= distance;
}

TCanvas3D* TSeriesMarks::PanelCanvas() const
{
    return Parent() ? Parent()->Canvas3D() : nullptr;
}

void TSeriesMarks::ConvertTo2D(const TSeriesMarkPosition& position, TPoint& point) const
{
    TCanvas3D* canvas = PanelCanvas();
    // Needed only in 3D view on canvases that cannot draw 3D text; otherwise the point is left as
    // it is.
    if (!canvas || !Parent()->View3D() || canvas->GetSupports3DText())
        return;
    const TPoint end = canvas->Calculate3DPosition(position.ArrowEnd.X, position.ArrowEnd.Y, FZPosition);
    // Projected far off the page, a mark's corner is held to the widest pixel position, as a
    // stored one is, so that the box and text arithmetic after it stays within int.
    const auto moved = [](int64_t to, int64_t from, int64_t at) {
        // The point moves by the same offset the arrow end got when projected, to + from - at: an
        // arrow end at 100 projected to 130 moves a corner at 90 to 120.
        return static_cast<int32_t>(std::clamp<int64_t>(to + from - at, -TeeMaxPixelPos, TeeMaxPixelPos));
    };
    point = TPoint(moved(end.X, point.X, position.ArrowEnd.X), moved(end.Y, point.Y, position.ArrowEnd.Y));
}

void TSeriesMarks::InternalDraw(int index, TColor colour, const QString& text, TSeriesMarkPosition& position)
{
    TCanvas3D* canvas = PanelCanvas();
    if (!canvas)
        return;
    // The position is settled first, so the callout and the box both use the stored or user-placed
    // one.
    UsePosition(index, position);
    TTeeCustomShape* format = MarkItem(index);
    if (FCallout->Visible() || FCallout->Arrow()->Visible())
        FCallout->Draw(colour, position.ArrowStart, position.ArrowEnd, FZPosition);
    if (format->Transparent()) {
        canvas->Brush()->SetStyle(bsClear);
        canvas->SetBackMode(cbmTransparent);
    } else {
        canvas->AssignBrushColor(format->Brush(), format->Color(), clNone);
    }
    canvas->AssignVisiblePen(format->Frame());
    // The box corner is projected to 2D before the box is drawn; the arrow was drawn at depth by
    // the callout.
    ConvertTo2D(position, position.BoxLeftTop);
    // The box is drawn one step in front of the callout, at FZPosition + 1.
    format->DrawRectRotated(position.Bounds(), FAngle % 360, FZPosition + 1);
    canvas->Brush()->SetStyle(bsClear);
    canvas->SetBackMode(cbmTransparent);
    canvas->SetTextAlign(TA_CENTER);
    TRect textRect = position.Bounds();
    textRect.Left += 2;
    DrawText(textRect, text);
}

void TSeriesMarks::DrawText(const TRect& rect, const QString& text)
{
    TCanvas3D* canvas = PanelCanvas();
    if (!canvas)
        return;
    const QStringList lines = TeeSplitMarkLines(text);
    const int h = canvas->FontHeight();
    const int cx = (rect.Left + rect.Right) / 2;
    const int cy = (rect.Top + rect.Bottom) / 2;
    const bool text3D = Parent()->View3D() && canvas->GetSupports3DText();
    for (int i = 0; i < lines.size(); ++i) {
        int x, y;
        // With an angle, each line is placed from the centre along the rotated direction, its
        // offset growing by one font height per line; at exactly 90, x gets 2 extra pixels.
        if (FAngle != 0) {
            const double r = FAngle * TeePiStep;
            const double a = i * h + cy - rect.Bottom;
            x = cx + Round(a * std::sin(r)) + (FAngle == 90 ? 2 : 0);
            y = cy + Round(a * std::cos(r));
        } else {
            x = cx;
            // Unrotated lines stack down from the box top, one font height apart, below the width
            // of a visible frame.
            y = rect.Top + i * h + (Frame()->Visible() ? Frame()->Width() : 0);
        }
        if (text3D) {
            if (FAngle != 0)
                canvas->RotateLabel3D(x, y, FZPosition, lines[i], FAngle);
            else
                canvas->TextOut3D(x, y, FZPosition, lines[i]);
        } else if (FAngle != 0) {
            canvas->RotateLabel(x, y, lines[i], FAngle);
        } else {
            canvas->TextOut(x, y, lines[i]);
        }
    }
}

int TSeriesMarks::TextWidth(int index)
{
    // The series' mark-text handler may free the series, and these marks with it: only the
    // chart's canvas is used after it.
    TCanvas3D* canvas = PanelCanvas();
    const QString text = FSeries->GetMarkText(index);
    // Returns the width of the widest line; with no canvas or empty text the result is 0.
    if (!canvas || text.isEmpty())
        return 0;
    int widest = 0;
    for (const QString& line : TeeSplitMarkLines(text))
        widest = std::max(widest, canvas->TextWidth(line));
    return widest;
}

TRect TSeriesMarks::OverlapBox(int index, const TSeriesMarkPosition& position)
{
    TTeeCustomShape* format = MarkItem(index);
    TRect box = position.Bounds();
    // The overlap box covers the frame's width on the right and bottom and grows toward the side
    // the shadow falls on: a shadow offset of -3 moves Left out by 3.
    if (format->Frame()->Visible()) {
        box.Right += format->Frame()->Width();
        box.Bottom += format->Frame()->Width();
    }
    const int h = format->Shadow()->HorizSize();
    const int v = format->Shadow()->VertSize();
    (h > 0 ? box.Right : box.Left) += h;
    (v > 0 ? box.Bottom : box.Top) += v;
    TPoint corner = box.TopLeft();
    // Only the corner is projected, and the box keeps its size.
    ConvertTo2D(position, corner);
    box.Offset(corner.X - box.Left, corner.Y - box.Top);
    return box;
}

TSeriesMarks::TPlacing::TPlacing(TSeriesMarks* marks) : FMarks(marks), FSeries(marks->Series())
{
    // A TPlacing scope marks one placing pass: the index of placed boxes starts empty and is
    // reused between AntiOverlap calls until the scope ends.
    FMarks->ForgetPlaced(true);
}

TSeriesMarks::TPlacing::~TPlacing()
{
    // If the series is gone, the marks are not touched.
    if (FSeries)
        FMarks->ForgetPlaced(false);
}

void TSeriesMarks::ForgetPlaced(bool placing)
{
    FPlacing = placing;
    FPlaced.Clear();
    FPlacedEnd = FPlacedFirst = 0;
}

void TSeriesMarks::AntiOverlap(int first, int index, TSeriesMarkPosition& position)
{
    // A negative first is treated as 0.
    first = std::max(0, first);
    // In a pass, marks come in order and each earlier one is stored before the next comes:
    // only the ones stored since the last mark join the index.
    if (!FPlacing || first != FPlacedFirst || index < FPlacedEnd || FZPosition != FPlacedDepth) {
        // The index is rebuilt from first when no pass is running, when the first mark or the
        // depth changes, or when marks come out of order.
        FPlaced.Clear();
        FPlacedFirst = FPlacedEnd = first;
        FPlacedDepth = FZPosition;
    }
    // Adds the boxes of marks from FPlacedEnd up to, but not including, index; marks with no
    // stored position are skipped.
    for (int i = FPlacedEnd; i < index; ++i)
        if (const TSeriesMarkPosition* other = FPositions.Get(i))
            FPlaced.Add(OverlapBox(i, *other));
    FPlacedEnd = std::max(FPlacedEnd, index);
    // The box and the arrow end move up by the amount Shift returns for the new box against the
    // placed ones.
    const auto d = static_cast<int32_t>(FPlaced.Shift(OverlapBox(index, position)));
    position.BoxLeftTop.Y -= d;
    position.ArrowEnd.Y -= d;
}

int TSeriesMarks::Clicked(int x, int y) const
{
    // The click is mapped back from the 3D canvas at the marks' depth before it is tested.
    if (Parent() && PanelCanvas())
        PanelCanvas()->Calculate2DPosition(x, y, FZPosition);
    for (int i = 0; i < FPositions.Count(); ++i) {
        const TSeriesMarkPosition* p = FPositions.Get(i);
        // Only marks drawn under DrawEvery can be hit (with DrawEvery 3, indices 0, 3, 6…), and a
        // value below 1 counts as 1; the first hit is returned, or -1.
        if (p && i % std::max(1, FDrawEvery) == 0 && PointInRect(p->Bounds(), x, y))
            return i;
    }
    return -1;
}

void TSeriesMarks::Assign(TPersistent* Source)
{
    if (auto* marks = dynamic_cast<TSeriesMarks*>(Source)) {
        FAngle = marks->FAngle;
        FCallout->Assign(marks->FCallout.get());
        FClip = marks->FClip;
        FDrawEvery = marks->FDrawEvery;
        FStyle = marks->FStyle;
        FMultiLine = marks->FMultiLine;
        // Own items are cleared before the source's are copied in, in index order.
        FItems.Clear();
        for (int i = 0; i < marks->FItems.Count(); ++i)
            FItems.Get(i)->Assign(marks->FItems.Get(i));
    }
    // The base shape settings are copied last, for any source.
    TTeeCustomShape::Assign(Source);
}

namespace {

// Markers of the component stream around each item's properties.
constexpr char ListBegin = 0x0E;
constexpr char ListEnd = 0x00;

} // namespace

QByteArray TSeriesMarks::WriteItems()
{
    QByteArray data;
    const uint32_t count = static_cast<uint32_t>(FItems.Count());
    // The count is written as four bytes, least significant first: 3 items give bytes 3, 0, 0, 0.
    for (int shift = 0; shift < 32; shift += 8)
        data.append(static_cast<char>((count >> shift) & 0xFF));
    for (int i = 0; i < FItems.Count(); ++i) {
        // Each item's properties are written as UTF-8 text between the two markers.
        data.append(ListBegin);
        data.append(TeeWriteProperties(*FItems.Get(i)).toUtf8());
        data.append(ListEnd);
    }
    return data;
}

void TSeriesMarks::ReadItems(const QByteArray& data)
{
    // Fewer than four bytes hold no count and are ignored.
    if (data.size() < 4)
        return;
    uint32_t count = 0;
    for (int b = 0; b < 4; ++b)
        count |= static_cast<uint32_t>(static_cast<uint8_t>(data[b])) << (8 * b);
    // Set while a nonempty list is read, so that Clear leaves the items alone.
    FItems.Loading = count > 0;
    qsizetype at = 4;
    for (uint32_t i = 0; i < count && at < data.size(); ++i) {
        // A block that does not start with the list marker ends the reading: it is not ours.
        if (data[at] != ListBegin)
            break;
        // A block runs to the next end marker, or to the end of the data when there is none;
        // reading resumes just past it.
        const qsizetype end = data.indexOf(ListEnd, at + 1);
        const qsizetype stop = end < 0 ? data.size() : end;
        TeeReadProperties(*FItems.Get(static_cast<int>(i)), QString::fromUtf8(data.mid(at + 1, stop - at - 1)));
        at = stop + 1;
    }
}

void TSeriesMarks::DefineProperties(TTeeFiler& filer)
{
    TTeeCustomShape::DefineProperties(filer);
    // Each property has a default (Angle 0, DrawEvery 1, Style smsLabel) and is applied through
    // its setter when read.
    TeeDefineInt(filer, "Angle", FAngle, 0, [this](int32_t v) { SetAngle(v); });
    TeeDefineObject(filer, "Callout", FCallout.get());
    TeeDefineBool(filer, "Clip", FClip, false, [this](bool v) { SetClip(v); });
    TeeDefineInt(filer, "DrawEvery", FDrawEvery, 1, [this](int32_t v) { SetDrawEvery(v); });
    TeeDefineBool(filer, "MultiLine", FMultiLine, false, [this](bool v) { SetMultiLine(v); });
    TeeDefineEnum(filer, "Style", FStyle, smsLabel, SeriesMarksStyleNames(), [this](TSeriesMarksStyle v) { SetStyle(v); });
    // The callout's pen and length and the colour under their other published names: read,
    // never written (the callout and the shape write them).
    filer.DefineObject("Arrow", [this](TTeeFiler& f) { FCallout->Arrow()->DefineProperties(f); }, false);
    filer.DefineProperty(
        "ArrowLength", [this](const QString& v) { SetArrowLength(TeeTextInt32(v, FCallout->Length())); }, {}, false);
    filer.DefineProperty(
        "BackColor", [this](const QString& v) { SetBackColor(TeeTextColor(v, Color())); }, {}, false);
    // Items is stored as the hex text of WriteItems and is marked for writing only when there are
    // items.
    filer.DefineProperty(
        "Items", [this](const QString& v) { ReadItems(QByteArray::fromHex(v.toLatin1())); },
        [this] { return QString::fromLatin1(WriteItems().toHex()); }, FItems.Count() > 0);
}
