/*
 * Builds the guarded reference with onFreed as its hook, then points it at watched.
 */
#include "platform/FreeWatch.h"

#include <utility>

TFreeWatch::TFreeWatch(TComponent* watched, std::function<void()> onFreed) : FWatched(std::move(onFreed))
{
    FWatched = watched;
}
