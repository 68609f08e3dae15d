/*
 * Keeps an ordered list of owned items, each numbered on joining and linked back to its
 * collection. An item joins through SetCollection, which calls RemoveItem on the old collection
 * and InsertItem on the new one; freeing an item runs the same removal, so Delete, Clear and the
 * destructor only free items. Every add or removal calls Notify and then Changed, which reaches
 * Update only while updateCount_ is 0, so BeginUpdate and EndUpdate fold a batch into one Update.
 */
#include "platform/Collection.h"

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

// ---- TCollectionItem ----

TCollectionItem::TCollectionItem(TCollection* Collection)
{
    SetCollection(Collection);
}

TCollectionItem::~TCollectionItem()
{
    ReleaseGuards();
    SetCollection(nullptr);
}

void TCollectionItem::SetCollection(TCollection* value)
{
    if (collection_ == value)
        return;
    if (collection_)
        collection_->RemoveItem(this);
    // Joining another collection gives the item that collection's next ID; its old one is not
    // kept.
    if (value)
        value->InsertItem(this);
}

int TCollectionItem::Index() const
{
    return collection_ ? static_cast<int>(collection_->items_.indexOf(const_cast<TCollectionItem*>(this))) : -1;
}

void TCollectionItem::SetIndex(int value)
{
    // An item outside any collection ignores the call.
    const int current = Index();
    if (current < 0 || current == value)
        return;
    if (value < 0 || value >= collection_->Count())
        throw EListError(Format(QString::fromLatin1(SListIndexError), {value}));
    collection_->items_.move(current, value);
    // A move shifts other items' positions too, so Update gets null.
    Changed(true);
}

TPersistent* TCollectionItem::GetOwner()
{
    return collection_;
}

void TCollectionItem::Changed(bool AllItems)
{
    if (collection_ && collection_->updateCount_ == 0)
        collection_->Update(AllItems ? nullptr : this);
}

// ---- TCollection ----

TCollection::TCollection(TCollectionItemClass itemClass) : itemClass_(std::move(itemClass))
{
}

TCollection::~TCollection()
{
    // No Update calls from a collection that is going away.
    updateCount_ = 1;
    // Each Free runs the item's destructor, which takes it off the list through RemoveItem, so the
    // loop ends.
    while (!items_.isEmpty())
        items_.last()->Free();
}

TCollectionItem* TCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(Format(QString::fromLatin1(SListIndexError), {index}));
    return items_.at(index);
}

TCollectionItem* TCollection::Add()
{
    if (!itemClass_)
        throw EConvertError(QStringLiteral("Cannot create an item of %1").arg(ClassName()));
    TCollectionItem* item = itemClass_(this);
    // An item class that does not join the collection by itself is added here.
    if (item && item->collection_ != this)
        item->SetCollection(this);
    return item;
}

TCollectionItem* TCollection::Insert(int index)
{
    // index may equal Count, which leaves the new item last; Notify has already reported it at the
    // end before the move.
    if (index < 0 || index > Count())
        throw EListError(Format(QString::fromLatin1(SListIndexError), {index}));
    TCollectionItem* item = Add();
    item->SetIndex(index);
    return item;
}

void TCollection::Delete(int index)
{
    TCollectionItem* item = Items(index);
    // Freeing then sends cnExtracting as well, so Notify hears both for one deletion.
    Notify(item, cnDeleting);
    item->Free();
}

void TCollection::Clear()
{
    // An empty collection gets no Update at all.
    if (items_.isEmpty())
        return;
    BeginUpdate();
    try {
        while (!items_.isEmpty())
            items_.last()->Free();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int id) const
{
    for (TCollectionItem* item : items_)
        if (item->id_ == id)
            return item;
    return nullptr;
}

void TCollection::BeginUpdate()
{
    ++updateCount_;
}

void TCollection::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored.
    if (updateCount_ == 0)
        return;
    --updateCount_;
    Changed();
}

void TCollection::Assign(TPersistent* Source)
{
    if (auto* other = dynamic_cast<TCollection*>(Source)) {
        if (other == this)
            return;
        // Clear's own update pair sits inside this one, so the whole copy makes a single Update.
        BeginUpdate();
        try {
            Clear();
            for (TCollectionItem* item : other->items_)
                Add()->Assign(item);
        } catch (...) {
            EndUpdate();
            throw;
        }
        EndUpdate();
        return;
    }
    TPersistent::Assign(Source);
}

void TCollection::Update(TCollectionItem*)
{
}

void TCollection::Notify(TCollectionItem*, TCollectionNotification)
{
}

void TCollection::Changed()
{
    if (updateCount_ == 0)
        Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* Item)
{
    items_.append(Item);
    Item->collection_ = this;
    // IDs only grow, so a freed item's ID is never given again and FindItemID finds nothing for
    // it.
    Item->id_ = nextId_++;
    Notify(Item, cnAdded);
    Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item)
{
    Notify(Item, cnExtracting);
    // Items mostly leave from one end (Clear and the destructor free from the back, their
    // owners often from the front): look at the ends first.
    if (!items_.isEmpty() && items_.first() == Item) {
        ++itemsLookedAt_;
        items_.removeFirst();
    } else if (const qsizetype at = items_.lastIndexOf(Item); at >= 0) {
        // The count is the distance from the back: removing index 7 of 10 items adds 3; an item
        // not found adds nothing but is still unlinked.
        itemsLookedAt_ += items_.size() - at;
        items_.removeAt(at);
    }
    Item->collection_ = nullptr;
    Changed();
}
