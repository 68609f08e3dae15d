// The seed inputs of the lifetimes harness, written from the operations below:
//     lifetime_seeds <folder>           writes them
//     lifetime_seeds --check <folder>   fails unless the folder holds each of them as written
// so that the corpus follows the encoding of LifetimeOps.h. The world starts as forms 0 and 1,
// owning charts 0 and 1 ("chart or none" operands: 0 none, 1 chart 0, 2 chart 1).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "LifetimeOps.h"

namespace {

QByteArray Op(LifetimeOp op, std::initializer_list<int> operands)
{
    if (static_cast<int>(operands.size()) < LifetimeOperands[op]
        || (op != OpFill && static_cast<int>(operands.size()) != LifetimeOperands[op])) {
        std::fprintf(stderr, "operation %d takes %d operands\n", op, LifetimeOperands[op]);
        std::abort();
    }
    QByteArray bytes(1, static_cast<char>(op));
    for (int v : operands)
        bytes.append(static_cast<char>(v));
    return bytes;
}

struct Seed {
    QString Name;
    QByteArray Input;
};

// The operand bytes of a list operation: the list and the operation, then the index as the
// harness reads it in a list of count members, and the item byte.
QByteArray ListOp(int chart, LifetimeList list, LifetimeListOp op, int index, int count, int item)
{
    return Op(OpList, {chart, int(list) + int(ListCount) * int(op), (index + 1) % (count + 3), item});
}

// A mouse byte for a pixel: the smallest whose scaling gives it.
int Pixel(int pixel, int size)
{
    int b = 0;
    while (b * size / 256 < pixel)
        ++b;
    return b;
}

QByteArray Mouse(int chart, LifetimeMouseAction action, int x, int y, int button = 0)
{
    return Op(OpMouse, {chart, action | button << 3, Pixel(x, 160), Pixel(y, 120)});
}

const char* ListOpName(LifetimeListOp op)
{
    return op == ListAdd ? "added" : op == ListInsert ? "inserted" : "put";
}

const char* VictimName(LifetimeVictim victim)
{
    return victim == VictimSender ? "itself" : victim == VictimChart ? "chart" : "form";
}

std::vector<Seed> Seeds()
{
    std::vector<Seed> seeds;
    // A form owns a chart, a line series in it, and a series source whose series is that one;
    // the form is freed. The source is made after the series or before it, and left closed or
    // opened (it then feeds the series).
    for (bool before : {false, true})
        for (bool open : {false, true}) {
            const QByteArray series = Op(OpNewSeries, {0, TypeLine, 1});
            const QByteArray source = Op(OpNewSource, {0});
            seeds.push_back({QStringLiteral("item1-source-%1-series%2")
                                 .arg(before ? "before" : "after", open ? "-open" : ""),
                             (before ? source + series : series + source) + Op(OpLink, {LinkSourceSeries, 0, 0})
                                 + (open ? Op(OpSource, {0, 0}) : QByteArray()) + Op(OpFreeForm, {0})});
        }

    // A series of chart 0 on a custom vertical axis of chart 0 leaves the chart (to none, to
    // chart 1), or a series of chart 1 takes its settings (Assign, AssignFormat); the axis is
    // deleted; the series is put back in chart 0.
    const QByteArray onAxis = Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {0, 3, 4, 8, 6})
                              + Op(OpNewAxis, {0, 0}) + Op(OpLink, {LinkVertAxis, 0, 0});
    const QByteArray deleteAxis = Op(OpDeleteAxis, {0});
    seeds.push_back({QStringLiteral("item2-custom-axis-series-out-of-chart"),
                     onAxis + Op(OpPlace, {0, 0}) + deleteAxis + Op(OpPlace, {0, 1})});
    seeds.push_back({QStringLiteral("item2-custom-axis-series-to-other-chart"),
                     onAxis + Op(OpPlace, {0, 2}) + deleteAxis + Op(OpPlace, {0, 1})});
    // Series 1 is form 1's, in chart 1.
    for (int format : {0, 1})
        seeds.push_back({QStringLiteral("item2-custom-axis-%1-to-other-chart")
                             .arg(format ? "format-assigned" : "assigned"),
                         onAxis + Op(OpNewSeries, {1, TypeLine, 2}) + Op(OpAssign, {1, 0, format}) + deleteAxis
                             + Op(OpPlace, {1, 1})});

    // An axis tool on a custom axis of chart 0 (axis 5 of all axes: the five standard ones come
    // first) leaves the chart; the axis is deleted; the form is freed.
    const std::pair<LifetimeToolType, const char*> axisTools[] = {
        {ToolGridBand, "grid-band"}, {ToolAxisArrow, "axis-arrow"}, {ToolColorBand, "colour-band"},
        {ToolColorLine, "colour-line"}};
    for (const auto& [tool, name] : axisTools)
        seeds.push_back({QStringLiteral("item3-%1-out-of-chart-axis-deleted").arg(name),
                         Op(OpNewAxis, {0, 0}) + Op(OpNewTool, {0, tool, 1}) + Op(OpLink, {LinkToolAxis, 0, 5})
                             + Op(OpPlace, {0, 0}) + deleteAxis + Op(OpFreeForm, {0})});

    // A series tool on a series of chart 0 moves to form 1; the series is freed; the charts
    // are painted (after every operation).
    const std::pair<LifetimeToolType, const char*> seriesTools[] = {
        {ToolCursor, "cursor"},       {ToolDragMarks, "drag-marks"}, {ToolDrawLine, "draw-line"},
        {ToolNearest, "nearest"},     {ToolImage, "image"},          {ToolMarksTip, "marks-tip"},
        {ToolAnimation, "animation"}, {ToolDragPoint, "drag-point"}};
    for (const auto& [tool, name] : seriesTools)
        seeds.push_back({QStringLiteral("item4-%1-to-other-owner-series-freed").arg(name),
                         Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {0, 3, 4, 8, 6}) + Op(OpNewTool, {0, tool, 1})
                             + Op(OpLink, {LinkToolSeries, 0, 0}) + Op(OpOwn, {CatTool, 0, 1})
                             + Op(OpFree, {CatSeries, 0})});

    // A line series holds 40, 10, 30, 20 and is animated in four steps; at step 1 it becomes a
    // bar series, which must end with the same values.
    seeds.push_back({QStringLiteral("item5-change-type-in-animation-step"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {0, 4, 40, 10, 30, 20})
                         + Op(OpNewTool, {0, ToolAnimation, 1}) + Op(OpLink, {LinkToolSeries, 0, 0})
                         + Op(OpAnimate, {0, 4, 1, 0}) + Op(OpChangeType, {0, TypeBar})});

    // The chart's lists and their members, the mouse, handlers that free. Series S5 is a line
    // series of form 0 holding 4, 8, 6.
    const QByteArray series = Op(OpNewSeries, {0, TypeLine, 2}) + Op(OpFill, {0, 3, 4, 8, 6});

    // A series of form 0 in chart 1 (form 1's) taken out by the series list, form 1 freed; then
    // the series is freed, or put in a new chart by the list's Add.
    const std::pair<LifetimeListOp, const char*> takeOut[] = {
        {ListRemove, "removed"}, {ListDelete, "deleted"}, {ListExtract, "extracted"}, {ListClear, "cleared"},
        {ListSetCount, "count-0"}};
    for (const auto& [op, name] : takeOut)
        for (bool freed : {true, false})
            seeds.push_back({QStringLiteral("lists-item1-series-%1-chart-form-freed-then-%2")
                                 .arg(name, freed ? "freed" : "added-to-new-chart"),
                             series + ListOp(1, ListSeries, op, 0, 1, 1) + Op(OpFreeForm, {1})
                                 + (freed ? Op(OpFree, {CatSeries, 0})
                                          : Op(OpNewForm, {}) + ListOp(1, ListSeries, ListAdd, 0, 0, 1))});

    // A series in no chart put in chart 0, whose bar series S6 is first, by the series list;
    // then it is freed.
    const std::pair<LifetimeListOp, const char*> putIn[] = {{ListAdd, "added"}, {ListInsert, "inserted"},
                                                            {ListPut, "put"}};
    for (const auto& [op, name] : putIn)
        seeds.push_back({QStringLiteral("lists-item2-series-in-no-chart-%1-then-freed").arg(name),
                         Op(OpNewSeries, {0, TypeLine, 0}) + Op(OpFill, {0, 3, 4, 8, 6})
                             + Op(OpNewSeries, {0, TypeBar, 1})
                             + Op(OpFill, {1, 2, 5, 3}) + ListOp(0, ListSeries, op, 0, 1, 1)
                             + Op(OpFree, {CatSeries, 0})});

    // Chart 0 holds S5 and a nearest tool T6 (form 0's). A cursor of no chart (form 0's) or of
    // chart 1 (form 1's) is inserted first in chart 0's tools, then freed.
    const QByteArray nearest = series + Op(OpPlace, {0, 1}) + Op(OpNewTool, {0, ToolNearest, 1})
                               + Op(OpLink, {LinkToolSeries, 0, 0});
    seeds.push_back({QStringLiteral("lists-item3-tool-of-no-chart-inserted-then-freed"),
                     nearest + Op(OpNewTool, {0, ToolCursor, 0}) + ListOp(0, ListTools, ListInsert, 0, 1, 2)
                         + Op(OpFree, {CatTool, 1})});
    seeds.push_back({QStringLiteral("lists-item3-tool-of-other-chart-inserted-then-freed"),
                     nearest + Op(OpNewTool, {1, ToolCursor, 2}) + ListOp(0, ListTools, ListInsert, 0, 1, 2)
                         + Op(OpFree, {CatTool, 1})});
    // A cursor of form 1 in chart 0 taken out by Delete or Extract; chart 0 is freed, then the
    // cursor.
    for (LifetimeListOp op : {ListDelete, ListExtract})
        seeds.push_back({QStringLiteral("lists-item3-tool-%1-then-chart-freed-then-tool")
                             .arg(op == ListDelete ? "deleted" : "extracted"),
                         nearest + Op(OpNewTool, {1, ToolCursor, 1}) + Op(OpLink, {LinkToolSeries, 1, 0})
                             + ListOp(0, ListTools, op, 1, 2, 2) + Op(OpFree, {CatChart, 0})
                             + Op(OpFree, {CatTool, 1})});

    // Chart 0 with S5 on a custom axis (axis 5 of all axes): its axes list cleared; or given
    // chart 1's custom axis (axis 11 once chart 1 has one) by Add, Insert or Put, chart 1 then
    // freed.
    const QByteArray custom = series + Op(OpPlace, {0, 1}) + Op(OpNewAxis, {0, 0}) + Op(OpLink, {LinkVertAxis, 0, 0});
    seeds.push_back({QStringLiteral("lists-item4-axes-cleared-then-painted"),
                     custom + ListOp(0, ListAxes, ListClear, 0, 6, 0) + Op(OpFree, {CatChart, 1})});
    for (LifetimeListOp op : {ListAdd, ListInsert, ListPut})
        seeds.push_back({QStringLiteral("lists-item4-axis-of-other-chart-%1-that-chart-freed").arg(ListOpName(op)),
                         custom + Op(OpNewAxis, {1, 1}) + ListOp(0, ListAxes, op, 5, 6, 12)
                             + Op(OpFree, {CatChart, 1})});

    // S5 has a marks tip, whose asking for a mark's text (the mouse over the point at 70,5)
    // frees the series, its chart or its form.
    for (LifetimeVictim victim : {VictimSender, VictimChart, VictimForm})
        seeds.push_back({QStringLiteral("lists-item5-mark-text-frees-%1-as-marks-tip-asks").arg(VictimName(victim)),
                         Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {0, 3, 10, 200, 100})
                             + Op(OpNewTool, {0, ToolMarksTip, 1}) + Op(OpLink, {LinkToolSeries, 0, 0})
                             + Op(OpHandler, {HandlerMarkText, 0, victim, 0}) + Mouse(0, MouseMove, 70, 5)});
    // S5 is fed by an open series source whose going clears it, which frees the series, its
    // chart or its form.
    for (LifetimeVictim victim : {VictimSender, VictimChart, VictimForm})
        seeds.push_back({QStringLiteral("lists-item5-clear-values-frees-%1-as-source-goes").arg(VictimName(victim)),
                         Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpNewSource, {0}) + Op(OpLink, {LinkSourceOf, 0, 0})
                             + Op(OpSource, {0, 0}) + Op(OpHandler, {HandlerClearValues, 0, victim, 0})
                             + Op(OpFree, {CatSource, 0})});

    // Bar series S6 is fed by S5 alone, and by a function too; S5 is freed: S6 ends empty.
    const QByteArray fed = series + Op(OpPlace, {0, 1}) + Op(OpNewSeries, {0, TypeBar, 1})
                           + Op(OpLink, {LinkSeriesSource, 1, 0});
    seeds.push_back({QStringLiteral("lists-item6-only-source-series-freed"), fed + Op(OpFree, {CatSeries, 0})});
    seeds.push_back({QStringLiteral("lists-item6-only-source-series-of-function-freed"),
                     fed + Op(OpNewFunction, {0, 0}) + Op(OpLink, {LinkFunction, 1, 0}) + Op(OpFree, {CatSeries, 0})});
    // S5 has a function and holds 1, 2, 3; the function is freed: S5 keeps them.
    seeds.push_back({QStringLiteral("lists-item7-function-freed"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpNewFunction, {0, 0}) + Op(OpLink, {LinkFunction, 0, 0})
                         + Op(OpFill, {0, 3, 1, 2, 3}) + Op(OpFree, {CatFunction, 0})});
    // S6 was fed by S5 through a function, then lost S5 and holds 7, 9; the function is freed.
    seeds.push_back({QStringLiteral("lists-item7-function-of-former-source-freed"),
                     fed + Op(OpNewFunction, {0, 1}) + Op(OpLink, {LinkFunction, 1, 0})
                         + Op(OpUnlink, {LinkSeriesSource, 1}) + Op(OpFill, {1, 2, 7, 9})
                         + Op(OpFree, {CatFunction, 0})});
    // The legend of chart 0 lists S5, whose type changes; with the legend showing series.
    for (int look : {0, 2})
        seeds.push_back({QStringLiteral("lists-item8-legend-series-changes-type%1")
                             .arg(look ? "-legend-of-series" : ""),
                         series + Op(OpPlace, {0, 1}) + Op(OpLook, {0, look}) + Op(OpLink, {LinkLegendSeries, 0, 0})
                             + Op(OpChangeType, {0, TypeBar})});

    // A series read with two sources, S5 and a series source; each is freed in turn.
    seeds.push_back({QStringLiteral("lists-two-sources-freed-in-turn"),
                     series + Op(OpNewSource, {0}) + Op(OpFedSeries, {0, TypeBar, 1, 0, 1}) + Op(OpSource, {0, 0})
                         + Op(OpFree, {CatSeries, 0}) + Op(OpFree, {CatSource, 0})});
    // Chart 0 shown in a host widget that owns it, S5 in it with a cursor and a draw line tool:
    // a drag through the widget, then the widget's parent freed.
    seeds.push_back({QStringLiteral("lists-host-drag-then-parent-freed"),
                     series + Op(OpPlace, {0, 1}) + Op(OpNewTool, {0, ToolCursor, 1})
                         + Op(OpNewTool, {0, ToolDrawLine, 1})
                         + Op(OpLink, {LinkToolSeries, 0, 0}) + Op(OpHost, {0, 1}) + Mouse(0, MouseDown, 60, 40)
                         + Mouse(0, MouseMove, 90, 70) + Mouse(0, MouseUp, 90, 70) + Op(OpHost, {0, 2})});
    // Drags in chart 0 with the tools that answer them, each handler freeing its tool, the chart
    // or the form at the first call.
    const std::pair<LifetimeToolType, LifetimeHandler> dragged[] = {
        {ToolCursor, HandlerCursorChange}, {ToolDrawLine, HandlerDrawLineNew}, {ToolNearest, HandlerNearestChange},
        {ToolDragPoint, HandlerDragPoint}, {ToolRotate, HandlerRotate}};
    for (const auto& [tool, handler] : dragged)
        for (LifetimeVictim victim : {VictimSender, VictimChart, VictimForm})
            seeds.push_back({QStringLiteral("lists-drag-%1-frees-%2").arg(LifetimeToolTypes[tool], VictimName(victim)),
                             Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {0, 3, 10, 200, 100})
                                 + Op(OpNewTool, {0, tool, 1}) + Op(OpLink, {LinkToolSeries, 0, 0})
                                 + Op(OpHandler, {handler, 0, victim, 0}) + Mouse(0, MouseMove, 36, 95)
                                 + Mouse(0, MouseDown, 70, 5) + Mouse(0, MouseMove, 80, 30)
                                 + Mouse(0, MouseMove, 100, 60) + Mouse(0, MouseUp, 100, 60)});
    // Plain deletes of a series, a tool, a chart and a form.
    seeds.push_back({QStringLiteral("lists-plain-deletes"),
                     series + Op(OpNewTool, {0, ToolCursor, 2}) + Op(OpLink, {LinkToolSeries, 0, 0})
                         + Op(OpDelete, {CatSeries, 0}) + Op(OpDelete, {CatChart, 1}) + Op(OpDelete, {CatTool, 0})
                         + Op(OpDelete, {CatCount, 0})});

    // S6 is fed by S5 and S7 by S6; S5 takes S7's settings, whose source S6 it feeds itself;
    // a new value of S5 then runs down the links.
    seeds.push_back({QStringLiteral("lists-assign-of-a-source-fed-by-the-taker"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpNewSeries, {0, TypeLine, 1})
                         + Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {0, 2, 1, 2})
                         + Op(OpLink, {LinkSeriesSource, 1, 0}) + Op(OpLink, {LinkSeriesSource, 2, 1})
                         + Op(OpAssign, {0, 2, 0}) + Op(OpFill, {0, 1, 3})});
    // Two bar series of chart 0 share its depth in 3D and are drawn point by point; the first
    // one's mark text, or the second one's, frees its series.
    for (int freed : {0, 1})
        seeds.push_back({QStringLiteral("lists-mark-text-frees-bars-sharing-a-depth-%1").arg(freed ? "second" : "first"),
                         Op(OpNewSeries, {0, TypeBar, 1}) + Op(OpNewSeries, {0, TypeBar, 1})
                             + Op(OpFill, {0, 2, 4, 6}) + Op(OpFill, {1, 2, 5, 3}) + Op(OpLook, {0, 1})
                             + Op(OpHandler, {HandlerMarkText, freed, VictimSender, 0})});
    // S6 and S7 are fed by S5; S6's clearing handler frees itself, its chart (which frees S5
    // with it) or its form when S5 is filled anew.
    for (LifetimeVictim victim : {VictimSender, VictimChart, VictimForm})
        seeds.push_back({QStringLiteral("lists-fed-series-clearing-frees-%1-as-its-source-changes").arg(VictimName(victim)),
                         Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpNewSeries, {0, TypeBar, 1})
                             + Op(OpNewSeries, {0, TypeBar, 1}) + Op(OpFill, {0, 2, 1, 2})
                             + Op(OpLink, {LinkSeriesSource, 1, 0}) + Op(OpLink, {LinkSeriesSource, 2, 0})
                             + Op(OpHandler, {HandlerClearValues, 1, victim, 0}) + Op(OpFill, {0, 1, 3})});
    // Src feeds S5 of chart 0; S7, of no chart, refuses it, then holds 7 and 8, and keeps them
    // when Src is opened.
    seeds.push_back({QStringLiteral("lists-source-refused-by-a-series-of-no-chart"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpNewSource, {0}) + Op(OpLink, {LinkSourceSeries, 0, 0})
                         + Op(OpNewSeries, {0, TypeLine, 0}) + Op(OpLink, {LinkSourceSeries, 0, 1})
                         + Op(OpFill, {1, 2, 7, 8}) + Op(OpSource, {0, 0})});

    // Links that follow their object. Chart 0's axes list runs bottom, top, left, right, depth,
    // then its custom axes (5 on); of all axes, chart 1's come after chart 0's.

    // S5 of chart 0 holds 1, 2, 3 and feeds S6 of chart 0, through a moving function or as a
    // plain copy; S6 moves (to chart 1, or out of chart 0 and back); S5 then holds 1, 2, 3, 40.
    const QByteArray source = Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {0, 3, 1, 2, 3})
                              + Op(OpNewSeries, {0, TypeLine, 1});
    const QByteArray moving = source + Op(OpNewFunction, {0, 1}) + Op(OpLink, {LinkFunction, 1, 0})
                              + Op(OpLink, {LinkSeriesSource, 1, 0});
    const QByteArray refill = Op(OpFill, {0, 4, 1, 2, 3, 40});
    const std::pair<const char*, QByteArray> fedMoves[] = {
        {"placed-in-other-chart", Op(OpPlace, {1, 2})},
        {"added-to-other-chart", ListOp(1, ListSeries, ListAdd, 0, 0, 2)},
        {"removed-and-added-back", ListOp(0, ListSeries, ListRemove, 0, 2, 2) + ListOp(0, ListSeries, ListAdd, 0, 1, 2)},
        {"extracted-and-inserted-back",
         ListOp(0, ListSeries, ListExtract, 0, 2, 2) + ListOp(0, ListSeries, ListInsert, 0, 1, 2)}};
    for (const auto& [name, move] : fedMoves)
        seeds.push_back({QStringLiteral("links-item1-function-series-%1").arg(name), moving + move + refill});
    seeds.push_back({QStringLiteral("links-item1-copy-placed-in-other-chart"),
                     source + Op(OpLink, {LinkSeriesSource, 1, 0}) + Op(OpPlace, {1, 2}) + refill});

    // S5 on chart 0's custom axis joins chart 1 by its series list; a colour line tool on that
    // axis joins chart 1's tools.
    seeds.push_back({QStringLiteral("links-item2-series-on-custom-axis-added-to-other-chart"),
                     onAxis + ListOp(1, ListSeries, ListAdd, 0, 0, 1)});
    seeds.push_back({QStringLiteral("links-item2-series-on-custom-axis-put-in-other-chart"),
                     onAxis + Op(OpNewSeries, {1, TypeBar, 2}) + ListOp(1, ListSeries, ListPut, 0, 1, 1)});
    seeds.push_back({QStringLiteral("links-item2-colour-line-on-custom-axis-added-to-other-chart"),
                     Op(OpNewAxis, {0, 0}) + Op(OpNewTool, {0, ToolColorLine, 1}) + Op(OpLink, {LinkToolAxis, 0, 5})
                         + ListOp(1, ListTools, ListToolsAdd, 0, 0, 1)});

    // A colour line tool on an axis of chart 0 whose place in the axes list changes: the second
    // of two custom axes made first in their collection; the left axis exchanged with the
    // bottom one; a custom axis moved or inserted to the front.
    const QByteArray line = Op(OpNewTool, {0, ToolColorLine, 1});
    seeds.push_back({QStringLiteral("links-item3-tool-on-second-custom-axis-made-first"),
                     Op(OpNewAxis, {0, 0}) + Op(OpNewAxis, {0, 0}) + line + Op(OpLink, {LinkToolAxis, 0, 6})
                         + Op(OpCustomAxes, {0, AxesSetIndex, 1, 1})});
    seeds.push_back({QStringLiteral("links-item3-tool-on-left-axis-exchanged-with-bottom"),
                     line + Op(OpLink, {LinkToolAxis, 0, 2}) + ListOp(0, ListAxes, ListExchange, 0, 5, 3)});
    seeds.push_back({QStringLiteral("links-item3-tool-on-custom-axis-moved-to-front"),
                     Op(OpNewAxis, {0, 0}) + line + Op(OpLink, {LinkToolAxis, 0, 5})
                         + ListOp(0, ListAxes, ListMove, 5, 6, 1)});
    seeds.push_back({QStringLiteral("links-item3-tool-on-custom-axis-inserted-at-front"),
                     Op(OpNewAxis, {0, 0}) + line + Op(OpLink, {LinkToolAxis, 0, 5})
                         + ListOp(0, ListAxes, ListInsert, 0, 6, 6)});

    // Chart 0 with S5 and custom axes 0..50 and 100..200 is zoomed; the first custom axis goes
    // (from its collection, from the axes list), or the left axis (0..100) and the right one
    // (automatic) exchange their places; the zoom is undone.
    const QByteArray zoomed = Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {0, 3, 4, 8, 6}) + Op(OpNewAxis, {0, 0})
                              + Op(OpNewAxis, {0, 0}) + Op(OpAxisScale, {5, 0, 50}) + Op(OpAxisScale, {6, 100, 100})
                              + Op(OpZoom, {0, 0, 64, 64, 60});
    const QByteArray undo = Op(OpZoom, {0, 1, 0, 0, 0});
    seeds.push_back({QStringLiteral("links-item4-zoom-custom-axis-deleted-then-undone"),
                     zoomed + Op(OpCustomAxes, {0, AxesDelete, 0, 0}) + undo});
    seeds.push_back({QStringLiteral("links-item4-zoom-axes-list-delete-then-undone"),
                     zoomed + ListOp(0, ListAxes, ListDelete, 5, 7, 0) + undo});
    seeds.push_back({QStringLiteral("links-item4-zoom-left-and-right-exchanged-then-undone"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {0, 3, 4, 8, 6}) + Op(OpAxisScale, {2, 0, 100})
                         + Op(OpZoom, {0, 0, 64, 64, 60}) + ListOp(0, ListAxes, ListExchange, 2, 5, 4) + undo});

    // Chart 0 with two custom axes, S5 on the second: the axes list's SetCount(3), refused at
    // the depth axis, changes nothing.
    seeds.push_back({QStringLiteral("links-item5-axes-set-count-refused"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpNewAxis, {0, 0}) + Op(OpNewAxis, {0, 0})
                         + Op(OpLink, {LinkVertAxis, 0, 1}) + ListOp(0, ListAxes, ListSetCount, 3, 7, 0)});

    // Series A, B, C of chart 0 (or tools cursor, nearest, marks tip): A put at place 1 ends
    // there, after C.
    const QByteArray threeSeries =
        Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpNewSeries, {0, TypeBar, 1}) + Op(OpNewSeries, {0, TypeArea, 1});
    const QByteArray threeTools = Op(OpNewTool, {0, ToolCursor, 1}) + Op(OpNewTool, {0, ToolNearest, 1})
                                  + Op(OpNewTool, {0, ToolMarksTip, 1});
    seeds.push_back({QStringLiteral("links-item6-series-put-at-a-later-place"),
                     threeSeries + ListOp(0, ListSeries, ListPut, 1, 3, 1)});
    seeds.push_back({QStringLiteral("links-item6-tool-put-at-a-later-place"),
                     threeTools + ListOp(0, ListTools, ListPut, 1, 3, 1)});

    // List operations on chart 0, painted after every operation, ask for a repaint.
    const std::pair<const char*, QByteArray> repaints[] = {
        {"series-exchange", threeSeries + ListOp(0, ListSeries, ListExchange, 0, 3, 3)},
        {"series-move", threeSeries + ListOp(0, ListSeries, ListMove, 0, 3, 3)},
        {"series-sort", threeSeries + ListOp(0, ListSeries, ListSort, 0, 3, 0)},
        {"series-insert-of-a-member", threeSeries + ListOp(0, ListSeries, ListInsert, 0, 3, 3)},
        {"tools-exchange", threeTools + ListOp(0, ListTools, ListExchange, 0, 3, 3)},
        {"axes-exchange", Op(OpLook, {0, 0}) + ListOp(0, ListAxes, ListExchange, 0, 5, 3)},
        {"axes-delete-of-a-custom-axis", Op(OpNewAxis, {0, 0}) + ListOp(0, ListAxes, ListDelete, 5, 6, 0)},
        {"custom-axes-delete", Op(OpNewAxis, {0, 0}) + Op(OpCustomAxes, {0, AxesDelete, 0, 0})}};
    for (const auto& [name, input] : repaints)
        seeds.push_back({QStringLiteral("links-item7-%1-asks-for-a-repaint").arg(name), input});

    // Bars 10, 20, 30 animated in four steps; at step 1 chart 0 is written (and read back).
    seeds.push_back({QStringLiteral("links-item8-chart-written-during-animation"),
                     Op(OpNewSeries, {0, TypeBar, 1}) + Op(OpFill, {0, 3, 10, 20, 30})
                         + Op(OpNewTool, {0, ToolAnimation, 1}) + Op(OpLink, {LinkToolSeries, 0, 0})
                         + Op(OpAnimate, {0, 4, 1, 0}) + Op(OpWriteRead, {0})});

    // Handlers that free what their caller holds. S6, computed from S5 by a moving function,
    // frees itself before a point is added as S5 is filled again.
    seeds.push_back({QStringLiteral("links-item9-function-series-before-add-frees-itself"),
                     moving + Op(OpHandler, {HandlerBeforeAdd, 1, VictimSender, 0}) + refill});
    // S5's clearing handler frees it as it takes sample values.
    seeds.push_back({QStringLiteral("links-item9-sample-values-clearing-frees-series"),
                     series + Op(OpHandler, {HandlerClearValues, 0, VictimSender, 0}) + Op(OpSample, {0, 3})});
    // S5's clearing handler frees it every time it runs; S5 is freed.
    seeds.push_back({QStringLiteral("links-item9-clearing-frees-series-every-time"),
                     series + Op(OpHandler, {HandlerClearValuesEvery, 0, 0, 0}) + Op(OpFree, {CatSeries, 0})});
    // S7 is read with DataSources=Src6,S5, Src6 open; S7's clearing handler frees S5; S8 takes
    // S7's settings.
    seeds.push_back({QStringLiteral("links-item9-assign-from-series-whose-clearing-frees-its-source"),
                     series + Op(OpNewSource, {0}) + Op(OpFedSeries, {0, TypeLine, 1, 1, 0}) + Op(OpSource, {0, 0})
                         + Op(OpHandler, {HandlerClearValues, 1, VictimOther, 1}) + Op(OpNewSeries, {0, TypeLine, 1})
                         + Op(OpAssign, {2, 1, 0})});
    // S5, fed by the open Src6, frees itself as it is cleared; it is given S7 as its source.
    const QByteArray sourced = Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpNewSource, {0})
                               + Op(OpLink, {LinkSourceOf, 0, 0}) + Op(OpSource, {0, 0});
    seeds.push_back({QStringLiteral("links-item9-new-source-clearing-frees-series"),
                     sourced + Op(OpHandler, {HandlerClearValues, 0, VictimSender, 0})
                         + Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpLink, {LinkSeriesSource, 0, 1})});
    // S5, fed by the open Src6, frees S7 as it is cleared; Src6 is given S7.
    seeds.push_back({QStringLiteral("links-item9-source-to-other-series-clearing-frees-it"),
                     sourced + Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpHandler, {HandlerClearValues, 0, VictimOther, 8})
                         + Op(OpLink, {LinkSourceSeries, 0, 1})});

    // Findings of the harness's value checks. A series source that a series of no chart cannot
    // take: read as its source twice, or given as the source of the series it takes the
    // settings of; both refused, or left out, before anything changes.
    seeds.push_back({QStringLiteral("sources-series-source-read-into-series-of-no-chart"),
                     Op(OpNewSource, {0}) + Op(OpFedSeries, {0, TypeLine, 0, 0, 0})});
    seeds.push_back({QStringLiteral("sources-assign-of-series-source-refused-by-series-of-no-chart"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpNewSource, {0}) + Op(OpLink, {LinkSourceOf, 0, 0})
                         + Op(OpNewSeries, {0, TypeLine, 0}) + Op(OpAssign, {1, 0, 0})});
    // S7 is read with DataSources=S5,S6; S6 changes, which S7, a copy of S5, does not follow.
    const QByteArray twoSources = Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpNewSeries, {0, TypeLine, 1})
                                  + Op(OpFill, {0, 2, 1, 2}) + Op(OpFill, {1, 1, 7})
                                  + Op(OpFedSeries, {0, TypeLine, 1, 0, 1});
    seeds.push_back({QStringLiteral("sources-copy-of-two-series-follows-its-first-alone"),
                     twoSources + Op(OpFill, {1, 2, 3, 4})});
    // S8 takes S7's settings, and with them S5 and S6; as it copies S5, its clearing handler
    // frees S5: S8 ends as a copy of S6.
    seeds.push_back({QStringLiteral("sources-refill-asked-during-a-copy-done-as-it-ends"),
                     twoSources + Op(OpNewSeries, {0, TypeLine, 1})
                         + Op(OpHandler, {HandlerClearValues, 3, VictimOther, 1}) + Op(OpAssign, {3, 2, 0})});

    // S5 holds 10, 200, 100; a drag point tool drags its second point past the third: read
    // back, the points stand in the order they were written.
    seeds.push_back({QStringLiteral("values-point-dragged-past-its-neighbour-reads-back-in-place"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {0, 3, 10, 200, 100})
                         + Op(OpNewTool, {0, ToolDragPoint, 1}) + Op(OpLink, {LinkToolSeries, 0, 0})
                         + Mouse(0, MouseDown, 70, 5) + Mouse(0, MouseMove, 80, 30) + Mouse(0, MouseMove, 100, 60)});
    // S6 is fed by S5 and frees itself as it is cleared; chart 0 is freed, S5 first, whose going
    // clears S6: it leaves the chart's list as it goes.
    seeds.push_back({QStringLiteral("lists-chart-freed-as-a-fed-series-clearing-frees-itself"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {0, 2, 1, 2}) + Op(OpNewSeries, {0, TypeLine, 1})
                         + Op(OpLink, {LinkSeriesSource, 1, 0}) + Op(OpHandler, {HandlerClearValues, 1, VictimSender, 0})
                         + Op(OpFree, {CatChart, 0})});
    // S7 of chart 0 is read with DataSources=Src6,S5, S5 of chart 1 joining chart 0 then: its
    // text cannot give Src6, which stays with the form.
    seeds.push_back({QStringLiteral("sources-series-fed-from-inside-and-outside-its-chart"),
                     Op(OpNewSeries, {0, TypeLine, 2}) + Op(OpFill, {0, 3, 4, 8, 6}) + Op(OpNewSource, {0})
                         + Op(OpFedSeries, {0, TypeLine, 1, 1, 0}) + Op(OpPlace, {0, 1})});
    // S5, computed from S6 by a moving function, is given 7 and 9 by hand; its function and its
    // source given again change nothing, and it keeps them.
    seeds.push_back({QStringLiteral("links-hand-given-points-kept-by-links-made-again"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {1, 2, 3, 4})
                         + Op(OpNewFunction, {0, 1}) + Op(OpLink, {LinkFunction, 0, 0})
                         + Op(OpLink, {LinkSeriesSource, 0, 1}) + Op(OpFill, {0, 2, 7, 9})
                         + Op(OpLink, {LinkFunction, 0, 0}) + Op(OpLink, {LinkSeriesSource, 0, 1})});

    // S5 is fed by the open Src6, and lets it go by RemoveDataSource: Src6 lets S5 go too.
    seeds.push_back({QStringLiteral("sources-series-source-removed-lets-its-series-go"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpNewSource, {0}) + Op(OpLink, {LinkSourceOf, 0, 0})
                         + Op(OpSource, {0, 0}) + Op(OpUnlink, {LinkSourceOf, 0})});

    // Small worlds that stand today, for the fuzzer to grow from. Lists run in the order the
    // forms own their objects, form 0's first; of all axes, chart 0 has 0 to 5 and chart 1 has
    // 6 to 11 once each has a custom axis (left 2, custom 5).
    QByteArray types;
    for (int type = 0; type < 7; ++type)
        types += Op(OpNewSeries, {type % 2, type, 1 + type % 2});
    for (int series = 0; series < 7; ++series)
        types += Op(OpFill, {series, 3, 10 + series, 30, 20});
    seeds.push_back({QStringLiteral("world-series-types"), types + Op(OpLook, {0, 1}) + Op(OpWriteRead, {1})});

    // A line series in each chart; series tools 0 to 3 on the first, 4 to 7 on the second;
    // the two editors open; the animation run.
    QByteArray tools = Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpNewSeries, {1, TypeLine, 2})
                       + Op(OpFill, {0, 3, 5, 9, 7}) + Op(OpFill, {1, 3, 2, 4, 3});
    for (int tool = 0; tool < 8; ++tool)
        tools += Op(OpNewTool, {tool / 4, tool, 1 + tool / 4});
    for (int tool = 0; tool < 8; ++tool)
        tools += Op(OpLink, {LinkToolSeries, tool, tool / 4});
    seeds.push_back({QStringLiteral("world-series-tools"),
                     tools + Op(OpEditor, {0, EditorOpen, 0}) + Op(OpEditor, {1, EditorOpen, 0})
                         + Op(OpEditor, {0, EditorChoose, 1}) + Op(OpAnimate, {0, 2, 1, 0}) + Op(OpLook, {1, 2})});

    // Custom axes in both charts, each with a series on it; axis tools 0 and 1 in chart 0, 2
    // and 3 in chart 1, on the custom axis and the left one; the rotate and annotation tools.
    seeds.push_back({QStringLiteral("world-axis-tools"),
                     Op(OpNewSeries, {0, TypeBar, 1}) + Op(OpNewSeries, {1, TypeArea, 2}) + Op(OpFill, {0, 2, 3, 6})
                         + Op(OpFill, {1, 2, 8, 1}) + Op(OpNewAxis, {0, 0}) + Op(OpNewAxis, {1, 1})
                         + Op(OpLink, {LinkVertAxis, 0, 0}) + Op(OpLink, {LinkHorizAxis, 1, 1})
                         + Op(OpNewTool, {0, ToolAxisArrow, 1}) + Op(OpNewTool, {0, ToolColorBand, 1})
                         + Op(OpNewTool, {1, ToolColorLine, 2}) + Op(OpNewTool, {1, ToolGridBand, 2})
                         + Op(OpNewTool, {0, ToolRotate, 1}) + Op(OpNewTool, {1, ToolAnnotation, 2})
                         + Op(OpLink, {LinkToolAxis, 0, 5}) + Op(OpLink, {LinkToolAxis, 1, 2})
                         + Op(OpLink, {LinkToolAxis, 2, 11}) + Op(OpLink, {LinkToolAxis, 3, 8})
                         + Op(OpLook, {1, 1})});

    // Chart 0 with S5 on a custom axis (100..200) and its left axis at 0..100 is zoomed twice
    // (the first zoom saves the scales), the custom axis set to 10..30, and the zoom undone
    // twice (the second has nothing to give back).
    seeds.push_back({QStringLiteral("world-zoom-undone"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {0, 3, 4, 8, 6}) + Op(OpNewAxis, {0, 0})
                         + Op(OpLink, {LinkVertAxis, 0, 0}) + Op(OpAxisScale, {2, 0, 100})
                         + Op(OpAxisScale, {5, 100, 100}) + Op(OpZoom, {0, 0, 64, 64, 60})
                         + Op(OpZoom, {0, 0, 32, 32, 40}) + Op(OpAxisScale, {5, 10, 20}) + Op(OpZoom, {0, 1, 0, 0, 0})
                         + Op(OpZoom, {0, 1, 0, 0, 0})});

    // S5 feeds S6 (a copy) and S7 (through a moving function); S5 takes sample values, then is
    // animated in two steps (the last operation: none runs during the animation).
    seeds.push_back({QStringLiteral("world-fed-series-refreshed"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {0, 3, 1, 2, 3}) + Op(OpNewSeries, {0, TypeBar, 1})
                         + Op(OpNewSeries, {0, TypeLine, 2}) + Op(OpLink, {LinkSeriesSource, 1, 0})
                         + Op(OpNewFunction, {0, 1}) + Op(OpLink, {LinkFunction, 2, 0})
                         + Op(OpLink, {LinkSeriesSource, 2, 0}) + Op(OpSample, {0, 4})
                         + Op(OpNewTool, {0, ToolAnimation, 1}) + Op(OpLink, {LinkToolSeries, 0, 0})
                         + Op(OpAnimate, {0, 2, 0, 0})});

    // Series of chart 0 change type, are cloned and assigned.
    seeds.push_back({QStringLiteral("world-types-changed"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpNewSeries, {0, TypeBar, 1})
                         + Op(OpNewSeries, {0, TypePie, 1}) + Op(OpFill, {0, 3, 1, 5, 2}) + Op(OpFill, {1, 2, 7, 3})
                         + Op(OpFill, {2, 3, 4, 4, 2}) + Op(OpChangeType, {0, TypeArea}) + Op(OpClone, {1})
                         + Op(OpChangeType, {2, TypeFastLine}) + Op(OpAssign, {1, 0, 0})
                         + Op(OpLink, {LinkLegendSeries, 0, 3})});
    // Series fed by series and by a function, within one form.
    seeds.push_back({QStringLiteral("world-data-links"),
                     Op(OpNewSeries, {0, TypeLine, 1}) + Op(OpFill, {0, 4, 1, 2, 3, 4})
                         + Op(OpNewSeries, {0, TypeBar, 1})
                         + Op(OpNewSeries, {0, TypeArea, 1}) + Op(OpNewFunction, {0, 1})
                         + Op(OpLink, {LinkSeriesSource, 1, 0}) + Op(OpLink, {LinkFunction, 2, 0})
                         + Op(OpLink, {LinkSeriesSource, 2, 1}) + Op(OpClone, {1}) + Op(OpUnlink, {LinkSeriesSource, 1})
                         + Op(OpLink, {LinkLegendSeries, 0, 2}) + Op(OpLook, {0, 4})});
    // Worlds above, one after another in one input, as a long sequence to grow from: each part
    // acts on what the parts before left, and in this order the whole stands today.
    QByteArray worlds;
    for (const char* name : {"world-axis-tools", "world-series-types", "world-types-changed", "world-data-links",
                             "world-zoom-undone", "world-fed-series-refreshed"})
        for (const Seed& seed : seeds)
            if (seed.Name == QLatin1String(name))
                worlds += seed.Input;
    seeds.push_back({QStringLiteral("world-all-in-one"), worlds});
    return seeds;
}

} // namespace

int main(int argc, char** argv)
{
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: %s [--check] <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[argc - 1]));
    int failed = 0;
    for (const Seed& seed : Seeds()) {
        QFile file(folder.filePath(seed.Name));
        if (check) {
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != seed.Input) {
                std::fprintf(stderr, "%s is missing or differs\n", qPrintable(file.fileName()));
                ++failed;
            }
        } else if (!file.open(QIODevice::WriteOnly) || file.write(seed.Input) != seed.Input.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
