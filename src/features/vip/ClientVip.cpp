#include "features/vip/ClientVip.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_name_color.h"

namespace Modules::Client {

REFLECT(ClientVip);
CLIENT_SYSTEM(ClientVip, CVip);

bool ClientVip::IsHaveStrokeById(uint32_t id) const {
    PATCHABLE(ClientVip::IsHaveStrokeById, id);
    const auto row = Config_t_name_color::Instance()->GetConfig(id);
    return row && !row->f_Stroke.empty();
}

Color ClientVip::GetColorByid(uint32_t id, bool isNameColor) const {
    PATCHABLE(ClientVip::GetColorByid, id, isNameColor);
    const auto row = Config_t_name_color::Instance()->GetConfig(id);
    if (!row) return Color::kWhite;
    return GetColorByStr(isNameColor ? row->f_Resource : row->f_Stroke);
}

Color ClientVip::GetColorByStr(const std::string& text) const {
    PATCHABLE(ClientVip::GetColorByStr, text);
    return Utility::ConvertHex2Color(text);
}

}  // namespace Modules::Client
