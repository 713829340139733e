// The pushes of the pets as the player enters, and the daily reset that other features follow too.
#include "sandbox/pet/Pets.h"

#include <algorithm>

namespace Sandbox {
namespace {

using namespace Modules::Network;

/// The server's days begin at midnight in its own zone.
constexpr uint32_t kZoneSeconds = 8 * 3600;
constexpr uint32_t kDaySeconds = 24 * 3600;

uint32_t ServerDay(const Game& game) {
    return (game.NowSeconds() + kZoneSeconds) / kDaySeconds;
}

void SendPets(Session& session) {
    const Pets& pets = PetsOf(session.GetGame(), session.GetRole());
    session.Send<GameMsg_S2C_Sprite_SyncInfo>(pets.carried, pets.clothSkill, pets.toolChestsPicked,
                                              pets.workShopsBought, pets.ticketEnd, pets.pets, pets.formulas);
    session.Send<GameMsg_S2C_Sprite_SyncBag>(pets.bag);
    session.Send<GameMsg_S2C_Sprite_SyncWorkShop>(pets.workShops, pets.assists);
}

void StartDailyReset(Game& game);

/// Everybody online starts the day again: the tool chests, and whatever else other features count by the day.
void ResetDay(Game& game) {
    for (const Engine::Handle<Session>& session : game.Players()) {
        if (!session) continue;
        PetsOf(game, session->GetRole());
        session->Send<GameMsg_S2C_System_DataReset>();
    }
    StartDailyReset(game);
}

void StartDailyReset(Game& game) {
    const uint32_t sinceMidnight = (game.NowSeconds() + kZoneSeconds) % kDaySeconds;
    game.After(double(kDaySeconds - sinceMidnight), Engine::Bind(&game, [&game] { ResetDay(game); }));
}

const Feature kPets("pets", [](Handlers& on) {
    on.Start(StartDailyReset);
    on.Enter(SendPets);
});

}  // namespace

PetBase* Pets::Find(uint8_t petId) {
    const auto pet = std::ranges::find(pets, petId, &PetBase::m_nSpriteID);
    return pet == pets.end() ? nullptr : &*pet;
}

Pets& PetsOf(Game& game, Role& role) {
    Pets& pets = role.Section<Pets>();
    const uint32_t today = ServerDay(game);
    if (pets.pickDay != today) {
        pets.pickDay = today;
        pets.toolChestsPicked = 0;
    }
    return pets;
}

}  // namespace Sandbox
