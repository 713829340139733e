/*
 * Counts the completions of several loaders down to one callback, which `Loaded` turns into a flag
 * for a routine to poll.
 */
#include "resources/LoadTogether.h"

#include "resources/LoadingAssetBundleBase.h"

void LoadTogether(const std::vector<LoadingAssetBundleBase*>& loaders, Engine::Action<> done, AssetDecoding decoding) {
    if (loaders.empty()) return done();

    const Engine::Action<> countOne = Engine::Unowned([pending = loaders.size(), done]() mutable {
        if (--pending == 0) done();
    });
    for (LoadingAssetBundleBase* loader : loaders) loader->Load(countOne, decoding);
}

Engine::Wait Loaded(const std::vector<LoadingAssetBundleBase*>& loaders, AssetDecoding decoding) {
    // Shared, because the wait and a late completion both use the flag after this function has
    // returned.
    const auto isDone = std::make_shared<bool>(false);
    LoadTogether(loaders, Engine::Unowned([isDone] { *isDone = true; }), decoding);
    return Engine::Until([isDone] { return *isDone; });
}
