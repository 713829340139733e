#include "resources/LoadTogether.h"

#include "resources/LoadingAssetBundleBase.h"

void LoadTogether(const std::vector<LoadingAssetBundleBase*>& loaders, Engine::Action<> done) {
    if (loaders.empty()) return done();

    const Engine::Action<> countOne = Engine::Unowned([pending = loaders.size(), done]() mutable {
        if (--pending == 0) done();
    });
    for (LoadingAssetBundleBase* loader : loaders) loader->Load(countOne);
}
