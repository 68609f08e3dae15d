#pragma once

// The world of the lifetimes harness (LifetimeOps.h), shared by the two files that play its
// operations: LifetimeTarget.cpp makes, links, moves, frees and checks; LifetimeInput.cpp plays
// the chart's lists, mouse input, handlers that free, host widgets and tool settings.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "LifetimeOps.h"
#include "chart/components/Chart.h"
#include "chart/core/ChartAxis.h"
#include "chart/editors/TeeToolSeriesEdit.h"
#include "platform/FreeWatch.h"
#include "platform/GuardedRef.h"
#include "platform/widgets/ControlHost.h"

namespace lifetimes {

constexpr int MaxOps = 64;        // per input, those run from animation steps included
constexpr int MaxDepth = 2;       // animations started from an animation's step
constexpr int MaxForms = 4;
constexpr int MaxComponents = 32; // nothing new is made beyond it
constexpr int MaxCustomAxes = 4;  // per chart
constexpr int MaxHosts = 4;
constexpr int ChartWidth = 160;
constexpr int ChartHeight = 120;

QString Named(const TComponent* c);

// An axis and where it is, for the trace.
struct TAxisPick {
    TChartAxis* Axis = nullptr;
    TCustomChart* Chart = nullptr;
    QString Name;
};

// What a handler set by OpHandler frees, the first time it is called.
struct THandlerPlan {
    QString Name;
    LifetimeVictim Victim = VictimSender;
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

    bool More() const { return FPos < FSize && FOpsRun < MaxOps; }
    uint8_t Byte() { return FPos < FSize ? FData[FPos++] : 0; }
    void Say(int depth, const QString& text) const
    {
        if (FTrace)
            std::fprintf(stderr, "%*s%s\n", 2 * depth + 2, "", qPrintable(text));
    }
    [[noreturn]] static void Fault(const QString& text);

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

    // ---- values the harness knows ----
    const std::vector<double>* KnownOf(const TChartSeries* series) const;
    // The harness acts on the series' points or sources: what it knew of them no longer holds.
    void DropKnown(const TChartSeries* series);
    void SetKnown(TChartSeries* series, std::vector<double> values);
    void NoteFed();
    void CheckFed();

    void CheckLinks() const;
    void CheckLists() const;
    void CheckKnown() const;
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
    std::vector<std::unique_ptr<TComponent>> FForms;
    std::vector<TKnown> FKnown;
    std::vector<TFed> FFed;
    // Series the current operation acted on through the harness (DropKnown).
    std::vector<const TChartSeries*> FTouched;
    std::vector<THost> FHosts;
    // The series tool editor and the drag point editor, once opened.
    std::unique_ptr<TSeriesToolEditor> FEditors[2];
};

} // namespace lifetimes
