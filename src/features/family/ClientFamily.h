/// The local player's family: the kinfolk, with their relations, levels and intimacy, the invitations that wait, the
/// kinfolk shown on the name plate and gifts; and the couple: the partner, the anniversary and the love declaration,
/// the confessions that wait for an answer, and the cool-down after a break-up, during which no new couple can form.
#pragma once

#include <optional>
#include <vector>

#include "core/module/IClientSystem.h"
#include "features/family/CoupleMessages.h"
#include "features/family/KinfolkInfo.h"

namespace Modules::Event {
struct NotifyKinfolkRelationLevelUpEventArgs;
}  // namespace Modules::Event

namespace Modules::Client {

class ClientFamily final : public IClientSystem {
    REFLECTED(ClientFamily, IClientSystem)

    void RegisterMessage() override;
    void RemoveMessage() override;

    // The couple.

    bool IsHasCp() const;
    /// The partner; 0 without a couple.
    uint32_t SelfCpRoleId() const;
    bool IsCp(uint32_t roleId) const;
    /// No couple, and the break-up's cool-down still runs.
    bool CoupleIsInCD() const;
    /// What is left of the break-up's cool-down, as days, hours, minutes and seconds.
    std::string CoupleCDLeftText() const;
    /// The tip that refuses a confession to that player, empty for a kinfolk relation that the table no longer names;
    /// none when nothing stands in its way.
    std::optional<std::string> ConfessRefusal(uint32_t roleId) const;
    /// The red dot of the confessions that wait.
    void SetCPRedPoint();
    /// Drops the confessions of players on the blacklist.
    void CheckBlackListByLoveMsg();

    void SendSendLoveMessage(uint32_t roleId, const std::string& loveMessage);
    void SendAnswerLoveMessage(uint32_t roleId, bool accept);
    void SendCPBreakUp(uint32_t cpId);
    /// Fires `GetCPDataResEventArgs` with that player's couple.
    void SendGetCPData(uint32_t roleId);
    void SendChangeLoveDeclaration(uint32_t cpId, const std::string& strDec);

    std::optional<FamilyCPData> CPData;
    /// Empty until the first confession arrives.
    std::optional<std::vector<FamilyLoveMessageData>> CurrLoveMessageList;
    /// Server seconds until which the cool-down runs.
    uint32_t CoupleCDTime = 0;

    // The kinfolk.

    /// A couple partner alone counts.
    bool IsHasKinfolk() const;
    bool IsHasKinfolkInvite() const;
    bool IsKinfolk(uint32_t roleId) const;
    KinfolkInfoPtr GetKinfolkInfo(uint32_t roleId) const;
    KinfolkInfoPtr GetKinfolkInfoById(uint32_t roleId) const;
    KinfolkInfoPtr GetCpRelationInfo() const;
    /// In the order the members came; the couple partner only when asked for.
    std::vector<KinfolkInfoPtr> AllKinfolkInfo(bool isContainCP) const;
    const std::vector<KinfolkInvite>& KinfolkInviteList() const;
    std::optional<KinfolkInvite> GetKinfolkInviteById(uint32_t roleId) const;
    uint32_t CurrDisplayRoleID() const;
    const std::vector<uint32_t>& KinfolkGiftList() const;
    /// That player's kinfolk when fetched in the last 30 seconds of server time; none otherwise.
    OtherKinfolkPtr GetOtherPlayerKinfolkInfo(uint32_t roleID) const;

    /// A member already there stays as it is; a new one starts at level 1 with no intimacy.
    void AddKinfolkMember(uint32_t roleId, uint8_t relationType, bool isSender);
    /// The shown kinfolk goes too when it was that member.
    void RemoveKinfolkMember(uint32_t roleId);
    void RefreshKinfolkMember(uint32_t roleId, uint8_t level, uint32_t exp);
    /// The newest invitation stands first.
    void AddInviteMember(uint32_t roleId, uint8_t relationType);
    void RemoveInviteMember(uint32_t roleId);
    void SetKinfolkInviteRedPoint();

    /// At most one every five seconds.
    void SendInviteKinfolk(uint32_t roleId, uint8_t relationType);
    void SendReplyKinfolkInvite(bool isAllow, uint32_t roleId);
    void SendBatchRefuseKinfolkInvite();
    void SendSendKinfolkGift(uint32_t roleId, uint32_t itemId, uint8_t itemCount);
    void SendDeleteKinfolkMember(uint32_t roleId);
    void SendLookKinfolkMember(uint32_t roleId);
    /// From the cache when it is fresh, at once and without asking.
    void GetLookKinfolkMemberAsync(uint32_t roleId);
    void SendDisplayKinfolkSetting(uint32_t roleId);

    /// Seconds for which another player's kinfolk are reused.
    uint32_t KinfolkDataLimitTime = 30;

private:
    void OnSyncCPData(const Network::GameMsg_S2C_SyncCPData& msg);
    void OnSyncLoveMessage(const Network::GameMsg_S2C_SyncLoveMessage& msg);
    void OnSyncCoupleCDTime(const Network::GameMsg_S2C_SyncCoupleCDTime& msg);
    void OnNotifyCPBreakUp(const Network::GameMsg_S2C_NotifyCPBreakUp& msg);
    void OnSyncLoveDeclaration(const Network::GameMsg_S2C_SyncLoveDeclaration& msg);
    void SendLoveMessageRes(const Network::GameMsg_S2C_SendLoveMessageRes& msg);
    void AnswerLoveMessageRes(const Network::GameMsg_S2C_AnswerLoveMessageRes& msg, uint32_t roleId, bool accept);
    void CPBreakUpRes(const Network::GameMsg_S2C_CPBreakUpRes& msg);
    void GetCPDataRes(const Network::GameMsg_S2C_GetCPDataRes& msg);
    void ChangeLoveDeclarationRes(const Network::GameMsg_S2C_ChangeLoveDeclarationRes& msg);

    void InitKinfolkGift();
    void OnSyncKinfolkMemberInfo(const Network::GameMsg_S2C_Kinfolk_SyncMemberInfo& msg);
    void OnSyncKinfolkInviteList(const Network::GameMsg_S2C_Kinfolk_SyncInviteList& msg);
    void OnNotifyKinfolkInvite(const Network::GameMsg_S2C_Kinfolk_NotifyInvite& msg);
    void OnNotifyKinfolkMemberIn(const Network::GameMsg_S2C_Kinfolk_NotifyMemberIn& msg);
    void OnNotifyUpdateKinfolkIntimacy(const Network::GameMsg_S2C_Kinfolk_NotifyUpdateIntimacy& msg);
    void OnNotifyDeleteKinfolkMember(const Network::GameMsg_S2C_Kinfolk_NotifyDeleteMember& msg);
    void InviteKinfolkRes(const Network::GameMsg_S2C_Kinfolk_InviteRes& msg);
    void ReplyKinfolkInviteRes(const Network::GameMsg_S2C_Kinfolk_ReplyInviteRes& msg, bool isAllow);
    void BatchRefuseKinfolkInviteRes(const Network::GameMsg_S2C_Kinfolk_BatchRefuseInviteRes& msg);
    void SendKinfolkGiftRes(const Network::GameMsg_S2C_Kinfolk_SendGiftRes& msg, uint32_t itemId, uint8_t itemCount);
    void DeleteKinfolkMemberRes(const Network::GameMsg_S2C_Kinfolk_DeleteMemberRes& msg);
    void LookKinfolkMemberRes(const Network::GameMsg_S2C_Kinfolk_LookMemberRes& msg, uint32_t roleId);
    void DisplayKinfolkSettingRes(const Network::GameMsg_S2C_Kinfolk_DisplaySettingRes& msg, uint32_t roleId);
    /// Tells the room that the level of the shown relation changed.
    void UpdateShownKinfolkLevel(const KinfolkInfo& member);
    void OnNotifyKinfolkRelationLevelUp(const Event::NotifyKinfolkRelationLevelUpEventArgs& event);

    /// Other players' kinfolk by role id; an entry is replaced by the next look at that player.
    OrderedMap<uint32_t, OtherKinfolkPtr> dicOtherPlayerKinfolk;
    /// Newest first; none until the first invitation.
    std::optional<std::vector<KinfolkInvite>> m_kinfolkInviteList;
    uint32_t m_currDisplayRoleID = 0;
    std::vector<uint32_t> m_kinfolkGiftList;
    /// By the member's role id, in the order the members came; the couple partner is among them.
    OrderedMap<uint32_t, KinfolkInfoPtr> MemberRelationDic;
    /// Frame clock of the last invitation; never at first.
    std::optional<double> sendInviteKinfolkTime;

    FIELDS(CPData, CoupleCDTime, m_currDisplayRoleID)
};

}  // namespace Modules::Client
