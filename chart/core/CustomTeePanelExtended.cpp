/*
 * Paints the panel's background and frame and adds the extended panel's optional gradient, back
 * image and zoom. PanelPaint works in order: shadow, fill (gradient or solid colour through
 * FillPanelRect), back image unless it is kept inside, then border and bevels through
 * DrawPanelBevels. The gradient and the back image are created on first access through their
 * getters, with change handlers that invalidate the panel; passing null to their setters frees
 * them. DrawBitmap lays the image out by stretching, tiling or centring, optionally at a depth Z
 * on the 3D canvas.
 */
#include "chart/core/CustomTeePanel.h"

#include "chart/core/ChartFeedback.h"
#include "chart/core/TeeCanvas3D.h"
#include "chart/core/TeeGradient.h"
#include "chart/core/TeeProcsSettings.h"
#include "platform/graphics/Picture.h"

// ---- bevels of the panel ----

void DrawBevel(TCanvas3D* canvas, TBevelCut bevel, TRect& r, int round, int width)
{
    if (bevel == bvNone)
        return;
    // Lowered bevels are dark on top and light below, and raised ones are the reverse; any other
    // cut is light on both.
    const TColor topColor = bevel == bvLowered ? TeeBevelDarkColor : TeeBevelLightColor;
    const TColor bottomColor = bevel == bvRaised ? TeeBevelDarkColor : TeeBevelLightColor;
    // A rounded bevel is drawn as one round rectangle in the top colour, and r is then shrunk by
    // width so the next layer sits inside it.
    if (round < 1) {
        canvas->Frame3D(r, topColor, bottomColor, width);
    } else {
        canvas->Pen()->SetColor(topColor);
        canvas->RoundRect(r, round, round);
        r.Inflate(-width, -width);
    }
}

void TCustomTeePanel::DrawPanelBevels(const TRect& Rect)
{
    TRect r = Rect;
    // A clear brush means only outlines are drawn.
    FCanvas3D->Brush()->SetStyle(bsClear);
    if (FBorder->Visible()) {
        FCanvas3D->AssignVisiblePen(FBorder.get());
        // A wide pen is centred on its path: the path moves inwards so that the whole line
        // stays inside the panel.
        int inset = 0;
        // Small dots need a fixed inset of one pixel and no path shift.
        if (FBorder->SmallDots()) {
            inset = 1;
        } else {
            // Example: width 4 gives w = 3 and h = 1, so left and top move in by 2 and right and
            // bottom by 1, and the odd pixel goes to the top-left; inset is 1.
            const int w = FBorder->Width() - 1;
            if (w > 0) {
                const int h = w / 2;
                r.Left += h + w % 2;
                r.Top += h + w % 2;
                r.Right -= h;
                r.Bottom -= h;
                inset = h;
            }
        }
        // A square border adds one more pixel of inset for the line itself, except with small
        // dots; a rounded path is pulled in by one on the right and bottom instead.
        if (FBorderRound < 1) {
            FCanvas3D->Rectangle(r);
            if (!FBorder->SmallDots())
                ++inset;
        } else {
            --r.Right;
            --r.Bottom;
            FCanvas3D->RoundRect(r, FBorderRound, FBorderRound);
        }
        r.Inflate(-inset, -inset);
    }
    // When printing without PrintTeePanel, only the border is drawn and the bevels are left out.
    if (FIsPrinting && !PrintTeePanel)
        return;
    TPen* pen = FCanvas3D->Pen();
    pen->SetStyle(psSolid);
    pen->SetWidth(1);
    pen->SetMode(pmCopy);
    // Drawn from the outside in: outer bevel, a frame of BorderWidth in the panel colour, then the
    // inner bevel, each placed within r as it stands.
    DrawBevel(FCanvas3D.get(), BevelOuter(), r, FBorderRound, BevelWidth());
    if (BorderWidth() != 0)
        FCanvas3D->Frame3D(r, Color(), Color(), BorderWidth());
    DrawBevel(FCanvas3D.get(), BevelInner(), r, FBorderRound, BevelWidth());
}

// ---- the extended panel ----

TCustomTeePanelExtended::TCustomTeePanelExtended(TComponent* AOwner) : TCustomTeePanel(AOwner)
{
    FBackImageMode = pbmStretch;
    FAllowPanning = pmBoth;
    FZoom = std::make_unique<TTeeZoom>();
}

TCustomTeePanelExtended::~TCustomTeePanelExtended()
{
    // Repaint is turned off before the owned objects go, so any invalidation during teardown is
    // ignored.
    SetRepaintEnabled(false);
    FZoom.reset();
    FGradient.reset();
    FBackImage.reset();
}

void TCustomTeePanelExtended::SetBackImageMode(TTeeBackImageMode value)
{
    SetProp(FBackImageMode, value);
}

TTeeGradient* TCustomTeePanelExtended::Gradient()
{
    // Created on first access; SetGradient also goes through here, so setting a gradient creates
    // one.
    if (!FGradient)
        FGradient = std::make_unique<TTeeGradient>([this](TObject* sender) { CanvasChanged(sender); });
    return FGradient.get();
}

void TCustomTeePanelExtended::SetGradient(TTeeGradient* value)
{
    // Null frees the gradient, after which FillPanelRect falls back to the solid colour.
    if (!value) {
        FGradient.reset();
        Invalidate();
        return;
    }
    Gradient()->Assign(value);
    Invalidate();
}

TPicture* TCustomTeePanelExtended::BackImage()
{
    if (!FBackImage) {
        FBackImage = std::make_unique<TPicture>();
        FBackImage->OnChange = [this](TObject* sender) { CanvasChanged(sender); };
    }
    return FBackImage.get();
}

void TCustomTeePanelExtended::SetBackImage(TPicture* value)
{
    if (!value) {
        FBackImage.reset();
        Invalidate();
        return;
    }
    BackImage()->Assign(value);
}

bool TCustomTeePanelExtended::HasBackImage() const
{
    // An image counts only if one was created and is not empty; BackImage() would create one, so
    // checks go through this method instead.
    return FBackImage && !FBackImage->Empty();
}

bool TCustomTeePanelExtended::BackImageTransp() const
{
    return HasBackImage() && FBackImage->Transparent();
}

void TCustomTeePanelExtended::SetBackImageTransp(bool value)
{
    // Without an image the setting is dropped, not stored.
    if (HasBackImage())
        FBackImage->SetTransparent(value);
}

void TCustomTeePanelExtended::FillPanelRect(const TRect& Rect)
{
    TCanvas3D* canvas = Canvas3D();
    // A visible gradient replaces the solid fill entirely, even when printing.
    if (FGradient && FGradient->Visible()) {
        FGradient->Draw(canvas, Rect, 0);
        return;
    }
    // With clNone the rectangle is left unpainted.
    if ((IsPrinting() && !PrintTeePanel) || Color() == clNone)
        return;
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->EraseBackground(Rect);
}

void TCustomTeePanelExtended::PanelPaint(const TRect& UserRect)
{
    TCanvas3D* canvas = Canvas3D();
    TRect r = UserRect;
    // The shadow area is cleared in the parent's colour (the panel's own colour when there is no
    // window); then the panel rectangle shrinks by the shadow offsets and the shadow is drawn for
    // it.
    if (Shadow()->Size() > 0) {
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(Window() ? ParentColor() : Color());
        canvas->EraseBackground(r);
        r.Right -= Shadow()->HorizSize();
        r.Bottom -= Shadow()->VertSize();
        Shadow()->Draw(canvas, r);
    }
    FillPanelRect(r);
    // With FBackImageInside set, the image is not drawn across the panel here.
    if (HasBackImage() && !FBackImageInside)
        DrawBitmap(r, 0);
    // Full-rotation canvases get no border or bevels.
    if (!canvas->GetSupportsFullRotation())
        DrawPanelBevels(r);
}

void TCustomTeePanelExtended::DrawBitmap(const TRect& Rect, int Z)
{
    if (!HasBackImage())
        return;
    TCanvas3D* canvas = Canvas3D();
    TRect r = Rect;
    const TPicture* graphic = FBackImage.get();
    const bool orthogonal = canvas->IsOrthogonal;
    // Projects r to depth Z on the canvas; in 2D view the top also moves down one pixel.
    const auto toFront = [&] {
        r = canvas->CalcRect3D(r, Z);
        if (!View3D())
            ++r.Top;
    };
    if (FBackImageMode == pbmStretch) {
        // Stretch mode: drawn flat at Z below 1; projected first and then drawn flat on orthogonal
        // canvases; otherwise drawn at depth by the canvas.
        if (Z < 1) {
            canvas->StretchDraw(r, graphic);
        } else if (orthogonal) {
            toFront();
            canvas->StretchDraw(r, graphic);
        } else {
            canvas->StretchDraw(r, graphic, Z);
        }
        return;
    }
    const bool clip = CanClip();
    // Tile and centre modes clip to r, using a cube Depth3DHoriz deep when Z is nonzero.
    if (clip) {
        if (Z != 0)
            canvas->ClipCube(r, 0, Depth3DHoriz());
        else
            canvas->ClipRectangle(r);
    }
    if (Z > 0 && orthogonal)
        toFront();
    const int iw = graphic->Width();
    const int ih = graphic->Height();
    if (FBackImageMode == pbmTile) {
        // Example: a 100 by 60 area with a 40 by 40 image draws columns at x 0, 40 and 80 and rows
        // at y 0 and 40; the last tiles overhang and are cut by the clip when clipping is on.
        if (iw > 0 && ih > 0) {
            for (int y = 0; y < r.Height(); y += ih) {
                for (int x = 0; x < r.Width(); x += iw) {
                    if (Z > 0 && !orthogonal)
                        canvas->StretchDraw(TRect(r.Left + x, r.Top + y, r.Left + x + iw, r.Top + y + ih), graphic, Z);
                    else
                        canvas->Draw(r.Left + x, r.Top + y, graphic);
                }
            }
        }
    } else {
        // Centre mode fills the area first, then resizes r to the image about its centre: r 200
        // wide with an image 50 wide gives Inflate((50 - 200) / 2) = -75 on each side, leaving a
        // box 50 wide.
        FillPanelRect(r);
        r.Inflate((iw - r.Width()) / 2, (ih - r.Height()) / 2);
        if (Z < 1)
            canvas->Draw(r.Left, r.Top, graphic);
        else
            canvas->StretchDraw(r, graphic, Z);
    }
    if (clip)
        canvas->UnClipRectangle();
}

void TCustomTeePanelExtended::DrawZoomRectangle()
{
    // Drawn with a not-xor pen, so drawing the same rectangle again removes it.
    TChartFeedback feedback(this, FZoom->Pen(), fmNotXor, fcOverBackColor, fpOwn);
    if (FZoom->HasBrush())
        feedback.Fill(FZoom->Brush());
    feedback.Canvas()->Rectangle(FZoom->X0, FZoom->Y0, FZoom->X1, FZoom->Y1);
}

void TCustomTeePanelExtended::UndoZoom()
{
    // The handler may free the panel.
    const TGuardedRef<TCustomTeePanelExtended> self(this);
    if (OnUndoZoom)
        OnUndoZoom(this);
    if (!self)
        return;
    // Invalidate and the flag run only if the panel survived the handler.
    Invalidate();
    FZoomed = false;
}

void TCustomTeePanelExtended::Assign(TPersistent* Source)
{
    if (auto* panel = dynamic_cast<TCustomTeePanelExtended*>(Source)) {
        // Setters are used so that a null image or gradient in the source frees this panel's own
        // one.
        SetBackImage(panel->FBackImage.get());
        FBackImageInside = panel->FBackImageInside;
        FBackImageMode = panel->FBackImageMode;
        SetGradient(panel->FGradient.get());
        FAllowPanning = panel->FAllowPanning;
        FZoom->Assign(panel->FZoom.get());
    }
    // The base Assign runs for every source and ends with an Invalidate.
    TCustomTeePanel::Assign(Source);
}
