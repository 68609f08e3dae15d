#pragma once

// Typed lists through which a chart holds its series, tools and axes.

#include "platform/Collection.h"
#include "platform/Lists.h"

#include <algorithm>
#include <utility>

class TChartAxis;
class TChartSeries;
class TCustomAxisPanel;
class TTeeCustomTool;

// Raises EListError with the text: the one way a chart list refuses an operation.
[[noreturn]] void RefuseChartListChange(const char* message);
extern const char* const ChartListNullMessage;

// The three lists of a chart (series, tools, axes) and the chart link of each member agree
// whatever changes them. A member joins and leaves through its own operations (a series' or a
// tool's SetParentChart, an axis being made or freed), which place it in the list through
// Joined and take it out through Left; every operation of the list itself goes through those
// same operations of the member, or is refused with EListError and leaves the list as it was.
// A member put where it already is moves there: a list holds each member once, and no null.
template <class T>
class TChartMemberList : public TTypedList<T>
{
protected:
    // Told by a member that joined, while it joins: placed where the list's own Insert asked,
    // else last. Nothing when it is in already. Only the members' own joining and leaving
    // call these two.
    void Joined(T* member)
    {
        if (TList::IndexOf(member) >= 0)
            return;
        const bool asked = member == FJoining && FJoinIndex <= TList::Count();
        TList::InsertItem(asked ? FJoinIndex : TList::Count(), member);
    }
    // Told by a member that left (or is going); nothing when it is not in.
    void Left(T* member)
    {
        const int index = TList::IndexOf(member);
        if (index >= 0)
            TList::TakeItem(index, lnDeleted);
    }

    // The member at index joins the list's chart; it is in the list when it returns.
    virtual void Join(T* member, int index) = 0;
    // The member leaves the chart; it is out of the list when it returns.
    virtual void Leave(T* member, TListNotification action) = 0;
    [[noreturn]] static void RefuseNull() { RefuseChartListChange(ChartListNullMessage); }

    void InsertItem(int index, void* item) override
    {
        T* member = static_cast<T*>(item);
        if (!member)
            RefuseNull();
        if (const int at = TList::IndexOf(member); at >= 0) {
            TList::Move(at, at < index ? index - 1 : index);
            return;
        }
        // Whatever else joins meanwhile (a series' Added may add another) goes last.
        const T* savedMember = std::exchange(FJoining, member);
        const int savedIndex = std::exchange(FJoinIndex, index);
        try {
            Join(member, index);
        } catch (...) {
            FJoining = savedMember;
            FJoinIndex = savedIndex;
            throw;
        }
        FJoining = savedMember;
        FJoinIndex = savedIndex;
    }
    void* TakeItem(int index, TListNotification action) override
    {
        T* member = TTypedList<T>::Items(index);
        Leave(member, action);
        // A member that did not take itself out (an override that stayed) is taken out here.
        Left(member);
        return member;
    }
    void PutItem(int index, void* item) override
    {
        if (!item)
            RefuseNull();
        TakeItem(index, lnDeleted);
        InsertItem(std::min(index, TList::Count()), item);
    }

private:
    const T* FJoining = nullptr;
    int FJoinIndex = -1;
};

// Series in drawing order; holds them without owning them. A series taken out by the list
// leaves the chart and lives on; one put in leaves its former chart first.
class TChartSeriesList : public TChartMemberList<TChartSeries>
{
public:
    explicit TChartSeriesList(TCustomAxisPanel* owner) : FOwner(owner) {}
    TCustomAxisPanel* Owner() const { return FOwner; }
    TChartSeries* Get(int index) const { return Items(index); }
    void Put(int index, TChartSeries* series) { SetItem(index, series); }
    // Every series leaves the chart.
    void Clear() override;

protected:
    friend class TCustomAxisPanel;
    void Join(TChartSeries* series, int index) override;
    void Leave(TChartSeries* series, TListNotification action) override;

private:
    TCustomAxisPanel* FOwner;
};

// The chart's tools; they enter and leave it through their SetParentChart. A tool taken out by
// the list leaves the chart and lives on.
class TChartTools : public TChartMemberList<TTeeCustomTool>
{
public:
    explicit TChartTools(TCustomAxisPanel* owner) : FOwner(owner) {}
    ~TChartTools() override;
    TCustomAxisPanel* Owner() const { return FOwner; }
    TTeeCustomTool* Get(int index) const { return Items(index); }
    // Gives the tool this chart (it moves to the end when it has it already); returns it.
    TTeeCustomTool* Add(TTeeCustomTool* tool);
    // Frees every tool (each leaves the list as it leaves the chart).
    void Clear() override;

protected:
    friend class TTeeCustomTool;
    void Join(TTeeCustomTool* tool, int index) override;
    void Leave(TTeeCustomTool* tool, TListNotification action) override;

private:
    TCustomAxisPanel* FOwner;
};

// Every axis of a chart, standard and custom, in creation order. An axis belongs to the chart
// that made it: the list can reorder its axes, and a custom axis taken out by Delete, Remove or
// SetCount is freed as its collection frees it; anything else (putting in an axis, extracting
// one, taking out a standard axis of a chart in use) is refused.
class TChartAxes : public TChartMemberList<TChartAxis>
{
public:
    explicit TChartAxes(TCustomAxisPanel* chart) : FChart(chart) {}
    ~TChartAxes() override;
    TCustomAxisPanel* Chart() const { return FChart; }
    TChartAxis* Get(int index) const { return Items(index); }
    // Frees every axis; refused when the list holds a standard axis, which a chart in use
    // cannot be without (its custom axes are cleared through its CustomAxes).
    void Clear() override;
    // Frees every axis, the standard ones too: the chart's own, as it goes.
    void FreeAll();
    TChartAxis* LeftAxis() const;
    TChartAxis* TopAxis() const;
    TChartAxis* RightAxis() const;
    TChartAxis* BottomAxis() const;
    TChartAxis* DepthAxis() const;
    // The chart's AxisBehind and AxisVisible, through its setters.
    bool Behind() const;
    void SetBehind(bool value);
    bool Visible() const;
    void SetVisible(bool value);
    bool FastCalc() const { return FFastCalc; }
    // Every axis chooses its value-to-pixel mapping again.
    void SetFastCalc(bool value);

protected:
    friend class TCustomAxisPanel;
    void Join(TChartAxis* axis, int index) override;
    void Leave(TChartAxis* axis, TListNotification action) override;
    // Refused before the axis in its place goes, unless the new one is of the list already.
    void PutItem(int index, void* item) override;

private:
    // One of the five axes the chart is made with.
    bool IsStandard(const TChartAxis* axis) const;
    // Frees the axis as whoever owns it does.
    static void FreeAxis(TChartAxis* axis);

    TCustomAxisPanel* FChart;
    bool FFastCalc = false;
    bool FFreeingAll = false;
};

// The chart's custom axes, created and owned as collection items.
class TChartCustomAxes : public TCollection
{
public:
    // The chart is the collection's owner, which the axes find their panel through.
    explicit TChartCustomAxes(TCustomAxisPanel* chart);
    TPersistent* GetOwner() override;
    TChartAxis* Get(int index) const;
    // The item takes the given axis' settings.
    void Put(int index, TChartAxis* axis);

private:
    TCustomAxisPanel* FChart;
};
