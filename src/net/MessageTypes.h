/// Every message type of the program, client and sandbox alike. Each registers itself by being declared, so that code
/// which routes, names or makes messages by id needs no list of them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <typeinfo>

#include "net/GameMsgBase.h"

namespace Modules::Network {

struct MessageType {
    uint16_t id = 0;
    /// The name of the class, as logs and tests show it.
    std::string name;
    MsgConstruct construct = nullptr;
};

namespace MessageTypes {

/// Called before `main`, once for each message class. A second class with an id already taken is fatal.
bool Add(const MessageType& type);
/// The same for a class, named as logs show it.
bool Add(uint16_t id, const std::type_info& type, MsgConstruct construct);

/// The type of that id, or nothing.
const MessageType* Find(uint16_t id);

/// Every type, by id.
const std::map<uint16_t, MessageType>& All();

}  // namespace MessageTypes

}  // namespace Modules::Network
