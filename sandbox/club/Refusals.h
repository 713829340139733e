/// Why a club request is refused. The requests share the codes, whose texts are in content/texts/club.yaml.
#pragma once

#include <cstdint>

namespace Sandbox {

enum ClubRefusal : uint32_t {
    kNoSuchClub = 2304001,
    kInAClub,
    kInNoClub,
    kClubFull,
    kLevelTooLow,
    kAppliedAlready,
    kTooManyApplications,
    kNoSuchApplication,
    kUnfitName,
    kNameTaken,
    kNoRight,
    kNoSuchMember,
    kLeaderCannotQuit,
    kNoSuchPost,
    kPostFull,
    kFixedPost,
    kCannotPay,
    kNoneLeftToday,
    kCheckedInToday,
    kNoVoteOpen,
    kVotedAlready,
    kNotACandidate,
    kPlayerOffline,
    kPlayerInAClub,
    kNoSuchTier,
    kUnfitText,
    kNoClubToJoin,
    kNoInvitation,
};

}  // namespace Sandbox
