#pragma once

// Typed lists through which a chart holds its series, tools and axes.

#include <memory>
#include <utility>
#include <vector>

#include "platform/Collection.h"
#include "platform/GuardedRef.h"
#include "platform/Lists.h"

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
// A list holds each member once, and no null. A member put in where it already is moves there;
// put over another member (Put), it stands at that index once the other has left (the last
// place when the list got shorter meanwhile). What reorders the members asks the chart for a
// repaint. A member freed while its own link to the chart is empty (the chart is going) leaves
// the list as it goes all the same: the list never holds a freed member.
template <class T>
class TChartMemberList : public TTypedList<T>
{
public:
    explicit TChartMemberList(TCustomAxisPanel* chart) : FChart(chart) {}

protected:
    // Told by a member that joined, while it joins: placed where the list's own Insert asked,
    // else last. Nothing when it is in already. Only the members' own joining and leaving
    // call these two.
    void Joined(T* member);
    // Told by a member that left (or is going); nothing when it is not in.
    void Left(T* member);

    // The member at index joins the list's chart; it is in the list when it returns.
    virtual void Join(T* member, int index) = 0;
    // The member leaves the chart; it is out of the list when it returns.
    virtual void Leave(T* member, TListNotification action) = 0;
    [[noreturn]] static void RefuseNull() { RefuseChartListChange(ChartListNullMessage); }

    void InsertItem(int index, void* item) override;
    void* TakeItem(int index, TListNotification action) override;
    void PutItem(int index, void* item) override;
    void Reordered() override;

    TCustomAxisPanel* const FChart;

private:
    const T* FJoining = nullptr;
    int FJoinIndex = -1;
    // One guarded reference per member, whose going takes it out.
    std::vector<std::pair<const T*, std::unique_ptr<TGuardedRef<T>>>> FWatches;
};

// Made once, in ChartLists.cpp, where the members are whole.
extern template class TChartMemberList<TChartSeries>;
extern template class TChartMemberList<TTeeCustomTool>;
extern template class TChartMemberList<TChartAxis>;

// Series in drawing order; holds them without owning them. A series taken out by the list
// leaves the chart and lives on; one put in leaves its former chart first.
class TChartSeriesList : public TChartMemberList<TChartSeries>
{
public:
    explicit TChartSeriesList(TCustomAxisPanel* owner) : TChartMemberList(owner) {}
    TCustomAxisPanel* Owner() const { return FChart; }
    TChartSeries* Get(int index) const { return Items(index); }
    void Put(int index, TChartSeries* series) { SetItem(index, series); }
    // Every series leaves the chart.
    void Clear() override;

protected:
    friend class TCustomAxisPanel;
    void Join(TChartSeries* series, int index) override;
    void Leave(TChartSeries* series, TListNotification action) override;
};

// The chart's tools; they enter and leave it through their SetParentChart. A tool taken out by
// the list leaves the chart and lives on.
class TChartTools : public TChartMemberList<TTeeCustomTool>
{
public:
    explicit TChartTools(TCustomAxisPanel* owner) : TChartMemberList(owner) {}
    ~TChartTools() override;
    TCustomAxisPanel* Owner() const { return FChart; }
    TTeeCustomTool* Get(int index) const { return Items(index); }
    // Gives the tool this chart (it moves to the end when it has it already); returns it.
    TTeeCustomTool* Add(TTeeCustomTool* tool);
    // Frees every tool (each leaves the list as it leaves the chart).
    void Clear() override;

protected:
    friend class TTeeCustomTool;
    void Join(TTeeCustomTool* tool, int index) override;
    void Leave(TTeeCustomTool* tool, TListNotification action) override;
};

// Every axis of a chart, standard and custom, in creation order. An axis belongs to the chart
// that made it: the list can reorder its axes, and a custom axis taken out by Delete, Remove,
// SetCount or Put is freed as its collection frees it; anything else (putting in an axis of
// no chart or another, extracting one, taking out a standard axis of a chart in use) is
// refused before any axis goes.
class TChartAxes : public TChartMemberList<TChartAxis>
{
public:
    explicit TChartAxes(TCustomAxisPanel* chart) : TChartMemberList(chart) {}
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
    // An axis is never extracted, and a standard one goes only with the chart.
    void CheckTake(void* item, TListNotification action) override;
    // Refused before the axis in its place goes, unless the new one is of the list already.
    void PutItem(int index, void* item) override;

private:
    // One of the five axes the chart is made with.
    bool IsStandard(const TChartAxis* axis) const;
    // Frees the axis as whoever owns it does.
    static void FreeAxis(TChartAxis* axis);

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
