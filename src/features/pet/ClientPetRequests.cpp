// The pet requests and what their replies change. Each request hands its arguments to its own reply, so two requests
// of a kind that wait at once are each applied to their own pet, point or workshop.
#include <cstdint>

#include "commons/items/ClientItemData.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_sprite_const.h"
#include "data/tables/Config_t_sprite_workshop.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetEvents.h"
#include "features/room/ClientRoom.h"
#include "net/NetworkModule.h"
#include "net/blocks/PetBlock.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "scene/ScenePlayer.h"
#include "scene/things/PickUpEvents.h"
#include "scene/things/ToolChestPicks.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

// Both throttled requests use this gap, but each keeps its own time stamp, so changing the pet
// does not hold up the cloth skill.
constexpr float kThrottleSeconds = 2.0f;
// Values of `f_Type` in the workshop table. The replies branch on them to choose which map to
// change and whether the pet's mood falls or rises.
constexpr uint8_t kOwnWorkShop = 1, kFriendWorkShop = 2;
constexpr const char* kTooOften = "您的操作太频繁了！";

// The one clock for the throttles and the rename cooldown. Both are kept as floats in engine
// seconds and must not be mixed with the server seconds of `TicketExpiredTime` or the work end
// times.
float EngineTime() {
    return static_cast<float>(Engine::Time::Now());
}

// True when the reply's code is not accepted. Nearly all reply handlers leave on it before they
// touch any state, so a refused request changes nothing on the client.
bool Refused(uint32_t code) {
    return !AcceptCode(code, RefusalAs::Box);
}

// Gives the tool-chest code a way to read today's count and to send a pick. Both lambdas look up
// the client system when they are called, because this object is built at static initialisation,
// when that system may not exist yet.
const ToolChestPicks::Answer kToolChests({
    .picked = []() -> uint32_t { return Clients().CPet().PickToolChestCount; },
    .pick = [](uint16_t point) { Clients().CPet().SendMsgPetPickToolChest(point); },
});

}  // namespace

// With `last` at 10.0, a call at 11.5 shows the tip and returns false, and one at 12.0 passes and
// moves `last` to 12.0. The caller owns the stamp and must send nothing on false.
bool ClientPet::PassThrottle(float& last) {
    PATCHABLE_STATIC(ClientPet::PassThrottle, last);
    if (EngineTime() - last < kThrottleSeconds) {
        UIMessageMgr::ShowMessageTips(Localize(kTooOften));
        return false;
    }
    // Only a call that passes moves the stamp. Refused taps do not, so tapping on and on does not
    // lengthen the wait.
    last = EngineTime();
    return true;
}

// ---- Sending

void ClientPet::SendMsgUseTicket(uint32_t itemId) {
    PATCHABLE(ClientPet::SendMsgUseTicket, itemId);
    Net().SendMsgPetUseTicket(Masked, itemId, WithContext(Bind(this, &ClientPet::OnUseTicketRes)));
}

void ClientPet::SendMsgCatchPet(uint16_t point, uint8_t gloveType) {
    PATCHABLE(ClientPet::SendMsgCatchPet, point, gloveType);
    Net().SendMsgPetCatch(Masked, point, gloveType, WithContext(Bind(this, &ClientPet::OnCatchPetRes), point));
}

void ClientPet::SendMsgOpenEgg(uint32_t eggItemId, uint8_t openType, uint8_t upIndex) {
    PATCHABLE(ClientPet::SendMsgOpenEgg, eggItemId, openType, upIndex);
    // The eggs are judged against the stars as they were when they were opened.
    Engine::OrderedMap<uint8_t, uint8_t> snapshot;
    // Copies the stars instead of keeping the shared pets: the pet objects may change before the
    // reply comes, and the reply would then be judged against stars that the eggs themselves had
    // raised.
    for (const auto& [id, pet] : dicAllPet) snapshot.insert_or_assign(id, pet->CurrentStar);
    // The snapshot travels with this request, so a second opening sent before the first reply has
    // its own and neither disturbs the other.
    Net().SendMsgPetOpenEgg(Masked, eggItemId, openType, upIndex,
                            WithContext(Bind(this, &ClientPet::OnOpenEggRes), std::move(snapshot)));
}

void ClientPet::SendMsgPetLevelUp(uint8_t petId, bool oneClick) {
    PATCHABLE(ClientPet::SendMsgPetLevelUp, petId, oneClick);
    Net().SendMsgPetLevelUp(Masked, petId, oneClick, WithContext(Bind(this, &ClientPet::OnPetLevelUpRes), petId));
}

void ClientPet::SendMsgPetRename(uint8_t petId, const std::string& name) {
    PATCHABLE(ClientPet::SendMsgPetRename, petId, name);
    Net().SendMsgPetRename(Masked, petId, name, WithContext(Bind(this, &ClientPet::OnPetRenameRes), petId, name));
}

void ClientPet::SendMsgPetBreakthrough(uint8_t petId) {
    PATCHABLE(ClientPet::SendMsgPetBreakthrough, petId);
    Net().SendMsgPetBreakthrough(Masked, petId, WithContext(Bind(this, &ClientPet::OnPetBreakthroughRes), petId));
}

void ClientPet::SendMsgPetPlay(uint8_t petId, uint32_t moodItemId) {
    PATCHABLE(ClientPet::SendMsgPetPlay, petId, moodItemId);
    // The request takes the item before the pet, while the reply handler takes the pet before the
    // item. Keep the two orders apart when changing either.
    Net().SendMsgPetPlay(Masked, moodItemId, uint8_t{1}, petId,
                         WithContext(Bind(this, &ClientPet::OnPetPlayRes), petId, moodItemId));
}

void ClientPet::SendMsgPetCarry(uint8_t petId) {
    PATCHABLE(ClientPet::SendMsgPetCarry, petId);
    // The two seconds run from sending, not from the reply. Putting the pet away with id 0 counts
    // as well, so it cannot follow a carry at once.
    if (!PassThrottle(sendCarryPetTime)) return;
    Net().SendMsgPetCarry(Masked, petId, WithContext(Bind(this, &ClientPet::OnPetCarry), petId));
}

void ClientPet::SendMsgPetUseClothSkill() {
    PATCHABLE(ClientPet::SendMsgPetUseClothSkill);
    // The throttle comes before the look-up of the pet, so an attempt without a carried pet also
    // uses up the two seconds, though it sends no skill request.
    if (!PassThrottle(sendUseClothSkillTime)) return;
    // Others see the costume where the player stands now, not where the server last heard of him.
    if (AppInterface::SceneModule) {
        // Without a scene or a player in it the position is left out, but the skill request still
        // goes. The sync has to come first, so that the server has the new position when it
        // handles the skill.
        if (const Handle<SceneBase> scene = AppInterface::SceneModule->CurrentScene()) {
            if (const Handle<ScenePlayer> self = scene->SelfPlayer())
                scene->SelfPlayerSyncPosition(self->Model().Position());
        }
    }
    // `CarryPetID` is 0 when no pet is carried; no pet is found then and the method ends without a
    // request.
    const ClientPetDataPtr pet = GetPetData(CarryPetID);
    if (!pet) return;
    // A toggle: any skill in use leads to `None`, otherwise the carried pet's own skill is asked
    // for. The choice is made now and handed to the reply, which stores it as it is instead of
    // toggling again.
    const PetClothSkillType skill =
        UsingClothSkill != PetClothSkillType::None ? PetClothSkillType::None : pet->ClothSkill;
    Net().SendMsgPetUseClothSkill(Masked, pet->ID(), static_cast<uint8_t>(skill),
                                  WithContext(Bind(this, &ClientPet::OnPetUseClothSkillRes), skill));
}

void ClientPet::SendMsgPetPickToolChest(uint16_t point) {
    PATCHABLE(ClientPet::SendMsgPetPickToolChest, point);
    Net().SendMsgPetPickToolChest(Masked, point, WithContext(Bind(this, &ClientPet::OnPetPickToolChestRes), point));
}

void ClientPet::SendMsgPetUnlockFormula(uint8_t formulaId) {
    PATCHABLE(ClientPet::SendMsgPetUnlockFormula, formulaId);
    Net().SendMsgPetUnlockFormula(Masked, formulaId,
                                  WithContext(Bind(this, &ClientPet::OnPetUnlockFormulaRes), formulaId));
}

void ClientPet::SendMsgPetFormulaSynthetize(uint8_t formulaId, uint16_t count) {
    PATCHABLE(ClientPet::SendMsgPetFormulaSynthetize, formulaId, count);
    Net().SendMsgPetFormulaSynthetize(Masked, formulaId, count,
                                      WithContext(Bind(this, &ClientPet::OnPetFormulaSynthetizeRes), formulaId, count));
}

void ClientPet::SendMsgPetUnlockWorkShop(uint8_t workShopId) {
    PATCHABLE(ClientPet::SendMsgPetUnlockWorkShop, workShopId);
    Net().SendMsgPetUnlockWorkShop(Masked, workShopId,
                                   WithContext(Bind(this, &ClientPet::OnPetUnlockWorkShopRes), workShopId));
}

void ClientPet::SendMsgPetWorkShopBeginWork(uint8_t workShopId, uint8_t petId) {
    PATCHABLE(ClientPet::SendMsgPetWorkShopBeginWork, workShopId, petId);
    Net().SendMsgPetWorkShopBeginWork(
        Masked, workShopId, petId, WithContext(Bind(this, &ClientPet::OnPetWorkShopBeginWorkRes), workShopId, petId));
}

void ClientPet::SendMsgPetGetWorkShopReward(uint8_t workShopId) {
    PATCHABLE(ClientPet::SendMsgPetGetWorkShopReward, workShopId);
    Net().SendMsgPetGetWorkShopReward(Masked, workShopId,
                                      WithContext(Bind(this, &ClientPet::OnPetGetWorkShopRewardRes), workShopId));
}

void ClientPet::SendMsgPetLookFriendWorkShop(uint32_t friendId) {
    PATCHABLE(ClientPet::SendMsgPetLookFriendWorkShop, friendId);
    Net().SendMsgPetLookFriendWorkShop(Masked, friendId,
                                       WithContext(Bind(this, &ClientPet::OnPetLookFriendWorkShopRes), friendId));
}

void ClientPet::SendMsgPetAssistFriend(uint32_t friendId, uint8_t workShopId, uint8_t petId) {
    PATCHABLE(ClientPet::SendMsgPetAssistFriend, friendId, workShopId, petId);
    Net().SendMsgPetAssistFriend(
        Masked, friendId, workShopId, petId,
        WithContext(Bind(this, &ClientPet::OnPetAssistFriendRes), friendId, workShopId, petId));
}

// ---- Replies

void ClientPet::OnUseTicketRes(const GameMsg_S2C_Sprite_UseTicketRes& msg) {
    PATCHABLE(ClientPet::OnUseTicketRes, msg);
    if (Refused(msg.m_nMsgCode)) return;
    // An absolute end time from the server that replaces the old one. It is not a length to be
    // added.
    TicketExpiredTime = msg.m_nTicketExpiredTime;
    Events().FireNow(this, Event::PetUseTicketEventArgs::Create());
}

// On a refusal the event carries no reward list and point 0, and the room is left alone. Listeners
// can tell the two outcomes apart by whether the list is there.
void ClientPet::OnCatchPetRes(const GameMsg_S2C_Sprite_CatchRes& msg, uint16_t point) {
    PATCHABLE(ClientPet::OnCatchPetRes, msg, point);
    // A refusal is told too: the catching panel closes on either.
    if (Refused(msg.m_nMsgCode)) return Events().FireNow(this, Event::PetCatchEggResEventArgs::Create(std::nullopt, 0));
    // The room hears of the catch before the event is fired, so listeners act on a room that
    // already knows.
    Clients().CRoom().SelfCatchEggRes(point);
    Events().FireNow(this, Event::PetCatchEggResEventArgs::Create(msg.m_listReward, point));
}

// Walks the rewards in the server's order and keeps `snapshot`, its own copy, up to date on the
// way, so each egg is judged against those before it. Say pet 7 is owned at star 2 and the eggs
// give it at stars 3, 3 and 2: the first is a break with `count` 2, the other two are experience,
// since the copy says 3 by then.
std::vector<OpenEggRewardData> ClientPet::JudgeEggRewards(const std::vector<ItemInfo>& rewards,
                                                          Engine::OrderedMap<uint8_t, uint8_t> snapshot) {
    PATCHABLE_STATIC(ClientPet::JudgeEggRewards, rewards, snapshot);
    std::vector<OpenEggRewardData> list;
    list.reserve(rewards.size());
    for (const ItemInfo& reward : rewards) {
        // A reward without a table row is logged and dropped, so the result can be shorter than
        // `rewards`. Do not match the two lists by index.
        if (!Common::Config_t_item::Instance()->GetConfig(reward.m_nItemID)) {
            Log::Error("An egg gave item {}, which the item table lacks", reward.m_nItemID);
            continue;
        }
        OpenEggRewardData data;
        data.itemData = ClientItemData::CreateItem(reward.m_nItemID, static_cast<uint32_t>(reward.m_nCount));
        const std::optional<GeneData> gene = data.itemData->GetGeneData();
        // Only a pet's gene names a pet and its star; any other item is just an item.
        if (!gene || gene->geneId != EGeneID::Pet) {
            list.push_back(std::move(data));
            continue;
        }
        data.geneData = *gene;
        // For a pet's gene the second type holds the pet id and `perAddExp` holds the star,
        // whatever its name suggests. Both are narrowed to 8 bits to match the snapshot.
        const auto petId = static_cast<uint8_t>(gene->gene2rdType);
        const auto star = static_cast<uint8_t>(gene->perAddExp);
        const auto owned = snapshot.find(petId);
        if (owned == snapshot.end()) {
            data.rewardType = EggRewardType::EPetNew;
            // Enters the new pet in the copy, so a second one in the same opening is no longer
            // new: it is judged by its star like any owned pet.
            snapshot.insert_or_assign(petId, star);
        } else if (owned->second == ClientPetData::kFullStar) {
            // Full star is tested before the stars are compared, so such a pet gives clips
            // whatever star the egg holds.
            data.rewardType = EggRewardType::EPetClip;
        } else if (star > owned->second) {
            data.rewardType = EggRewardType::EPetBreak;
            // Has to be read before the snapshot is overwritten below, or the old star would be
            // lost and the window would show a raise from the new star to itself.
            data.count = owned->second;
            // The pet now has that star, so a second copy in the same opening is not shown as the same raise.
            snapshot.insert_or_assign(petId, star);
        } else {
            // What is left is a copy at the owned star or below it, which cannot raise the pet.
            data.rewardType = EggRewardType::EPetExp;
        }
        list.push_back(std::move(data));
    }
    return list;
}

// Changes no pet itself and only turns the rewards into results for the windows. The snapshot is
// copied on the way into the judging, so the one held for this reply stays as it was.
void ClientPet::OnOpenEggRes(const GameMsg_S2C_Sprite_OpenEggRes& msg,
                             const Engine::OrderedMap<uint8_t, uint8_t>& snapshot) {
    PATCHABLE(ClientPet::OnOpenEggRes, msg, snapshot);
    if (Refused(msg.m_nMsgCode)) return;
    // The new pets themselves arrive by the update push.
    Events().FireNow(this, Event::PetOpenEggsEventArgs::Create(JudgeEggRewards(msg.m_listReward, snapshot)));
}

// The level is set from the reply and not counted up, so a one-click request that gains several
// levels needs no case of its own. If the pet is no longer owned, the reply is dropped without an
// event.
void ClientPet::OnPetLevelUpRes(const GameMsg_S2C_Sprite_LevelUpRes& msg, uint8_t petId) {
    PATCHABLE(ClientPet::OnPetLevelUpRes, msg, petId);
    if (Refused(msg.m_nMsgCode)) return;
    const ClientPetDataPtr pet = GetPetData(petId);
    if (!pet) return;
    // The experience comes with the update push.
    pet->Level = msg.m_nNewLevel;
    Events().FireNow(this, Event::PetLevelUpResEventArgs::Create(petId));
}

void ClientPet::OnPetRenameRes(const GameMsg_S2C_Sprite_RenameRes& msg, uint8_t petId, const std::string& name) {
    PATCHABLE(ClientPet::OnPetRenameRes, msg, petId, name);
    if (Refused(msg.m_nMsgCode)) return;
    // Set before the pet is looked up, so the cooldown holds even if the pet is gone by now. For
    // example, a reply at engine second 100 with a cooldown of 60 allows the next rename at 160.
    PetNextRenameTime =
        EngineTime() + static_cast<float>(Common::Config_t_sprite_const::Instance()->First().f_RenameCD);
    const ClientPetDataPtr pet = GetPetData(petId);
    if (!pet) return;
    pet->set_Name(name);
    Events().FireNow(this, Event::PetRenameResEventArgs::Create(petId));
}

void ClientPet::OnPetBreakthroughRes(const GameMsg_S2C_Sprite_BreakthroughRes& msg, uint8_t petId) {
    PATCHABLE(ClientPet::OnPetBreakthroughRes, msg, petId);
    if (Refused(msg.m_nMsgCode)) return;
    const ClientPetDataPtr pet = GetPetData(petId);
    if (!pet) return;
    // The star is raised here and not again by the update push, which the server sends after this reply.
    pet->ChangeStar(static_cast<uint8_t>(pet->CurrentStar + 1));
    Events().FireNow(this, Event::PetBreakthroughResEventArgs::Create(petId, msg.m_aItemChip));
}

void ClientPet::OnPetPlayRes(const GameMsg_S2C_Sprite_PlayRes& msg, uint8_t petId, uint32_t itemId) {
    PATCHABLE(ClientPet::OnPetPlayRes, msg, petId, itemId);
    if (Refused(msg.m_nMsgCode)) return;
    const ClientPetDataPtr pet = GetPetData(petId);
    if (!pet) return;
    // The gain comes from the item's table row, not from the reply. If the row is missing the mood
    // stays as it was, but the event still fires, since the server has accepted the item.
    if (const auto item = Common::Config_t_item::Instance()->GetConfig(itemId)) {
        pet->AddMoodValue(static_cast<int32_t>(item->f_Assignment));
    } else {
        Log::Error("Mood item {} has no row", itemId);
    }
    Events().FireNow(this, Event::PetUseMoodItemResEventArgs::Create(petId));
}

void ClientPet::OnPetCarry(const GameMsg_S2C_Sprite_CarryRes& msg, uint8_t petId) {
    PATCHABLE(ClientPet::OnPetCarry, msg, petId);
    if (Refused(msg.m_nMsgCode)) return;
    CarryPetID = petId;
    // The skill in use belonged to the pet carried before, so it is cleared on every change,
    // including putting the pet away. Both fields are set before the event, so listeners read a
    // matching pair.
    UsingClothSkill = PetClothSkillType::None;
    Events().FireNow(this, Event::PetCarryResEventArgs::Create(CarryPetID));
}

void ClientPet::OnPetUseClothSkillRes(const GameMsg_S2C_Sprite_UseClothSkillRes& msg, PetClothSkillType skill) {
    PATCHABLE(ClientPet::OnPetUseClothSkillRes, msg, skill);
    if (Refused(msg.m_nMsgCode)) return;
    // The pet may have been put away between request and reply. A skill must not be marked as in
    // use with no pet to carry it.
    if (!GetPetData(CarryPetID)) return;
    UsingClothSkill = skill;
    Events().FireNow(this, Event::PetChangeClothSkillEventArgs::Create());
}

void ClientPet::OnPetPickToolChestRes(const GameMsg_S2C_Sprite_PickToolChestRes& msg, uint16_t point) {
    PATCHABLE(ClientPet::OnPetPickToolChestRes, msg, point);
    // A refusal is told too, with the point: the chest stays and the pick button goes.
    if (Refused(msg.m_nMsgCode)) {
        return Events().FireNow(this, Event::PetPickToolChestResEventArgs::Create(std::nullopt, point));
    }
    // Only accepted picks count. The count goes up and the point leaves the room before the event,
    // so listeners see both already done.
    ++PickToolChestCount;
    // Quietly: the island opens the chest itself.
    Clients().CRoom().RemovePetCollectPoint(point);
    Events().FireNow(this, Event::PetPickToolChestResEventArgs::Create(msg.m_listReward, point));
}

void ClientPet::OnPetUnlockFormulaRes(const GameMsg_S2C_Sprite_UnlockFormulaRes& msg, uint8_t formulaId) {
    PATCHABLE(ClientPet::OnPetUnlockFormulaRes, msg, formulaId);
    if (Refused(msg.m_nMsgCode)) return;
    auto formula = dicPetFormula.find(formulaId);
    // A recipe that the client does not hold is passed over without an event, as there is no card
    // to update.
    if (formula == dicPetFormula.end()) return;
    formula.value().Unlock = true;
    Events().FireNow(this, Event::PetUnlockFormulaResEventArgs::Create(formulaId));
}

void ClientPet::OnPetFormulaSynthetizeRes(const GameMsg_S2C_Sprite_FormulaSynthetizeRes& msg, uint8_t formulaId,
                                          uint16_t count) {
    PATCHABLE(ClientPet::OnPetFormulaSynthetizeRes, msg, formulaId, count);
    if (Refused(msg.m_nMsgCode)) return;
    // Nothing is stored here; the event only repeats the recipe and the count of the request.
    Events().FireNow(this, Event::PetFormulaSynthetizeResEventArgs::Create(formulaId, count));
}

void ClientPet::OnPetUnlockWorkShopRes(const GameMsg_S2C_Sprite_UnlockWorkShopRes& msg, uint8_t workShopId) {
    PATCHABLE(ClientPet::OnPetUnlockWorkShopRes, msg, workShopId);
    if (Refused(msg.m_nMsgCode)) return;
    UnlockWorkShopPos = workShopId;
    Events().FireNow(this, Event::PetUnlockWorkResEventArgs::Create(UnlockWorkShopPos));
}

// Applies the job in order: the pet's end time, the mood cost, the workshop entry, the event, then
// the work dot. Without a table row the mood and the entry are skipped, yet the pet still counts
// as working and the event still fires.
void ClientPet::OnPetWorkShopBeginWorkRes(const GameMsg_S2C_Sprite_WorkShopBeginWorkRes& msg, uint8_t workShopId,
                                          uint8_t petId) {
    PATCHABLE(ClientPet::OnPetWorkShopBeginWorkRes, msg, workShopId, petId);
    if (Refused(msg.m_nMsgCode)) return;
    const ClientPetDataPtr pet = GetPetData(petId);
    if (!pet) return;
    pet->WorkEndTime = msg.m_nWorkEndTime;
    if (const auto row = Common::Config_t_sprite_workshop::Instance()->GetConfig(workShopId)) {
        // The cast comes before the minus, so the cost is negated as a signed number: a mood value
        // of 5 lowers the mood by 5.
        pet->AddMoodValue(-static_cast<int32_t>(row->f_MoodValue));
        if (row->f_Type == kOwnWorkShop) {
            // The entry now shows this pet, whoever worked there before.
            PetWorkShopBase& shop = selfWorkShopDic[row->f_WorkID];
            shop.m_nWorkShpID = row->f_WorkID;
            shop.m_nWorkingSprite = petId;
            shop.m_nSpriteStar = pet->CurrentStar;
            shop.m_nWorkEndTime = msg.m_nWorkEndTime;
        }
    }
    Events().FireNow(this, Event::PetWorkBeginResEventArgs::Create(workShopId, petId));
    // Must follow the change to the map, so that the new job is among those whose end is waited
    // for.
    CheckWorkRedPoint();
}

// The id of the request is a table id that covers own and friends' workshops alike. The row turns
// it into a type and an `f_WorkID`, so without the row nothing can be cleared.
void ClientPet::OnPetGetWorkShopRewardRes(const GameMsg_S2C_Sprite_GetWorkShopRewardRes& msg, uint8_t workShopId) {
    PATCHABLE(ClientPet::OnPetGetWorkShopRewardRes, msg, workShopId);
    if (Refused(msg.m_nMsgCode)) return;
    const auto row = Common::Config_t_sprite_workshop::Instance()->GetConfig(workShopId);
    if (!row) return Log::Error("Workshop {} has no row", workShopId);
    // Taking the reward frees the workshop. The entry comes back when the next pet begins to work
    // there.
    if (row->f_Type == kOwnWorkShop) selfWorkShopDic.erase(row->f_WorkID);
    if (row->f_Type == kFriendWorkShop) {
        if (auto help = assistWorkShopDic.find(row->f_WorkID); help != assistWorkShopDic.end()) {
            // The server decides whether the help is over. If it is, the entry goes; if not, the
            // pet stays at work and only the rewards gathered so far are set back to zero.
            if (msg.m_bClearShop) {
                assistWorkShopDic.erase(help);
            } else {
                help.value().m_nAccumRewardCount = 0;
            }
        }
    }
    Events().FireNow(this, Event::PetGetWorkRewardResEventArgs::Create(row->f_WorkID, msg.m_aOutputItem));
    // The job just cleared may be the one that lit the dot, so the dot is worked out again from
    // what is left.
    CheckWorkRedPoint();
}

void ClientPet::OnPetLookFriendWorkShopRes(const GameMsg_S2C_Sprite_LookFriendWorkShopRes& msg, uint32_t friendId) {
    PATCHABLE(ClientPet::OnPetLookFriendWorkShopRes, msg, friendId);
    // The whole list is replaced, and the friend's id is set with it before the event. The two
    // must always describe the same friend, since the assist reply compares ids to decide whether
    // it may write into the list.
    FriendWorkList = msg.m_listWorkShop;
    LookFriendID = friendId;
    Events().FireNow(this, Event::GetFriendWorkDataResEventArgs::Create(LookFriendID));
}

void ClientPet::OnPetAssistFriendRes(const GameMsg_S2C_Sprite_AssistFriendRes& msg, uint32_t friendId,
                                     uint8_t workShopId, uint8_t petId) {
    PATCHABLE(ClientPet::OnPetAssistFriendRes, msg, friendId, workShopId, petId);
    if (Refused(msg.m_nMsgCode)) return;
    const ClientPetDataPtr pet = GetPetData(petId);
    if (!pet) return;
    pet->WorkEndTime = msg.m_nWorkEndTime;
    // The list is of the friend last looked at; a reply for another friend's workshop has no place in it.
    if (friendId == LookFriendID) {
        // An unset list means that none has been stored yet, so an empty one is made before it is
        // searched.
        if (!FriendWorkList) FriendWorkList.emplace();
        auto shop = std::ranges::find(*FriendWorkList, workShopId, &PetWorkShopBase::m_nWorkShpID);
        // The iterator is taken anew from `insert`, because growing the vector can leave the old
        // one dangling.
        if (shop == FriendWorkList->end()) shop = FriendWorkList->insert(FriendWorkList->end(), PetWorkShopBase{});
        shop->m_nWorkEndTime = msg.m_nWorkEndTime;
        shop->m_nWorkingSprite = petId;
        shop->m_nSpriteStar = pet->CurrentStar;
        // A record added just now has no id yet; without this line the next search would miss it
        // and add a second one for the same workshop.
        shop->m_nWorkShpID = workShopId;
    }
    // A missing row only skips the mood gain. The end time and the list are already updated and
    // the event still fires.
    const auto row = Common::Config_t_sprite_workshop::Instance()->GetConfig(workShopId);
    // Helping a friend cheers the pet up, where working at home tires it.
    if (row && row->f_Type == kFriendWorkShop) pet->AddMoodValue(static_cast<int32_t>(row->f_MoodValue));
    Events().FireNow(this, Event::PetWorkBeginResEventArgs::Create(workShopId, petId));
}

}  // namespace Modules::Client
