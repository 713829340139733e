/// Every message type of the program, client and sandbox alike. Each registers itself on the line that follows its
/// declaration, so that code which routes, names or makes messages by id needs no list of them.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "net/GameMsgBase.h"

namespace Modules::Network {

struct MessageType {
    uint16_t id = 0;
    /// The name of the class, as logs and tests show it.
    std::string_view name;
    MsgConstruct construct = nullptr;
};

namespace MessageTypes {

/// Called before `main`, once for each message class. A second class with an id already taken is fatal.
bool Add(const MessageType& type);

/// The type of that id, or nothing.
const MessageType* Find(uint16_t id);

/// Every type, by id.
const std::map<uint16_t, MessageType>& All();

}  // namespace MessageTypes

}  // namespace Modules::Network
