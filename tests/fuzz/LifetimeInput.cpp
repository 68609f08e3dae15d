// The lifetimes harness' operations on a chart's lists and custom axes, mouse input, zoom and
// axis scales, handlers that free, tool settings and host widgets (LifetimeOps.h).
#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <memory>
#include <vector>

#include "LifetimeWorld.h"
#include "chart/components/DragPointTool.h"
#include "chart/components/TeeTools.h"
#include "chart/core/ChartSeries.h"

namespace lifetimes {

namespace {

// Names for the log lines, indexed by enum value; each array is sized by its Count constant, so
// every value below that count has an entry.
const char* const ListNames[ListCount] = {"series", "tools", "axes"};
const char* const ListOpNames[ListOpCount] = {"add",  "insert", "put",      "remove",   "delete",
                                              "extract", "clear", "set-count", "pack", "exchange",
                                              "move", "sort",   "tools-add"};
// Values past "leave" are logged as "move" and reach the default branch in Mouse, so three of the
// eight byte patterns give a move.
const char* const MouseActionNames[MouseActionCount] = {"down",   "move",  "up",   "wheel",
                                                        "double", "leave", "move", "move"};
const char* const HandlerNames[HandlerCount] = {
    "OnGetMarkText",  "OnClearValues",  "OnClick",        "cursor OnChange",   "colour line OnDragLine",
    "colour line OnEndDragLine",        "nearest OnChange", "draw line OnSelect", "draw line OnSelecting",
    "draw line OnDragLine",             "draw line OnDraggedLine", "draw line OnNewLine", "OnDragPoint",
    "animation OnStep", "marks tip OnGetText", "axis arrow OnClick", "annotation OnClick", "OnRotate",
    "OnBeforeAdd",      "OnClearValues every time"};
const char* const VictimNames[VictimCount] = {"itself", "its chart", "its form", "another"};
const char* const CustomAxesOpNames[CustomAxesOpCount] = {"set-index", "delete", "insert"};

// Four entries so that the two-bit field picked in Mouse always lands inside; left appears twice,
// making it twice as likely as the other buttons.
constexpr TMouseButton MouseButtons[] = {mbLeft, mbRight, mbMiddle, mbLeft};

// Maps a button to its held-state bit; any button other than left or right becomes middle.
TShiftState ButtonState(TMouseButton button)
{
    return button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle;
}

Qt::MouseButton QtButton(TMouseButton button)
{
    return button == mbLeft ? Qt::LeftButton : button == mbRight ? Qt::RightButton : Qt::MiddleButton;
}

// Builds Qt's held-buttons set from the tracked state, so an event carries the buttons still down
// from earlier presses.
Qt::MouseButtons QtButtons(TShiftState held)
{
    Qt::MouseButtons buttons;
    if (held & ssLeft)
        buttons |= Qt::LeftButton;
    if (held & ssRight)
        buttons |= Qt::RightButton;
    if (held & ssMiddle)
        buttons |= Qt::MiddleButton;
    return buttons;
}

Qt::KeyboardModifiers QtModifiers(TShiftState keys)
{
    Qt::KeyboardModifiers modifiers;
    if (keys & ssShift)
        modifiers |= Qt::ShiftModifier;
    if (keys & ssCtrl)
        modifiers |= Qt::ControlModifier;
    if (keys & ssAlt)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

// Local and scene positions are the same point, as the host fills the chart's area from its
// origin. sendEvent delivers synchronously, so the host's handlers have run, and may have freed
// things, before this returns.
void SendMouse(QWidget* host, QEvent::Type type, int x, int y, Qt::MouseButton button, TShiftState held,
               TShiftState keys)
{
    const QPointF at(x, y);
    QMouseEvent event(type, at, at, button, QtButtons(held), QtModifiers(keys));
    QCoreApplication::sendEvent(host, &event);
}

} // namespace

// One byte packs both the list and the operation: the list is o[1] % ListCount, the operation o[1]
// / ListCount % ListOpCount. For example, o[1] = 10 gives list 1 (tools) and operation 3 (remove).
// Returns false only when no list can be reached.
bool TWorld::List(const uint8_t* o, int depth)
{
    TCustomChart* chart = Pick<TCustomChart>(o[0]);
    const auto kind = static_cast<LifetimeList>(o[1] % ListCount);
    const auto op = static_cast<LifetimeListOp>(o[1] / ListCount % ListOpCount);
    TList* list = !chart                ? nullptr
                  : kind == ListSeries ? static_cast<TList*>(chart->SeriesList())
                  : kind == ListTools  ? static_cast<TList*>(chart->Tools())
                                       : static_cast<TList*>(chart->Axes());
    const int count = list ? list->Count() : 0;
    // Indexes run from -1 to count + 1, one below and two above the valid range, so out-of-range
    // handling is exercised too. With count 2, o[2] % 5 - 1 spans -1..3.
    const int index = o[2] % (count + 3) - 1;
    const int second = o[3] % (count + 3) - 1;
    void* item = nullptr;
    QString itemName = QStringLiteral("none");
    // A zero byte means no item; otherwise o[3] - 1 picks one. The same byte also yields second,
    // so the item and the second index are tied together.
    if (o[3] != 0) {
        const uint8_t b = o[3] - 1;
        if (kind == ListSeries) {
            item = Pick<TChartSeries>(b);
            itemName = Named(static_cast<TChartSeries*>(item));
        } else if (kind == ListTools) {
            item = Pick<TTeeCustomTool>(b);
            itemName = Named(static_cast<TTeeCustomTool*>(item));
        } else {
            const TAxisPick axis = PickAxis(b, false);
            item = axis.Axis;
            itemName = axis.Axis ? axis.Name : itemName;
        }
    }
    // These three flags shape only the log line, not the operation.
    const bool indexed = op == ListInsert || op == ListPut || op == ListDelete || op == ListSetCount
                         || op == ListExchange || op == ListMove;
    const bool paired = op == ListExchange || op == ListMove;
    const bool withItem = op == ListAdd || op == ListInsert || op == ListPut || op == ListRemove
                          || op == ListExtract || op == ListToolsAdd;
    Say(depth, QStringLiteral("list %1.%2 %3%4%5")
                   .arg(Named(chart), QString::fromLatin1(ListNames[kind]), QString::fromLatin1(ListOpNames[op]),
                        indexed ? QStringLiteral(" %1").arg(index) : QString(),
                        paired      ? QStringLiteral(" %1").arg(second)
                        : withItem ? QLatin1Char(' ') + itemName
                                   : QString()));
    // The step is logged before this check, so a skipped step still shows in the log.
    if (!list || (op == ListToolsAdd && kind != ListTools))
        return false;
    // A member added or put where it is already moves there, the others keeping their order:
    // last for Add, at the place for Put, whose member there goes first.
    const std::vector<void*> was(list->List().begin(), list->List().end());
    // The expected order is built only when values are checked and the item is already a member.
    // Example with Add: [A,B,C] adding A expects [B,C,A]. With Put of C at 0, A is dropped, then C
    // is removed, giving [B], and C is inserted at min(0,1), giving [C,B].
    std::vector<void*> expected;
    const int at = item ? list->IndexOf(item) : -1;
    const bool moves = FCheckValues && at >= 0
                       && (op == ListAdd || op == ListToolsAdd || (op == ListPut && index >= 0 && index < count));
    if (moves) {
        expected = was;
        // A Put of an item onto its own place leaves expected equal to the old order.
        if (op != ListPut || expected[static_cast<size_t>(index)] != item) {
            if (op == ListPut)
                expected.erase(expected.begin() + index);
            std::erase(expected, item);
            const size_t place = op == ListPut ? std::min<size_t>(static_cast<size_t>(index), expected.size())
                                               : expected.size();
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(place), item);
        }
    }
    // List operations can reach chart handlers that free the chart, so the result is compared only
    // while the watch still reports the chart.
    const TFreeWatch watch(chart, [] {});
    switch (op) {
    case ListAdd: list->Add(item); break;
    case ListInsert: list->Insert(index, item); break;
    case ListPut: list->SetItem(index, item); break;
    case ListRemove: list->Remove(item); break;
    case ListDelete: list->Delete(index); break;
    case ListExtract: list->Extract(item); break;
    case ListClear: list->Clear(); break;
    case ListSetCount: list->SetCount(index); break;
    case ListPack: list->Pack(); break;
    case ListExchange: list->Exchange(index, second); break;
    case ListMove: list->Move(index, second); break;
    case ListSort: {
        // Each member's old place is recorded, so the comparer works on b's place minus a's rather
        // than on pointer values. A duplicate member keeps the last place stored, and a member not
        // seen reads as 0.
        QHash<void*, int> at;
        for (int i = 0; i < count; ++i)
            at.insert(list->Items(i), i);
        list->Sort([&at](void* a, void* b) { return at.value(b) - at.value(a); });
        break;
    }
    case ListToolsAdd: chart->Tools()->Add(static_cast<TTeeCustomTool*>(item)); break;
    case ListOpCount: break;
    }
    // A mismatch is reported only for the moves computed above; every other operation is just run.
    if (moves && watch.Watched() && std::vector<void*>(list->List().begin(), list->List().end()) != expected) {
        // Members by their places before the operation.
        const auto places = [&was](const QList<void*>& items) {
            QString text;
            for (void* i : items)
                text += QStringLiteral(" %1").arg(std::find(was.begin(), was.end(), i) - was.begin());
            return text;
        };
        Fault(QStringLiteral("%1's %2 list, members%3 by their places before, holds%4 after %5 where it should hold%6")
                  .arg(Named(chart), QString::fromLatin1(ListNames[kind]),
                       places(QList<void*>(was.begin(), was.end())), places(list->List()),
                       QString::fromLatin1(ListOpNames[op]), places(QList<void*>(expected.begin(), expected.end()))));
    }
    // True even after a reported fault, as the step was carried out.
    return true;
}

// As the host widget forwards input: a release of the left button pressed before raises the
// click first; a double click raises DblClick, then a press marked double.
bool TWorld::Mouse(const uint8_t* o, int depth)
{
    TCustomChart* chart = Pick<TCustomChart>(o[0]);
    // The low three bits pick the action, bits 3 and 4 the button, and bits 5 to 7 shift, ctrl and
    // alt. For example, o[1] = 43 (32+8+3) gives a wheel action, the right button and shift.
    const auto action = static_cast<LifetimeMouseAction>(o[1] % MouseActionCount);
    const TMouseButton button = MouseButtons[(o[1] >> 3) & 3];
    const TShiftState keys = (o[1] & 32 ? ssShift : 0) | (o[1] & 64 ? ssCtrl : 0) | (o[1] & 128 ? ssAlt : 0);
    // Scaling by 256 keeps positions inside the chart: the largest byte gives 255*ChartWidth/256,
    // below ChartWidth.
    const int x = o[2] * ChartWidth / 256;
    const int y = o[3] * ChartHeight / 256;
    TControlHost* host = chart ? HostOf(chart) : nullptr;
    Say(depth, QStringLiteral("mouse %1%2 %3 %4 at %5,%6 keys %7")
                   .arg(Named(chart), host ? QStringLiteral(" (host)") : QString(),
                        QString::fromLatin1(MouseActionNames[action]), MouseButtonNames()[button])
                   .arg(x)
                   .arg(y)
                   .arg(keys));
    if (!chart)
        return false;
    NoteMouse(chart);
    // A drag point tool moves the points of its series, in this chart or any other.
    for (int i = 0; i < chart->Tools()->Count(); ++i)
        if (auto* drag = dynamic_cast<TDragPointTool*>(chart->Tools()->Get(i)); drag && drag->Series()) {
            DropKnown(drag->Series());
            HandFed(drag->Series());
        }
    const TShiftState pressed = ButtonState(button);
    // Read before FButtons is updated, so it is true only when a left press from an earlier step
    // is still held; only the release path uses it.
    const bool click = button == mbLeft && (FButtons & ssLeft);
    // A double click counts as a press. The state is updated before sending, so a press event
    // lists its own button as held and a release no longer does.
    if (action == MouseDown || action == MouseDouble)
        FButtons |= pressed;
    else if (action == MouseUp)
        FButtons &= ~pressed;
    // A hosted chart gets its input only through the widget, which forwards it, and the direct
    // calls below are skipped. The wheel delta of 120 is one notch: up for left, down for any
    // other button.
    if (host) {
        switch (action) {
        case MouseDown: SendMouse(host, QEvent::MouseButtonPress, x, y, QtButton(button), FButtons, keys); break;
        case MouseDouble: SendMouse(host, QEvent::MouseButtonDblClick, x, y, QtButton(button), FButtons, keys); break;
        case MouseUp: SendMouse(host, QEvent::MouseButtonRelease, x, y, QtButton(button), FButtons, keys); break;
        case MouseWheel: {
            const QPointF at(x, y);
            QWheelEvent event(at, at, QPoint(), QPoint(0, button == mbLeft ? 120 : -120), QtButtons(FButtons),
                              QtModifiers(keys), Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(host, &event);
            break;
        }
        case MouseLeave: {
            QEvent event(QEvent::Leave);
            QCoreApplication::sendEvent(host, &event);
            break;
        }
        // Every action not named above, including the extra move values, becomes a move with no
        // button.
        default: SendMouse(host, QEvent::MouseMove, x, y, Qt::NoButton, FButtons, keys); break;
        }
        return true;
    }
    // DblClick and Click may run handlers that free the chart, so the press or release that
    // follows is sent only while the watch still reports it.
    const TFreeWatch watch(chart, [] {});
    switch (action) {
    case MouseDown: chart->MouseDown(button, keys | FButtons, x, y); break;
    case MouseDouble:
        if (button == mbLeft)
            chart->DblClick();
        if (watch.Watched())
            chart->MouseDown(button, keys | FButtons | ssDouble, x, y);
        break;
    case MouseUp:
        if (click)
            chart->Click();
        if (watch.Watched())
            chart->MouseUp(button, keys | FButtons, x, y);
        break;
    // Same delta mapping as the hosted wheel: left scrolls up, other buttons down.
    case MouseWheel: chart->DoMouseWheel(keys | FButtons, button == mbLeft ? 120 : -120, TPoint(x, y)); break;
    case MouseLeave: chart->MouseLeave(); break;
    default: chart->MouseMove(keys | FButtons, x, y); break;
    }
    return true;
}

bool TWorld::Handler(const uint8_t* o, int depth)
{
    // The handler kind comes from o[0], its holder from o[1], the victim from o[2], and for
    // another victim its pick from o[3].
    const auto kind = static_cast<LifetimeHandler>(o[0] % HandlerCount);
    auto plan = std::make_shared<THandlerPlan>();
    plan->Victim = static_cast<LifetimeVictim>(o[2] % VictimCount);
    QString victim = QString::fromLatin1(VictimNames[plan->Victim]);
    if (plan->Victim == VictimOther) {
        // A category of components, forms, or custom axes.
        const int of = o[3] % (CatCount + 2);
        const uint8_t at = o[3] / (CatCount + 2);
        if (of <= CatCount) {
            TComponent* c = of == CatCount ? PickForm(at) : PickOf(static_cast<uint8_t>(of), at);
            // Kept in the shared plan so it outlives this call and stays with the handler until it
            // fires.
            plan->Other = std::make_unique<TFreeWatch>(c, [] {});
            victim = Named(c);
        } else {
            const TAxisPick axis = PickAxis(at, true);
            // For an axis, the plan watches the axis's chart and keeps a guarded reference to the
            // axis itself.
            plan->Other = std::make_unique<TFreeWatch>(axis.Chart, [] {});
            plan->OtherAxis = std::make_unique<TGuardedRef<TChartAxis>>(axis.Axis);
            victim = axis.Axis ? axis.Name : QStringLiteral("none");
        }
    }
    // The handler may free what holds it, and itself with it: it copies what it needs first.
    const auto freeing = [world = this, plan](auto* sender, auto&&...) {
        // Copies the world pointer and the shared plan into locals before firing. If Fire frees
        // the holder, and this closure with it, they stay valid to the end of the call.
        TWorld* const w = world;
        const std::shared_ptr<THandlerPlan> p = plan;
        w->Fire(*p, sender);
    };
    TComponent* holder = nullptr;
    // Deduces the holder class and the event type from the member pointer, so one helper fits
    // every handler. holder is set even when nothing was picked, which makes the step return
    // false.
    const auto set = [&]<class T, class E>(E T::*handler) {
        T* picked = Pick<T>(o[1]);
        if (picked)
            picked->*handler = freeing;
        holder = picked;
    };
    // This kind installs the same OnClearValues as HandlerClearValues; only the Every flag on the
    // plan differs.
    if (kind == HandlerClearValuesEvery) {
        plan->Every = true;
        victim = QStringLiteral("itself, every time");
    }
    switch (kind) {
    case HandlerMarkText: set(&TChartSeries::OnGetMarkText); break;
    case HandlerClearValues: set(&TChartSeries::OnClearValues); break;
    case HandlerSeriesClick: set(&TChartSeries::OnClick); break;
    case HandlerCursorChange: set(&TCursorTool::OnChange); break;
    case HandlerColorLineDrag: set(&TColorLineTool::OnDragLine); break;
    case HandlerColorLineEndDrag: set(&TColorLineTool::OnEndDragLine); break;
    case HandlerNearestChange: set(&TNearestTool::OnChange); break;
    case HandlerDrawLineSelect: set(&TDrawLineTool::OnSelect); break;
    case HandlerDrawLineSelecting: set(&TDrawLineTool::OnSelecting); break;
    case HandlerDrawLineDrag: set(&TDrawLineTool::OnDragLine); break;
    case HandlerDrawLineDragged: set(&TDrawLineTool::OnDraggedLine); break;
    case HandlerDrawLineNew: set(&TDrawLineTool::OnNewLine); break;
    case HandlerDragPoint: set(&TDragPointTool::OnDragPoint); break;
    case HandlerAnimationStep: set(&TSeriesAnimationTool::OnStep); break;
    case HandlerMarksTipText: set(&TMarksTipTool::OnGetText); break;
    case HandlerAxisArrowClick: set(&TAxisArrowTool::OnClick); break;
    case HandlerAnnotationClick: set(&TAnnotationTool::OnClick); break;
    case HandlerRotate: set(&TRotateTool::OnRotate); break;
    case HandlerBeforeAdd: {
        // Keeps the point, unless it freed the series.
        auto* series = Pick<TChartSeries>(o[1]);
        if (series)
            series->OnBeforeAdd = [world = this, plan](TChartSeries* sender) {
                TWorld* const w = world;
                const std::shared_ptr<THandlerPlan> p = plan;
                w->Fire(*p, sender);
                return true;
            };
        holder = series;
        break;
    }
    case HandlerClearValuesEvery: set(&TChartSeries::OnClearValues); break;
    case HandlerCount: break;
    }
    plan->Name = QStringLiteral("%1 of %2").arg(QString::fromLatin1(HandlerNames[kind]), Named(holder));
    Say(depth, QStringLiteral("handler %1 frees %2").arg(plan->Name, victim));
    // True only when a handler was installed on a picked holder.
    return holder != nullptr;
}

bool TWorld::ToolSet(const uint8_t* o, int depth)
{
    TTeeCustomTool* tool = Pick<TTeeCustomTool>(o[0]);
    // Bit 0 marks the tool inactive in the log; the remaining bits are tool-specific settings. For
    // example, o[1] = 11 gives bits = 5: a cursor follows the mouse, does not snap, and gets style
    // (5 >> 2) % 3 = 1.
    const int bits = o[1] >> 1;
    Say(depth, QStringLiteral("tool-set %1%2 %3").arg(Named(tool), o[1] & 1 ? " inactive" : "").arg(bits));
    if (!tool)
        return false;
    // Each setting may end a drag or move the tool, whose handlers may free it.
    const TFreeWatch watch(tool, [] {});
    tool->SetActive(!(o[1] & ToolSetInactive));
    // Activating or deactivating the tool may end a drag whose handler frees it; nothing more is
    // touched after that.
    if (!watch.Watched())
        return true;
    if (auto* cursor = dynamic_cast<TCursorTool*>(tool)) {
        cursor->SetFollowMouse(bits & 1);
        cursor->SetSnap(bits & 2);
        if (watch.Watched())
            cursor->SetStyle(static_cast<TCursorToolStyle>((bits >> 2) % 3));
    } else if (auto* tip = dynamic_cast<TMarksTipTool*>(tool)) {
        tip->SetMouseAction(bits & 1 ? mtmClick : mtmMove);
    } else if (auto* line = dynamic_cast<TColorLineTool*>(tool)) {
        line->SetAllowDrag(!(bits & 1));
        if (bits & 2 && watch.Watched() && line->Axis())
            line->SetValue((line->Axis()->Minimum() + line->Axis()->Maximum()) / 2);
    } else if (auto* draw = dynamic_cast<TDrawLineTool*>(tool)) {
        draw->SetEnableSelect(bits & 1);
        if (watch.Watched())
            draw->SetEnableDraw(!(bits & 2));
    } else if (auto* drag = dynamic_cast<TDragPointTool*>(tool)) {
        // The two-bit value 3 wraps to 0, so style 0 is twice as likely as the others.
        drag->SetDragStyle(static_cast<TDragPointStyle>((bits & 3) % 3));
    } else if (auto* nearest = dynamic_cast<TNearestTool*>(tool)) {
        nearest->SetDrawLine(bits & 1);
    } else if (auto* annotation = dynamic_cast<TAnnotationTool*>(tool)) {
        annotation->SetText(bits & 1 ? QStringLiteral("A") : QString());
    } else if (auto* rotate = dynamic_cast<TRotateTool*>(tool)) {
        rotate->SetButton(bits & 1 ? mbRight : mbLeft);
    }
    return true;
}

bool TWorld::Host(const uint8_t* o, int depth)
{
    // Modes 0 and 1 host a chart, unowned or owned; modes 2 and 3 free the parent of an existing
    // host.
    const int mode = o[1] % 4;
    if (mode < 2) {
        TCustomChart* chart = Pick<TCustomChart>(o[0]);
        Say(depth, QStringLiteral("host %1%2").arg(Named(chart), mode ? " owned" : ""));
        // A chart that already has a window is not hosted again, and the number of hosts is capped
        // at MaxHosts.
        if (!chart || chart->Window() || static_cast<int>(FHosts.size()) >= MaxHosts)
            return false;
        // The host is a Qt child of this parent, so deleting the parent deletes the host too;
        // FHosts keeps both so a later step can free them.
        auto* parent = new QWidget;
        parent->resize(ChartWidth, ChartHeight);
        auto* host = new TControlHost(parent);
        host->setGeometry(0, 0, ChartWidth, ChartHeight);
        host->SetControl(chart, mode == 1);
        FHosts.push_back({parent, host});
        return true;
    }
    // Entries whose parent reads as null are dropped, so the pick below lands only on entries
    // whose parent is still set.
    std::erase_if(FHosts, [](const THost& h) { return !h.Parent; });
    if (FHosts.empty()) {
        Say(depth, QStringLiteral("host-parent-free none"));
        return false;
    }
    const size_t at = o[0] % FHosts.size();
    QWidget* parent = FHosts[at].Parent;
    // The host itself may be gone while its parent remains, so it is checked before its control is
    // read.
    const TCustomControl* shown = FHosts[at].Host ? FHosts[at].Host->Control() : nullptr;
    Say(depth, QStringLiteral("host-parent-free of %1").arg(Named(shown)));
    // The entry is erased before the delete, so the list never holds the freed parent.
    FHosts.erase(FHosts.begin() + static_cast<std::ptrdiff_t>(at));
    delete parent;
    return true;
}

bool TWorld::CustomAxes(const uint8_t* o, int depth)
{
    TCustomChart* chart = Pick<TCustomChart>(o[0]);
    const auto mode = static_cast<LifetimeCustomAxesOp>(o[1] % CustomAxesOpCount);
    const int count = chart ? chart->CustomAxes()->Count() : 0;
    // Insert accepts 0..count, which allows appending; the other operations take 0..count-1. With
    // count 0 the index is 0, but such a step returns false below.
    const int index = mode == AxesInsert ? o[2] % (count + 1) : count > 0 ? o[2] % count : 0;
    // The target index runs from -1 to count. For example, with count 3 and o[3] = 7 it is 7 % 5 -
    // 1 = 1.
    const int second = o[3] % (count + 2) - 1;
    Say(depth, QStringLiteral("custom-axes %1 %2 %3%4")
                   .arg(Named(chart), QString::fromLatin1(CustomAxesOpNames[mode]))
                   .arg(index)
                   .arg(mode == AxesSetIndex ? QStringLiteral(" to %1").arg(second)
                        : mode == AxesInsert ? QString::fromLatin1(o[3] & 1 ? " horizontal" : " vertical")
                                             : QString()));
    // Insert stops at MaxCustomAxes; set-index and delete need at least one custom axis.
    if (!chart || (mode == AxesInsert ? count >= MaxCustomAxes : count == 0))
        return false;
    TChartCustomAxes* axes = chart->CustomAxes();
    if (mode == AxesSetIndex)
        axes->Items(index)->SetIndex(second);
    else if (mode == AxesDelete)
        axes->Delete(index);
    else
        static_cast<TChartAxis*>(axes->Insert(index))->SetHorizontal(o[3] & 1);
    return true;
}

bool TWorld::Zoom(const uint8_t* o, int depth)
{
    TCustomChart* chart = Pick<TCustomChart>(o[0]);
    const bool undo = o[1] & 1;
    const int x = o[2] * ChartWidth / 256;
    const int y = o[3] * ChartHeight / 256;
    // The zoom square's side runs from 0 to 170; o[4] = 100 gives 66. The square may extend past
    // the chart's edge.
    const int size = o[4] * 2 / 3;
    if (undo)
        Say(depth, QStringLiteral("zoom %1 undo").arg(Named(chart)));
    else
        Say(depth, QStringLiteral("zoom %1 %2,%3 to %4,%5").arg(Named(chart)).arg(x).arg(y).arg(x + size).arg(y + size));
    if (!chart)
        return false;
    if (undo) {
        // Scales are captured before the undo so CheckUndoZoom can compare them with the result.
        const auto before = ScalesOf(chart);
        chart->UndoZoom();
        CheckUndoZoom(chart, before);
        return true;
    }
    NoteZoom(chart);
    chart->ZoomRect(TRect(x, y, x + size, y + size));
    return true;
}

bool TWorld::AxisScale(const uint8_t* o, int depth)
{
    const TAxisPick axis = PickAxis(o[0], false);
    const QString name = axis.Axis ? axis.Name : QStringLiteral("none");
    // A zero width selects automatic scaling. Otherwise the maximum is the minimum plus 1..255, so
    // it always exceeds the minimum and reaches at most 510.
    if (o[2] == 0)
        Say(depth, QStringLiteral("axis-scale %1 automatic").arg(name));
    else
        Say(depth, QStringLiteral("axis-scale %1 %2 .. %3").arg(name).arg(o[1]).arg(o[1] + o[2]));
    if (!axis.Axis)
        return false;
    if (o[2] == 0)
        axis.Axis->SetAutomatic(true);
    else
        axis.Axis->SetMinMax(o[1], o[1] + o[2]);
    return true;
}

} // namespace lifetimes
