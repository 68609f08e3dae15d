#pragma once

// Tells a holder that is no component (a form, a reading under way) when one component is
// freed: the watch holds a guarded reference to it and runs onFreed once, as the component
// goes. Freeing the watch drops the link.

#include <functional>

#include "platform/Component.h"

class TFreeWatch
{
public:
    TFreeWatch(TComponent* watched, std::function<void()> onFreed);
    TFreeWatch(const TFreeWatch&) = delete;
    TFreeWatch& operator=(const TFreeWatch&) = delete;

    // The component watched; null once it was freed.
    TComponent* Watched() const { return FWatched; }

private:
    TGuardedRef<TComponent> FWatched;
};
