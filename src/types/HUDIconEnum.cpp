/*
 * Converts an icon's name to its value; a name that fails to parse is logged and becomes `None`.
 */
#include "types/HUDIconEnum.h"

#include "engine/base/Log.h"

namespace Common {

HUDIconEnum ParseStr2Enum(std::string_view str) {
    const auto icon = Engine::ParseEnum<HUDIconEnum>(str);
    if (!icon) Engine::Log::Error("ClientHUD ParseStr2Enum, parse FuncEnum Fail : {}", str);
    return icon.value_or(HUDIconEnum::None);
}

}  // namespace Common
