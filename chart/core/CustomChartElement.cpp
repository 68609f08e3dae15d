/*
 * Base behaviour shared by the elements a chart panel holds. The constructor sends every pen and
 * brush change to CanvasChanged, which calls Repaint and so invalidates the parent chart. It also
 * registers ParentChartGone to run when the guarded chart link empties. The typed Set...Property
 * helpers all go through SetProp, whose PropertyChanged override repaints. The destructor drops
 * the pen and brush before it clears the chart link.
 */
#include "chart/core/CustomChartElement.h"

#include "chart/core/CustomAxisPanel.h"

TCustomChartElement::TCustomChartElement(TComponent* AOwner) : TComponent(AOwner)
{
    FBrush = std::make_unique<TChartBrush>([this](TObject* sender) { CanvasChanged(sender); });
    FPen = std::make_unique<TChartPen>([this](TObject* sender) { CanvasChanged(sender); });
    FParentChart.SetOnGone([this] { ParentChartGone(); });
}

// Series and tools leave their chart in their own destructors, while they are still whole;
// here only the link is dropped.
TCustomChartElement::~TCustomChartElement()
{
    FPen.reset();
    FBrush.reset();
    // The call is qualified, which makes plain that no override runs here; inside a destructor a
    // virtual call would reach this class's version anyway.
    TCustomChartElement::SetParentChart(nullptr);
}

void TCustomChartElement::SetActive(bool value)
{
    SetBooleanProperty(FActive, value);
}

void TCustomChartElement::SetBrush(TChartBrush* value)
{
    // Copies the given brush's settings into the owned brush; the pointer passed in is not kept.
    FBrush->Assign(value);
}

void TCustomChartElement::SetPen(TChartPen* value)
{
    FPen->Assign(value);
}

void TCustomChartElement::SetParentChart(TCustomAxisPanel* value)
{
    FParentChart = value;
}

void TCustomChartElement::Repaint()
{
    if (FParentChart)
        FParentChart->Invalidate();
}

void TCustomChartElement::CanvasChanged(TObject*)
{
    Repaint();
}

void TCustomChartElement::SetBooleanProperty(bool& field, bool value)
{
    SetProp(field, value);
}

void TCustomChartElement::SetColorProperty(TColor& field, TColor value)
{
    SetProp(field, value);
}

void TCustomChartElement::SetIntegerProperty(int& field, int value)
{
    SetProp(field, value);
}

void TCustomChartElement::SetDoubleProperty(double& field, double value)
{
    SetProp(field, value);
}

void TCustomChartElement::SetStringProperty(QString& field, const QString& value)
{
    SetProp(field, value);
}

void TCustomChartElement::Assign(TPersistent* source)
{
    auto* other = dynamic_cast<TCustomChartElement*>(source);
    if (!other) {
        TComponent::Assign(source);
        return;
    }
    // Brush and pen are copied into this element's own objects, never shared with the source, so
    // later changes to one do not reach the other.
    FActive = other->FActive;
    SetBrush(other->Brush());
    SetPen(other->Pen());
    SetTag(other->Tag());
}

TComponent* TCustomChartElement::GetParentComponent() const
{
    return FParentChart;
}

void TCustomChartElement::SetParentComponent(TComponent* value)
{
    if (auto* chart = dynamic_cast<TCustomAxisPanel*>(value))
        SetParentChart(chart);
}
