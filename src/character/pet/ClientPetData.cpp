/*
 * Holds one pet as a fixed table row plus the values that change: level, star, mood, experience,
 * work time and name. `FromRecord` builds it from a server record and `Create` from an id and a
 * star; both give null when the table lacks the pet, so the other methods can rely on the row.
 * `UpdateData` later overwrites the changing values in place. Resource names, limits and outfits
 * are worked out from the row and the current star when asked for.
 */
#include "character/pet/ClientPetData.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/base/Log.h"
#include "engine/ui/Sprite.h"
#include "types/PetRecords.h"

namespace Modules::Client {

namespace {

/// Splits at `separator`, keeping empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The pieces are views into `text`, which must outlive them.
    std::vector<std::string_view> pieces;
    for (size_t begin = 0;;) {
        // With ',' as separator, "1,2," gives "1", "2" and an empty last piece, and an empty text
        // gives one empty piece.
        const size_t end = text.find(separator, begin);
        pieces.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return pieces;
        begin = end + 1;
    }
}

/// The ids of one outfit, "1,2,3". A piece that is not a number is logged and skipped.
std::vector<uint32_t> ParseOutfit(std::string_view group, uint8_t petId) {
    std::vector<uint32_t> items;
    for (std::string_view piece : Split(group, ',')) {
        uint32_t item = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), item);
        // `from_chars` stops at the first character it cannot use and reports success for "12x",
        // so the end is checked too. Empty pieces, leading blanks and numbers too large for 32
        // bits are refused as well.
        if (error != std::errc() || end != piece.data() + piece.size()) {
            Log::Error("Pet {} names an outfit item \"{}\" that is not a number", petId, piece);
            continue;
        }
        items.push_back(item);
    }
    return items;
}

}  // namespace

// Keeps the address of the row, not a copy, so the row must outlive the pet. Values not set here
// keep their defaults.
ClientPetData::ClientPetData(const Item_t_sprite& row, uint8_t star)
    : ClothSkill(row.f_ClothSkillType), CurrentStar(star), configData(&row) {
    PATCHABLE_CONSTRUCTOR(ClientPetData, row, star);
}

ClientPetData::ClientPetData(const Item_t_sprite& row, const Network::PetBase& record)
    : Level(record.m_nLevel),
      ClothSkill(row.f_ClothSkillType),
      CurrentMoodValue(record.m_nMoodValue),
      CurrentExp(record.m_nExp),
      CurrentStar(record.m_nStarLevel),
      WorkEndTime(record.m_nWorkEndTime),
      name(record.m_strName),
      configData(&row) {
    PATCHABLE_CONSTRUCTOR(ClientPetData, row, record);
}

std::shared_ptr<ClientPetData> ClientPetData::FromRecord(const Network::PetBase& record) {
    PATCHABLE_STATIC(ClientPetData::FromRecord, record);
    const auto row = Common::Config_t_sprite::Instance()->GetConfig(record.m_nSpriteID);
    if (!row) {
        Log::Error("The server sent pet {}, which the pet table lacks", record.m_nSpriteID);
        return nullptr;
    }
    return std::make_shared<ClientPetData>(*row, record);
}

uint8_t ClientPetData::ID() const {
    PATCHABLE(ClientPetData::ID);
    return configData->f_SpriteID;
}

const Item_t_sprite& ClientPetData::ConfigData() const {
    PATCHABLE(ClientPetData::ConfigData);
    return *configData;
}

const std::string& ClientPetData::OwnName() const {
    SCRIPT_CALLABLE(ClientPetData::OwnName);
    return name;
}

bool ClientPetData::FullStar() const {
    PATCHABLE(ClientPetData::FullStar);
    return CurrentStar == kFullStar;
}

uint8_t ClientPetData::WorkSkill() const {
    PATCHABLE(ClientPetData::WorkSkill);
    return configData->f_WorkShopSkillType;
}

uint16_t ClientPetData::MaxMoodValue() const {
    PATCHABLE(ClientPetData::MaxMoodValue);
    return configData->f_MoodValue;
}

std::shared_ptr<ClientPetData> ClientPetData::Create(uint8_t petId, uint8_t star) {
    PATCHABLE_STATIC(ClientPetData::Create, petId, star);
    // An id of 0 means no pet, so it gives null without an error in the log.
    if (petId == 0) return nullptr;
    const auto row = Common::Config_t_sprite::Instance()->GetConfig(petId);
    if (!row) {
        Log::Error("Pet {} is carried, which the pet table lacks", petId);
        return nullptr;
    }
    return std::make_shared<ClientPetData>(*row, star);
}

// Does not look at the sprite id, so the record must belong to this same pet; the row and the
// cloth skill stay as they were built.
void ClientPetData::UpdateData(const Network::PetBase& record) {
    PATCHABLE(ClientPetData::UpdateData, record);
    Level = record.m_nLevel;
    CurrentStar = record.m_nStarLevel;
    CurrentExp = record.m_nExp;
    CurrentMoodValue = record.m_nMoodValue;
    WorkEndTime = record.m_nWorkEndTime;
    name = record.m_strName;
}

void ClientPetData::set_Name(const std::string& value) {
    PATCHABLE(ClientPetData::set_Name, value);
    name = value;
}

// Falls back to the table's name while the pet has none of its own; `OwnName` returns the empty
// string in that case.
std::string ClientPetData::Name() const {
    PATCHABLE(ClientPetData::Name);
    return name.empty() ? configData->f_SpriteName() : name;
}

std::string ClientPetData::ResourceName() const {
    PATCHABLE(ClientPetData::ResourceName);
    uint8_t star = CurrentStar;
    // At full star the model numbered 3 is used, except for `Avater` pets, which keep their real
    // star. A model "cat" at star 1 gives "cat_1".
    if (ClothSkill != PetClothSkillType::Avater && FullStar()) star = 3;
    return Utility::Text::Format("{0}_{1}", configData->f_Model, star);
}

std::string ClientPetData::IconName() const {
    PATCHABLE(ClientPetData::IconName);
    // The icon field is itself the format pattern. Unlike the model name, the 3 for a full star
    // applies here whatever the cloth skill.
    return Utility::Text::Format(configData->f_Icon, FullStar() ? uint8_t{3} : CurrentStar);
}

void ClientPetData::AddMoodValue(int32_t amount) {
    PATCHABLE(ClientPetData::AddMoodValue, amount);
    // Summed as signed 32-bit, so the result can pass the range of the 16-bit field before it is
    // compared: 65000 + 1000 is 66000 and is cut to the maximum, not wrapped round.
    const int32_t sum = static_cast<int32_t>(CurrentMoodValue) + amount;
    if (sum > MaxMoodValue()) {
        CurrentMoodValue = MaxMoodValue();
    } else if (sum >= 0) {
        CurrentMoodValue = static_cast<uint16_t>(sum);
    }
}

void ClientPetData::ChangeStar(uint8_t star) {
    PATCHABLE(ClientPetData::ChangeStar, star);
    // Caps the star, because `FullStar` tests for equality and a higher value would not count as
    // full.
    CurrentStar = std::min(star, kFullStar);
}

std::shared_ptr<ClientPetData> ClientPetData::CloneNextStarPet() const {
    PATCHABLE(ClientPetData::CloneNextStarPet);
    // The star given here is only a placeholder, replaced below by the current one plus one. The
    // constructor takes the cloth skill from the row, and the copy builds its own outfit list when
    // first asked.
    auto next = std::make_shared<ClientPetData>(*configData, uint8_t{1});
    next->Level = Level;
    next->CurrentStar = static_cast<uint8_t>(CurrentStar + 1);
    next->CurrentExp = CurrentExp;
    next->CurrentMoodValue = CurrentMoodValue;
    next->name = name;
    next->WorkEndTime = WorkEndTime;
    return next;
}

const std::vector<uint32_t>& ClientPetData::GetClothSkillItemList(SexType sex) const {
    PATCHABLE(ClientPetData::GetClothSkillItemList, sex);
    // Parsed once, on the first call. A flag is needed because an empty list is a valid result and
    // would otherwise be parsed again each time. "1,2|3" gives the boy 1 and 2 and the girl 3.
    if (!clothSkillItemListBuilt) {
        clothSkillItemListBuilt = true;
        const std::string& text = configData->f_ClothSkillIItemID;
        if (!text.empty()) {
            for (std::string_view group : Split(text, '|')) clothSkillItemList.push_back(ParseOutfit(group, ID()));
        }
    }
    // Any other sex gets an index just past the end, so the one bounds check below covers it along
    // with a missing group.
    const size_t group = sex == SexType::Boy ? 0 : sex == SexType::Girl ? 1 : clothSkillItemList.size();
    // Static, because the method returns a reference that has to outlive the call.
    static const std::vector<uint32_t> kNone;
    if (group >= clothSkillItemList.size()) return kNone;
    return clothSkillItemList[group];
}

std::string ClientPetData::GetWorkSkillSpName(uint8_t workSkillType) {
    PATCHABLE_STATIC(ClientPetData::GetWorkSkillSpName, workSkillType);
    return Utility::Text::Format(WorkSkillFormatName, workSkillType);
}

std::string ClientPetData::GetClothSkillSpName(uint8_t clothSkillType) {
    PATCHABLE_STATIC(ClientPetData::GetClothSkillSpName, clothSkillType);
    return Utility::Text::Format(ClothSkillFormatName, clothSkillType);
}

void ClientPetData::SetPetStar(std::span<Engine::Sprite* const> stars, uint8_t star) {
    PATCHABLE_STATIC(ClientPetData::SetPetStar, stars, star);
    for (size_t i = 0; i < stars.size(); ++i) {
        // With five sprites and a star of 2, the first two get `StarName1` and the other three
        // `StarName0`. A null sprite is skipped but still takes up its place in the count.
        if (stars[i]) stars[i]->SetSpriteName(i < star ? StarName1 : StarName0);
    }
}

}  // namespace Modules::Client
