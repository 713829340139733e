/// Coloured notes for an authoring console. The client has no such console, so they are silent by design.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace PelloroUISystem::ColorLog {

inline void LogColor(std::string_view, Engine::Color) {}
inline void LogRed(std::string_view) {}
inline void LogGreen(std::string_view) {}
inline void LogBlue(std::string_view) {}
inline void LogYellow(std::string_view) {}
inline void LogWhite(std::string_view) {}
inline void LogWarning(std::string_view) {}

}  // namespace PelloroUISystem::ColorLog
