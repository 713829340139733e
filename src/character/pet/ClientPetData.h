/// One pet as the client knows it: the pets' client system keeps one for each pet that the player owns, and the
/// avatars, scenes, previews and the dance build one from a pet's row and star to show any pet. It carries the server's
/// numbers and derives what is shown of them; the rules are the server's.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/Game.h"
#include "data/tables/Config_t_sprite.h"
#include "types/SexType.h"

namespace Engine {
class Sprite;
}

namespace Modules::Network {
struct PetBase;
}

namespace Modules::Client {

/// One pet: an owned one, kept by the pet client system, or one made from a table row and a star to show any pet.
class ClientPetData {
public:
    static constexpr const char* WorkSkillFormatName = "skill/pet_work_skill_{0}";
    static constexpr const char* ClothSkillFormatName = "skill/pet_cloth_skill_{0}";
    static constexpr const char* StarName1 = "star1";
    static constexpr const char* StarName0 = "star0";
    static constexpr uint8_t kFullStar = 4;

    /// Level 1, no mood, experience, work or name.
    ClientPetData(const Item_t_sprite& row, uint8_t star);
    ClientPetData(const Item_t_sprite& row, const Network::PetBase& record);
    /// None for a pet id that the pet table lacks, which is logged.
    static std::shared_ptr<ClientPetData> FromRecord(const Network::PetBase& record);
    /// A pet to show, such as another player's carried one; none for pet 0 or one that the table lacks (logged).
    static std::shared_ptr<ClientPetData> Create(uint8_t petId, uint8_t star);

    /// Takes the server's numbers and name; the row and the cloth skill stay.
    void UpdateData(const Network::PetBase& record);

    uint8_t ID() const;
    const Item_t_sprite& ConfigData() const;
    /// The player's name for it, else the table's.
    std::string Name() const;
    void set_Name(const std::string& value);
    /// The player's own name; empty when none was given.
    const std::string& OwnName() const;
    bool FullStar() const;
    uint8_t WorkSkill() const;
    uint16_t MaxMoodValue() const;
    /// "<model>_<star>", where a full star shows the third star's model unless the pet takes its carrier's shape.
    std::string ResourceName() const;
    /// The row's icon format with the star, a full star counting as the third.
    std::string IconName() const;

    /// Stays within the pet's most mood. A change that would go below 0 leaves the mood as it was, until the server's
    /// next update sets it.
    void AddMoodValue(int32_t amount);
    /// At most the full star.
    void ChangeStar(uint8_t star);
    /// The same pet one star higher, not capped, for the advance window to show beside it.
    std::shared_ptr<ClientPetData> CloneNextStarPet() const;
    /// The outfit that the cloth skill puts on a carrier of that sex; empty for `Both` or a group the row lacks.
    const std::vector<uint32_t>& GetClothSkillItemList(SexType sex) const;

    static std::string GetWorkSkillSpName(uint8_t workSkillType);
    static std::string GetClothSkillSpName(uint8_t clothSkillType);
    /// Lights the first `star` sprites and leaves the rest unlit.
    static void SetPetStar(std::span<Engine::Sprite* const> stars, uint8_t star);

    uint16_t Level = 1;
    PetClothSkillType ClothSkill = PetClothSkillType::None;
    uint16_t CurrentMoodValue = 0;
    uint32_t CurrentExp = 0;
    uint8_t CurrentStar = 0;
    /// Server seconds; 0 or a past time when the pet is not working.
    uint32_t WorkEndTime = 0;

private:
    std::string name;
    const Item_t_sprite* configData = nullptr;
    /// Built on first use; the boy's outfit, then the girl's.
    mutable std::vector<std::vector<uint32_t>> clothSkillItemList;
    mutable bool clothSkillItemListBuilt = false;
};

using ClientPetDataPtr = std::shared_ptr<ClientPetData>;

}  // namespace Modules::Client
