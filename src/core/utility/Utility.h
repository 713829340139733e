/// Small helpers for showing players, items and colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {
class Label;
}

namespace Common::Utility {

inline constexpr std::string_view DefaultHeadFrameName = "head_frame_default";
inline constexpr int PartyRoomMaxAvatarCount = 8;

/// The icon of the frame's item, or the default frame's.
std::string GetHeadFrameName(uint32_t headFrameId);

/// Shows the name, exactly as it is written, in a VIP name colour and with that colour's outline if it has one.
Engine::Label& SetVipRoleNameColor(Engine::Label& RoleName, uint32_t nameColor, std::string_view playerName);

/// The same for a `PlayerBaseInfo`, or any other record of a player that has these two fields.
template <class PlayerInfo>
Engine::Label& SetVipRoleNameColor(Engine::Label& RoleName, const PlayerInfo& info) {
    return SetVipRoleNameColor(RoleName, info.m_nNameColor, info.m_strRoleName);
}

/// The ids of known items that are not vehicles.
std::vector<uint32_t> RemoveVehicle(const std::vector<uint32_t>& listItems);

/// Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without a leading '#'. Anything else is white.
Engine::Color ConvertHex2Color(std::string_view hex);

}  // namespace Common::Utility
