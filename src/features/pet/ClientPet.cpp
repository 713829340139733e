/*
 * Keeps the client's copy of the pet data: owned pets, recipes, own and assisted workshops, and
 * the pets not yet looked at. Init builds the recipes from their table; the pushes bound in
 * RegisterMessage then fill and amend the rest, and the queries read from these maps. The sync
 * handlers for pets and workshops replace whole maps, while the update handlers change single
 * entries. Workshop pushes also recompute a red dot, which arms a timer for the next job to end.
 * The marks of new pets are stored in local preferences under a key for the role.
 */
#include "features/pet/ClientPet.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "commons/items/ClientItem.h"
#include "commons/player/CarriedPet.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/DateTime.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/TimerManager.h"
#include "data/tables/Config_t_sprite_const.h"
#include "data/tables/Config_t_sprite_formula.h"
#include "data/tables/Config_t_sprite_workshop.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "features/luckyclub/ClientLuckyClub.h"
#include "features/pet/PetEvents.h"
#include "net/NetworkModule.h"
#include "net/blocks/PetBlock.h"
#include "platform/Preferences.h"
#include "types/RedPointType.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {

using namespace Network;
namespace Keys = Common::RedPointType;

CLIENT_SYSTEM(ClientPet, CPet, 28);

namespace {

// The f_Type of workshop rows that count towards the player's own unlocked positions.
constexpr uint8_t kOwnWorkShop = 1;
// The values of f_FormulaType that GetPetFormulaList tells apart.
constexpr uint8_t kNormalFormula = 1, kActivityFormula = 2;
/// What the longest wait for a job starts from, in seconds.
constexpr int64_t kNoJobRunning = std::numeric_limits<int32_t>::max();

// The comma expression exists for its side effect: initialising this constant registers the
// reader. The lambda looks the carried pet up when it is called, and gives null if that id is not
// among the owned pets.
const bool kCarriedPetRead = (CarriedPet::ReadFrom([] {
                                  const ClientPet& pets = Clients().CPet();
                                  return pets.GetPetData(pets.CarryPetID);
                              }),
                              true);

}  // namespace

// ---- The system

void ClientPet::Init() {
    PATCHABLE(ClientPet::Init);
    // SyncPetInfo only marks recipes already in this map, so the map must be filled before that
    // push arrives; an id not found here is ignored.
    dicPetFormula.clear();
    for (const Item_t_sprite_formula& row : Common::Config_t_sprite_formula::Instance()->Array()) {
        dicPetFormula.insert_or_assign(row.f_ID, ClientPetFormula(row));
    }
}

void ClientPet::RegisterMessage() {
    PATCHABLE(ClientPet::RegisterMessage);
    Net().RegPushMsgSystemDataReset(Bind(this, &ClientPet::OnSystemDataReset));
    Net().RegPushMsgPetSyncInfo(Bind(this, &ClientPet::SyncPetInfo));
    Net().RegPushMsgPetSyncBag(Bind(this, &ClientPet::SyncPetBag));
    Net().RegPushMsgPetInfoUpdate(Bind(this, &ClientPet::UpdatePetInfo));
    Net().RegPushMsgPetItemUpdate(Bind(this, &ClientPet::UpdatePetItem));
    Net().RegPushMsgPetSyncWorkShop(Bind(this, &ClientPet::SyncWorkShop));
    Net().RegPushMsgPetUpdateAssistWorkShop(Bind(this, &ClientPet::UpdateAssistWorkShop));
}

// Without the removal, the timer for the end of a job would still call back after the system has
// been cleared.
void ClientPet::Clear() {
    PATCHABLE(ClientPet::Clear);
    Common::TimerManager::Remove(oneWorkEndTimer);
    oneWorkEndTimer = {};
}

// ---- Pushes

void ClientPet::OnSystemDataReset(const GameMsg_S2C_System_DataReset& msg) {
    PATCHABLE(ClientPet::OnSystemDataReset, msg);
    PickToolChestCount = 0;
    // The lucky club's data is reset by the same push, so this handler passes the reset on.
    Clients().CLClub().RestData();
}

void ClientPet::SyncPetInfo(const GameMsg_S2C_Sprite_SyncInfo& msg) {
    PATCHABLE(ClientPet::SyncPetInfo, msg);
    // This push carries the full list, so pets missing from it are dropped from the client's copy.
    dicAllPet.clear();
    CarryPetID = msg.m_nCarrySpriteID;
    UsingClothSkill = msg.m_nUsingClothSkill;
    PickToolChestCount = msg.m_nPickToolChestCount;
    UnlockWorkShopPos = msg.m_nUnlockWorkShopPos;
    TicketExpiredTime = msg.m_nTicketExpiredTime;
    for (const PetBase& record : msg.m_listPet) {
        // A record from which no pet can be made yields null and is left out.
        if (ClientPetDataPtr pet = ClientPetData::FromRecord(record)) dicAllPet.insert_or_assign(pet->ID(), pet);
    }
    for (const uint8_t formulaId : msg.m_listFormula) {
        auto formula = dicPetFormula.find(formulaId);
        if (formula != dicPetFormula.end()) formula.value().Unlock = true;
    }
    if (UnlockWorkShopPos == 0) {
        // With none bought, the free ones are open; the last of them in the table counts.
        for (const auto& row : Common::Config_t_sprite_workshop::Instance()->Array()) {
            if (row.f_Type == kOwnWorkShop && row.f_CurrencyNum == 0) UnlockWorkShopPos = row.f_WorkID;
        }
    }
    // Pets from a full sync are not marked as new. The marks come from the preferences, and new
    // ones are added in UpdatePetInfo.
    InitNewPetData();
    CheckFormulaRedPoint();
}

void ClientPet::SyncPetBag(const GameMsg_S2C_Sprite_SyncBag& msg) {
    PATCHABLE(ClientPet::SyncPetBag, msg);
    // Pet items are kept by the item system, so this class holds no copy that could go out of
    // step.
    Clients().CItem().SyncPetItemData(msg.m_listSpriteItem);
}

void ClientPet::UpdatePetInfo(const GameMsg_S2C_Sprite_InfoUpdate& msg) {
    PATCHABLE(ClientPet::UpdatePetInfo, msg);
    for (const PetBase& record : msg.m_listSpriteInfo) {
        if (const auto owned = dicAllPet.find(record.m_nSpriteID); owned != dicAllPet.end()) {
            // The existing object is updated in place, so code that already holds this pet's
            // pointer sees the new values.
            owned->second->UpdateData(record);
            continue;
        }
        // A pet not owned until now has just been gained, so besides being stored it is marked as
        // new.
        ClientPetDataPtr pet = ClientPetData::FromRecord(record);
        if (!pet) continue;
        dicAllPet.insert_or_assign(pet->ID(), pet);
        AddNewPetData(pet->ID());
    }
}

void ClientPet::UpdatePetItem(const GameMsg_S2C_Sprite_ItemUpdate& msg) {
    PATCHABLE(ClientPet::UpdatePetItem, msg);
    Clients().CItem().UpdatePetItem(msg.m_setDelete, msg.m_setUpdate);
}

void ClientPet::SyncWorkShop(const GameMsg_S2C_Sprite_SyncWorkShop& msg) {
    PATCHABLE(ClientPet::SyncWorkShop, msg);
    // Both maps are replaced as a whole. Pointers obtained earlier from GetWorkShopData or
    // GetAssistWorkShopData must not be used after this.
    selfWorkShopDic.clear();
    for (const PetWorkShopBase& shop : msg.m_listSelfWorkShop)
        selfWorkShopDic.insert_or_assign(shop.m_nWorkShpID, shop);
    assistWorkShopDic.clear();
    for (const PetAssistWorkShop& shop : msg.m_listAssistWorkShop) {
        assistWorkShopDic.insert_or_assign(shop.m_nWorkShpID, shop);
    }
    CheckWorkRedPoint();
}

void ClientPet::UpdateAssistWorkShop(const GameMsg_S2C_Sprite_UpdateAssistWorkShop& msg) {
    PATCHABLE(ClientPet::UpdateAssistWorkShop, msg);
    // Keyed by the workshop alone, whichever friend's it is: the reward request names only the id.
    assistWorkShopDic.insert_or_assign(msg.m_workshop.m_nWorkShpID, msg.m_workshop);
    // Fired after the entry is stored, so a listener that asks GetAssistWorkShopData for this id
    // gets the new state.
    Events().FireNow(this, Event::UpdateAssistWorkEventArgs::Create(msg.m_workshop.m_nWorkShpID));
    CheckWorkRedPoint();
}

// ---- Queries

std::vector<ClientPetDataPtr> ClientPet::AllPet() const {
    PATCHABLE(ClientPet::AllPet);
    // The caller gets a vector of its own, so a later sync that clears dicAllPet does not disturb
    // a loop over it.
    std::vector<ClientPetDataPtr> pets;
    pets.reserve(dicAllPet.size());
    for (const auto& [id, pet] : dicAllPet) pets.push_back(pet);
    return pets;
}

bool ClientPet::HavePet() const {
    PATCHABLE(ClientPet::HavePet);
    return !dicAllPet.empty();
}

bool ClientPet::IsCarryPet() const {
    PATCHABLE(ClientPet::IsCarryPet);
    // An id of 0 stands for no carried pet.
    return CarryPetID != 0;
}

ClientPetDataPtr ClientPet::GetPetData(uint8_t petId) const {
    PATCHABLE(ClientPet::GetPetData, petId);
    const auto pet = dicAllPet.find(petId);
    return pet == dicAllPet.end() ? nullptr : pet->second;
}

const ClientPetFormula* ClientPet::GetPetFormula(uint8_t formulaId) const {
    PATCHABLE(ClientPet::GetPetFormula, formulaId);
    const auto formula = dicPetFormula.find(formulaId);
    // The pointer leads into the map and must not be kept across Init, which rebuilds it. Null
    // means that the table has no such recipe.
    return formula == dicPetFormula.end() ? nullptr : &formula->second;
}

void ClientPet::GetPetFormulaList(std::vector<const ClientPetFormula*>& list, bool activity) const {
    PATCHABLE(ClientPet::GetPetFormulaList, list, activity);
    list.clear();
    const uint8_t kind = activity ? kActivityFormula : kNormalFormula;
    for (const auto& [id, formula] : dicPetFormula) {
        if (formula.ConfigData->f_FormulaType == kind) list.push_back(&formula);
    }
    // Unlocked recipes come first, and ids ascend within both groups. With 3 locked and 5 and 7
    // unlocked, the order is 5, 7, 3.
    std::ranges::stable_sort(list, [](const ClientPetFormula* a, const ClientPetFormula* b) {
        if (a->Unlock != b->Unlock) return a->Unlock;
        return a->ConfigData->f_ID < b->ConfigData->f_ID;
    });
}

bool ClientPet::CheckPetInSelfWorkShop(uint8_t petId) const {
    PATCHABLE(ClientPet::CheckPetInSelfWorkShop, petId);
    // Covers the player's own workshops, not the assisted ones. Pass a real pet id: an idle
    // workshop holds 0 here, so 0 would match it.
    return std::ranges::any_of(selfWorkShopDic,
                               [&](const auto& shop) { return shop.second.m_nWorkingSprite == petId; });
}

const PetWorkShopBase* ClientPet::GetWorkShopData(uint8_t workShopId) const {
    PATCHABLE(ClientPet::GetWorkShopData, workShopId);
    const auto shop = selfWorkShopDic.find(workShopId);
    return shop == selfWorkShopDic.end() ? nullptr : &shop->second;
}

const PetAssistWorkShop* ClientPet::GetAssistWorkShopData(uint8_t workShopId) const {
    PATCHABLE(ClientPet::GetAssistWorkShopData, workShopId);
    const auto shop = assistWorkShopDic.find(workShopId);
    return shop == assistWorkShopDic.end() ? nullptr : &shop->second;
}

const PetWorkShopBase* ClientPet::GetFriendWorkShopData(uint8_t workShopId) const {
    PATCHABLE(ClientPet::GetFriendWorkShopData, workShopId);
    // There may be no friend's list at all, which gives the same null as an unknown id. A pointer
    // that is returned leads into the list and lasts no longer than its element.
    if (!FriendWorkList) return nullptr;
    const auto shop = std::ranges::find(*FriendWorkList, workShopId, &PetWorkShopBase::m_nWorkShpID);
    return shop == FriendWorkList->end() ? nullptr : &*shop;
}

uint8_t ClientPet::ShowPetId() const {
    PATCHABLE(ClientPet::ShowPetId);
    if (CarryPetID != 0) return CarryPetID;
    // A pet of level 0 is not shown unless it is carried.
    uint8_t shown = 0;
    uint16_t level = 0;
    for (const auto& [id, pet] : dicAllPet) {
        // The strict comparison keeps the first pet met among equals: levels 4, 9 and 9 give the
        // second pet. With no pet above level 0 the result stays 0.
        if (pet->Level > level) {
            shown = id;
            level = pet->Level;
        }
    }
    return shown;
}

// ---- Red dots

void ClientPet::SetRedPoint(const char* key, uint32_t count) {
    PATCHABLE(ClientPet::SetRedPoint, key, count);
    // The red-dot system sets nothing while the pet tree does not exist.
    Clients().CRedPoint().SetTargetNum(SystemType::PetSystem, key, count);
}

void ClientPet::CheckWorkRedPoint() {
    PATCHABLE(ClientPet::CheckWorkRedPoint);
    const int64_t now = Clients().CPlayer().Clock().SavedServerTime();
    bool finished = false;
    bool running = false;
    int64_t soonest = kNoJobRunning;
    // Sorts one workshop into idle, finished or running. It returns false at the first finished
    // job, since one is enough to light the dot and the remaining times no longer matter.
    const auto visit = [&](const PetWorkShopBase& shop) {
        if (shop.m_nWorkingSprite == 0 || shop.m_nWorkEndTime == 0) return true;
        if (shop.m_nWorkEndTime < now) {
            finished = true;
            return false;
        }
        running = true;
        // Keeps the shortest wait. At time 1000, jobs ending at 1090 and 1300 leave 90, so the
        // timer below is set to 91; at 1091 the first job passes the strict test above and counts
        // as finished.
        soonest = std::min(soonest, static_cast<int64_t>(shop.m_nWorkEndTime) - now);
        return true;
    };
    for (const auto& [id, shop] : selfWorkShopDic) {
        if (!visit(shop)) break;
    }
    // This loop runs even if the one above found a finished job. It cannot take that finding back,
    // as nothing here sets finished to false.
    for (const auto& [id, shop] : assistWorkShopDic) {
        if (!visit(shop)) break;
    }
    // A finished job needs no new timer, because the dot is already lit; a later check puts it out
    // once no finished job is left.
    if (finished) return SetRedPoint(Keys::PetSystem_Work, 1);
    SetRedPoint(Keys::PetSystem_Work, 0);
    // With nothing running there is no end to wait for. A timer still pending from an earlier
    // check does no more than repeat this check.
    if (!running) return;
    // Each push can lead here again, so the previous timer is removed first and its handle is not
    // lost by the assignment below.
    Common::TimerManager::Remove(oneWorkEndTimer);
    // A job that ends this very second has 0 s left, and the dot lights one second later.
    oneWorkEndTimer = Common::TimerManager::AddTimerReturn(static_cast<float>(soonest + 1),
                                                           Bind(this, &ClientPet::OnOneWorkEndCallback));
}

void ClientPet::OnOneWorkEndCallback() {
    PATCHABLE(ClientPet::OnOneWorkEndCallback);
    Common::TimerManager::Remove(oneWorkEndTimer);
    // The handle is cleared before the check, which may arm the next timer and store its handle
    // here. Clearing it afterwards would lose that one.
    oneWorkEndTimer = {};
    CheckWorkRedPoint();
}

void ClientPet::CheckFormulaRedPoint() {
    PATCHABLE(ClientPet::CheckFormulaRedPoint);
    const auto& rules = Common::Config_t_sprite_const::Instance()->First();
    const auto begin = DateTime::TryParse(rules.f_FormulaBeginDate);
    const auto end = DateTime::TryParse(rules.f_FormulaEndDate);
    // Without two readable dates the period is unknown, so the problem is logged and the dot is
    // left as it is.
    if (!begin || !end) {
        return Log::Error("The pet recipes' activity runs from \"{}\" to \"{}\", which are no dates",
                          rules.f_FormulaBeginDate, rules.f_FormulaEndDate);
    }
    const DateTime now = Clients().CPlayer().Clock().CurDtServerTime();
    // Both ends are exclusive. Outside the period nothing is set, so a dot already lit stays until
    // CancelFormulaRdPoint; during it, each full pet sync lights the dot again.
    if (*begin < now && now < *end) SetRedPoint(Keys::PetSystem_Formula_PeiFang_Activity, 1);
}

void ClientPet::CancelFormulaRdPoint() {
    PATCHABLE(ClientPet::CancelFormulaRdPoint);
    SetRedPoint(Keys::PetSystem_Formula_PeiFang_Activity, 0);
}

// ---- Pets not yet looked at

std::string ClientPet::NewPetKey() const {
    PATCHABLE(ClientPet::NewPetKey);
    // The role id in the key keeps the marks of several roles on one device apart. The role's info
    // must be present before this is called.
    return "NewPetID_" + std::to_string(Clients().CPlayer().RoleInfo()->RoleID);
}

void ClientPet::InitNewPetData() {
    PATCHABLE(ClientPet::InitNewPetData);
    newPetList.clear();
    // The text needs a named variable, because the views below point into it throughout the loop.
    const std::string stored = Service<Platform::Preferences>().GetString(NewPetKey());
    std::string_view rest = stored;
    while (!rest.empty()) {
        // Without a further underscore the piece runs to the end of the text. "3_12_" yields "3"
        // and then "12", and a last number with no underscore after it is read too.
        const size_t end = std::min(rest.find('_'), rest.size());
        const std::string_view piece = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        uint8_t petId = 0;
        const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), petId);
        // A piece counts only if all of it is a number from 1 to 255: "4x" stops early, "300" does
        // not fit the type, and an empty piece is no number.
        if (error == std::errc() && last == piece.data() + piece.size() && petId != 0) newPetList.push_back(petId);
    }
}

bool ClientPet::IsNewPet(uint8_t petId) const {
    PATCHABLE(ClientPet::IsNewPet, petId);
    return std::ranges::find(newPetList, petId) != newPetList.end();
}

void ClientPet::AddNewPetData(uint8_t petId) {
    PATCHABLE(ClientPet::AddNewPetData, petId);
    // Keeps an id from being listed twice; RemoveNewPetData erases one entry, so a duplicate would
    // leave the pet marked.
    if (IsNewPet(petId)) return;
    newPetList.push_back(petId);
    SaveNewPetData();
}

void ClientPet::RemoveNewPetData(uint8_t petId) {
    PATCHABLE(ClientPet::RemoveNewPetData, petId);
    const auto marked = std::ranges::find(newPetList, petId);
    // A pet that was not marked changes nothing, so the preferences are not written again.
    if (marked == newPetList.end()) return;
    newPetList.erase(marked);
    SaveNewPetData();
}

void ClientPet::SaveNewPetData() {
    PATCHABLE(ClientPet::SaveNewPetData);
    std::string text;
    // Writes the form that InitNewPetData reads: ids 3 and 12 become "3_12_". The conversion to
    // text matters, as a bare uint8_t would be appended as a character.
    for (const uint8_t petId : newPetList) text += std::to_string(petId) + "_";
    Service<Platform::Preferences>().SetString(NewPetKey(), std::move(text));
}

}  // namespace Modules::Client
