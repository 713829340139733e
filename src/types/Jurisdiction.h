/// The rights that a post in a dance club can carry; each value is a bit's number in the post's rights.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(eJurisdiction, int32_t, UpdatePost, AssignPost, SendMail, KickMember, ReplyApply, Rename,
           UpdateAnnouncement);

}  // namespace Common
