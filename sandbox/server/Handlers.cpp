/*
 * Gathers the features that register themselves and builds a game's handler tables from them, in
 * order of name.
 */
#include "sandbox/server/Handlers.h"

#include "engine/base/Error.h"

namespace Sandbox {
namespace {

auto& Features() {
    // Made on first use, since `Feature` objects in different source files are constructed in no
    // set order.
    static std::multimap<std::string, void (*)(Handlers&)> features;
    return features;
}

}  // namespace

Feature::Feature(const std::string& name, void (*install)(Handlers&)) {
    Features().emplace(name, install);
}

Handlers Handlers::OfAllFeatures() {
    Handlers handlers;
    for (const auto& [name, install] : Features()) install(handlers);
    return handlers;
}

void Handlers::RegMsgConstruct(MsgMap& msgMap) const {
    for (const auto& [msgId, entry] : requests) msgMap.AddMsgConstructer(msgId, entry.construct);
}

void Handlers::Add(uint16_t msgId, Entry entry) {
    // `emplace` keeps the first entry, so a duplicate fails loudly.
    if (!requests.emplace(msgId, std::move(entry)).second) Engine::Fail("request {} has two handlers", msgId);
}

}  // namespace Sandbox
