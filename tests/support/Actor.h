/// Avatars and pets that are ticked as a scene ticks them, and a floor for them to walk on.
#pragma once

#include "character/cards/PlayerActionCard.h"
#include "character/pet/ClientPetData.h"
#include "character/pet/Pet.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/World.h"
#include "tests/support/SampleAvatars.h"

namespace Testing {

// The values are row ids of the sprite table: 1, 2 and 3.
enum SamplePetID : uint8_t { kBunny = 1, kKitten, kDragon };

// The tables must be loaded first, since the row is looked up and dereferenced at once. The same
// holds for `SampleCard`.
inline std::shared_ptr<Modules::Client::ClientPetData> SamplePet(SamplePetID id, uint8_t star = 3) {
    return std::make_shared<Modules::Client::ClientPetData>(*Common::Config_t_sprite::Instance()->GetConfig(id), star);
}

enum SampleCardID : uint32_t {
    kCouplePose = 6001,
    kWave = 6002,
    kCheer = 6004,
    kHighFive = 6006,
    kWaltz = 6007,
    kStroll = 6008,
    kSit = 6101,
    kScooterRide = 82202,
};

inline std::shared_ptr<Modules::PlayerActionCard> SampleCard(SampleCardID id) {
    return std::make_shared<Modules::PlayerActionCard>(*Common::Config_t_animation_card::Instance()->GetConfig(id));
}

/// Owns a character and ticks it until it is destroyed.
class Actor final : public Engine::Component {
public:
    // The actor's node owns the avatar, so the reference is good only until that node is
    // destroyed, as by `DismissAll`. The navigation agent starts disabled; a test that wants the
    // avatar to walk with it has to enable it.
    static Modules::Player& Add(Common::SexType sex, Engine::Vec3 position = {}) {
        Modules::Player& avatar = Hire(Engine::MakeOwned<Modules::Player>(SampleBody(sex)), position);
        avatar.ModelRoot()->AddComponent<Engine::NavAgent>().SetEnabled(false);
        return avatar;
    }

    static Modules::Pet& Add(SamplePetID id, Engine::Vec3 position = {}) {
        return Hire(Engine::MakeOwned<Modules::Pet>(SamplePet(id), nullptr), position);
    }

    /// Destroys every actor's character.
    static void DismissAll() {
        while (const auto node = Engine::World::Current().Find("Actor")) node->Destroy();
    }

private:
    // The reference is taken before the move, which leaves `owned` empty. The actor already owns
    // the character when its assets load, and the position is set on the model root after that.
    template <class Character>
    static Character& Hire(Engine::Owned<Character> owned, Engine::Vec3 position) {
        Character& character = *owned;
        Engine::Node::Create("Actor").AddComponent<Actor>().m_character = std::move(owned);
        character.LoadAsset();
        character.ModelRoot()->SetPosition(position);
        return character;
    }

    void OnUpdate() override { m_character->Update(); }
    void OnLateUpdate() override { m_character->LateUpdate(); }
    void OnDestroy() override { m_character->Destroy(); }

    // Held by its base class, so avatars and pets are ticked and destroyed by the same code.
    Engine::Owned<Modules::CharacterBase> m_character;
};

/// Six metres each way from the origin.
inline void MakeFloorWalkable() {
    // Corners are counted in cells from the origin: 24 cells of 0.5 make 12 metres, so the square
    // runs from -6 to 6 in x and z.
    const Engine::NavMeshData square{.origin = {-6, 0, -6},
                                     .cellSize = 0.5f,
                                     .cellHeight = 0.1f,
                                     .corners = {{0, 0, 0}, {0, 0, 24}, {24, 0, 24}, {24, 0, 0}},
                                     .polygons = {{0, 1, 2, 3}}};
    Engine::Node::Create("Walkable").AddComponent<Engine::NavSurface>().mesh =
        std::make_shared<Engine::NavMesh>(square);
}

// Measured in three dimensions from the model root, so a difference in height counts too.
inline float Distance(const Modules::CharacterBase& character, Engine::Vec3 point) {
    return glm::distance(character.ModelRoot()->Position(), point);
}

}  // namespace Testing
