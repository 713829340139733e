/*
 * Keeps the program's one table of message types, ordered by id, which registration fills and
 * lookups read.
 */
#include "net/MessageTypes.h"

#include "engine/base/Error.h"
#include "engine/base/Object.h"

namespace Modules::Network::MessageTypes {
namespace {

std::map<uint16_t, MessageType>& Types() {
    // Local to the function, so it is constructed on first use, even when a message in another
    // source file registers during static initialisation.
    static std::map<uint16_t, MessageType> types;
    return types;
}

}  // namespace

bool Add(const MessageType& type) {
    // `emplace` leaves an existing entry untouched, so `place` then names the class that took the
    // id first.
    const auto [place, added] = Types().emplace(type.id, type);
    if (!added) Engine::Fail("{} and {} have the same message id {}.", place->second.name, type.name, type.id);
    return true;
}

bool Add(uint16_t id, const std::type_info& type, MsgConstruct construct) {
    return Add({id, Engine::ShortName(type), construct});
}

const MessageType* Find(uint16_t id) {
    const auto type = Types().find(id);
    return type == Types().end() ? nullptr : &type->second;
}

const std::map<uint16_t, MessageType>& All() {
    return Types();
}

}  // namespace Modules::Network::MessageTypes
