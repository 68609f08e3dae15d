#include "chart/editors/TeeToolSeriesEdit.h"

#include <QEvent>
#include <QLabel>

#include "ui_TeeToolSeriesEdit.h"

#include "chart/core/ChartSeries.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/EngineServices.h"
#include "chart/core/TeeCustomTool.h"
#include "chart/core/Teeconst.h"
#include "chart/editors/ComboFlat.h"
#include "platform/ClassRegistry.h"
#include "platform/StringList.h"

TSeriesToolEditor::TSeriesToolEditor(QWidget* parent) : QWidget(parent)
{
    Ui::TSeriesToolEditor ui;
    ui.setupUi(this);
    Label1 = ui.Label1;
    CBSeries = ui.CBSeries;
    // The label takes the width of its text from where it stands.
    Label1->adjustSize();
    // Alone on the screen the form has only the system menu: no minimise or maximise box.
    if (!parent)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
    // Only the user's choice changes the tool, not the filling of the list.
    connect(CBSeries, &QComboBox::activated, this, [this] { CBSeriesChange(); });
    // A form is no component: guarded references learn for it when the tool or a listed series
    // is freed.
    FSeries.SetOnGone([this](int index) { SeriesFreed(index); });
    FormCreate();
}

TSeriesToolEditor::~TSeriesToolEditor() = default;

void TSeriesToolEditor::SetTag(TTeeCustomToolSeries* tool)
{
    FTag = tool;
}

void TSeriesToolEditor::FormCreate()
{
    if (QWidget* p = parentWidget()) {
        setGeometry(p->rect());
        p->installEventFilter(this);
    }
}

bool TSeriesToolEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void TSeriesToolEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TSeriesToolEditor::FormShow()
{
    if (!FTag)
        return;
    CBSeries->clear();
    FSeries.Clear();
    TCustomAxisPanel* chart = FTag->ParentChart();
    TStringList items;
    if (chart)
        FillSeriesItems(&items, chart);
    CBSeries->setEnabled(chart && chart->SeriesCount() > 0);
    CBSeries->addItem(TeeMsg_None);
    for (int i = 0; i < items.Count(); ++i) {
        // Entry i + 1 is FSeries' entry i.
        const int before = FSeries.Count();
        FSeries.Add(dynamic_cast<TChartSeries*>(items.Objects(i)));
        if (FSeries.Count() > before)
            CBSeries->addItem(items.Strings(i));
    }
    TChartSeries* series = FTag->Series();
    const int at = FSeries.IndexOf(series);
    CBSeries->setCurrentIndex(!series ? 0 : at < 0 ? -1 : at + 1);
}

void TSeriesToolEditor::SeriesFreed(int index)
{
    const bool chosen = index + 1 == CBSeries->currentIndex();
    CBSeries->removeItem(index + 1);
    if (chosen)
        CBSeries->setCurrentIndex(0);
    CBSeries->setEnabled(CBSeries->count() > 1);
}

void TSeriesToolEditor::CBSeriesChange()
{
    if (!FTag)
        return;
    const int index = CBSeries->currentIndex();
    FTag->SetSeries(index > 0 && index <= FSeries.Count() ? FSeries.Get(index - 1) : nullptr);
}

namespace {
int startups = 0;
}

void TeeToolSeriesEditInitialize()
{
    // A form is not made through the registry: it is known by name only.
    if (startups++ == 0)
        RegisterClass(QStringLiteral("TSeriesToolEditor"), QStringLiteral("TForm"), nullptr);
}

void TeeToolSeriesEditFinalize()
{
    if (startups > 0 && --startups == 0)
        UnRegisterClass(QStringLiteral("TSeriesToolEditor"));
}
