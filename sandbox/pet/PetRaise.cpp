// Raising a pet: its level-ups, its breakthroughs to the next star, playing with it, and its name. Each answer is
// worked out from the role's pets, bag and currencies, and refused with a code when it cannot be given. What a request
// spends is pushed first; the changed pet follows the reply, since the client already counts the reply's star or mood.
#include <algorithm>
#include <optional>

#include "core/utility/Strings.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_sprite.h"
#include "data/tables/Config_t_sprite_breakthrouth.h"
#include "data/tables/Config_t_sprite_const.h"
#include "data/tables/Config_t_sprite_level.h"
#include "data/tables/Config_t_sundry_price.h"
#include "engine/base/Utf8.h"
#include "engine/text/Markup.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/pet/PetWorkshop.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Wallet.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using namespace Common;

enum PetRaiseRefusal : uint32_t {
    // Must stay 0: OnBreakthrough and OnRename test the code as a condition, and whatever is not 0
    // is sent as a refusal.
    kRaiseGranted = 0,
    kLevelNoPet = 590101,
    kLevelFullStar = 590102,
    kLevelAtCap = 590103,
    kLevelNoExp = 590104,
    kLevelCannotPay = 590105,
    kRenameNoPet = 590301,
    kRenameUnfit = 590302,
    kRenameCoolingDown = 590303,
    kRenameCannotPay = 590304,
    kBreakNoPet = 590501,
    kBreakFullStar = 590502,
    kBreakLevelShort = 590503,
    kBreakItemsShort = 590504,
    kBreakCannotPay = 590505,
    kPlayNoPet = 590701,
    kPlayNotAToy = 590702,
    kPlayNoToy = 590703,
    kPlayMoodFull = 590704,
};

/// The row of the sundry prices that a pet's new name costs.
constexpr uint32_t kRenamePriceRow = 4;
/// Characters in a pet's name.
constexpr size_t kMaxNameLength = 12;

/// When the role may rename a pet again, in server seconds.
struct PetNaming {
    static constexpr const char* kSection = "petNaming";
    // One time for the whole role, so renaming one pet holds back the others too. It starts at 0,
    // which leaves the first rename free to go.
    uint32_t nextRenameTime = 0;
    FIELDS(nextRenameTime)
};

const Item_t_sprite_const& Constants() {
    return Config_t_sprite_const::Instance()->First();
}

Found<const Item_t_sprite_breakthrouth> BreakRowOf(const PetBase& pet) {
    // Finding no row means that the pet is at its last star. CheckLevelUp, CheckBreakthrough and
    // OnBreakthrough all read it that way.
    return Config_t_sprite_breakthrouth::Instance()->GetPetBreakConfig(pet.m_nSpriteID, pet.m_nStarLevel);
}

uint8_t LevelTypeOf(const PetBase& pet) {
    // The row is used without a check, so the pet's id must be in the sprite table. Hatching keeps
    // to this by adding no pet without a row.
    return Config_t_sprite::Instance()->GetConfig(pet.m_nSpriteID)->f_LevelType;
}

void SendPet(Session& session, const PetBase& pet) {
    session.Send<GameMsg_S2C_Sprite_InfoUpdate>(std::vector<PetBase>{pet});
}

// ---- Levels

/// The level that the experience reaches within the star's cap: one level, or with `oneClick` as many as it pays for.
std::optional<uint16_t> LevelReached(const PetBase& pet, uint16_t cap, bool oneClick) {
    // Stays empty when not even the next level is paid for, which CheckLevelUp turns into
    // kLevelNoExp.
    std::optional<uint16_t> reached;
    const auto& track = Config_t_sprite_level::Instance()->Dic().RowsOf(LevelTypeOf(pet));
    for (const Item_t_sprite_level* row : track) {
        // The rows' experience is compared with the pet's whole experience, which a level-up does
        // not reduce. With level 5, cap 10, 300 experience and rows 6 at 200, 7 at 280 and 8 at
        // 400, one click reaches 7 and a single step reaches 6.
        if (row->f_Level <= pet.m_nLevel || row->f_Level > cap || row->f_Exp > pet.m_nExp) continue;
        // Levels must follow one another without a gap, here and from the pet's own level in the
        // next line. If level 6 is not affordable or has no row, a later row cannot be reached by
        // skipping it.
        if (reached && row->f_Level != *reached + 1) break;
        if (!reached && row->f_Level != pet.m_nLevel + 1) break;
        reached = row->f_Level;
        if (!oneClick) break;
    }
    return reached;
}

PetRaiseRefusal CheckLevelUp(const PetBase* pet, const GameMsg_C2S_Sprite_LevelUp& request, uint16_t& level,
                             uint32_t& price, Common::CurrencyType& currency) {
    // Only reads the pet and spends nothing. The level, price and currency are filled in just
    // before the grant, so after a refusal they still hold the caller's values.
    if (!pet) return kLevelNoPet;
    const auto breakRow = BreakRowOf(*pet);
    if (!breakRow) return kLevelFullStar;
    // The cap is the level at which the pet can break through; from there only a new star lets it
    // rise further.
    if (pet->m_nLevel >= breakRow->f_BreakthroughLv) return kLevelAtCap;
    const auto current = Config_t_sprite_level::Instance()->GetLevel(LevelTypeOf(*pet), pet->m_nLevel);
    const std::optional<uint16_t> reached = LevelReached(*pet, breakRow->f_BreakthroughLv, request.m_bOneClickUpgrade);
    if (!current || !reached) return kLevelNoExp;
    level = *reached;
    price = Config_t_sprite_level::Instance()->GetUpgradePrice(LevelTypeOf(*pet), pet->m_nLevel, level, pet->m_nExp);
    // The currency comes from the row of the level that the pet leaves, even when one click
    // crosses several levels.
    currency = static_cast<Common::CurrencyType>(current->f_CurrencyType);
    return kRaiseGranted;
}

void OnLevelUp(Session& session, const GameMsg_C2S_Sprite_LevelUp& request) {
    Game& game = session.GetGame();
    PetBase* pet = PetsOf(game, session.GetRole()).Find(request.m_nSpriteID);
    uint16_t level = 0;
    uint32_t price = 0;
    Common::CurrencyType currency{};
    PetRaiseRefusal code = CheckLevelUp(pet, request, level, price, currency);
    // Payment is tried only after the check has granted the level, and the pet changes only after
    // payment, so a failure leaves the pet as it was.
    if (code == kRaiseGranted && !SpendCurrency(game, session.GetRole(), currency, price)) code = kLevelCannotPay;
    if (code != kRaiseGranted) return session.Send<GameMsg_S2C_Sprite_LevelUpRes>(code, uint16_t{0});
    // The pointer cannot be null here, since a missing pet was refused with kLevelNoPet.
    pet->m_nLevel = level;
    session.Send<GameMsg_S2C_Sprite_LevelUpRes>(kRaiseGranted, level);
    SendPet(session, *pet);
}

// ---- Stars

/// At the last star, what experience lies beyond the pet's level turns into pet fragments.
ItemInfo ClipsOfSurplus(PetBase& pet) {
    // The early return below gives this count of 0, which OnBreakthrough takes as nothing to
    // grant.
    ItemInfo clips{.m_nItemID = Constants().f_PetClipID, .m_nCount = 0};
    const uint32_t perClip = Constants().f_OneChipToExp;
    const auto level = Config_t_sprite_level::Instance()->GetLevel(LevelTypeOf(pet), pet.m_nLevel);
    // A zero rate would divide by zero, and experience at or below the level's own would make the
    // unsigned subtraction wrap round.
    if (perClip == 0 || !level || pet.m_nExp <= level->f_Exp) return clips;
    const uint32_t surplus = pet.m_nExp - level->f_Exp;
    clips.m_nCount = surplus / perClip;
    // Only whole fragments are paid out. With 1050 experience, 1000 for the level and 20 a
    // fragment, the surplus of 50 gives 2 fragments and the pet keeps 1010.
    pet.m_nExp -= clips.m_nCount * perClip;
    return clips;
}

// Unlike CheckLevelUp, this also spends: a grant means that the items and the currency are already
// gone, so the caller must raise the star.
PetRaiseRefusal CheckBreakthrough(Session& session, const PetBase* pet) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    if (!pet) return kBreakNoPet;
    const auto row = BreakRowOf(*pet);
    if (!row) return kBreakFullStar;
    if (pet->m_nLevel < row->f_BreakthroughLv) return kBreakLevelShort;
    const auto owned = [&](const ItemInfo& item) { return PetItemCount(role, item.m_nItemID) >= item.m_nCount; };
    if (!std::ranges::all_of(row->ConsumeItems(), owned)) return kBreakItemsShort;
    const auto currency = static_cast<Common::CurrencyType>(row->f_CurrencyType);
    // The balance is looked at before the items are taken, so a role that is short of currency
    // keeps its items.
    if (Balance(role, currency) < row->f_ConsumeValue) return kBreakCannotPay;
    if (!TakePetItems(session, row->ConsumeItems())) return kBreakItemsShort;
    return SpendCurrency(game, role, currency, row->f_ConsumeValue) ? kRaiseGranted : kBreakCannotPay;
}

void OnBreakthrough(Session& session, const GameMsg_C2S_Sprite_Breakthrough& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    PetBase* pet = PetsOf(game, role).Find(request.m_nSpriteID);
    if (const PetRaiseRefusal code = CheckBreakthrough(session, pet)) {
        return session.Send<GameMsg_S2C_Sprite_BreakthroughRes>(code, ItemInfo{});
    }
    ++pet->m_nStarLevel;
    ItemInfo clips{.m_nItemID = Constants().f_PetClipID, .m_nCount = 0};
    // Asked after the star has gone up: no row for the new star means that it is the last one.
    // Before that, the surplus stays with the pet and counts towards its later levels.
    if (!BreakRowOf(*pet)) clips = ClipsOfSurplus(*pet);
    if (clips.m_nCount > 0) Grant(game, role, {clips});
    session.Send<GameMsg_S2C_Sprite_BreakthroughRes>(kRaiseGranted, clips);
    SendPet(session, *pet);
}

// ---- Mood

PetRaiseRefusal CheckPlay(Role& role, const PetBase* pet, const GameMsg_C2S_Sprite_Play& request) {
    if (!pet) return kPlayNoPet;
    const auto toys = Common::SplitNonEmpty(Constants().f_PlayItems, '|');
    // An entry that is no number parses to an empty optional, which equals no item id, so it
    // matches nothing.
    const auto isThisToy = [&](std::string_view toy) { return Common::TryParse<uint32_t>(toy) == request.m_nItemType; };
    if (std::ranges::none_of(toys, isThisToy)) return kPlayNotAToy;
    // OnPlay reads this row again without a check, so a listed toy that has no item row must be
    // refused here.
    if (!Config_t_item::Instance()->GetConfig(request.m_nItemType)) return kPlayNotAToy;
    if (PetItemCount(role, request.m_nItemType) < 1) return kPlayNoToy;
    const uint16_t most = Config_t_sprite::Instance()->GetConfig(pet->m_nSpriteID)->f_MoodValue;
    // A pet in full mood is refused before OnPlay takes the toy, so no toy is spent for nothing.
    return pet->m_nMoodValue >= most ? kPlayMoodFull : kRaiseGranted;
}

// One toy a time, whatever count the request names, as the client always sends one.
void OnPlay(Session& session, const GameMsg_C2S_Sprite_Play& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    PetBase* pet = PetsOf(game, role).Find(request.m_nSpriteID);
    PetRaiseRefusal code = CheckPlay(role, pet, request);
    if (code == kRaiseGranted && !TakePetItems(session, {ItemInfo{.m_nItemID = request.m_nItemType, .m_nCount = 1}})) {
        code = kPlayNoToy;
    }
    if (code != kRaiseGranted) return session.Send<GameMsg_S2C_Sprite_PlayRes>(code);
    const uint16_t most = Config_t_sprite::Instance()->GetConfig(pet->m_nSpriteID)->f_MoodValue;
    const uint32_t gain = Config_t_item::Instance()->GetConfig(request.m_nItemType)->f_Assignment;
    // The sum is made in 32 bits and cut to the pet's most before it is narrowed. A mood of 90
    // with a gain of 30 and a most of 100 ends at 100.
    pet->m_nMoodValue = static_cast<uint16_t>(std::min<uint32_t>(most, uint32_t{pet->m_nMoodValue} + gain));
    session.Send<GameMsg_S2C_Sprite_PlayRes>(kRaiseGranted);
    SendPet(session, *pet);
}

// ---- Names

/// A name is some visible text, short, without markup and without rude words.
bool IsFitName(const std::string& name) {
    // Catches the empty name as well, since the search finds nothing in it.
    if (name.find_first_not_of(' ') == std::string::npos) return false;
    // The length is counted in UTF-16 units and not in the bytes of the string; 12 still fits and
    // 13 does not.
    if (Engine::Utf8::Utf16Length(name) > kMaxNameLength) return false;
    // A name that stripping would change is refused as a whole, not stored in a cleaned form.
    return Engine::StripMarkup(name) == name && !IsRude(name);
}

PetRaiseRefusal CheckRename(Game& game, Role& role, const PetBase* pet, const std::string& name) {
    if (!pet) return kRenameNoPet;
    if (!IsFitName(name)) return kRenameUnfit;
    // A rename is allowed again in the very second that is stored.
    if (game.NowSeconds() < role.Section<PetNaming>().nextRenameTime) return kRenameCoolingDown;
    const auto price = Config_t_sundry_price::Instance()->GetConfig(kRenamePriceRow);
    // Without a price row the new name costs nothing.
    if (!price) return kRaiseGranted;
    const auto currency = static_cast<Common::CurrencyType>(price->f_CurrencyType);
    // Paying comes last, so an unfit name or a running wait costs nothing. A grant means that the
    // price is spent and the caller must set the name.
    return SpendCurrency(game, role, currency, Common::ParseOrZero<uint32_t>(price->f_Value)) ? kRaiseGranted
                                                                                            : kRenameCannotPay;
}

void OnRename(Session& session, const GameMsg_C2S_Sprite_Rename& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    PetBase* pet = PetsOf(game, role).Find(request.m_nSpriteID);
    if (const PetRaiseRefusal code = CheckRename(game, role, pet, request.m_strNewName)) {
        return session.Send<GameMsg_S2C_Sprite_RenameRes>(code);
    }
    pet->m_strName = request.m_strNewName;
    // The wait starts only with a rename that went through; a refused one leaves it unchanged.
    role.Section<PetNaming>().nextRenameTime = game.NowSeconds() + Constants().f_RenameCD;
    session.Send<GameMsg_S2C_Sprite_RenameRes>(kRaiseGranted);
    SendPet(session, *pet);
}

const Feature kPetRaise("pet-raise", [](Handlers& on) {
    on.Request(OnLevelUp);
    on.Request(OnBreakthrough);
    on.Request(OnPlay);
    on.Request(OnRename);
});

}  // namespace
}  // namespace Sandbox
