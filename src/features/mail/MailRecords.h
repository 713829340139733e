/// A mail as the server keeps it: who produced it, its texts, its state and its attachments.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "types/ItemInfo.h"

namespace Common {

/// What produced a mail. One byte on the wire.
NAMED_ENUM(EMailType, uint8_t, EMailType_Unknown, EMailType_GM, EMailType_PlayerSend, EMailType_Charge_Reward,
           EMailType_PlayerSend_Gift, EMailType_Charge_SpecialGift, EMailType_DanceTroupe_ChangeLeader,
           EMailType_DanceTroupe_TroupeMail, EMailType_DanceTroupe_Dismiss, EMailType_DanceTroupe_KickMember,
           EMailType_Yacht_StageFinished, EMailType_Yacht_PlaceFinished, EMailType_Activity_GroupBuy,
           EMailType_Activity_BingoSend, EMailType_Activity_PyramidGift, EMailType_Activity_Questionnaire,
           EMailType_RankingReward, EMailType_Activity_DesignerStore, EMailType_CP, EMailType_Sprite_WorkShop);

/// The kind that the mail list shows by its icon.
NAMED_ENUM(eMailType, uint8_t, None, PlayerMail, SystemMail, DanceClubMail);

/// Taken attachments count as read. The client never sets `EMailState_Delete`.
NAMED_ENUM(eMailState, uint8_t, EMailState_Init, EMailState_Read, EMailState_GotItem, EMailState_Delete);

struct MailInfo {
    /// Unique within the player's mailbox.
    int64_t m_nID = 0;
    /// 0 for a system mail.
    uint32_t m_nSenderID = 0;
    std::string m_strSenderName;
    /// Server texts: a template or what a player wrote.
    std::string m_strTitle;
    std::string m_strContent;
    EMailType m_nType = EMailType::EMailType_Unknown;
    eMailState m_nState = eMailState::EMailState_Init;
    /// Server seconds since 1970.
    uint32_t m_nSendTime = 0;
    uint32_t m_nExpiredTime = 0;
    std::vector<ItemInfo> m_listItems;
    FIELDS(m_nID, m_nSenderID, m_strSenderName, m_strTitle, m_strContent, m_nType, m_nState, m_nSendTime,
           m_nExpiredTime, m_listItems)
};

}  // namespace Common
