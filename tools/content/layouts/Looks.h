/// The component that draws an element: a sprite, a label, a panel and so on.
#pragma once

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "tools/content/framework/Step.h"
#include "tools/content/layouts/Element.h"

namespace Content {

/// Where a layout's atlases and pictures come from when it is shown.
struct ArtSupply {
    /// A built-in window shows before any bundle is open, so its art must be among the built-in resources.
    bool isBuiltIn = false;
    /// The bundles that hold what the layout names.
    std::set<std::string> bundles;
    /// By its atlas's bundle, the sprites that the layout names.
    std::map<std::string, std::set<std::string>> sprites;
};

/// A bare widget for an element that draws nothing.
Engine::Json BoxOf(const Element& element);
/// Null for a plain node.
Engine::Json LooksOf(const Element& element, const Theme& theme, Reader& reader, ArtSupply& art);

}  // namespace Content
