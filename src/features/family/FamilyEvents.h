/// The events of the couple and the kinfolk. All are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"
#include "features/family/CoupleMessages.h"
#include "features/family/KinfolkInfo.h"

namespace Modules::Event {

struct SyncCPDataEventArgs : EventOf<SyncCPDataEventArgs> {};

struct SyncLoveMessageEventArgs : EventOf<SyncLoveMessageEventArgs> {};

struct SendLoveMessageResEventArgs : EventOf<SendLoveMessageResEventArgs> {};

struct AnswerLoveMessageResEventArgs : EventOf<AnswerLoveMessageResEventArgs> {
    uint32_t AnswerLoveRoleId = 0;
    bool IsAccept = false;
    FIELDS(AnswerLoveRoleId, IsAccept)
};

struct CPBreakUpResEventArgs : EventOf<CPBreakUpResEventArgs> {};

/// `RoleId` is the former partner.
struct NotifyCPBreakUpEventArgs : EventOf<NotifyCPBreakUpEventArgs> {
    uint32_t RoleId = 0;
    FIELDS(RoleId)
};

/// `ModelInfo` is the partner of the player asked about, `CPData` that player's couple.
struct GetCPDataResEventArgs : EventOf<GetCPDataResEventArgs> {
    ModelShowInfo ModelInfo;
    FamilyCPData CPData;
    FIELDS(ModelInfo, CPData)
};

/// Fired also for a refusal, whose code it carries.
struct ChangeLoveDeclarationResEventArgs : EventOf<ChangeLoveDeclarationResEventArgs> {
    uint32_t MsgCode = 0;
    FIELDS(MsgCode)
};

struct SyncLoveDeclarationEventArgs : EventOf<SyncLoveDeclarationEventArgs> {};

struct InviteKinfolkResEventArgs : EventOf<InviteKinfolkResEventArgs> {};

/// `RoleId` is the inviter answered.
struct ReplyKinfolkInviteResEventArgs : EventOf<ReplyKinfolkInviteResEventArgs> {
    uint32_t RoleId = 0;
    FIELDS(RoleId)
};

struct BatchRefuseKinfolkInviteResEventArgs : EventOf<BatchRefuseKinfolkInviteResEventArgs> {};

/// `AddExp` is the intimacy that the gift brought, `Info` the member as it stands now.
struct SendKinfolkGiftResEventArgs : EventOf<SendKinfolkGiftResEventArgs> {
    uint32_t AddExp = 0;
    uint32_t ItemId = 0;
    Client::KinfolkInfoPtr Info;
    FIELDS(AddExp, ItemId, Info)
};

/// `RoleId` is the former member.
struct DeleteKinfolkMemberResEventArgs : EventOf<DeleteKinfolkMemberResEventArgs> {
    uint32_t RoleId = 0;
    FIELDS(RoleId)
};

/// Another player's kinfolk, fetched or from the cache.
struct LookKinfolkMemberResEventArgs : EventOf<LookKinfolkMemberResEventArgs> {
    Client::OtherKinfolkPtr KinfolkInfo;
    FIELDS(KinfolkInfo)
};

struct DisplayKinfolkSettingResEventArgs : EventOf<DisplayKinfolkSettingResEventArgs> {};

struct NotifyKinfolkMemberInEventArgs : EventOf<NotifyKinfolkMemberInEventArgs> {
    Client::KinfolkInfoPtr Info;
    FIELDS(Info)
};

struct NotifyUpdateKinfolkIntimacyEventArgs : EventOf<NotifyUpdateKinfolkIntimacyEventArgs> {
    Client::KinfolkInfoPtr Info;
    FIELDS(Info)
};

/// Fired only when a relation's level rose.
struct NotifyKinfolkRelationLevelUpEventArgs : EventOf<NotifyKinfolkRelationLevelUpEventArgs> {
    Client::KinfolkInfoPtr Info;
    FIELDS(Info)
};

/// `RoleId` is the former member, who ended the relation.
struct NotifyDeleteKinfolkMemberEventArgs : EventOf<NotifyDeleteKinfolkMemberEventArgs> {
    uint32_t RoleId = 0;
    FIELDS(RoleId)
};

/// A member has left the player's kinfolk, whichever way the relation ended: by the server's word, by either side
/// deleting it, by a break-up or by no longer being friends.
struct KinfolkMemberRemovedEventArgs : EventOf<KinfolkMemberRemovedEventArgs> {
    uint32_t RoleId = 0;
    FIELDS(RoleId)
};

}  // namespace Modules::Event
