/// Waiting for several loaders at once.
#pragma once

#include <vector>

#include "engine/base/Callback.h"

class LoadingAssetBundleBase;

/// Starts the loaders in order. `done` runs when the last has completed, and at once when there are none.
void LoadTogether(const std::vector<LoadingAssetBundleBase*>& loaders, Engine::Action<> done);
