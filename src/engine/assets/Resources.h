/// The assets that the application itself carries, which are there before any update.
#pragma once

#include "engine/assets/Bundle.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"

namespace Engine {

class Resources {
public:
    static void Use(std::shared_ptr<Bundle> bundle) { Service<Resources>().m_bundle = std::move(bundle); }

    /// Throws when it is missing, since the application is then incomplete.
    template <std::derived_from<Asset> T>
    static std::shared_ptr<T> Load(std::string_view path) {
        const std::shared_ptr<Bundle>& bundle = Service<Resources>().m_bundle;
        if (!bundle) Fail("the built-in resources are not open, so there is no '{}'", path);
        return bundle->Resolve<T>(path);
    }

    /// The windows of start-up are gone once a scene has loaded, and their pictures need not stay with them.
    static void LetGoOfUnused() {
        if (const std::shared_ptr<Bundle>& bundle = Service<Resources>().m_bundle) bundle->LetGoOfUnused();
    }

private:
    std::shared_ptr<Bundle> m_bundle;
};

}  // namespace Engine
