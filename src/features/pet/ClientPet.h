/// The player's pets as the client knows them: the owned pets, the recipes and which are unlocked, the player's own
/// workshops and the friends' workshops that his pets work in, the carried pet and its cloth skill, the tool chests
/// picked today, the highest workshop unlocked, the pet-island ticket, and the pets not yet looked at.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "character/pet/ClientPetData.h"
#include "core/module/IClientSystem.h"
#include "engine/base/OrderedMap.h"
#include "features/pet/PetData.h"
#include "features/pet/PetMessages.h"

namespace Common {
class Timer;
}

namespace Modules::Client {

class ClientPet final : public IClientSystem {
    REFLECTED(ClientPet, IClientSystem)

    void Init() override;
    void RegisterMessage() override;
    void Clear() override;

    // ---- Queries

    /// The owned pets in the order in which they came.
    std::vector<ClientPetDataPtr> AllPet() const;
    bool HavePet() const;
    /// None for a pet that the player does not own.
    ClientPetDataPtr GetPetData(uint8_t petId) const;
    const ClientPetFormula* GetPetFormula(uint8_t formulaId) const;
    /// The normal recipes, or with `activity` those of the activity: unlocked first, then by id.
    void GetPetFormulaList(std::vector<const ClientPetFormula*>& list, bool activity) const;
    bool CheckPetInSelfWorkShop(uint8_t petId) const;
    const Network::PetWorkShopBase* GetWorkShopData(uint8_t workShopId) const;
    const Network::PetAssistWorkShop* GetAssistWorkShopData(uint8_t workShopId) const;
    /// In the workshops of the friend last looked at; none before the first look.
    const Network::PetWorkShopBase* GetFriendWorkShopData(uint8_t workShopId) const;
    bool IsCarryPet() const;
    /// The carried pet; else the owned pet of the highest level, the earliest among equals; 0 without pets.
    uint8_t ShowPetId() const;
    bool IsNewPet(uint8_t petId) const;
    void RemoveNewPetData(uint8_t petId);
    void CancelFormulaRdPoint();

    // ---- Requests. Each reply is applied with the arguments of its own request, replies of a kind in sending order.

    void SendMsgUseTicket(uint32_t itemId);
    void SendMsgCatchPet(uint16_t point, uint8_t gloveType);
    /// `openType` 0 opens one egg, else ten; `upIndex` 0 uses no chance item, else its 1-based index.
    void SendMsgOpenEgg(uint32_t eggItemId, uint8_t openType, uint8_t upIndex);
    void SendMsgPetLevelUp(uint8_t petId, bool oneClick);
    void SendMsgPetRename(uint8_t petId, const std::string& name);
    void SendMsgPetBreakthrough(uint8_t petId);
    void SendMsgPetPlay(uint8_t petId, uint32_t moodItemId);
    /// Pet 0 puts the carried pet away. At most one request each two seconds.
    void SendMsgPetCarry(uint8_t petId);
    /// Switches the carried pet's cloth skill on or off. At most one attempt each two seconds.
    void SendMsgPetUseClothSkill();
    void SendMsgPetPickToolChest(uint16_t point);
    void SendMsgPetUnlockFormula(uint8_t formulaId);
    void SendMsgPetFormulaSynthetize(uint8_t formulaId, uint16_t count);
    void SendMsgPetUnlockWorkShop(uint8_t workShopId);
    void SendMsgPetWorkShopBeginWork(uint8_t workShopId, uint8_t petId);
    void SendMsgPetGetWorkShopReward(uint8_t workShopId);
    void SendMsgPetLookFriendWorkShop(uint32_t friendId);
    void SendMsgPetAssistFriend(uint32_t friendId, uint8_t workShopId, uint8_t petId);

    /// What eggs opened against `snapshot`, the stars of the owned pets as they were sent: a new pet, experience for
    /// one owned, clips for one at full star, or a star higher. A pet judged once counts as owned at its new star for
    /// the rest of the opening.
    static std::vector<OpenEggRewardData> JudgeEggRewards(const std::vector<ItemInfo>& rewards,
                                                          Engine::OrderedMap<uint8_t, uint8_t> snapshot);

    // ---- State

    /// Engine seconds until which renaming cools down. It outlives the client system.
    static inline float PetNextRenameTime = 0;
    /// 0 when no pet is carried.
    uint8_t CarryPetID = 0;
    PetClothSkillType UsingClothSkill = PetClothSkillType::None;
    /// Tool chests picked on the pet island since the last daily reset.
    uint8_t PickToolChestCount = 0;
    /// Own workshops up to this id are open.
    uint8_t UnlockWorkShopPos = 0;
    /// Server seconds until which the player may enter the pet island without another ticket.
    uint32_t TicketExpiredTime = 0;
    /// The friend whose workshops were looked at last; 0 until then.
    uint32_t LookFriendID = 0;
    std::optional<std::vector<Network::PetWorkShopBase>> FriendWorkList;

private:
    void OnSystemDataReset(const Network::GameMsg_S2C_System_DataReset& msg);
    void SyncPetInfo(const Network::GameMsg_S2C_Sprite_SyncInfo& msg);
    void SyncPetBag(const Network::GameMsg_S2C_Sprite_SyncBag& msg);
    void UpdatePetInfo(const Network::GameMsg_S2C_Sprite_InfoUpdate& msg);
    void UpdatePetItem(const Network::GameMsg_S2C_Sprite_ItemUpdate& msg);
    void SyncWorkShop(const Network::GameMsg_S2C_Sprite_SyncWorkShop& msg);
    void UpdateAssistWorkShop(const Network::GameMsg_S2C_Sprite_UpdateAssistWorkShop& msg);

    /// Lights the work dot once a job has finished, else waits for the first running job to end.
    void CheckWorkRedPoint();
    void OnOneWorkEndCallback();
    void CheckFormulaRedPoint();
    void InitNewPetData();
    void AddNewPetData(uint8_t petId);
    void SaveNewPetData();
    std::string NewPetKey() const;
    void SetRedPoint(const char* key, uint32_t count);
    /// True, or the throttle's tip: at most one attempt each two seconds of engine time, counted from `last`.
    static bool PassThrottle(float& last);

    void OnUseTicketRes(const Network::GameMsg_S2C_Sprite_UseTicketRes& msg);
    void OnCatchPetRes(const Network::GameMsg_S2C_Sprite_CatchRes& msg, uint16_t point);
    void OnOpenEggRes(const Network::GameMsg_S2C_Sprite_OpenEggRes& msg,
                      const Engine::OrderedMap<uint8_t, uint8_t>& snapshot);
    void OnPetLevelUpRes(const Network::GameMsg_S2C_Sprite_LevelUpRes& msg, uint8_t petId);
    void OnPetRenameRes(const Network::GameMsg_S2C_Sprite_RenameRes& msg, uint8_t petId, const std::string& name);
    void OnPetBreakthroughRes(const Network::GameMsg_S2C_Sprite_BreakthroughRes& msg, uint8_t petId);
    void OnPetPlayRes(const Network::GameMsg_S2C_Sprite_PlayRes& msg, uint8_t petId, uint32_t itemId);
    void OnPetCarry(const Network::GameMsg_S2C_Sprite_CarryRes& msg, uint8_t petId);
    void OnPetUseClothSkillRes(const Network::GameMsg_S2C_Sprite_UseClothSkillRes& msg, PetClothSkillType skill);
    void OnPetPickToolChestRes(const Network::GameMsg_S2C_Sprite_PickToolChestRes& msg, uint16_t point);
    void OnPetUnlockFormulaRes(const Network::GameMsg_S2C_Sprite_UnlockFormulaRes& msg, uint8_t formulaId);
    void OnPetFormulaSynthetizeRes(const Network::GameMsg_S2C_Sprite_FormulaSynthetizeRes& msg, uint8_t formulaId,
                                   uint16_t count);
    void OnPetUnlockWorkShopRes(const Network::GameMsg_S2C_Sprite_UnlockWorkShopRes& msg, uint8_t workShopId);
    void OnPetWorkShopBeginWorkRes(const Network::GameMsg_S2C_Sprite_WorkShopBeginWorkRes& msg, uint8_t workShopId,
                                   uint8_t petId);
    void OnPetGetWorkShopRewardRes(const Network::GameMsg_S2C_Sprite_GetWorkShopRewardRes& msg, uint8_t workShopId);
    void OnPetLookFriendWorkShopRes(const Network::GameMsg_S2C_Sprite_LookFriendWorkShopRes& msg, uint32_t friendId);
    void OnPetAssistFriendRes(const Network::GameMsg_S2C_Sprite_AssistFriendRes& msg, uint32_t friendId,
                              uint8_t workShopId, uint8_t petId);

    Engine::OrderedMap<uint8_t, ClientPetFormula> dicPetFormula;
    /// Shared, so that a window that holds a pet keeps it through the next full sync.
    Engine::OrderedMap<uint8_t, ClientPetDataPtr> dicAllPet;
    Engine::OrderedMap<uint8_t, Network::PetWorkShopBase> selfWorkShopDic;
    Engine::OrderedMap<uint8_t, Network::PetAssistWorkShop> assistWorkShopDic;
    std::vector<uint8_t> newPetList;
    Handle<Common::Timer> oneWorkEndTimer;
    /// Engine seconds of the last carry sent and of the last cloth-skill attempt that passed; 0 at first.
    float sendCarryPetTime = 0;
    float sendUseClothSkillTime = 0;
};

/// The animation card of the local player's ride: the carried pet's mount while its mount skill is in use, else the
/// vehicle of the outfit worn; 0 when they have nothing to ride.
uint32_t RidingCardID();

}  // namespace Modules::Client
