#pragma once

// The world of the lifetimes harness (LifetimeOps.h), shared by the files that play its
// operations and check it: LifetimeTarget.cpp makes, links, moves and frees; LifetimeInput.cpp
// plays the chart's lists and custom axes, mouse input and zoom, handlers that free, host
// widgets and tool settings; LifetimeChecks.cpp checks the world after each operation.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "LifetimeOps.h"
#include "chart/components/Chart.h"
#include "chart/core/ChartAxis.h"
#include "chart/editors/TeeToolSeriesEdit.h"
#include "platform/FreeWatch.h"
#include "platform/GuardedRef.h"
#include "platform/TeeFiler.h"
#include "platform/widgets/ControlHost.h"

namespace lifetimes {

constexpr int MaxOps = 256;       // per input, those run from animation steps included
constexpr int MaxDepth = 2;       // animations started from an animation's step
constexpr int MaxForms = 4;
constexpr int MaxComponents = 32; // nothing new is made beyond it
constexpr int MaxCustomAxes = 4;  // per chart
constexpr int MaxHosts = 4;
constexpr int ChartWidth = 160;
constexpr int ChartHeight = 120;

QString Named(const TComponent* c);
// The values a series shows (Y, or X for a horizontal series).
std::vector<double> ValuesOf(const TChartSeries* series);
// Whether a component or one it owns is being freed: freeing it now would free that one twice.
bool Going(const TComponent* c);
// Reads a stored text into target while holder loads, as a form reads its file.
void ReadWhileLoading(TComponent* holder, TTeeStoredObject& target, const QString& text);

// An axis and where it is, for the trace.
struct TAxisPick {
    TChartAxis* Axis = nullptr;
    TCustomChart* Chart = nullptr;
    QString Name;
};

// An axis' scale as SaveScales keeps it; equal when the flags are, and the limits that are not
// automatic.
struct TAxisScale {
    bool Automatic, AutomaticMinimum, AutomaticMaximum;
    double Minimum, Maximum;
    bool operator==(const TAxisScale& o) const;
};

// What a handler set by OpHandler frees, the first time it is called.
struct THandlerPlan {
    QString Name;
    LifetimeVictim Victim = VictimSender;
    // Frees its sender every time it runs, even while the sender goes (HandlerClearValuesEvery).
    bool Every = false;
    // The victim picked when the handler was set (a component, or else a custom axis).
    std::unique_ptr<TFreeWatch> Other;
    std::unique_ptr<TGuardedRef<TChartAxis>> OtherAxis;
    bool Fired = false;
};

// Guarded references to a list of objects, for a walk whose steps may free some of them.
template <class T>
class TWatchedList
{
public:
    explicit TWatchedList(const std::vector<T*>& list)
    {
        for (T* t : list)
            FRefs.push_back(std::make_unique<TGuardedRef<T>>(t));
    }
    // The ones still there.
    template <class F>
    void ForEach(F f) const
    {
        for (const auto& ref : FRefs)
            if (T* t = *ref)
                f(t);
    }

private:
    std::vector<std::unique_ptr<TGuardedRef<T>>> FRefs;
};

class TWorld
{
public:
    TWorld(const uint8_t* data, size_t size);
    ~TWorld();
    TWorld(const TWorld&) = delete;
    TWorld& operator=(const TWorld&) = delete;

    void Run()
    {
        while (More())
            RunOne(0);
    }
    // Run by a handler that OpHandler set: frees the plan's victim, once.
    void Fire(THandlerPlan& plan, TObject* sender);
    // Says what is wrong and aborts.
    [[noreturn]] static void Fault(const QString& text);

private:
    // An animation run by OpAnimate: its step runs the next operations of the input once.
    struct TAnimation {
        int At;
        int Count;
        int Depth;
        bool Fired = false;
    };
    // Values the harness put into a series, as long as nothing else may have changed them.
    struct TKnown {
        std::unique_ptr<TFreeWatch> Watch;
        std::vector<double> Values;
    };
    // A series fed by sources or a function when an operation starts, with its values then.
    struct TFed {
        std::unique_ptr<TFreeWatch> Watch;
        std::vector<std::unique_ptr<TFreeWatch>> Sources;
        std::unique_ptr<TFreeWatch> Function;
        bool Entered;
        std::vector<double> Values;
    };
    // A host widget and the widget that is its Qt parent.
    struct THost {
        QPointer<QWidget> Parent;
        QPointer<TControlHost> Host;
    };
    // What the chart's lists held, to see what an operation changed.
    struct TChartLists {
        TCustomChart* Chart;
        bool NeededPaint;
        std::vector<void*> Series, Tools, Axes, Custom;
        bool SameLists(const TChartLists& o) const
        {
            return Series == o.Series && Tools == o.Tools && Axes == o.Axes && Custom == o.Custom;
        }
    };
    struct TListsShot {
        std::vector<TComponent*> Components;
        std::vector<TChartLists> Charts;
    };
    // A chart whose scales were saved by a zoom (its first since the last UndoZoom). Known: the
    // harness zoomed by ZoomRect and Saved holds each axis' scale then; unknown after mouse input.
    struct TZoomed {
        std::unique_ptr<TFreeWatch> Chart;
        bool Known;
        std::vector<std::pair<std::unique_ptr<TGuardedRef<TChartAxis>>, TAxisScale>> Saved;
    };

    bool More() const { return FPos < FSize && FOpsRun < MaxOps; }
    uint8_t Byte() { return FPos < FSize ? FData[FPos++] : 0; }
    void Say(int depth, const QString& text) const
    {
        if (FTrace)
            std::fprintf(stderr, "%*s%s\n", 2 * depth + 2, "", qPrintable(text));
    }

    void RunOne(int depth);

    // Each says whether it acted: an operation that found nothing to act on changes nothing.
    bool Do(LifetimeOp op, const uint8_t* o, int depth);
    bool Link(LifetimeLink kind, uint8_t holder, uint8_t target, int depth);
    bool Unlink(LifetimeLink kind, uint8_t holder, int depth);
    bool Animate(const uint8_t* o, int depth);
    void AnimationStep(TAnimation& animation, int step);
    bool Editor(const uint8_t* o, int depth);
    bool ChangeType(const uint8_t* o, int depth);
    bool FedSeries(const uint8_t* o, int depth);
    // LifetimeInput.cpp
    bool List(const uint8_t* o, int depth);
    bool Mouse(const uint8_t* o, int depth);
    bool Handler(const uint8_t* o, int depth);
    bool ToolSet(const uint8_t* o, int depth);
    bool Host(const uint8_t* o, int depth);
    bool CustomAxes(const uint8_t* o, int depth);
    bool Zoom(const uint8_t* o, int depth);
    bool AxisScale(const uint8_t* o, int depth);

    // ---- the world's objects, found by asking the forms and charts ----
    TCustomChart* AddForm();
    void FreeForm(size_t index, bool plainDelete = false);
    QString NewName(const char* prefix) { return QString::fromLatin1(prefix) + QString::number(++FNames); }
    std::vector<TComponent*> Components() const;
    bool Alive(const TComponent* c) const;
    bool Full() const { return static_cast<int>(Components().size()) >= MaxComponents; }
    template <class T>
    std::vector<T*> All() const
    {
        std::vector<T*> found;
        for (TComponent* c : Components())
            if (auto* t = dynamic_cast<T*>(c))
                found.push_back(t);
        return found;
    }
    template <class T>
    static T* PickFrom(const std::vector<T*>& list, uint8_t b)
    {
        return list.empty() ? nullptr : list[b % list.size()];
    }
    template <class T>
    T* Pick(uint8_t b) const
    {
        return PickFrom(All<T>(), b);
    }
    TCustomChart* PickChartOrNone(uint8_t b) const { return b == 0 ? nullptr : Pick<TCustomChart>(b - 1); }
    TComponent* PickForm(uint8_t b) const { return FForms.empty() ? nullptr : FForms[b % FForms.size()].get(); }
    // A category of LifetimeCategory, or a form past them.
    TComponent* PickOf(uint8_t category, uint8_t b) const;
    TComponent* PickOfOrForm(uint8_t category, uint8_t b) const;
    // Every axis of every chart (standard ones included), or the custom ones only.
    TAxisPick PickAxis(uint8_t b, bool customOnly) const;
    // The place in FForms of a form, -1 for anything else.
    int FormIndex(const TComponent* c) const;
    // The form whose components c is among, if any.
    TComponent* FormOf(TComponent* c) const;
    // Frees a component (a form through FreeForm), by Free or by a plain delete.
    void FreeComponent(TComponent* c, bool plainDelete);
    // The host showing a chart, if any.
    TControlHost* HostOf(const TCustomControl* chart) const;

    // ---- values the harness knows (LifetimeChecks.cpp) ----
    const std::vector<double>* KnownOf(const TChartSeries* series) const;
    // The harness acts on the series' points or sources: what it knew of them no longer holds.
    void DropKnown(const TChartSeries* series);
    void SetKnown(TChartSeries* series, std::vector<double> values);
    // The harness gave points to a series fed from elsewhere: until it links the series again,
    // the series is not held to a refresh from its sources.
    void HandFed(TChartSeries* series);
    void Relinked(const TChartSeries* series);
    void NoteFed();
    void CheckFed();

    // ---- checks after each operation (LifetimeChecks.cpp) ----
    void CheckLinks() const;
    void CheckKnown() const;
    // Each chart written and read back describes the same chart.
    void CheckStored(int depth) const;
    // Each fed series holds what a refresh from its sources gives.
    void CheckRefresh() const;
    // The charts' lists around a list operation: one refused changed nothing; one that changed
    // a chart's lists asked for its repaint.
    TListsShot ShootLists() const;
    void CheckListChange(const TListsShot& before, bool refused) const;
    // The chart's zoom state: ZoomRect, UndoZoom, mouse input.
    TZoomed* ZoomedOf(const TCustomChart* chart);
    void NoteZoom(TCustomChart* chart);
    void NoteMouse(TCustomChart* chart);
    static std::vector<std::pair<TChartAxis*, TAxisScale>> ScalesOf(TCustomChart* chart);
    void CheckUndoZoom(TCustomChart* chart, const std::vector<std::pair<TChartAxis*, TAxisScale>>& before);
    void Paint();

    const uint8_t* FData;
    size_t FSize;
    size_t FPos = 0;
    int FOpsRun = 0;
    int FNames = 0;
    int FDepth = 0;
    // Set while the world is taken down: handlers then free nothing.
    bool FEnding = false;
    TShiftState FButtons = 0;
    const bool FTrace = qEnvironmentVariableIsSet("PELVARO_FUZZ_TRACE");
    // Off, a link to a freed object shows where the library reads it, if it does.
    const bool FCheckLinks = qgetenv("PELVARO_FUZZ_LINKS") != "off";
    // Off, only memory and links are checked: not stored texts, refreshes, list changes, zoom.
    const bool FCheckValues = qgetenv("PELVARO_FUZZ_VALUES") != "off";
    std::vector<std::unique_ptr<TComponent>> FForms;
    std::vector<TKnown> FKnown;
    std::vector<TFed> FFed;
    std::vector<std::unique_ptr<TFreeWatch>> FHandFed;
    std::vector<TZoomed> FZoomed;
    // Each stored text read back by CheckStored, described; what each chart was at its last
    // check by CheckStored.
    mutable QHash<QString, QStringList> FReadBack;
    mutable std::vector<std::pair<std::unique_ptr<TFreeWatch>, QString>> FStoredPrints;
    // Series the current operation acted on through the harness (DropKnown).
    std::vector<const TChartSeries*> FTouched;
    std::vector<THost> FHosts;
    // The series tool editor and the drag point editor, once opened.
    std::unique_ptr<TSeriesToolEditor> FEditors[2];
};

} // namespace lifetimes
