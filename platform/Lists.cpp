/*
 * Keeps a list of untyped pointers and passes every change through a few hooks. The public methods
 * check indexes (EListError through IndexError), then change items_ through InsertItem, TakeItem
 * and PutItem, which call the virtual Notify for each non-null item added or taken, once the list
 * already shows the change. CheckTake and CheckTakeFrom are called while an item is still in
 * place, before it is deleted, extracted or overwritten; Exchange, Move and Sort call Reordered
 * once the order has changed.
 */
#include "platform/Lists.h"

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

#include <utility>

void QuickSortPointers(void** list, int l, int r, const TListSortCompare& compare)
{
    // The class library's partition: middle pivot by value, both scans, recurse on the left
    // part, loop on the right one.
    while (l < r) {
        int i = l;
        int j = r;
        void* pivot = list[(l + r) >> 1];
        do {
            while (compare(list[i], pivot) < 0)
                ++i;
            while (compare(list[j], pivot) > 0)
                --j;
            if (i <= j) {
                std::swap(list[i], list[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        // Example: [3, 1, 2] with pivot 1 becomes [1, 3, 2] with i = 1 and j = 0, so there is no
        // left recursion and the loop goes on with l = 1.
        if (l < j)
            QuickSortPointers(list, l, j, compare);
        l = i;
    }
}

TList::~TList()
{
    // Clear is virtual, but a derived list is gone by now; derived lists that free their
    // items clear in their own destructor.
    const QList<void*> old = std::exchange(items_, {});
    for (void* item : old)
        TList::Notify(item, lnDeleted);
}

void TList::IndexError(int index)
{
    throw EListError(Format(QString::fromLatin1(SListIndexError), {index}));
}

void TList::SetCount(int newCount)
{
    if (newCount < 0)
        throw EListError(Format(QString::fromLatin1(SListCountError), {newCount}));
    // Every item past newCount is checked before the first one is deleted. Growing then appends
    // nulls, which Notify never sees. Example: going from 5 to 3 deletes index 4, then index 3.
    CheckTakeFrom(newCount, lnDeleted);
    // Bounded loops: a derived list that acts on each change cannot make them run forever.
    for (int n = Count() - newCount; n > 0 && Count() > newCount; --n)
        Delete(Count() - 1);
    for (int n = newCount - Count(); n > 0 && Count() < newCount; --n)
        InsertItem(Count(), nullptr);
}

void* TList::Items(int index) const
{
    if (index < 0 || index >= Count())
        IndexError(index);
    return items_.at(index);
}

void TList::SetItem(int index, void* item)
{
    if (index < 0 || index >= Count())
        IndexError(index);
    void* old = items_.at(index);
    // Storing the same pointer again neither checks nor notifies.
    if (old == item)
        return;
    if (old)
        CheckTake(old, lnDeleted);
    PutItem(index, item);
}

int TList::Add(void* item)
{
    const int index = Count();
    InsertItem(index, item);
    // A derived list may have placed it elsewhere.
    return index < Count() && items_.at(index) == item ? index : IndexOf(item);
}

void TList::Insert(int index, void* item)
{
    if (index < 0 || index > Count())
        IndexError(index);
    InsertItem(index, item);
}

void TList::Delete(int index)
{
    if (index < 0 || index >= Count())
        IndexError(index);
    if (void* item = items_.at(index))
        CheckTake(item, lnDeleted);
    TakeItem(index, lnDeleted);
}

int TList::Remove(void* item)
{
    const int index = IndexOf(item);
    if (index >= 0)
        Delete(index);
    return index;
}

void* TList::Extract(void* item)
{
    const int index = IndexOf(item);
    // A null found in the list is taken without CheckTake, and null is returned, just as when the
    // item is not found.
    if (index < 0)
        return nullptr;
    if (item)
        CheckTake(item, lnExtracted);
    return TakeItem(index, lnExtracted);
}

void TList::InsertItem(int index, void* item)
{
    items_.insert(index, item);
    if (item)
        Notify(item, lnAdded);
}

void* TList::TakeItem(int index, TListNotification action)
{
    // The item leaves the list before Notify, so the handler sees the list without it.
    void* item = items_.takeAt(index);
    if (item)
        Notify(item, action);
    return item;
}

void TList::PutItem(int index, void* item)
{
    void* old = items_.at(index);
    // The new pointer is stored before either one is notified; the old one hears lnDeleted first.
    items_[index] = item;
    if (old)
        Notify(old, lnDeleted);
    if (item)
        Notify(item, lnAdded);
}

int TList::IndexOf(void* item) const
{
    return static_cast<int>(items_.indexOf(item));
}

void TList::Exchange(int index1, int index2)
{
    if (index1 < 0 || index1 >= Count())
        IndexError(index1);
    if (index2 < 0 || index2 >= Count())
        IndexError(index2);
    if (index1 == index2)
        return;
    items_.swapItemsAt(index1, index2);
    Reordered();
}

void TList::Move(int curIndex, int newIndex)
{
    // Equal indexes return before any check, even when out of range. Otherwise QList::move shifts
    // the items in between, e.g. Move(0, 2) on [a, b, c] gives [b, c, a].
    if (curIndex == newIndex)
        return;
    if (newIndex < 0 || newIndex >= Count())
        IndexError(newIndex);
    if (curIndex < 0 || curIndex >= Count())
        IndexError(curIndex);
    items_.move(curIndex, newIndex);
    Reordered();
}

void TList::Pack()
{
    // Only nulls go, and nulls are never notified, so no hook is called.
    items_.removeAll(nullptr);
}

void TList::Clear()
{
    CheckTakeFrom(0, lnDeleted);
    // Take the items out first so that a notified owner sees a consistent, empty list.
    const QList<void*> old = std::exchange(items_, {});
    for (void* item : old)
        if (item)
            Notify(item, lnDeleted);
}

void TList::Sort(const TListSortCompare& compare)
{
    if (Count() < 2)
        return;
    // The copy tells whether sorting changed the order, so Reordered is skipped for a list that
    // was already sorted.
    const QList<void*> before = items_;
    QuickSortPointers(items_.data(), 0, Count() - 1, compare);
    if (items_ != before)
        Reordered();
}

void TList::Notify(void*, TListNotification)
{
}

void TList::CheckTake(void*, TListNotification)
{
}

void TList::CheckTakeFrom(int index, TListNotification action)
{
    // Nulls are skipped, and the range runs from index to the end.
    for (int i = index; i < Count(); ++i)
        if (void* item = items_.at(i))
            CheckTake(item, action);
}

void TList::Reordered()
{
}
