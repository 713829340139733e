/// The JSON value type, declared only. Source files that look inside one include <nlohmann/json.hpp>.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// Objects keep the order of their keys.
using Json = nlohmann::ordered_json;

}  // namespace Engine
