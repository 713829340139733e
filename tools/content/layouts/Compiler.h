/// Compiles a layout to a template, and checks it by loading it as the client will.
#pragma once

#include <string>
#include <vector>

#include "tools/content/layouts/Looks.h"

namespace Content {

struct CompiledLayout {
    /// The ".template" file.
    std::string text;
    ArtSupply art;
    /// The bundles of the assets that its components' fields name.
    std::vector<std::string> dependencies;
};

CompiledLayout CompileLayout(const Source& file, const std::string& name, bool isBuiltIn, const Theme& theme,
                             Reader& reader);

}  // namespace Content
