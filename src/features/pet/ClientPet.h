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

    Engine::OrderedMap<uint8_t, ClientPetFormula> dicPetFormula;
    /// Shared, so that a window that holds a pet keeps it through the next full sync.
    Engine::OrderedMap<uint8_t, ClientPetDataPtr> dicAllPet;
    Engine::OrderedMap<uint8_t, Network::PetWorkShopBase> selfWorkShopDic;
    Engine::OrderedMap<uint8_t, Network::PetAssistWorkShop> assistWorkShopDic;
    std::vector<uint8_t> newPetList;
    Handle<Common::Timer> oneWorkEndTimer;
};

}  // namespace Modules::Client
