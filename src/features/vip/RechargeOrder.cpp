#include "features/vip/RechargeOrder.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/script/Patchable.h"
#include "engine/reflect/TypeOf.h"
#include "engine/reflect/WriteJson.h"

namespace Modules::Client {

std::string RechargeOrder::PriceText(float price) {
    PATCHABLE_STATIC(RechargeOrder::PriceText, price);
    // fmt writes the shortest text that reads back as the same float, with a point, and never by the locale.
    return fmt::format("{}", price);
}

std::string RechargeOrder::toString() const {
    PATCHABLE(RechargeOrder::toString);
    return Engine::WriteJson(Engine::RefTo(*this)).dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

}  // namespace Modules::Client
