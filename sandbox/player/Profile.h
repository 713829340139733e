/// Who a role is and what it looks like: `role.Section<Profile>()`, which is complete from `Turn::Role` of `NewRole`
/// on.
#pragma once

#include "commons/player/PlayerSwitch.h"
#include "sandbox/server/Game.h"
#include "types/GuideInfo.h"
#include "types/SexType.h"

namespace Sandbox {

struct Profile {
    static constexpr const char* kSection = "profile";
    Common::SexType sex = Common::SexType::Girl;
    uint16_t level = 1;
    /// The total, not the part within the level.
    uint32_t exp = 0;
    uint8_t headPhoto = 1;
    uint32_t headFrame = 0;
    uint32_t packedLabels = 0;
    std::string signature;
    /// Repaint ids, one for each part of the body.
    std::vector<uint16_t> bodyParts;
    std::vector<uint8_t> faceValues;
    uint32_t createTime = 0;
    Common::PlayerSwitches switches;
    Common::GuideInfo guide;
    FIELDS(sex, level, exp, headPhoto, headFrame, packedLabels, signature, bodyParts, faceValues, createTime, switches,
           guide)
};

/// Raises the level as far as the experience reaches, and tells the player.
void AddExp(Game& game, Role& role, uint32_t amount);

/// Whether the text has a word that players may not show to one another.
bool IsRude(std::string text);
/// These give the result code that refuses a new name or look, or 0.
uint32_t NameRefusal(Game& game, const std::string& name);
uint32_t LookRefusal(Common::SexType sex, const std::vector<uint16_t>& bodyParts,
                     const std::vector<uint8_t>& faceValues);
/// Puts each of the parts in the place of the one that the body has there.
void Repaint(std::vector<uint16_t>& body, const std::vector<uint16_t>& parts);

}  // namespace Sandbox
