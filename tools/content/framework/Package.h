/// The step that completes the app package from what the other steps left for it.
#pragma once

#include "tools/content/framework/Step.h"

namespace Content {

/// Folders of the output.
inline constexpr std::string_view kPackageFolder = "package";
inline constexpr std::string_view kResourceFolder = "staging/resources";
inline constexpr std::string_view kDependencyFolder = "staging/dependencies";

/// Writes the dependency list and the bundle of built-in resources.
Step PackageStep();

}  // namespace Content
