// The workshops: a role's own, bought one after the other, where its pets work for the places' output; and the
// helpers' places of its friends' workshops, where its pets work for it too.
#include "sandbox/pet/PetWorkshop.h"

#include <algorithm>

#include "data/tables/Config_t_sprite.h"
#include "data/tables/Config_t_sprite_workshop.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/friend/Friends.h"

namespace Sandbox {
namespace {

using namespace Common;

constexpr uint8_t kOwnWorkShop = 1, kHelpersPlace = 2;

Found<const Item_t_sprite_workshop> RowOf(uint8_t workShopId) {
    return Config_t_sprite_workshop::Instance()->GetConfig(workShopId);
}

/// The highest own workshop open: the one bought last, or, before any was bought, the last that costs nothing.
uint8_t OpenUpTo(const Pets& pets) {
    if (pets.workShopsBought != 0) return pets.workShopsBought;
    uint8_t open = 0;
    for (const auto& row : Config_t_sprite_workshop::Instance()->Array()) {
        if (row.f_Type == kOwnWorkShop && row.f_CurrencyNum == 0) open = row.f_WorkID;
    }
    return open;
}

bool IsOpen(const Pets& pets, const Item_t_sprite_workshop& row) {
    return row.f_CurrencyNum == 0 || row.f_WorkID <= OpenUpTo(pets);
}

PetWorkShopBase* JobAt(Pets& pets, uint8_t workShopId) {
    const auto job = std::ranges::find(pets.workShops, workShopId, &PetWorkShopBase::m_nWorkShpID);
    return job == pets.workShops.end() ? nullptr : &*job;
}

PetAssistWorkShop* HelpAt(Pets& pets, uint8_t workShopId) {
    const auto help = std::ranges::find(pets.assists, workShopId, &PetAssistWorkShop::m_nWorkShpID);
    return help == pets.assists.end() ? nullptr : &*help;
}

/// The pet's output, with its work skill's bonus where the place asks for that skill.
ItemInfo OutputOf(const Item_t_sprite_workshop& row, uint8_t petId, uint8_t star) {
    ItemInfo output = row.OutputItem().value_or(ItemInfo{});
    const auto pet = Config_t_sprite::Instance()->GetConfig(petId);
    if (pet && row.f_WorkShopSkillType != 0 && pet->f_WorkShopSkillType == row.f_WorkShopSkillType)
        output.m_nCount += pet->GetAdditionValueByStar(star);
    return output;
}

uint16_t MoodAfter(const PetBase& pet, int64_t change) {
    const auto row = Config_t_sprite::Instance()->GetConfig(pet.m_nSpriteID);
    const int64_t most = row ? row->f_MoodValue : UINT16_MAX;
    return static_cast<uint16_t>(std::clamp<int64_t>(int64_t{pet.m_nMoodValue} + change, 0, most));
}

/// Whose pet works at a helper's place of `owner`'s workshop now, or has finished there and not been collected.
const PetAssistWorkShop* HelperAt(Game& game, uint32_t owner, uint8_t workShopId) {
    for (Role& role : game.GetStore().Roles()) {
        for (const PetAssistWorkShop& help : role.Section<Pets>().assists) {
            if (help.m_nFriendID == owner && help.m_nWorkShpID == workShopId) return &help;
        }
    }
    return nullptr;
}

// ---- Own workshops

void OnUnlock(Session& session, const GameMsg_C2S_Sprite_UnlockWorkShop& request) {
    const auto answer = [&](PetWorkshopRefusal code) { session.Send<GameMsg_S2C_Sprite_UnlockWorkShopRes>(code); };
    Pets& pets = PetsOf(session.GetGame(), session.GetRole());
    const auto row = RowOf(request.m_nWorkShopID);
    if (!row || row->f_Type != kOwnWorkShop) return answer(kNoSuchWorkShop);
    if (IsOpen(pets, *row)) return answer(kWorkShopOpen);
    if (row->f_WorkID != OpenUpTo(pets) + 1) return answer(kWorkShopNotNext);
    if (!Take(session.GetGame(), session.GetRole(), {{row->f_CurrencyType, row->f_CurrencyNum}}))
        return answer(kPetCannotPay);
    pets.workShopsBought = row->f_WorkID;
    answer(kPetGranted);
}

void OnBeginWork(Session& session, const GameMsg_C2S_Sprite_WorkShopBeginWork& request) {
    const auto refuse = [&](PetWorkshopRefusal code) {
        session.Send<GameMsg_S2C_Sprite_WorkShopBeginWorkRes>(code, uint32_t{0});
    };
    const uint32_t now = session.GetGame().NowSeconds();
    Pets& pets = PetsOf(session.GetGame(), session.GetRole());
    const auto row = RowOf(request.m_nWorkShopID);
    if (!row || row->f_Type != kOwnWorkShop) return refuse(kNoSuchWorkShop);
    if (!IsOpen(pets, *row)) return refuse(kWorkShopLocked);
    // A finished job waits for its output to be collected before the place takes another.
    if (const PetWorkShopBase* job = JobAt(pets, row->f_WorkID); job && job->m_nWorkingSprite != 0)
        return refuse(kWorkShopBusy);
    PetBase* pet = pets.Find(request.m_nSpriteID);
    if (!pet) return refuse(kNoSuchPet);
    if (pet->m_nWorkEndTime > now) return refuse(kPetBusy);
    if (pet->m_nMoodValue < row->f_MoodValue) return refuse(kPetTooSad);

    pet->m_nWorkEndTime = now + row->f_ProduceTime;
    pet->m_nMoodValue = MoodAfter(*pet, -int64_t{row->f_MoodValue});
    const PetWorkShopBase job{row->f_WorkID, pet->m_nSpriteID, pet->m_nStarLevel, pet->m_nWorkEndTime};
    if (PetWorkShopBase* place = JobAt(pets, row->f_WorkID)) {
        *place = job;
    } else {
        pets.workShops.push_back(job);
    }
    // The reply before the pet: the client takes the mood off itself as the reply comes, and the pet then says
    // what it has, so the mood is not taken twice.
    session.Send<GameMsg_S2C_Sprite_WorkShopBeginWorkRes>(kPetGranted, pet->m_nWorkEndTime);
    session.Send<GameMsg_S2C_Sprite_InfoUpdate>(std::vector{*pet});
}

void OnCollect(Session& session, const GameMsg_C2S_Sprite_GetWorkShopReward& request) {
    const auto refuse = [&](PetWorkshopRefusal code) {
        session.Send<GameMsg_S2C_Sprite_GetWorkShopRewardRes>(code, false, ItemInfo{});
    };
    Game& game = session.GetGame();
    const uint32_t now = game.NowSeconds();
    Pets& pets = PetsOf(game, session.GetRole());
    const auto row = RowOf(request.m_nWorkShopID);
    if (!row) return refuse(kNoSuchWorkShop);

    if (row->f_Type == kOwnWorkShop) {
        const PetWorkShopBase* job = JobAt(pets, row->f_WorkID);
        if (!job || job->m_nWorkingSprite == 0 || job->m_nWorkEndTime > now) return refuse(kNothingToCollect);
        const ItemInfo output = OutputOf(*row, job->m_nWorkingSprite, job->m_nSpriteStar);
        std::erase_if(pets.workShops, [&](const PetWorkShopBase& j) { return j.m_nWorkShpID == row->f_WorkID; });
        Grant(game, session.GetRole(), {output});
        return session.Send<GameMsg_S2C_Sprite_GetWorkShopRewardRes>(kPetGranted, true, output);
    }

    PetAssistWorkShop* help = HelpAt(pets, row->f_WorkID);
    const bool finished = help && help->m_nWorkEndTime <= now;
    if (!help || (!finished && help->m_nAccumRewardCount == 0)) return refuse(kNothingToCollect);
    ItemInfo output = OutputOf(*row, help->m_nWorkingSprite, help->m_nSpriteStar);
    output.m_nCount *= std::max<uint32_t>(help->m_nAccumRewardCount, 1);
    if (finished) {
        std::erase_if(pets.assists, [&](const PetAssistWorkShop& h) { return h.m_nWorkShpID == row->f_WorkID; });
    } else {
        help->m_nAccumRewardCount = 0;
    }
    Grant(game, session.GetRole(), {output});
    session.Send<GameMsg_S2C_Sprite_GetWorkShopRewardRes>(kPetGranted, finished, output);
}

// ---- Friends' workshops

/// A friend's own jobs, and the helpers at its helpers' places.
std::vector<PetWorkShopBase> WorkshopsOf(Game& game, Role& owner) {
    Pets& pets = owner.simulated ? SimulatedWorkshopsOf(game, owner) : PetsOf(game, owner);
    std::vector<PetWorkShopBase> places;
    for (const PetWorkShopBase& job : pets.workShops) {
        if (job.m_nWorkingSprite != 0) places.push_back(job);
    }
    for (const auto& row : Config_t_sprite_workshop::Instance()->Array()) {
        if (row.f_Type != kHelpersPlace) continue;
        if (const PetAssistWorkShop* help = HelperAt(game, owner.id, row.f_WorkID)) places.push_back(*help);
    }
    return places;
}

void OnLookFriend(Session& session, const GameMsg_C2S_Sprite_LookFriendWorkShop& request) {
    Game& game = session.GetGame();
    Role* owner = game.GetStore().FindRole(request.m_nFriendID);
    // The reply has no code: somebody who is not a friend shows an empty workshop.
    if (!owner || !session.GetRole().Section<Friends>().IsFriend(owner->id))
        return session.Send<GameMsg_S2C_Sprite_LookFriendWorkShopRes>(std::vector<PetWorkShopBase>{});
    session.Send<GameMsg_S2C_Sprite_LookFriendWorkShopRes>(WorkshopsOf(game, *owner));
}

void OnAssist(Session& session, const GameMsg_C2S_Sprite_AssistFriend& request) {
    const auto refuse = [&](PetWorkshopRefusal code) {
        session.Send<GameMsg_S2C_Sprite_AssistFriendRes>(code, uint32_t{0});
    };
    Game& game = session.GetGame();
    const uint32_t now = game.NowSeconds();
    Pets& pets = PetsOf(game, session.GetRole());
    Role* owner = game.GetStore().FindRole(request.m_nFriendID);
    if (!owner || !session.GetRole().Section<Friends>().IsFriend(owner->id)) return refuse(kNotAFriend);
    const auto row = RowOf(request.m_nWorkShopID);
    if (!row || row->f_Type != kHelpersPlace) return refuse(kNoSuchWorkShop);
    // The player's places are known by the place alone, whoever's workshop it is in.
    if (HelpAt(pets, row->f_WorkID)) return refuse(kAlreadyHelping);
    if (const PetAssistWorkShop* other = HelperAt(game, owner->id, row->f_WorkID); other) return refuse(kWorkShopBusy);
    PetBase* pet = pets.Find(request.m_nSpriteID);
    if (!pet) return refuse(kNoSuchPet);
    if (pet->m_nWorkEndTime > now) return refuse(kPetBusy);

    pet->m_nWorkEndTime = now + row->f_ProduceTime;
    pet->m_nMoodValue = MoodAfter(*pet, row->f_MoodValue);
    PetAssistWorkShop help;
    static_cast<PetWorkShopBase&>(help) = {row->f_WorkID, pet->m_nSpriteID, pet->m_nStarLevel, pet->m_nWorkEndTime};
    help.m_nFriendID = owner->id;
    pets.assists.push_back(help);
    // As with the own workshops, the reply before the pet, whose mood the client raises itself.
    session.Send<GameMsg_S2C_Sprite_AssistFriendRes>(kPetGranted, pet->m_nWorkEndTime);
    session.Send<GameMsg_S2C_Sprite_InfoUpdate>(std::vector{*pet});
    session.Send<GameMsg_S2C_Sprite_UpdateAssistWorkShop>(help);
}

const Feature kPetWorkshop("pet workshop", [](Handlers& on) {
    on.Request(OnUnlock);
    on.Request(OnBeginWork);
    on.Request(OnCollect);
    on.Request(OnLookFriend);
    on.Request(OnAssist);
});

}  // namespace

Pets& SimulatedWorkshopsOf(Game& game, Role& role) {
    Pets& pets = PetsOf(game, role);
    if (pets.pets.empty()) {
        // Two pets, to work in the two workshops that a friend of some standing has.
        pets.pets = {{1, 2, 6, 300, 100, 0, ""}, {2, 3, 8, 600, 100, 0, ""}};
        pets.workShopsBought = 2;
    }
    const uint32_t now = game.NowSeconds();
    uint8_t place = 0;
    for (PetBase& pet : pets.pets) {
        const auto row = RowOf(++place);
        if (!row || row->f_Type != kOwnWorkShop || pet.m_nWorkEndTime > now) continue;
        // The friend collects and sets the pet to work again, a little way into the job.
        pet.m_nWorkEndTime = now + row->f_ProduceTime * 2 / 3;
        std::erase_if(pets.workShops, [&](const PetWorkShopBase& job) { return job.m_nWorkShpID == place; });
        pets.workShops.push_back({place, pet.m_nSpriteID, pet.m_nStarLevel, pet.m_nWorkEndTime});
    }
    return pets;
}

}  // namespace Sandbox
