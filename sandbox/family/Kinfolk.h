/// Family relations: each side's members with the relation's level and intimacy, the invitations that wait, and the
/// member shown on the name plate. A couple is a relation too, of type 1.
#pragma once

#include "features/family/KinfolkMessages.h"
#include "sandbox/server/Game.h"
#include "types/KinfolkDisplayInfo.h"

namespace Sandbox {

struct KinfolkMember {
    uint32_t roleId = 0;
    Common::KinfolkRelation relation;
    FIELDS(roleId, relation)
};

struct Kinfolk {
    static constexpr const char* kSection = "kinfolk";
    /// In the order they came.
    std::vector<KinfolkMember> members;
    /// Newest first, one from each inviter.
    std::vector<Common::KinfolkInvite> invites;
    /// 0 shows nobody.
    uint32_t display = 0;
    FIELDS(members, invites, display)

    KinfolkMember* Find(uint32_t roleId);
};

/// What the role's name plate shows of its family.
Common::KinfolkDisplayInfo DisplayOf(Game& game, Role& role);

/// Binds two roles by a relation, `sender` being the one who offered it, and tells them.
void JoinKinfolk(Game& game, Role& sender, Role& receiver, uint8_t relationType);
/// Drops the relation and the invitations between two roles, as their friendship has ended: `remover`'s client ends the
/// relation by itself on the reply of its removal, `removed` hears it by a push, and their rooms see the name plates.
void ForgetKinfolk(Game& game, Role& remover, Role& removed);
/// Ends the relation on both sides; `leaver` hears it by the reply of its own request, the other by a push.
void LeaveKinfolk(Game& game, Role& leaver, Role& other);

}  // namespace Sandbox
