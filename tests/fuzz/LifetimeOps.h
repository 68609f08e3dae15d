#pragma once

// The input of the lifetimes harness: a byte stream of operations on a small world of forms
// (plain owner components), charts, series, tools, custom axes, functions, series sources and
// the two tool editor forms. Each operation is one byte (taken modulo OpCount) followed by a
// fixed number of operand bytes (OpFill reads its values too); a missing byte reads as 0.
//
// An operand that picks an object indexes the world's current list of that kind modulo its
// size, in the order the forms own them (forms in order, each one's components depth first);
// an operation whose list is empty does nothing. A "chart or none" operand is none at 0 and
// chart (b - 1) otherwise. The world starts as two forms, each owning one chart; objects are
// named as they are made (forms F1 and F3, charts C2 and C4, then S5 for a series, T6 for a
// tool, Fn, Src), which is how the trace calls them.
//
// PELVARO_FUZZ_TRACE=1 prints each operation as it runs (build/test/tests/fuzz/fuzz_replay
// lifetimes <folder> replays a folder of inputs); PELVARO_FUZZ_LINKS=off leaves out the check
// of links after each operation, to see where the library itself reads a link to a freed
// object. LifetimeSeeds.cpp writes the seed inputs.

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
    OpFill,        // series, count (mod 8), count values: the series holds exactly those values
    OpLook,        // chart, bits: 3D (1), legend style (2 and 4: auto, series, values, last
                   // values), legend hidden (8), legend check boxes (16)
    OpWriteRead,   // chart: its stored text read into a new chart of a new form
    OpEditor,      // editor (series tool, drag point), mode, operand (LifetimeEditorMode)
    OpSource,      // series source, mode: open, close, refresh
    OpClearChart,  // chart, what: remove all series, free all series, clear tools, clear axes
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

// What OpOwn and OpFree pick from.
enum LifetimeCategory : uint8_t { CatChart, CatSeries, CatTool, CatFunction, CatSource, CatCount };

// Editor modes: open on a tool (series tools, or drag point tools for the drag point editor),
// show again (FormShow), choose the operand's entry (series list, and the drag style), close.
enum LifetimeEditorMode : uint8_t { EditorOpen, EditorShow, EditorChoose, EditorClose, EditorModeCount };

// Operand bytes after each operation byte (OpFill reads its count of values besides).
inline constexpr int LifetimeOperands[OpCount] = {3, 3, 2, 2, 1, 0, 3, 2, 2, 3, 1, 2, 1, 2, 1, 3, 4, 2, 2, 1, 3, 2, 2};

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
