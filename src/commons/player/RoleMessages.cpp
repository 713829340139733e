/*
 * Keeps the role push as raw packets by name, so that each can be read on its own later.
 */
#include "commons/player/RoleMessages.h"

namespace Modules::Network {

std::optional<ReadBuffer> GameMsg_S2C_CreateRoleSuc::GetPacketBuffer(const std::string& name) const {
    const auto packet = rolePacketDatas.find(name);
    if (packet == rolePacketDatas.end()) return std::nullopt;
    return ReadBuffer(packet->second);
}

void GameMsg_S2C_CreateRoleSuc::Layout(WireReader& wire) {
    const int lastIndex = wire.buffer.GetUShort();
    for (int index = 0; index <= lastIndex; ++index) {
        if (auto data = wire.buffer.GetFixLenBytes()) rolePacketDatas[wire.buffer.GetUTF8String()] = std::move(*data);
    }
    wire(strPayment, bSwitchLine);
}

void GameMsg_S2C_CreateRoleSuc::Layout(WireWriter& wire) const {
    // Needs at least one packet, since the size less one would wrap on an empty map. Two packets
    // are written as 1, and the reader's `<=` then runs for 0 and 1.
    wire.buffer.PutCount<uint16_t>(rolePacketDatas.size() - 1);
    for (const auto& [name, data] : rolePacketDatas) wire(data, name);
    wire(strPayment, bSwitchLine);
}

}  // namespace Modules::Network
