/*
 * Drawing for charts that runs every flat operation straight on the current canvas (FCanvas),
 * optionally through an owned off-screen image. InitWindow picks the target (the caller's canvas,
 * or the bitmap canvas painting into the image), the drawing follows, and ShowImage copies the
 * image out and switches back. Projection work is passed to TCanvas3DProjection. Every clip helper
 * intersects its region with the device's current clip and records the earlier clip in one shared
 * WasOldRegion/OldRegion pair. UnClipRectangle restores that single saved level, so a second clip
 * before unclipping overwrites what the first one saved.
 */
#include "chart/core/TeeCanvas3D.h"

#include <QPolygon>
#include <cmath>

#include "platform/graphics/Picture.h"
#include "chart/core/TeCanvasSettings.h"
#include "chart/core/View3DOptions.h"

TTeeCanvas3D::TTeeCanvas3D() : FBitmapCanvas(std::make_unique<TCanvas>())
{
    // Text can be measured before the first paint.
    SetCanvas(FBitmapCanvas.get());
}

TTeeCanvas3D::~TTeeCanvas3D()
{
    // The painter is ended before the image it paints on is freed.
    DeleteBitmap();
}

TDeviceContext* TTeeCanvas3D::GetHandle()
{
    // Without a current canvas the bitmap canvas's handle answers, so text alignment can still be
    // read and set.
    return FCanvas ? FCanvas->Handle() : FBitmapCanvas->Handle();
}

TColor TTeeCanvas3D::GetPixel(int32_t x, int32_t y)
{
    return FCanvas->Pixel(x, y);
}

uint32_t TTeeCanvas3D::GetTextAlign()
{
    return GetHandle()->TextAlign();
}

void TTeeCanvas3D::SetMonochrome(bool value)
{
    if (FMonochrome == value)
        return;
    FMonochrome = value;
    // A dirty image makes ReDrawBitmap refuse to reuse a picture drawn in the other colour mode.
    FDirty = true;
    if (View3DOptions)
        View3DOptions->Repaint();
}

void TTeeCanvas3D::SetPixel(int32_t x, int32_t y, TColor color)
{
    FCanvas->SetPixel(x, y, ColorToRGB(color));
}

void TTeeCanvas3D::SetTextAlign(uint32_t align)
{
    GetHandle()->SetTextAlign(align);
}

void TTeeCanvas3D::SetUseBuffer(bool value)
{
    if (FUseBuffer == value)
        return;
    FUseBuffer = value;
    // Turning buffering off frees the image and marks it dirty. Turning it on while an image is
    // still held makes the bitmap canvas current again.
    if (!value && FBitmap) {
        DeleteBitmap();
        FDirty = true;
    } else if (value && FBitmap) {
        SetCanvas(FBitmapCanvas.get());
    }
}

// ---- buffering ----

TRect TTeeCanvas3D::InitWindow(TCanvas* canvas, TView3DOptions* options, TColor /*backColor*/, bool is3D,
                               const TRect& bounds)
{
    FBounds = bounds;
    // 3D setup happens whether or not the drawing is buffered.
    InitWindow3D(options, is3D);
    if (!FUseBuffer) {
        SetCanvas(canvas);
        return bounds;
    }
    const int w = std::max(bounds.Width(), 0);
    const int h = std::max(bounds.Height(), 0);
    // A painter cannot start on an image of no pixels: keep at least one.
    const QSize size(std::max(w, 1), std::max(h, 1));
    // The image is rebuilt only when its size changes, starting out white. A reused image keeps
    // what was last drawn on it.
    if (!FBitmap || FBitmap->size() != size) {
        FBitmapCanvas->EndPaint();
        FBitmap = std::make_unique<QImage>(size, QImage::Format_RGB32);
        FBitmap->fill(Qt::white);
    }
    if (!FBitmapCanvas->Handle()->Active())
        FBitmapCanvas->BeginPaint(FBitmap.get());
    SetCanvas(FBitmapCanvas.get());
    // Buffered drawing starts at the image origin. For example, bounds (10,20)-(110,70) give a
    // 100x50 image and (0,0,100,50); ShowImage later copies the image back at the rect it is
    // given.
    return TRect(0, 0, w, h);
}

void TTeeCanvas3D::ShowImage(TCanvas* destination, TCanvas* defaultCanvas, const TRect& rect)
{
    if (FUseBuffer) {
        TransferBitmap(rect.Left, rect.Top, destination);
        FDirty = false;
    }
    // Without a default the canvas keeps a device-less one, so that text can still be measured.
    SetCanvas(defaultCanvas ? defaultCanvas : FBitmapCanvas.get());
}

void TTeeCanvas3D::TransferBitmap(int32_t x, int32_t y, TCanvas* canvas)
{
    // Nothing is copied when there is no image, no target, or when the target is the bitmap canvas
    // itself.
    if (FBitmap && canvas && canvas != FBitmapCanvas.get())
        canvas->Draw(x, y, *FBitmap);
}

bool TTeeCanvas3D::ReDrawBitmap()
{
    // False tells the caller to paint anew. Otherwise the last image is copied to the current
    // canvas at the origin.
    if (FDirty)
        return false;
    TransferBitmap(0, 0, FCanvas);
    return true;
}

void TTeeCanvas3D::DeleteBitmap()
{
    FBitmapCanvas->EndPaint();
    FBitmap.reset();
}

// ---- projection ----

void TTeeCanvas3D::Calculate2DPosition(int32_t& x, int32_t& y, int32_t z)
{
    TCanvas3DProjection::Calculate2DPosition(x, y, z);
}

TPoint TTeeCanvas3D::Calculate3DPosition(int32_t x, int32_t y, int32_t z)
{
    return Calc3DPoint(x, y, z);
}

void TTeeCanvas3D::Projection(int32_t maxDepth, const TRect& rect)
{
    TCanvas3DProjection::Projection(maxDepth, rect);
}

void TTeeCanvas3D::FrontPlaneBegin()
{
    // Only one level is saved: a second Begin before End stores false and End then keeps the
    // canvas flat.
    FSavedIs3D = Is3D;
    Is3D = false;
}

void TTeeCanvas3D::FrontPlaneEnd()
{
    Is3D = FSavedIs3D;
}

// ---- flat operations ----

void TTeeCanvas3D::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4)
{
    FCanvas->Arc(x1, y1, x2, y2, x3, y3, x4, y4);
}

void TTeeCanvas3D::Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4)
{
    FCanvas->Pie(x1, y1, x2, y2, x3, y3, x4, y4);
}

void TTeeCanvas3D::Draw(int32_t x, int32_t y, const TPicture* graphic)
{
    if (graphic && !graphic->Empty())
        FCanvas->Draw(x, y, graphic->Graphic());
}

void TTeeCanvas3D::StretchDraw(const TRect& rect, const TPicture* graphic)
{
    if (graphic && !graphic->Empty())
        FCanvas->StretchDraw(rect, graphic->Graphic());
}

void TTeeCanvas3D::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    FCanvas->Ellipse(x1, y1, x2, y2);
}

void TTeeCanvas3D::FillRect(const TRect& rect)
{
    FCanvas->FillRect(rect);
}

void TTeeCanvas3D::EraseBackground(const TRect& rect)
{
    FillRect(rect);
}

void TTeeCanvas3D::LineTo(int32_t x, int32_t y)
{
    FCanvas->LineTo(x, y);
}

void TTeeCanvas3D::MoveTo(int32_t x, int32_t y)
{
    FCanvas->MoveTo(x, y);
}

void TTeeCanvas3D::Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    MoveTo(x0, y0);
    LineTo(x1, y1);
}

void TTeeCanvas3D::DoHorizLine(int32_t x0, int32_t x1, int32_t y)
{
    MoveTo(x0, y);
    LineTo(x1, y);
}

void TTeeCanvas3D::DoVertLine(int32_t x, int32_t y0, int32_t y1)
{
    MoveTo(x, y0);
    LineTo(x, y1);
}

void TTeeCanvas3D::Rectangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    FCanvas->Rectangle(x0, y0, x1, y1);
}

void TTeeCanvas3D::RoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3)
{
    FCanvas->RoundRect(x1, y1, x2, y2, x3, y3);
}

void TTeeCanvas3D::Polyline(const TPoint* points, int32_t highIndex)
{
    // Converts the highest index into a point count.
    FCanvas->Polyline(points, highIndex + 1);
}

void TTeeCanvas3D::Polygon(const TPoint* points, int32_t highIndex)
{
    FCanvas->Polygon(points, highIndex + 1);
}

void TTeeCanvas3D::PolygonFour()
{
    Polygon(FourPoints.data(), 3);
}

void TTeeCanvas3D::Frame3D(TRect& rect, TColor topColor, TColor bottomColor, int32_t width)
{
    // Each pass draws one ring and moves inward. Example: width 2 on (0,0,10,10) narrows to
    // (0,0,9,9), draws at 0/9, then at 1/8, ends at (2,2,7,7) and comes back as (2,2,8,8), the
    // inside.
    FPen->SetWidth(1);
    FPen->SetStyle(psSolid);
    --rect.Right;
    --rect.Bottom;
    for (int32_t i = 0; i < width; ++i) {
        FPen->SetColor(topColor);
        const TPoint top[3] = {{rect.Left, rect.Bottom}, {rect.Left, rect.Top}, {rect.Right, rect.Top}};
        Polyline(top, 2);
        FPen->SetColor(bottomColor);
        const TPoint bottom[3] = {{rect.Right, rect.Top}, {rect.Right, rect.Bottom}, {rect.Left - 1, rect.Bottom}};
        Polyline(bottom, 2);
        InflateRect(rect, -1, -1);
    }
    ++rect.Right;
    ++rect.Bottom;
}

void TTeeCanvas3D::Donut(int32_t xc, int32_t yc, int32_t xr, int32_t yr, double startAngle, double endAngle,
                         double holePercent)
{
    // The hole radii are a percentage of the outer ones: holePercent 50 and xr 40 give 20.
    const double ixr = holePercent * xr / 100.0;
    const double iyr = holePercent * yr / 100.0;
    // In doubles: a centre near either end of the int range plus its radius lies beyond it.
    auto at = [&](double rx, double ry, double a) {
        return QPointF(xc + double(Round64(rx * std::cos(a))), yc - double(Round64(ry * std::sin(a))));
    };
    const QPointF outerStart = at(xr, yr, startAngle);
    const QPointF outerEnd = at(xr, yr, endAngle);
    const QPointF innerStart = at(ixr, iyr, startAngle);
    const QPointF innerEnd = at(ixr, iyr, endAngle);
    // Counter-clockwise between the radials; equal radials go all the way round.
    const double a0 = std::atan2(yc - outerStart.y(), outerStart.x() - xc) * 180.0 / M_PI;
    const double a1 = std::atan2(yc - outerEnd.y(), outerEnd.x() - xc) * 180.0 / M_PI;
    double span = a1 - a0;
    while (span <= 0)
        span += 360;
    QRectF inner; // empty: the sector closes without an inner arc
    // With holePercent 0 both inner points sit at the centre, so there is no inner arc and the
    // sector closes at the centre.
    if (innerEnd != innerStart) {
        const double rx = double(Round64(ixr)), ry = double(Round64(iyr));
        inner = QRectF(xc - rx, yc - ry, 2.0 * rx, 2.0 * ry);
    }
    // The ring is drawn through the device handle rather than through FCanvas's own operations, so
    // the pen and brush are required first.
    FCanvas->RequirePen();
    FCanvas->RequireBrush();
    GetHandle()->RingSector(QRectF(double(xc) - xr, double(yc) - yr, 2.0 * xr, 2.0 * yr), inner, outerStart,
                            innerEnd, a0, span);
}

// ---- clipping ----

namespace {

// The unit-wide rule: remember whether there was a clip (and which), then intersect.
void ApplyUnitClip(TTeeCanvas* canvas, const QRegion& region)
{
    TDeviceContext* dc = canvas->GetHandle();
    QRegion old;
    // GetClipRegion reports whether a clip exists; only then is the old region kept.
    WasOldRegion = dc->GetClipRegion(old);
    if (WasOldRegion)
        OldRegion = old;
    dc->IntersectClipRegion(region);
}

QRect DeviceRect(const TRect& rect)
{
    // Oriented first so that swapped corners still give a positive width and height.
    const TRect r = OrientRectangle(rect);
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

// A rectangle's clip, cut 2^29 pixels from the origin where it reaches further: no device
// reaches so far, and the size of a QRect must fit an int.
QRect CutDeviceRect(const TRect& rect)
{
    static constexpr int32_t farthest = 1 << 29;
    const TRect r = OrientRectangle(rect);
    const auto cut = [](int32_t v) { return std::clamp(v, -farthest, farthest); };
    // Subtracting 1 gives QRect's inclusive bottom-right corner. A Left of -2^30 is cut to -2^29.
    return QRect(QPoint(cut(r.Left), cut(r.Top)), QPoint(cut(r.Right) - 1, cut(r.Bottom) - 1));
}

} // namespace

void TTeeCanvas3D::ApplyClipRegion(const QRegion& region)
{
    ApplyUnitClip(this, region);
}

void ClipCanvas(TCanvas3D* canvas, const TRect& rect)
{
    ApplyUnitClip(canvas, QRegion(CutDeviceRect(rect)));
}

void ClipEllipse(TCanvas3D* canvas, const TRect& rect)
{
    ApplyUnitClip(canvas, QRegion(DeviceRect(rect), QRegion::Ellipse));
}

void ClipRoundRectangle(TCanvas3D* canvas, const TRect& rect, int32_t roundSize)
{
    // The region is worked out row by row: a rectangle reaching far past the device is cut a
    // corner's size beyond what the device can show, where its corners would not show either.
    const TRect window = canvas->GetHandle()->ReachableRect();
    // Example: roundSize 10 gives margin 12, so with a window spanning 0 to 800 a Right of 5000 is
    // cut to 812.
    const int64_t margin = std::abs(int64_t{roundSize}) + 2;
    const TRect r = OrientRectangle(rect);
    const auto cut = [margin](int32_t v, int32_t low, int32_t high) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, low - margin, high + margin));
    };
    const TRect near(cut(r.Left, window.Left, window.Right), cut(r.Top, window.Top, window.Bottom),
                     cut(r.Right, window.Left, window.Right), cut(r.Bottom, window.Top, window.Bottom));
    // The corner radius is half of roundSize.
    ApplyUnitClip(canvas, TDeviceContext::RoundRectRegion(CutDeviceRect(near), roundSize / 2.0));
}

void ClipPolygon(TCanvas3D* canvas, const TPoint* points, int count)
{
    ApplyUnitClip(canvas, canvas->GetHandle()->PolygonRegion(points, count));
}

void UnClipCanvas(TCanvas3D* canvas)
{
    canvas->UnClipRectangle();
}

void TTeeCanvas3D::ClipRectangle(const TRect& rect)
{
    ClipCanvas(this, rect);
}

void TTeeCanvas3D::UnClipRectangle()
{
    TDeviceContext* dc = GetHandle();
    if (WasOldRegion)
        dc->SelectClipRegion(OldRegion);
    else
        dc->RemoveClip();
    WasOldRegion = false;
}

void TTeeCanvas3D::ClipCube(const TRect& rect, int32_t z0, int32_t z1)
{
    if (!Is3D && !IsOrthogonal) {
        // Flat drawing clips to the rectangle inset by one pixel on the left, top and bottom.
        ClipCanvas(this, TRect(rect.Left + 1, rect.Top + 1, rect.Right, rect.Bottom - 1));
        return;
    }
    const int32_t elevation = View3DOptions ? View3DOptions->Elevation() : 0;
    const int32_t rotation = View3DOptions ? View3DOptions->Rotation() : 0;
    const int32_t orthoAngle = View3DOptions ? View3DOptions->OrthoAngle() : 45;
    // For this elevation and rotation the clip is the rectangle between the projected top-left
    // corner at z0 and the top-right corner at z1.
    if (elevation == 270 && (rotation == 270 || rotation == 360)) {
        ClipCanvas(this, TRect(Calc3DPoint(rect.Left, rect.Top, z0), Calc3DPoint(rect.Right, rect.Top, z1)));
        return;
    }
    TPoint p[6];
    // The six points outline the projected box, running from its front left-bottom corner round to
    // its front right-bottom corner.
    if (IsOrthogonal && orthoAngle > 90) {
        p[0] = Calc3DPoint(rect.Left, rect.Bottom, z0);
        p[1] = Calc3DPoint(rect.Left, rect.Bottom, z1);
        p[2] = Calc3DPoint(rect.Left, rect.Top, z1);
        p[3] = Calc3DPoint(rect.Right, rect.Top, z1);
        p[4] = Calc3DPoint(rect.Right, rect.Top, z0);
        p[5] = Calc3DPoint(rect.Right, rect.Bottom, z0);
    } else if (IsOrthogonal || rotation >= 270) {
        p[0] = Calc3DPoint(rect.Left, rect.Bottom, z0);
        p[1] = Calc3DPoint(rect.Left, rect.Top, z0);
        const TPoint rightTop0 = Calc3DPoint(rect.Right, rect.Top, z0);
        const TPoint leftTop1 = Calc3DPoint(rect.Left, rect.Top, z1);
        // Of the two candidate top corners, the higher one on screen (the smaller Y) is taken.
        p[2] = rightTop0.Y < leftTop1.Y ? rightTop0 : leftTop1;
        p[3] = Calc3DPoint(rect.Right, rect.Top, z1);
        const TPoint rightBottom1 = Calc3DPoint(rect.Right, rect.Bottom, z1);
        // The right edge takes whichever candidate lies further right.
        p[4] = rightBottom1.X >= rightTop0.X ? rightBottom1 : rightTop0;
        p[5] = Calc3DPoint(rect.Right, rect.Bottom, z0);
        // When the front right-bottom corner projects left of the left-bottom one, the first point
        // takes its X and, where that is higher, the front right-top corner's Y.
        if (p[5].X < p[0].X) {
            p[0].X = p[5].X;
            if (rightTop0.Y < p[0].Y)
                p[0].Y = rightTop0.Y;
        }
    } else {
        // Other non-orthogonal rotations below 270 set no clip here.
        return;
    }
    ClipPolygon(this, p, 6);
}
