/// Windows that exist only in tests.
#pragma once

#include <string_view>

namespace Testing {

/// Compiles a file of `tests/journeys/layouts/` into the download folder, where it overrides that window's bundle.
void InstallSampleLayout(std::string_view window, std::string_view file);

}  // namespace Testing
