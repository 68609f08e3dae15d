#pragma once

// A reference that empties itself when the object it points at is destroyed, wherever its
// holder is at that moment, and tells the holder through one hook. Targets keep the list of
// references to them, so no code has to find the holders when a target goes: the target
// clears them itself.
//
// A target (TGuardTarget) empties its references as soon as its destruction starts (components
// at Free or delete, collection items at the start of their destructor) and in its own
// destructor at the latest. A hook runs after its reference is empty; it must not touch the
// target. A reference set to a target whose destruction has started stays empty.

#include <QList>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class TGuardTarget;

// The untyped part of a reference: a link in its target's list.
class TGuardLink
{
public:
    using TGoneHook = std::function<void()>;

    TGuardLink() = default;
    explicit TGuardLink(TGoneHook onGone) : onGone_(std::move(onGone)) {}
    ~TGuardLink() { Detach(); }
    TGuardLink(const TGuardLink&) = delete;
    TGuardLink& operator=(const TGuardLink&) = delete;

    // What the holder does once the target went; the reference is already empty.
    void SetOnGone(TGoneHook onGone) { onGone_ = std::move(onGone); }

protected:
    // Links to target (null for none), leaving any target before.
    void Attach(TGuardTarget* target);
    void Detach();
    bool Attached() const { return target_ != nullptr; }

private:
    friend class TGuardTarget;
    TGuardTarget* target_ = nullptr;
    TGuardLink* prev_ = nullptr;
    TGuardLink* next_ = nullptr;
    TGoneHook onGone_;
};

// What references can point at.
class TGuardTarget
{
public:
    TGuardTarget() = default;
    TGuardTarget(const TGuardTarget&) = delete;
    TGuardTarget& operator=(const TGuardTarget&) = delete;
    ~TGuardTarget() { ReleaseGuards(); }

protected:
    // The target is going: every reference to it is emptied, then its holder told, and no
    // reference can take it from now on.
    void ReleaseGuards();

private:
    friend class TGuardLink;
    TGuardLink* guards_ = nullptr;
    bool released_ = false;
};

// A typed reference. It reads as the plain pointer it stands for (null once the target went).
template <class T>
class TGuardedRef : public TGuardLink
{
public:
    TGuardedRef() = default;
    explicit TGuardedRef(TGoneHook onGone) : TGuardLink(std::move(onGone)) {}
    // Already on target, with no hook: a caller watching an object it calls out from.
    explicit TGuardedRef(T* target) { Set(target); }

    T* Get() const { return Attached() ? ptr_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

    void Set(T* value)
    {
        Attach(value);
        ptr_ = Attached() ? value : nullptr;
    }
    // The other's target; this reference keeps its own hook.
    TGuardedRef& operator=(const TGuardedRef& other)
    {
        Set(other.Get());
        return *this;
    }
    TGuardedRef& operator=(T* value)
    {
        Set(value);
        return *this;
    }
    // Also where T is only declared.
    TGuardedRef& operator=(std::nullptr_t)
    {
        Detach();
        ptr_ = nullptr;
        return *this;
    }

private:
    T* ptr_ = nullptr;
};

// A list of references: an entry whose target went leaves the list, and the holder is told
// where it was.
template <class T>
class TGuardedList
{
public:
    using TGoneHook = std::function<void(int index)>;

    TGuardedList() = default;
    explicit TGuardedList(TGoneHook onGone) : onGone_(std::move(onGone)) {}
    TGuardedList(const TGuardedList&) = delete;
    TGuardedList& operator=(const TGuardedList&) = delete;

    void SetOnGone(TGoneHook onGone) { onGone_ = std::move(onGone); }

    // The targets, in order; valid until the list changes.
    const QList<T*>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    T* Get(int index) const { return items_.at(index); }
    int IndexOf(const T* value) const { return static_cast<int>(items_.indexOf(const_cast<T*>(value))); }
    bool Contains(const T* value) const { return IndexOf(value) >= 0; }
    bool IsEmpty() const { return items_.isEmpty(); }

    // Null and a target whose destruction has started are not added.
    void Insert(int index, T* value)
    {
        auto ref = std::make_unique<TGuardedRef<T>>();
        TGuardedRef<T>* raw = ref.get();
        ref->Set(value);
        if (!*ref)
            return;
        ref->SetOnGone([this, raw] { Gone(raw); });
        refs_.insert(refs_.begin() + index, std::move(ref));
        items_.insert(index, value);
    }
    void Add(T* value) { Insert(Count(), value); }
    // Every entry of value; the hook is not called.
    void Remove(const T* value)
    {
        for (int i = Count() - 1; i >= 0; --i)
            if (items_.at(i) == value)
                Delete(i);
    }
    void Delete(int index)
    {
        refs_.erase(refs_.begin() + index);
        items_.remove(index);
    }
    void Clear()
    {
        refs_.clear();
        items_.clear();
    }

private:
    void Gone(const TGuardedRef<T>* ref)
    {
        for (int i = 0; i < Count(); ++i) {
            if (refs_[static_cast<size_t>(i)].get() == ref) {
                Delete(i);
                if (onGone_) {
                    const TGoneHook hook = onGone_; // the hook may free the list
                    hook(i);
                }
                return;
            }
        }
    }

    std::vector<std::unique_ptr<TGuardedRef<T>>> refs_;
    QList<T*> items_;
    TGoneHook onGone_;
};
