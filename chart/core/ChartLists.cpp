/*
 * Keeps a chart's lists of series, tools and axes in step with each member's own link to its
 * chart. Inserting a member calls the list's Join, which for series and tools sets the member's
 * parent chart. Joined adds a member that arrives, at the index that InsertItem requested if it is
 * the member being inserted, and sets a guarded watch whose callback takes it out again through
 * Left. Taking an item out runs Leave, then Left. Axes refuse to be joined, extracted or replaced
 * from outside, and standard axes leave only while FreeAll runs.
 */
#include "chart/core/ChartLists.h"

#include "chart/core/ChartAxis.h"
#include "chart/core/CustomAxisPanel.h"
#include "chart/core/ChartSeries.h"
#include "chart/core/TeeCustomTool.h"
#include "platform/Exceptions.h"
#include "platform/GuardedRef.h"

#include <algorithm>
#include <utility>

const char* const ChartListNullMessage = "A chart's list holds no empty item";
static const char* const AxisOfItsChartMessage = "An axis belongs to the chart that made it";
static const char* const StandardAxisMessage = "The standard axes of a chart cannot be removed";

// Each refusal is raised as an EListError carrying the given message.
void RefuseChartListChange(const char* message)
{
    throw EListError(QString::fromLatin1(message));
}

template <class T>
void TChartMemberList<T>::Joined(T* member)
{
    // A member already listed is not added twice.
    if (TList::IndexOf(member) >= 0)
        return;
    // Only the member InsertItem is joining takes the requested index, and only while that index
    // still fits; any other member is appended.
    const bool asked = member == FJoining && FJoinIndex <= TList::Count();
    TList::InsertItem(asked ? FJoinIndex : TList::Count(), member);
    auto watch = std::make_unique<TGuardedRef<T>>([this, member] { Left(member); });
    watch->Set(member);
    FWatches.emplace_back(member, std::move(watch));
}

template <class T>
void TChartMemberList<T>::Left(T* member)
{
    const int index = TList::IndexOf(member);
    if (index >= 0)
        TList::TakeItem(index, lnDeleted);
    // Drops every watch held for the member, so Left is harmless on a member already gone.
    std::erase_if(FWatches, [member](const auto& watch) { return watch.first == member; });
}

template <class T>
void TChartMemberList<T>::InsertItem(int index, void* item)
{
    T* member = static_cast<T*>(item);
    if (!member)
        RefuseNull();
    if (const int at = TList::IndexOf(member); at >= 0) {
        // An existing member is moved rather than duplicated. The target is reduced by one when
        // moving forward, since its removal shifts later items: from 1 to index 4 ends at 3.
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

template <class T>
void* TChartMemberList<T>::TakeItem(int index, TListNotification action)
{
    T* member = TTypedList<T>::Items(index);
    Leave(member, action);
    // A member that did not take itself out (an override that stayed) is taken out here.
    Left(member);
    return member;
}

template <class T>
void TChartMemberList<T>::PutItem(int index, void* item)
{
    T* member = static_cast<T*>(item);
    if (!member)
        RefuseNull();
    // The member in its place leaves first, and its handlers may move or free the one put:
    // where that one is is looked up afterwards.
    const TGuardedRef<T> put(member);
    TakeItem(index, lnDeleted);
    if (!put)
        return;
    // The list may have shrunk meanwhile, so the index is clamped to its current size.
    if (const int at = TList::IndexOf(member); at >= 0)
        TList::Move(at, std::min(index, TList::Count() - 1));
    else
        InsertItem(std::min(index, TList::Count()), member);
}

template <class T>
void TChartMemberList<T>::Reordered()
{
    FChart->Invalidate();
}

// Instantiated for the three member kinds used by the lists below.
template class TChartMemberList<TChartSeries>;
template class TChartMemberList<TTeeCustomTool>;
template class TChartMemberList<TChartAxis>;

void TChartSeriesList::Clear()
{
    CheckTakeFrom(0, lnDeleted);
    // From the first, as the chart removes all its series; bounded, whatever a series does.
    for (int n = Count(); n > 0 && Count() > 0; --n)
        Delete(0);
}

void TChartSeriesList::Join(TChartSeries* series, int)
{
    series->SetParentChart(FChart);
}

void TChartSeriesList::Leave(TChartSeries* series, TListNotification)
{
    series->SetParentChart(nullptr);
}

TChartTools::~TChartTools()
{
    Clear();
}

TTeeCustomTool* TChartTools::Add(TTeeCustomTool* tool)
{
    if (!tool)
        RefuseNull();
    // A tool already in the list moves to the end. A new one joins through its parent chart
    // instead of being inserted directly.
    if (const int at = IndexOf(tool); at >= 0)
        Move(at, Count() - 1);
    else
        tool->SetParentChart(FChart);
    return tool;
}

void TChartTools::Clear()
{
    CheckTakeFrom(0, lnDeleted);
    for (int n = Count(); n > 0 && Count() > 0; --n) {
        TTeeCustomTool* tool = Items(0);
        // A tool whose link went with the chart's going is in the list still; one that joined
        // another chart since is that chart's.
        const bool ours = !tool->ParentChart() || tool->ParentChart() == FChart;
        // Taken out before it is freed, so the list never holds a freed tool.
        Left(tool);
        if (ours)
            tool->Free();
    }
}

void TChartTools::Join(TTeeCustomTool* tool, int)
{
    tool->SetParentChart(FChart);
}

void TChartTools::Leave(TTeeCustomTool* tool, TListNotification)
{
    tool->SetParentChart(nullptr);
}

TChartAxes::~TChartAxes()
{
    FreeAll();
}

bool TChartAxes::IsStandard(const TChartAxis* axis) const
{
    return axis == FChart->BottomAxis() || axis == FChart->TopAxis() || axis == FChart->LeftAxis() ||
           axis == FChart->RightAxis() || axis == FChart->DepthAxis();
}

void TChartAxes::FreeAxis(TChartAxis* axis)
{
    // A custom axis belongs to its collection, which frees it; a standard one is the chart's.
    if (axis->Collection())
        axis->Collection()->Delete(axis->Index());
    else
        delete axis;
}

void TChartAxes::Clear()
{
    CheckTakeFrom(0, lnDeleted);
    for (int n = Count(); n > 0 && Count() > 0; --n) {
        TChartAxis* axis = Items(0);
        FreeAxis(axis);
        Left(axis);
    }
}

void TChartAxes::FreeAll()
{
    // Lets CheckTake pass the standard axes. The previous value is restored afterwards, so nested
    // calls keep it set.
    const bool saved = std::exchange(FFreeingAll, true);
    Clear();
    FFreeingAll = saved;
}

void TChartAxes::Join(TChartAxis*, int)
{
    // Axes join as they are made (through Joined); one of another chart, or of none, cannot.
    RefuseChartListChange(AxisOfItsChartMessage);
}

void TChartAxes::PutItem(int index, void* item)
{
    // Only an axis already in this list may be put; anything else is refused.
    if (IndexOf(static_cast<TChartAxis*>(item)) < 0)
        RefuseChartListChange(item ? AxisOfItsChartMessage : ChartListNullMessage);
    TChartMemberList<TChartAxis>::PutItem(index, item);
}

void TChartAxes::CheckTake(void* item, TListNotification action)
{
    if (action == lnExtracted)
        RefuseChartListChange(AxisOfItsChartMessage);
    // Extraction is always refused, and removing a standard axis is refused unless FreeAll is
    // running.
    if (IsStandard(static_cast<TChartAxis*>(item)) && !FFreeingAll)
        RefuseChartListChange(StandardAxisMessage);
}

void TChartAxes::Leave(TChartAxis* axis, TListNotification)
{
    FreeAxis(axis);
}

TChartAxis* TChartAxes::LeftAxis() const
{
    return FChart->LeftAxis();
}

TChartAxis* TChartAxes::TopAxis() const
{
    return FChart->TopAxis();
}

TChartAxis* TChartAxes::RightAxis() const
{
    return FChart->RightAxis();
}

TChartAxis* TChartAxes::BottomAxis() const
{
    return FChart->BottomAxis();
}

TChartAxis* TChartAxes::DepthAxis() const
{
    return FChart->DepthAxis();
}

bool TChartAxes::Behind() const
{
    return FChart->AxisBehind();
}

void TChartAxes::SetBehind(bool value)
{
    FChart->SetAxisBehind(value);
}

bool TChartAxes::Visible() const
{
    return FChart->AxisVisible();
}

void TChartAxes::SetVisible(bool value)
{
    FChart->SetAxisVisible(value);
}

void TChartAxes::SetFastCalc(bool value)
{
    FFastCalc = value;
    // Each axis reselects its position calculation after the flag changes.
    for (int i = 0; i < Count(); ++i)
        Items(i)->SetCalcPosValue();
}

TChartCustomAxes::TChartCustomAxes(TCustomAxisPanel* chart)
    : TCollection(TCollection::ItemClassOf<TChartAxis>()), FChart(chart)
{
}

TPersistent* TChartCustomAxes::GetOwner()
{
    return FChart;
}

TChartAxis* TChartCustomAxes::Get(int index) const
{
    return static_cast<TChartAxis*>(Items(index));
}

void TChartCustomAxes::Put(int index, TChartAxis* axis)
{
    // Copies the given axis' settings into the existing item; the item itself is not replaced.
    Get(index)->Assign(axis);
}
