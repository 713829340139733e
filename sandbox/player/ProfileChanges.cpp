// The requests that change a profile, and the rewards for gift codes and for binding an account.
#include "commons/player/ClientPlayerProfile.h"
#include "commons/player/PlayerMessages.h"
#include "data/tables/Config_t_character_repaint.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_gift_code_exchange.h"
#include "data/tables/Config_t_head_frame.h"
#include "data/tables/Config_t_head_icon.h"
#include "data/tables/Config_t_mood.h"
#include "data/tables/Config_t_popular_config.h"
#include "sandbox/player/Rewards.h"
#include "sandbox/room/Roommates.h"

namespace Sandbox {
namespace {

using namespace Common;

enum Refusal : uint32_t {
    kNoRenameCard = 27001,
    kUnfitSignature = 27201,
    kNoSuchHeadPhoto = 27401,
    kFrameNotOwned = 27601,
    kNoSuchLabel = 27801,
    kCannotPayForFace = 28001,
    kNoSuchCode = 31101,
    kCodeUsed,
    kBindRewardTaken = 31301,
};

constexpr size_t kMaxSignatureBytes = 180;
/// The head photo that the player uploaded.
constexpr uint8_t kOwnPhoto = 0;
/// Each code's row of the reward table.
const std::map<std::string, uint16_t> kGiftCodes{{"WELCOME", 1}, {"DANCENIGHT", 2}};

// What the role has claimed so far, so that each gift code and the binding reward is given once
// per role.
struct Claims {
    static constexpr const char* kSection = "claims";
    std::vector<std::string> giftCodes;
    bool bindReward = false;
    FIELDS(giftCodes, bindReward)
};

// Looks up the item id for a kind of consumable and pairs it with a count, in the form that Take
// accepts as a price.
ItemInfo Consumable(eConsumeItemType kind, uint32_t count) {
    return {Config_t_consume::Instance()->GetConsumeItemID(kind), count};
}

void OnChangeName(Session& session, const GameMsg_C2S_ChangeRoleName& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_ChangeRoleNameRes>(code, request.m_strName); };
    Game& game = session.GetGame();
    if (const uint32_t refusal = NameRefusal(game, request.m_strName)) return answer(refusal);
    // Taking the card is the last check, so a name that is refused does not use one up.
    if (!Take(game, session.GetRole(), {Consumable(eConsumeItemType::CardForRename, 1)})) return answer(kNoRenameCard);
    session.GetRole().name = request.m_strName;
    TellRoommates(session);
    answer(0);
}

void OnChangeSignature(Session& session, const GameMsg_C2S_ChangeRoleSignature& request) {
    const std::string& text = request.m_szNewSignature;
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_ChangeRoleSignatureRes>(code, text); };
    // This limit is in bytes too: 60 characters of three bytes each reach it, and one more is
    // refused.
    if (text.size() > kMaxSignatureBytes || IsRude(text)) return answer(kUnfitSignature);
    session.GetRole().Section<Profile>().signature = text;
    answer(0);
}

void OnChangeHeadPhoto(Session& session, const GameMsg_C2S_ChangeHeadPhoto& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_ChangeHeadPhotoRes>(code); };
    const uint8_t photo = request.m_nHeadPhotoID;
    // The player's own photo is not in the icon table and skips the lookup; any other id needs a
    // row there.
    if (photo != kOwnPhoto && !Config_t_head_icon::Instance()->GetConfig(photo)) return answer(kNoSuchHeadPhoto);
    session.GetRole().Section<Profile>().headPhoto = photo;
    TellRoommates(session);
    answer(0);
}

void OnChangeHeadFrame(Session& session, const GameMsg_C2S_ChangeHeadFrame& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_ChangeHeadFrameRes>(code); };
    const uint32_t frame = request.m_nHeadFrameID;
    // Both tests are needed: the bag holds items that are not frames, and a frame in the table may
    // not be in this role's bag.
    const bool owned = Config_t_head_frame::Instance()->GetConfig(frame) && CountOf(session.GetRole(), frame) > 0;
    // Frame 0 takes the frame off, so it is let through without being owned.
    if (frame != 0 && !owned) return answer(kFrameNotOwned);
    session.GetRole().Section<Profile>().headFrame = frame;
    TellRoommates(session);
    answer(0);
}

void OnChangeLabels(Session& session, const GameMsg_C2S_ChangeLabel& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_ChangeLabelRes>(code); };
    // The labels come packed in one number, which is unpacked only for this check and then stored
    // as it came. A label of 0 is an empty place, and a single unknown label refuses the whole
    // group.
    for (const uint32_t label : Modules::Client::ClientPlayerProfile::GetLabelGroupList(request.m_nLabelGroup)) {
        if (label != 0 && !Config_t_mood::Instance()->GetConfig(label)) return answer(kNoSuchLabel);
    }
    session.GetRole().Section<Profile>().packedLabels = request.m_nLabelGroup;
    answer(0);
}

/// By the tables, whatever the request claims: brushes for each new part, and liquid for each moved slider.
std::vector<ItemInfo> PriceOfChange(const Profile& profile, const GameMsg_C2S_ChangeFaceInfo& request) {
    // Two new parts priced 3 and 5 cost 8 brushes, and two moved sliders at 2 each cost 4 liquid.
    // Parts that the body already has are free, while a new part listed twice is charged twice.
    uint32_t brushes = 0;
    for (const uint16_t part : request.m_listModelItem) {
        if (std::ranges::count(profile.bodyParts, part) != 0) continue;
        // The row is used unchecked, so LookRefusal has to have accepted the request before this
        // runs.
        brushes += Config_t_character_repaint::Instance()->GetConfigById(part)->f_Price;
    }
    uint32_t liquid = 0;
    for (size_t slider = 0; slider < request.m_listFaceData.size(); ++slider) {
        // The at() throws for a slider beyond the stored ones. That cannot happen after
        // LookRefusal, which allows 14 at most, as CompleteProfile stores 14.
        if (request.m_listFaceData[slider] == profile.faceValues.at(slider)) continue;
        liquid += Config_t_popular_config::Instance()->First().f_RepaintFaceCost;
    }
    return {Consumable(eConsumeItemType::Brush, brushes), Consumable(eConsumeItemType::Cosmetolo, liquid)};
}

void OnChangeFace(Session& session, const GameMsg_C2S_ChangeFaceInfo& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_ChangeFaceInfoRes>(code); };
    Profile& profile = session.GetRole().Section<Profile>();
    if (const uint32_t refusal = LookRefusal(profile.sex, request.m_listModelItem, request.m_listFaceData))
        return answer(refusal);
    // The price has to be worked out and paid before the profile changes, because it compares the
    // request with the old look. After Repaint the new parts would seem to be worn already and
    // cost nothing.
    if (!Take(session.GetGame(), session.GetRole(), PriceOfChange(profile, request))) return answer(kCannotPayForFace);
    Repaint(profile.bodyParts, request.m_listModelItem);
    // Writes over the first sliders and leaves the others alone: 3 values sent change sliders 0 to
    // 2. The copy does not grow the target, so it depends on the length check in LookRefusal.
    std::ranges::copy(request.m_listFaceData, profile.faceValues.begin());
    TellRoommates(session);
    answer(0);
}

// Refusals carry 0 in place of a reward row; success carries the row's id, from which the client
// can tell what was given. The code must match a key of kGiftCodes exactly, including its case.
void OnExchangeGiftCode(Session& session, const GameMsg_C2S_ExchangeGiftCode& request) {
    const auto refuse = [&](Refusal code) { session.Send<GameMsg_S2C_ExchangeGiftCodeRes>(code, uint16_t{0}); };
    const std::string& code = request.m_strGiftCode;
    std::vector<std::string>& used = session.GetRole().Section<Claims>().giftCodes;
    if (!kGiftCodes.contains(code)) return refuse(kNoSuchCode);
    if (std::ranges::count(used, code) != 0) return refuse(kCodeUsed);

    // The row is used unchecked, so each number in kGiftCodes must exist in the reward table.
    const auto row = Config_t_gift_code_exchange::Instance()->GetConfig(kGiftCodes.at(code));
    GrantBySex(session.GetGame(), session.GetRole(), row->f_MaleReward, row->f_FemaleReward);
    // Stored only after a grant, so a refused code is never marked as used.
    used.push_back(code);
    session.Send<GameMsg_S2C_ExchangeGiftCodeRes>(0u, row->f_TID);
}

void OnGetBindReward(Session& session, const GameMsg_C2S_GetFirstBindReward&) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_GetFirstBindRewardRes>(code); };
    // The exchange sets the flag and gives its old value in one step: the first request sees false
    // and goes on, and later ones see true and are refused.
    if (std::exchange(session.GetRole().Section<Claims>().bindReward, true)) return answer(kBindRewardTaken);
    const std::string& reward = Config_t_popular_config::Instance()->First().f_FirstBindReward;
    // This reward is one list for both sexes, so it is granted directly and not through
    // GrantBySex.
    Grant(session.GetGame(), session.GetRole(), Utility::ConvertExcel::ParseRewards(reward));
    answer(0);
}

const Feature kProfileChanges("profile changes", [](Handlers& on) {
    on.Request(OnChangeName);
    on.Request(OnChangeSignature);
    on.Request(OnChangeHeadPhoto);
    on.Request(OnChangeHeadFrame);
    on.Request(OnChangeLabels);
    on.Request(OnChangeFace);
    on.Request(OnExchangeGiftCode);
    on.Request(OnGetBindReward);
});

}  // namespace
}  // namespace Sandbox
