/// Waiting for several loaders at once.
#pragma once

#include <vector>

#include "engine/scene/Routine.h"

class LoadingAssetBundleBase;

/// Starts the loaders in order. `done` runs when the last has completed, and at once when there are none.
void LoadTogether(const std::vector<LoadingAssetBundleBase*>& loaders, Engine::Action<> done);

/// The same for a routine: `co_await Loaded({m_chart.get(), m_effect.get()});`
Engine::Wait Loaded(const std::vector<LoadingAssetBundleBase*>& loaders);
