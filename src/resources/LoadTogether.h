/// Waiting for several loaders at once.
#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "resources/LoadingAssetBundleBase.h"

/// Starts the loaders in order. `done` runs when the last has completed, and at once when there are none; off the
/// frame, that may be in a later frame.
void LoadTogether(const std::vector<LoadingAssetBundleBase*>& loaders, Engine::Action<> done,
                  AssetDecoding decoding = AssetDecoding::InTheCall);

/// The same for a routine: `co_await Loaded({m_chart.get(), m_effect.get()});`
Engine::Wait Loaded(const std::vector<LoadingAssetBundleBase*>& loaders,
                    AssetDecoding decoding = AssetDecoding::InTheCall);
