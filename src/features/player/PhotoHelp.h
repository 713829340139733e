/// The requests to the photo server about a role's photos.
#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/base/Callback.h"

namespace Modules {

class PhotoHelp {
public:
    static constexpr const char* WebPage = "photo";

    /// Gives the digests of the role's photos, slot by slot. A request that fails gives nothing.
    static void GetPhotoJsonData(uint32_t roleId, Action<const std::vector<std::string>&> callback);
};

}  // namespace Modules
