/*
 * Writes the role's fields as the compact JSON text that `SDKManager::SubmitRoleInfo` sends.
 */
#include "commons/sdk/SubmitRoleInfoData.h"

#include <nlohmann/json.hpp>

#include "core/script/Patchable.h"
#include "engine/reflect/TypeOf.h"
#include "engine/reflect/WriteJson.h"

namespace Modules::Client {

std::string SubmitRoleInfoData::toString() const {
    PATCHABLE(SubmitRoleInfoData::toString);
    // Bytes that are not valid UTF-8 are replaced, where the library's default would throw.
    return Engine::WriteJson(Engine::RefTo(*this)).dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

}  // namespace Modules::Client
