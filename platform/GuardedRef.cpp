#include "platform/GuardedRef.h"

void TGuardLink::Attach(TGuardTarget* target)
{
    if (target == target_)
        return;
    Detach();
    if (!target || target->released_)
        return;
    target_ = target;
    next_ = target->guards_;
    if (next_)
        next_->prev_ = this;
    target->guards_ = this;
}

void TGuardLink::Detach()
{
    if (!target_)
        return;
    if (prev_)
        prev_->next_ = next_;
    else
        target_->guards_ = next_;
    if (next_)
        next_->prev_ = prev_;
    target_ = nullptr;
    prev_ = nullptr;
    next_ = nullptr;
}

void TGuardTarget::ReleaseGuards()
{
    released_ = true;
    // A hook may free other holders, or its own: take one link at a time from the head, and
    // run a copy of its hook.
    while (TGuardLink* link = guards_) {
        link->Detach();
        if (link->onGone_) {
            const TGuardLink::TGoneHook hook = link->onGone_;
            hook();
        }
    }
}
