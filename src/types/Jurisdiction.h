/// The rights that a post in a dance club can carry; each value is a bit's number in the post's rights.
#pragma once

#include <string>

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(eJurisdiction, int8_t, None = -1, UpdatePost, AssignPost, SendMail, KickMember, ReplyApply, Rename,
           UpdateAnnouncement, Max);

}  // namespace Common

namespace Common::Utility::LocalizationText {

// Display names, in the current language. A value without a name gives the empty text.
std::string GetDanceClubJur(eJurisdiction right);

}  // namespace Common::Utility::LocalizationText
