// Carrying a pet and switching its cloth skill. The room sees both: the carried pet by 11023, the skill by 11024.
#include "features/room/RoomBroadcastMessages.h"
#include "sandbox/pet/PetIslandRefusals.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/room/Room.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using Common::PetClothSkillType;

/// What the room's members were told of this player, so that those who enter later see it too.
RoomPlayerInfo* ToldOf(Session& session) {
    // Gives null when the role is in no room, or when its room has no member entry for it.
    // Otherwise the pointer leads into the room's own member record, so a write through it changes
    // what the room keeps.
    Room* room = session.GetGame().State<Rooms>().Of(session.GetRole().id);
    Member* member = room ? room->Find(session.GetRole().id) : nullptr;
    return member ? &member->info : nullptr;
}

void OnCarry(Session& session, const GameMsg_C2S_Sprite_Carry& request) {
    Pets& pets = PetsOf(session.GetGame(), session.GetRole());
    const PetBase* pet = pets.Find(request.m_nSpriteID);
    // Id 0 means carrying no pet, so it passes here without one; another id has to be a pet that
    // the role owns.
    if (request.m_nSpriteID != 0 && !pet) return session.Send<GameMsg_S2C_Sprite_CarryRes>(kNoSuchPet);
    pets.carried = request.m_nSpriteID;
    // Each granted carry switches the skill off, even when the same pet is named again, so a skill
    // never passes from one pet to the next.
    pets.clothSkill = PetClothSkillType::None;
    session.Send<GameMsg_S2C_Sprite_CarryRes>(0u);

    RoomPlayerInfo* told = ToldOf(session);
    // The choice is already kept and answered by now; a player outside a room simply has nobody to
    // tell.
    if (!told) return;
    told->m_nSpriteID = pet ? pet->m_nSpriteID : 0;
    told->m_nSpriteStarLv = pet ? pet->m_nStarLevel : 0;
    told->m_nSpriteClothSkill = PetClothSkillType::None;
    told->m_strSpriteName = pet ? pet->m_strName : "";
    RoomOf(session).Send<GameMsg_S2C_UpdateCarriedSprite>(session.GetRole().id, told->m_nSpriteID,
                                                          told->m_nSpriteStarLv, told->m_strSpriteName);
}

void OnUseClothSkill(Session& session, const GameMsg_C2S_Sprite_UseClothSkill& request) {
    Pets& pets = PetsOf(session.GetGame(), session.GetRole());
    const PetBase* pet = pets.Find(pets.carried);
    // One refusal covers both cases: no pet is carried, or the request names another pet than the
    // carried one.
    if (!pet || request.m_nSpriteID != pets.carried)
        return session.Send<GameMsg_S2C_Sprite_UseClothSkillRes>(kCarryingNoPet);
    const auto row = Common::Config_t_sprite::Instance()->GetConfig(pet->m_nSpriteID);
    const auto skill = static_cast<PetClothSkillType>(request.m_nClothSkillType);
    // None switches the skill off and needs neither a row nor a star. Another value must be the
    // one skill that the pet's own row names.
    if (skill != PetClothSkillType::None && (!row || row->f_ClothSkillType != skill)) {
        return session.Send<GameMsg_S2C_Sprite_UseClothSkillRes>(kNoSuchSkill);
    }
    // Star 4 is the full star that hatching stops at, so a pet of star 3 is refused here.
    if (skill != PetClothSkillType::None && pet->m_nStarLevel < 4) {
        return session.Send<GameMsg_S2C_Sprite_UseClothSkillRes>(kNotFullStar);
    }
    pets.clothSkill = skill;
    session.Send<GameMsg_S2C_Sprite_UseClothSkillRes>(0u);

    RoomPlayerInfo* told = ToldOf(session);
    if (!told) return;
    told->m_nSpriteClothSkill = skill;
    RoomOf(session).Send<GameMsg_S2C_UpdateSpriteState>(session.GetRole().id, pet->m_nStarLevel, skill);
}

const Feature kPetCarry("pet carry", [](Handlers& on) {
    on.Request(OnCarry);
    on.Request(OnUseClothSkill);
});

}  // namespace
}  // namespace Sandbox
