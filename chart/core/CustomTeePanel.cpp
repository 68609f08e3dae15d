/*
 * Painting, settings and mouse handling of the chart panel. Paint and Draw render through an owned
 * 3D canvas that draws on a control canvas bound to the back buffer. Draw works out the panel
 * bounds, subtracts border, bevels and margins to get the plot rectangle, clamps it in
 * ReCalcWidthHeight and hands off to InternalDraw, which a subclass must supply. Setters go
 * through SetProp or through the owned objects' Assign, whose change handlers call Invalidate;
 * FRepaintEnabled gates Invalidate during construction, destruction and canvas swaps. Mouse events
 * run the inherited handler first and are then broadcast to the listeners, stopping if the panel
 * is freed or a mouse event is cancelled.
 */
#include "chart/core/CustomTeePanel.h"

#include "platform/graphics/Canvas.h"
#include "chart/core/ChartException.h"
#include "chart/core/TeeCanvas3D.h"
#include "chart/core/TeeGeometry.h"
#include "chart/core/TeeProcsSettings.h"
#include "chart/core/Teeconst.h"
#include "platform/SysUtils.h"
#include "platform/graphics/Regions.h"

#include <utility>

TCustomPanelNoCaption::TCustomPanelNoCaption(TComponent* AOwner) : TCustomPanel(AOwner)
{
    // Every other flag of the inherited control style is kept; only csSetCaption is masked out.
    SetControlStyle(ControlStyle() & ~csSetCaption);
}

TCustomTeePanel::TCustomTeePanel(TComponent* AOwner) : TCustomPanelNoCaption(AOwner)
{
    // The default size is 400 by 250 pixels, at the current position.
    SetBounds(Left(), Top(), 400, 250);
    // Restored on MouseLeave; Loaded reads it again once the stored properties are in place.
    FSavedCursor = Cursor();
    FPanning = std::make_unique<TZoomPanning>();
    // One handler is shared by the shadow and the border: a change to either invalidates the
    // panel.
    const TNotifyEvent changed = [this](TObject* sender) { CanvasChanged(sender); };
    FShadow = std::make_unique<TTeeShadow>(changed);
    FBorder = std::make_unique<TChartHiddenPen>(changed);
    FBorder->DefaultEndStyle = esFlat;
    {
        // The handler is detached while the end style is set, so this default does not invalidate
        // a half-built panel; it is put back afterwards.
        const TNotifyEvent handler = std::exchange(FBorder->OnChange, {});
        FBorder->SetEndStyle(esFlat);
        FBorder->OnChange = handler;
    }
    FView3DOptions = std::make_unique<TView3DOptions>(this);
    FControlCanvas = std::make_unique<TCanvas>();
    FCanvas3D = std::make_unique<TTeeCanvas3D>();
    // The 3D canvas draws through the control canvas, which BufferCanvas binds to the back buffer.
    FCanvas3D->SetCanvas(FControlCanvas.get());
    // Erasing the window's background before a paint only flickers: no panel at run time asks
    // for it.
    if (TeeEraseBack && !IsDesigning())
        TeeEraseBack = false;
    // Set last: until this point Invalidate returns at once, so changes made by the constructor
    // request no repaint.
    FRepaintEnabled = true;
}

TCustomTeePanel::~TCustomTeePanel()
{
    // Disabled first, so that any change handler fired while the members below are torn down finds
    // Invalidate doing nothing.
    FRepaintEnabled = false;
    // Ends any open paint on the control canvas before the canvases are freed.
    EndControlCanvas();
    FCanvas3D.reset();
    FBorder.reset();
    FShadow.reset();
    FView3DOptions.reset();
    FPanning.reset();
    FListeners.Clear();
}

// ---- painting ----

TCanvas* TCustomTeePanel::BufferCanvas()
{
    QImage& buffer = BackBuffer(); // may end the canvas first when the size changed
    // Painting begins only once, and later calls reuse the open paint until EndControlCanvas; if
    // BeginPaint fails the flag stays false and the next call tries again.
    if (!FControlCanvasActive)
        FControlCanvasActive = FControlCanvas->BeginPaint(&buffer);
    return FControlCanvas.get();
}

void TCustomTeePanel::EndControlCanvas()
{
    if (FControlCanvasActive && FControlCanvas)
        FControlCanvas->EndPaint();
    FControlCanvasActive = false;
}

void TCustomTeePanel::BackBufferReplacing()
{
    // The open paint targets the old buffer, so it is ended here; BufferCanvas begins a new one on
    // its next call.
    EndControlCanvas();
}

void TCustomTeePanel::Paint()
{
    // No screen paint happens while FIsPrinting is set.
    if (FIsPrinting)
        return;
    TCanvas* canvas = BufferCanvas();
    // When the 3D canvas can redraw from its kept image, the full Draw is skipped but the paint is
    // still counted.
    if (FCanvas3D->ReDrawBitmap()) {
        ++FPaintCount;
        return;
    }
    Draw(canvas, GetRectangle());
}

void TCustomTeePanel::Draw()
{
    Draw(BufferCanvas(), GetRectangle());
}

void TCustomTeePanel::Draw(TCanvas* UserCanvas, const TRect& UserRect)
{
    // Only frames drawn onto the panel's own control canvas are counted; drawing onto any other
    // canvas is not.
    if (UserCanvas == FControlCanvas.get())
        ++FPaintCount;
    // Cleared however the frame ends, an exception included.
    struct TDrawingFlag {
        bool& Flag;
        const bool Old;
        // The old value is saved, so a nested Draw restores it on exit instead of clearing the
        // flag early.
        explicit TDrawingFlag(bool& flag) : Flag(flag), Old(std::exchange(flag, true)) {}
        ~TDrawingFlag() { Flag = Old; }
    } drawing(FDrawing);
    // InitWindow returns the rectangle the panel occupies on this canvas, and all later geometry
    // is measured from it.
    FPanelBounds = FCanvas3D->InitWindow(UserCanvas, FView3DOptions.get(), Color(), FView3D, UserRect);
    // A new device starts opaque, one that drew a frame before ends it transparent: every
    // frame starts from the same state, so that the first paint, later ones and exports match.
    FCanvas3D->ResetState();
    // Frame thickness b: BorderWidth 2, both bevels set with BevelWidth 1 and a visible border pen
    // of width 1 give b = 2 + 1 + 1 + 1 = 5.
    int b = BorderWidth();
    if (BevelInner() != bvNone)
        b += BevelWidth();
    if (BevelOuter() != bvNone)
        b += BevelWidth();
    if (FBorder->Visible())
        b += FBorder->Width();
    const int w = FPanelBounds.Width();
    const int h = FPanelBounds.Height();
    const auto margin = [this](int index, int size) {
        // Pixel margins are used as they are; in any other unit a margin is a percentage of the
        // panel size, so 10 on a 400-wide panel gives 10 * 400 / 100 = 40 pixels, with integer
        // division truncating.
        return FMarginUnits == muPixels ? FMargins[index] : FMargins[index] * size / 100;
    };
    // FMargins holds left, top, right and bottom in that order; each side is inset by b plus its
    // margin.
    FPlotRect = TRect(FPanelBounds.Left + b + margin(0, w), FPanelBounds.Top + b + margin(1, h),
                      FPanelBounds.Right - b - margin(2, w), FPanelBounds.Bottom - b - margin(3, h));
    // Must follow the rectangle's computation: it clamps FPlotRect and derives the plot width,
    // height and centre from the clamped rectangle.
    ReCalcWidthHeight();
    InternalDraw(FPanelBounds);
    FCanvas3D->ShowImage(UserCanvas, BufferCanvas(), UserRect);
}

void TCustomTeePanel::ReCalcWidthHeight()
{
    // Margins wider than the panel would leave an inverted or empty rectangle: it collapses to
    // one pixel inside the panel, never wider than the panel and never negative.
    const auto fit = [](int32_t& low, int32_t& high, int32_t boundsLow, int32_t boundsHigh) {
        if (low < boundsLow)
            low = boundsLow;
        // Example with panel 0..100: Left 80 and Right 60 give low 80 and high 81; Left 150 gives
        // low min(150, 99) = 99 and high 100. An empty panel with bounds 5..5 gives 5..6.
        if (high <= low) {
            low = std::min(low, std::max(boundsHigh - 1, boundsLow));
            high = low + 1;
        }
    };
    fit(FPlotRect.Left, FPlotRect.Right, FPanelBounds.Left, FPanelBounds.Right);
    fit(FPlotRect.Top, FPlotRect.Bottom, FPanelBounds.Top, FPanelBounds.Bottom);
    FPlotWidth = FPlotRect.Width();
    FPlotHeight = FPlotRect.Height();
    RectCenter(FPlotRect, FPlotCenterX, FPlotCenterY);
}

void TCustomTeePanel::InternalDraw(const TRect&)
{
    // A panel that draws must override this; the base raises EAbstractError.
    throw EAbstractError();
}

TColor TCustomTeePanel::GetBackColor()
{
    return Color();
}

void TCustomTeePanel::CanvasChanged(TObject*)
{
    Invalidate();
}

void TCustomTeePanel::Invalidate()
{
    // Repaint requests are dropped while painting is disabled: during construction, during
    // destruction and while SetInternalCanvas copies settings.
    if (!FRepaintEnabled)
        return;
    // The 3D canvas is invalidated along with the window; it is checked for null first.
    if (FCanvas3D)
        FCanvas3D->Invalidate();
    TCustomPanelNoCaption::Invalidate();
}

TRect TCustomTeePanel::GetRectangle()
{
    // Without a native window, the rectangle from the origin to Width by Height is used.
    return Window() ? ClientRect() : TRect(0, 0, Width(), Height());
}

// ---- settings ----

void TCustomTeePanel::Set3DPercent(int value)
{
    // Accepts 1 to 100; a value outside that range throws and leaves the setting unchanged.
    if (value < 1 || value > 100)
        throw ChartException(Format(TeeMsg_3dPercent, {1, 100}));
    SetIntegerProperty(FChart3DPercent, value);
}

void TCustomTeePanel::SetBorder(TChartPen* value)
{
    FBorder->Assign(value);
}

void TCustomTeePanel::SetBorderRound(int value)
{
    // SetProp returns false for an equal value, so the region work is skipped.
    if (!SetProp(FBorderRound, value))
        return;
    // During loading the region waits for Loaded, which applies it once.
    if (!IsLoading())
        SetControlRounded();
}

TFormBorderStyle TCustomTeePanel::GetBorderStyle() const
{
    // BorderStyle has no field of its own: it mirrors the border pen's visibility.
    return FBorder->Visible() ? bsSingle : bsNone;
}

void TCustomTeePanel::SetBorderStyle(TFormBorderStyle value)
{
    FBorder->SetVisible(value == bsSingle);
}

void TCustomTeePanel::SetMarginUnits(TTeeUnits value)
{
    SetProp(FMarginUnits, value);
}

void TCustomTeePanel::SetShadow(TTeeShadow* value)
{
    FShadow->Assign(value);
}

void TCustomTeePanel::SetView3D(bool value)
{
    if (!SetProp(FView3D, value))
        return;
    // Only an actual change is broadcast to the listeners, as a TTeeView3DEvent.
    TTeeView3DEvent event;
    BroadcastTeeEvent(&event);
}

void TCustomTeePanel::SetView3DOptions(TView3DOptions* value)
{
    FView3DOptions->Assign(value);
}

bool TCustomTeePanel::GetMonochrome() const
{
    return FCanvas3D->GetMonochrome();
}

void TCustomTeePanel::SetMonochrome(bool value)
{
    FCanvas3D->SetMonochrome(value);
    // The value is stored on the canvas rather than through SetProp, so the repaint is requested
    // explicitly.
    Invalidate();
}

bool TCustomTeePanel::GetBufferedDisplay() const
{
    return FCanvas3D->GetUseBuffer();
}

void TCustomTeePanel::SetBufferedDisplay(bool value)
{
    FCanvas3D->SetUseBuffer(value);
}

void TCustomTeePanel::SetControlRounded()
{
    // A window is needed; FSettingRegion stops re-entry while the region is being set.
    if (!Window() || FSettingRegion)
        return;
    FSettingRegion = true;
    if (FBorderRound > 0) {
        // The corner ellipse is BorderRound wide and high, as in the border's rounded outline.
        SetWindowRegion(RoundRectRegion(0, 0, Width(), Height(), FBorderRound, FBorderRound));
    } else {
        // An empty region removes any earlier rounding.
        SetWindowRegion(QRegion());
    }
    FSettingRegion = false;
    // The inherited Invalidate is called directly, which bypasses both the FRepaintEnabled check
    // and the 3D canvas.
    TCustomPanelNoCaption::Invalidate();
}

// ---- generic setters ----

void TCustomTeePanel::SetBooleanProperty(bool& field, bool value)
{
    SetProp(field, value);
}

void TCustomTeePanel::SetIntegerProperty(int& field, int value)
{
    SetProp(field, value);
}

void TCustomTeePanel::SetColorProperty(TColor& field, TColor value)
{
    SetProp(field, value);
}

void TCustomTeePanel::SetDoubleProperty(double& field, double value)
{
    SetProp(field, value);
}

void TCustomTeePanel::SetStringProperty(QString& field, const QString& value)
{
    SetProp(field, value);
}

void TCustomTeePanel::SetBrushCanvas(TColor color, TBrush* brush, TColor backColor)
{
    // A patterned brush in the background colour would not show, so it is drawn in black, or in
    // white when the background is black.
    if (brush->Style() != bsSolid && color == backColor)
        color = backColor == clBlack ? clWhite : clBlack;
    FCanvas3D->AssignBrushColor(brush, color, backColor);
}

void TCustomTeePanel::CheckPenWidth(TPen* pen)
{
    // Applies only when printing with TeeCheckPenWidth set, and only to non-solid pens one pixel
    // wide.
    if (FIsPrinting && TeeCheckPenWidth && pen->Style() != psSolid && pen->Width() == 1)
        pen->SetWidth(0);
}

bool TCustomTeePanel::IsScreenHighColor()
{
    // A full-rotation canvas counts as high colour; otherwise a device of at least 15 bits depth
    // does, and so does the case with no device at all.
    if (FCanvas3D->GetSupportsFullRotation())
        return true;
    const QPaintDevice* device = FCanvas3D->GetHandle() ? FCanvas3D->GetHandle()->Device() : nullptr;
    return !device || device->depth() >= 15;
}

bool TCustomTeePanel::CanClip()
{
    // Full-rotation canvases never clip; printing and metafile output follow their own global
    // switches.
    if (FCanvas3D->GetSupportsFullRotation())
        return false;
    if (FIsPrinting)
        return TeeClipWhenPrinting;
    if (FMetafiling)
        return TeeClipWhenMetafiling;
    return true;
}

void TCustomTeePanel::SetInternalCanvas(TCanvas3D* value)
{
    if (!value)
        return;
    // Settings of the current canvas are copied into the new one with repaint off, so the copy
    // does not invalidate; the panel then owns value and frees the old canvas.
    value->SetCanvas(BufferCanvas());
    const bool old = FRepaintEnabled;
    FRepaintEnabled = false;
    value->Assign(FCanvas3D.get());
    FRepaintEnabled = old;
    FCanvas3D.reset(value);
    // The panel repaints only if painting was enabled before the swap.
    if (FRepaintEnabled)
        Repaint();
}

// ---- listeners and mouse ----

TTeeEvent* TCustomTeePanel::BroadcastTeeEvent(TTeeEvent* event)
{
    // Nothing is sent while the panel is being destroyed, and the event comes back untouched.
    if (IsDestroying())
        return event;
    event->Sender = this;
    // Only mouse events can be cut short by FMouseCancelled.
    const bool isMouse = dynamic_cast<TTeeMouseEvent*>(event) != nullptr;
    // A listener may free the panel: the others then hear nothing.
    const TGuardedRef<TCustomTeePanel> self(this);
    // Count is read on every pass, so listeners added or removed during the broadcast change how
    // far the loop runs.
    for (int i = 0; i < FListeners.Count(); ++i) {
        FListeners.Get(i)->HandleTeeEvent(event);
        if (!self || (isMouse && FMouseCancelled))
            break;
    }
    return event;
}

void TCustomTeePanel::BroadcastMouseEvent(TTeeMouseEventKind kind, TMouseButton button, TShiftState shift, int x,
                                          int y)
{
    // Without listeners the event is not even built.
    if (FListeners.Count() == 0)
        return;
    TTeeMouseEvent event;
    event.Event = kind;
    event.Button = button;
    event.Shift = shift;
    event.X = x;
    event.Y = y;
    BroadcastTeeEvent(&event);
}

// The program's mouse handler may free the panel: nothing is broadcast then.
void TCustomTeePanel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // Each new press clears the cancel flag that a listener may have set during an earlier
    // broadcast.
    FMouseCancelled = false;
    const TGuardedRef<TCustomTeePanel> self(this);
    TCustomPanelNoCaption::MouseDown(Button, Shift, X, Y);
    if (self)
        BroadcastMouseEvent(meDown, Button, Shift, X, Y);
}

void TCustomTeePanel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    const TGuardedRef<TCustomTeePanel> self(this);
    TCustomPanelNoCaption::MouseUp(Button, Shift, X, Y);
    if (self)
        BroadcastMouseEvent(meUp, Button, Shift, X, Y);
}

void TCustomTeePanel::MouseMove(TShiftState Shift, int X, int Y)
{
    FMouseCancelled = false;
    const TGuardedRef<TCustomTeePanel> self(this);
    TCustomPanelNoCaption::MouseMove(Shift, X, Y);
    // Moves are not broadcast at design time, and not at all when there are no listeners.
    if (self && FListeners.Count() > 0 && !IsDesigning())
        BroadcastMouseEvent(meMove, mbLeft, Shift, X, Y);
}

void TCustomTeePanel::MouseLeave()
{
    // Leaving the panel restores the saved cursor and ends any panning.
    SetCursor(FSavedCursor);
    FPanning->Active = false;
    TCustomPanelNoCaption::MouseLeave();
}

void TCustomTeePanel::SysColorChange()
{
    TCustomPanelNoCaption::SysColorChange();
    Invalidate();
}

void TCustomTeePanel::Resize()
{
    TCustomPanelNoCaption::Resize();
    // Rounded corners follow the new size; while loading, Loaded applies them instead.
    if (!IsLoading() && FBorderRound > 0)
        SetControlRounded();
}

void TCustomTeePanel::WindowAttached()
{
    if (!IsLoading() && FBorderRound > 0)
        SetControlRounded();
}

void TCustomTeePanel::Loaded()
{
    TCustomPanelNoCaption::Loaded();
    // The cursor is read again now that the stored properties have been applied.
    FSavedCursor = Cursor();
    if (FBorderRound > 0)
        SetControlRounded();
}

// ---- assignment ----

void TCustomTeePanel::Assign(TPersistent* Source)
{
    auto* panel = dynamic_cast<TCustomTeePanel*>(Source);
    if (!panel) {
        TCustomPanelNoCaption::Assign(Source);
        return;
    }
    // Most fields are copied directly, without SetProp, so they trigger no repaint one by one; the
    // single Invalidate at the end covers them. Buffered display and monochrome go through their
    // setters because they live on the 3D canvas.
    FBorder->Assign(panel->FBorder.get());
    FBorderRound = panel->FBorderRound;
    SetBufferedDisplay(panel->GetBufferedDisplay());
    FPrintMargins = panel->FPrintMargins;
    FPrintProportional = panel->FPrintProportional;
    FPrintShrinkPercent = panel->FPrintShrinkPercent;
    for (int i = 0; i < 4; ++i)
        FMargins[i] = panel->FMargins[i];
    FMarginUnits = panel->FMarginUnits;
    SetMonochrome(panel->GetMonochrome());
    FShadow->Assign(panel->FShadow.get());
    FView3D = panel->FView3D;
    FView3DOptions->Assign(panel->FView3DOptions.get());
    FChart3DPercent = panel->FChart3DPercent;
    SetColor(panel->Color());
    Invalidate();
}
