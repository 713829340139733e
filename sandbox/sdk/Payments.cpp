#include "sandbox/sdk/Payments.h"

#include <nlohmann/json.hpp>

#include "platform/Crypto.h"

namespace Sandbox {
namespace {

constexpr size_t kOrderNumberBytes = 8;

struct OpenOrders {
    std::map<std::string, std::function<void(Game&)>> byNumber;
};

std::string TextIn(const Engine::Json& order, const char* key) {
    return order.contains(key) && order[key].is_string() ? order[key].get<std::string>() : "";
}

WebReply Pay(Game& game, const WebRequest& request) {
    const auto order = Engine::Json::parse(request.Field("order"), nullptr, false);
    const std::string number = TextIn(order, "tradeNo");
    const auto result = [&](std::string_view state, std::string_view message) {
        return WebReply{fmt::format("{}[*]{}[*]{}[*]{}", number, TextIn(order, "configId"), state, message)};
    };

    const auto open = game.State<OpenOrders>().byNumber.extract(number);
    if (!open) return result("Failure", "This order is unknown or already paid.");
    open.mapped()(game);
    return result("Success", "");
}

const Feature kPayments("payments", [](Handlers& on) { on.Web("/sdk/pay", Pay); });

}  // namespace

std::string OpenOrder(Game& game, std::function<void(Game&)> deliver) {
    const std::string number = Platform::ToHex(Platform::RandomBytes(kOrderNumberBytes));
    game.State<OpenOrders>().byNumber[number] = std::move(deliver);
    return number;
}

}  // namespace Sandbox
