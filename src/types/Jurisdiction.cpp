/*
 * Names the seven dance club rights for display. The enumerators are bit numbers, so pass
 * `KickMember` (3), not the mask 8; `None` and `Max` give empty text.
 */
#include "types/Jurisdiction.h"

#include "types/DisplayName.h"

namespace Common::Utility::LocalizationText {

std::string GetDanceClubJur(eJurisdiction right) {
    using enum eJurisdiction;
    return DisplayName(right, {{UpdatePost, "职位管理"},
                               {AssignPost, "分配职位"},
                               {SendMail, "群发邮件"},
                               {KickMember, "开除团员"},
                               {ReplyApply, "入团验证"},
                               {Rename, "舞团更名"},
                               {UpdateAnnouncement, "更新公告"}});
}

}  // namespace Common::Utility::LocalizationText
