/// Why a request about rooms is refused. The requests share the codes, whose texts are in content/texts/room.yaml.
#pragma once

#include <cstdint>

namespace Sandbox {

enum RoomRefusal : uint32_t {
    kGranted = 0,
    kNoSuchRoom = 512001,
    kRoomFull,
    kRoomDancing,
    kWrongPassword,
    kAlreadyThere,
    kNoRoomFree,
    kRoomKindClosed,
    kUnfitRoomName,
    kUnfitPassword,
    kNoSuchStage,
    kNotHost,
    kNoSuchPlayer,
    kSeatUnavailable,
    kNotAllowedHere,
    kNobodyToInvite,
    kNoSuchAction,
    kItemMissing,
    kSelfBusy,
    kTargetBusy,
    kInvitationGone,
};

}  // namespace Sandbox
