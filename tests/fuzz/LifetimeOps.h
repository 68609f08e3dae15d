#pragma once

// The input of the lifetimes harness: a byte stream of operations on a small world of forms
// (plain owner components), charts, series, tools, custom axes, functions, series sources, the
// two tool editor forms and host widgets (each with a Qt parent widget) that show charts. Each
// operation is one byte (taken modulo OpCount) followed by a fixed number of operand bytes
// (OpFill reads its values too); a missing byte reads as 0.
//
// An operand that picks an object indexes the world's current list of that kind modulo its
// size, in the order the forms own them (forms in order, each one's components depth first);
// an operation whose list is empty does nothing. A "chart or none" operand is none at 0 and
// chart (b - 1) otherwise. The world starts as two forms, each owning one chart; objects are
// named as they are made (forms F1 and F3, charts C2 and C4, then S5 for a series, T6 for a
// tool, Fn, Src), which is how the trace calls them. Operations, handler kinds and the like
// are appended after the last, so that the seeds keep their meaning.
//
// Handlers set by OpHandler free what they were told to the first time they run, unless it or
// something it owns is being freed already; while a chart draws, only a handler told to free
// its own series or tool does (a chart's drawing is not made to outlive the chart, its form or
// what it draws). The trace says what they freed. Mouse input goes to the chart's entry points
// as a host widget forwards it, or through the widget itself.
//
// PELVARO_FUZZ_TRACE=1 prints each operation as it runs (build/test/tests/fuzz/fuzz_replay
// lifetimes <folder> replays a folder of inputs); PELVARO_FUZZ_LINKS=off leaves out the check
// of links after each operation, to see where the library itself reads a link to a freed
// object (the check of the charts' lists goes with it, and so do the checks of values, which
// read through the links); PELVARO_FUZZ_VALUES=off leaves out the checks of values: each
// chart's stored text read back, each fed series against a refresh, what list operations
// change, what UndoZoom gives back. LifetimeSeeds.cpp writes the seed inputs.

#include <cstdint>

enum LifetimeOp : uint8_t {
    OpNewSeries,   // form, series type, chart or none: a series owned by the form
    OpNewTool,     // form, tool type, chart or none: a tool owned by the form
    OpNewAxis,     // chart, horizontal when odd: a custom axis
    OpNewFunction, // form, moving when odd: a function owned by the form, on no series
    OpNewSource,   // form: a series source owned by the form
    OpNewForm,     // a form owning a chart
    OpLink,        // link kind, holder, target (LifetimeLink)
    OpUnlink,      // link kind, holder: the link emptied
    OpPlace,       // series or tool (series first), chart or none: SetParentChart
    OpOwn,         // category, component, form: the form's InsertComponent
    OpDeleteAxis,  // custom axis of any chart: delete
    OpFree,        // category, component: Free
    OpFreeForm,    // form
    OpChangeType,  // series, series type: ChangeSeriesType
    OpClone,       // series: CloneChartSeries
    OpAssign,      // series, source series, AssignFormat only when odd
    OpAnimate,     // animation tool, steps (mod 5), step, count: Execute, whose OnStep runs the
                   // next count (mod 4, plus 1) operations of the input at that step
    OpFill,        // series, count (mod 8), count values: the series holds exactly those values;
                   // then the series it feeds are refreshed (RefreshSeries)
    OpLook,        // chart, bits: 3D (1), legend style (2 and 4: auto, series, values, last
                   // values), legend hidden (8), legend check boxes (16)
    OpWriteRead,   // chart: its stored text read into a new chart of a new form
    OpEditor,      // editor (series tool, drag point), mode, operand (LifetimeEditorMode)
    OpSource,      // series source, mode: open, close, refresh
    OpClearChart,  // chart, what: remove all series, free all series, clear tools, clear axes
    OpList,        // chart, what, index, item: an operation of one of the chart's lists (what mod 3:
                   // series, tools, axes; what / 3: LifetimeListOp). The index reads as -1 to
                   // Count + 1; the item is none at 0, else any series, tool or axis of any chart
                   // (b - 1), by the list; Exchange and Move take the item byte as second index
    OpMouse,       // chart, input, x, y: mouse input at (x, y) scaled into the chart. Input bits
                   // 0-2: LifetimeMouseAction; 3-4: the button (left, right, middle, left); 5-7:
                   // shift, ctrl, alt. Buttons pressed and not released yet are held in the
                   // shift state, as the window reports them; a chart shown in a host widget
                   // gets the input through the widget
    OpHandler,     // handler kind, holder, victim, pick (LifetimeHandler): the holder's handler frees
                   // the victim (LifetimeVictim, victim mod 4) the first time it is called; an
                   // other victim is picked now, of the kind pick mod 7 (LifetimeCategory, then
                   // forms, then custom axes of any chart) by pick / 7
    OpToolSet,     // tool, bits: active unless bit 0, then the tool's own settings (LifetimeToolSet)
    OpFedSeries,   // form, series type, chart or none, source, source: a new series of the form read
                   // while loading from "DataSources=A,B", A and B picked among the form's series
                   // and series sources
    OpDelete,      // category or form (LifetimeCategory, then forms), component: a plain delete
    OpHost,        // chart, mode: mode 0 and 1 show the chart in a new host widget whose Qt parent
                   // is a new widget, the host freeing the chart with itself for mode 1 (a chart
                   // shown already is left alone); mode 2 and 3 free the parent widget of a host
                   // made before, picked by the first operand
    OpCustomAxes,  // chart, mode, index, second: an operation of the chart's custom-axes collection
                   // (LifetimeCustomAxesOp, mode mod 3). The index reads modulo Count, the second
                   // as -1 to Count; Insert reads the index modulo Count + 1 and makes a horizontal
                   // axis when the second is odd
    OpZoom,        // chart, mode, x, y, size: ZoomRect (mode even) of the rectangle from (x, y),
                   // scaled into the chart, size * 2 / 3 pixels wide and high; UndoZoom (odd)
    OpAxisScale,   // axis (any of any chart), minimum, span: SetMinMax(minimum, minimum + span),
                   // or Automatic when span is 0
    OpSample,      // series, count: FillSampleValues(count mod 8, 0 taking the series' own count)
    OpCount
};

// The holder and target of each link; Unlink empties the same link.
enum LifetimeLink : uint8_t {
    LinkHorizAxis,    // series, custom axis: SetCustomHorizAxis
    LinkVertAxis,     // series, custom axis: SetCustomVertAxis
    LinkSeriesSource, // series, series: SetDataSource (the sources of a series' function)
    LinkSourceOf,     // series, series source: SetDataSource; unlinked by RemoveDataSource
    LinkSourceSeries, // series source, series: the source's SetSeries
    LinkToolSeries,   // series tool, series
    LinkToolAxis,     // axis tool, any axis of any chart
    LinkLegendSeries, // chart, series: the legend's series
    LinkFunction,     // series, function: SetFunction
    LinkCount
};

// What OpOwn and OpFree pick from (OpDelete and OpHandler's victims take forms after them).
enum LifetimeCategory : uint8_t { CatChart, CatSeries, CatTool, CatFunction, CatSource, CatCount };

// Editor modes: open on a tool (series tools, or drag point tools for the drag point editor),
// show again (FormShow), choose the operand's entry (series list, and the drag style), close.
enum LifetimeEditorMode : uint8_t { EditorOpen, EditorShow, EditorChoose, EditorClose, EditorModeCount };

// Operand bytes after each operation byte (OpFill reads its count of values besides).
inline constexpr int LifetimeOperands[OpCount] = {3, 3, 2, 2, 1, 0, 3, 2, 2, 3, 1, 2, 1, 2, 1, 3, 4, 2,
                                                  2, 1, 3, 2, 2, 4, 4, 4, 2, 5, 2, 2, 4, 5, 3, 2};
inline constexpr int LifetimeMaxOperands = 5;

// The operations of a chart's lists. Add is the list's own (TList::Add); ToolsAdd is the tools
// list's Add, the only list with one of its own. Sort orders the list backwards.
enum LifetimeListOp : uint8_t {
    ListAdd, ListInsert, ListPut, ListRemove, ListDelete, ListExtract, ListClear, ListSetCount, ListPack,
    ListExchange, ListMove, ListSort, ListToolsAdd, ListOpCount
};
enum LifetimeList : uint8_t { ListSeries, ListTools, ListAxes, ListCount };

// The operations of a chart's custom-axes collection: an item's SetIndex, Delete, Insert.
enum LifetimeCustomAxesOp : uint8_t { AxesSetIndex, AxesDelete, AxesInsert, CustomAxesOpCount };

// Mouse input: a button pressed, a move (three of eight), a button released (with the click the
// window raises first for a left button), a wheel turn (towards the user with the right or
// middle button bits), a double click (DblClick, then a press marked double), the mouse leaving.
enum LifetimeMouseAction : uint8_t {
    MouseDown, MouseMove, MouseUp, MouseWheel, MouseDouble, MouseLeave, MouseMove2, MouseMove3, MouseActionCount
};

// Handlers that free something: the series' own (OnGetMarkText, OnClearValues, OnClick) and the
// tools', then the series' OnBeforeAdd (which keeps the point), and an OnClearValues that frees
// its own series every time it runs, whatever the series is doing (victim and pick unused), as
// a handler that does not look would.
enum LifetimeHandler : uint8_t {
    HandlerMarkText, HandlerClearValues, HandlerSeriesClick, HandlerCursorChange, HandlerColorLineDrag,
    HandlerColorLineEndDrag, HandlerNearestChange, HandlerDrawLineSelect, HandlerDrawLineSelecting,
    HandlerDrawLineDrag, HandlerDrawLineDragged, HandlerDrawLineNew, HandlerDragPoint, HandlerAnimationStep,
    HandlerMarksTipText, HandlerAxisArrowClick, HandlerAnnotationClick, HandlerRotate, HandlerBeforeAdd,
    HandlerClearValuesEvery, HandlerCount
};
// What a handler frees: the object whose handler it is, that object's chart, the form that owns
// it, or one picked when the handler was set.
enum LifetimeVictim : uint8_t { VictimSender, VictimChart, VictimForm, VictimOther, VictimCount };

// OpToolSet's bits past bit 0, by tool: cursor follows the mouse (1), snaps (2), style (bits
// 3-4 mod 3); marks tip acts on a click (1); colour line not draggable (1), its value the axis'
// centre (2); draw line selects (1), does not draw (2); drag point style (bits 1-2 mod 3);
// nearest tool draws a line (1); annotation shows a text (1); rotate tool's button right (1).
enum LifetimeToolSet : uint8_t { ToolSetInactive = 1 };

// Series types and tool types by their class names.
inline constexpr const char* LifetimeSeriesTypes[] = {"TLineSeries",  "TBarSeries",      "THorizBarSeries",
                                                      "TAreaSeries",  "TPointSeries",    "TFastLineSeries",
                                                      "TPieSeries"};
enum LifetimeSeriesType : uint8_t { TypeLine, TypeBar, TypeHorizBar, TypeArea, TypePoint, TypeFastLine, TypePie };

inline constexpr const char* LifetimeToolTypes[] = {
    "TCursorTool",    "TDragMarksTool", "TDrawLineTool",   "TNearestTool",  "TChartImageTool",
    "TMarksTipTool",  "TSeriesAnimationTool",              "TDragPointTool", "TAxisArrowTool",
    "TColorBandTool", "TColorLineTool", "TGridBandTool",   "TRotateTool",   "TAnnotationTool"};
// The eight series tools first, then the four axis tools, then the two others.
enum LifetimeToolType : uint8_t {
    ToolCursor, ToolDragMarks, ToolDrawLine, ToolNearest, ToolImage, ToolMarksTip, ToolAnimation, ToolDragPoint,
    ToolAxisArrow, ToolColorBand, ToolColorLine, ToolGridBand, ToolRotate, ToolAnnotation, ToolTypeCount
};
