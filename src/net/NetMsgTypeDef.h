/// The first id of each block of 256 message ids.
#pragma once

#include <cstdint>

namespace Modules::Network {

namespace NetMsgTypeDef {

// Keeps the high byte of an id, which names the block, and drops the low byte, the message's
// number within it.
inline constexpr uint16_t MSG_SYSTEM_MASK = 0xFF00;

// Each value here is a multiple of 256. One with a low byte other than zero could never equal a
// result of `BlockOf`, so its processor would claim nothing.
inline constexpr uint16_t MSG_TYPE_SYSTEM = 0;
inline constexpr uint16_t MSG_TYPE_PLAYER = 256;
inline constexpr uint16_t MSG_TYPE_ACCOUNT = 512;
inline constexpr uint16_t MSG_TYPE_ITEM = 1280;
inline constexpr uint16_t MSG_TYPE_CHAT = 1536;
inline constexpr uint16_t MSG_TYPE_FRIEND = 1792;
inline constexpr uint16_t MSG_TYPE_TASK = 2048;
inline constexpr uint16_t MSG_TYPE_DANCETROUPE = 2304;
inline constexpr uint16_t MSG_TYPE_MAIL = 4608;
inline constexpr uint16_t MSG_TYPE_ROOM = 5120;
inline constexpr uint16_t MSG_TYPE_VIP = 5376;
inline constexpr uint16_t MSG_TYPE_ATTAINMENT = 5632;
inline constexpr uint16_t MSG_TYPE_SPRITE = 5888;
inline constexpr uint16_t MSG_TYPE_ACTIVITY = 6656;
inline constexpr uint16_t MSG_TYPE_TRAINCAMP = 7168;
inline constexpr uint16_t MSG_TYPE_RANKING = 8448;
inline constexpr uint16_t MSG_TYPE_MALL = 8704;
inline constexpr uint16_t MSG_TYPE_ROOMBROADCAST = 11008;
inline constexpr uint16_t MSG_TYPE_LUCKCLUB = 13568;
inline constexpr uint16_t MSG_TYPE_PARTY = 13824;
inline constexpr uint16_t MSG_TYPE_FAMILY = 14080;

}  // namespace NetMsgTypeDef

// For example, 1300 is 0x0514, which masks to 0x0500 or 1280, the item block; 255 still gives 0.
constexpr uint16_t BlockOf(uint16_t msgId) {
    return msgId & NetMsgTypeDef::MSG_SYSTEM_MASK;
}

}  // namespace Modules::Network
