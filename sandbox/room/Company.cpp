/*
 * Creates the simulated players and places them. The first real player to enter sets off Arrive,
 * which brings strollers into the capital's instances and then opens the lobby's standing rooms
 * and fills them with dancers. Each player is backed by a role looked up by name, which is given a
 * random look, level and clothes only when it is first created. Company owns the players, while
 * the roles belong to the game's store.
 */
#include "sandbox/room/Company.h"

#include "data/tables/Config_t_head_icon.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_preinstall_character.h"
#include "data/tables/Config_t_scene.h"
#include "features/room/RoomMessages.h"
#include "sandbox/bag/Bag.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Profile.h"
#include "sandbox/room/Room.h"

namespace Sandbox {
namespace {

/// Girls and boys by turns.
constexpr std::array kNames{"Mika",  "Jules", "Coco",   "Ren",   "Poppy", "Theo",  "Yuna",  "Dash",  "Lumi",
                            "Kai",   "Suki",  "Milo",   "Wren",  "Otis",  "Momo",  "Felix", "Ivy",   "Jin",
                            "Pearl", "Remy",  "Clover", "Hugo",  "Nori",  "Ezra",  "Tilly", "Bodhi", "Zuzu",
                            "Arlo",  "Opal",  "Niko",   "Maple", "Sonny", "Indie", "Rocco"};
constexpr int kHighestLevel = 20;
/// The instance of the capital in which each stroller begins.
constexpr std::array<uint32_t, 8> kStrollersCapitals{1, 1, 1, 1, 1, 1, 2, 2};

struct StandingRoom {
    /// As its host types it, in English or in Chinese.
    const char* name;
    const char* chineseName;
    DanceModeType mode;
    DanceDifficultyLevel difficulty;
    // These players draw on kNames too, so a larger number here needs enough names left over.
    int players;
    const char* password = "";
};

using Mode = DanceModeType;
using Level = DanceDifficultyLevel;

/// More than one page of the lobby, with a full room and a locked one.
constexpr StandingRoom kStandingRooms[] = {
    {"Beginners welcome", "新手欢迎", Mode::Audition, Level::Easy, 3},
    {"Bubble tea break", "奶茶时间", Mode::Bubble, Level::Easy, 2},
    {"Keys all night", "键盘通宵", Mode::VOS, Level::Normal, 2},
    {"On the right track", "跟着节奏走", Mode::Track, Level::Normal, 2},
    {"Full house", "满员啦", Mode::Audition, Level::Normal, kDancerSeats},
    {"Club practice", "舞团练习", Mode::VOS, Level::Hard, 1, "1234"},
    {"Surprise me", "随便跳跳", Mode::All, Level::None, 2},
    {"Perfects only", "只要完美", Mode::Audition, Level::Hard, 1},
    {"Pop pop pop", "泡泡砰砰砰", Mode::Bubble, Level::Hard, 2},
    {"Slow and steady", "慢慢来", Mode::Track, Level::Easy, 1},
    {"One more song", "再来一首", Mode::VOS, Level::Easy, 2},
    {"Night owls", "夜猫子", Mode::Bubble, Level::Normal, 2},
};

template <class List>
auto AnyOf(Random& random, const List& list) {
    // Range leaves out its upper end, so the size itself is never drawn. The list must not be
    // empty, or at() throws.
    return list.at(random.Range(0, static_cast<int>(list.size())));
}

// Reads the profile's sex, which must be set beforehand, and appends to its lists, so it suits a
// new profile only.
void ChooseLook(Random& random, Profile& profile) {
    const auto presets = Config_t_preinstall_character::Instance();
    const auto preset = AnyOf(random, BySex(profile.sex, presets->GetBoyPreinstall(), presets->GetGirlPreinstall()));
    for (const auto& [part, repaintId] : preset->Cloths()) profile.bodyParts.push_back(repaintId);
    for (const auto& [slider, value] : preset->PartAndValue()) profile.faceValues.push_back(value);
}

// Grants and puts on one random item for each of the four parts, among the equipment that suits
// the role's sex.
void Dress(Game& game, Role& role) {
    using enum ItemCoustum_2rdType;
    for (const ItemCoustum_2rdType part : {Hair, Coat, Pants, Shoes}) {
        std::vector<uint32_t> choices;
        for (const Item_t_item& item : Config_t_item::Instance()->Array()) {
            const bool fits = item.Part() == part && Suits(item.f_SexNeed, role.Section<Profile>().sex);
            if (item.f_Type1 == Item_1stType::Equip && fits) choices.push_back(item.f_ItemID);
        }
        // A part with nothing to choose from stays as it is; AnyOf would throw on the empty list.
        if (choices.empty()) continue;
        const uint32_t itemId = AnyOf(game.GetRandom(), choices);
        Grant(game, role, {{itemId, 1}});
        // Runs after the grant, because the outfit refers to the item's stack in the bag, which
        // has to exist by then.
        ChangeBag(game, role, [&](Bag& bag) { bag.outfits[bag.wornOutfit][part] = bag.StackOf(itemId); });
    }
}

/// The role is kept from run to run. It gives way to a real player who has taken its name.
Role& RoleNamed(Game& game, const std::string& name, SexType sex) {
    // If a real player is called Mika, this tries "Mika~", then "Mika~~", until the name is free
    // or belongs to a simulated role. A known simulated role comes back unchanged, whatever sex is
    // asked for.
    if (Role* known = game.GetStore().FindRoleNamed(name))
        return known->simulated ? *known : RoleNamed(game, name + "~", sex);
    Role& role = game.CreateRole(name, [&](Role& described) {
        // Later runs reuse a role by name only if it has this flag, and the rankings give a
        // made-up past only to such roles.
        described.simulated = true;
        Profile& profile = described.Section<Profile>();
        profile.sex = sex;
        profile.level = static_cast<uint16_t>(game.GetRandom().Range(1, kHighestLevel + 1));
        const auto& heads = Config_t_head_icon::Instance()->Array();
        // The level picks the icon, wrapping round the table: with 8 icons, level 20 gives index
        // 4. The table needs at least one row.
        profile.headPhoto = static_cast<uint8_t>(heads.at(profile.level % heads.size()).f_ID);
        ChooseLook(game.GetRandom(), profile);
    });
    Dress(game, role);
    return role;
}

}  // namespace

Role& SimulatedRoleNamed(Game& game, const std::string& name, SexType sex) {
    return RoleNamed(game, name, sex);
}

namespace {

void Welcome(Session& session) {
    // Entering simulated players must not count as the first real arrival.
    if (!session.GetRole().simulated) session.GetGame().State<Company>().Arrive();
}

const Feature kCompany("company", [](Handlers& on) { on.Enter(Welcome); });

}  // namespace

void Company::Arrive() {
    // Cleared before anybody is added, so a call made while the company is still coming in returns
    // at once.
    if (!std::exchange(isExpected, false)) return;
    for (const uint32_t capital : kStrollersCapitals) {
        SimulatedPlayer& stroller = AddRegular();
        if (RoomOf(stroller.GetSession()).id != capital)
            stroller.GetSession().Request(GameMsg_C2S_SwitchRoom::Of(capital));
        // Comes after any switch of room, so the stroller settles in the instance it stays in.
        stroller.Settle();
    }
    FillLobby();
}

void Company::FillLobby() {
    const auto stages = Config_t_scene::Instance()->GetSceneListByType(SceneType::Wait);
    for (const StandingRoom& plan : kStandingRooms) {
        Rooms& rooms = m_game.State<Rooms>();
        Room& room = rooms.Open(ERoomType::ERoomType_Common, AnyOf(m_game.GetRandom(), stages)->f_SceneID);
        room.password = plan.password;
        room.dance = {.mode = plan.mode, .difficulty = plan.difficulty};
        for (int i = 0; i < plan.players; ++i) {
            // The player is added before being moved, since the room's name depends on the
            // language of its first player.
            SimulatedPlayer& player = AddRegular();
            // The first to come in hosts the room, and names it.
            if (i == 0) room.name = SpeaksChinese(player.GetSession().GetRole()) ? plan.chineseName : plan.name;
            rooms.Move(player.GetSession(), room);
            player.Settle();
        }
    }
}

SimulatedPlayer& Company::AddStroller(const std::string& name, SexType sex) {
    SimulatedPlayer& stroller = Add(name, sex);
    stroller.Settle();
    return stroller;
}

// Hands out kNames in order, even positions to girls and odd ones to boys, so inserting a single
// name would swap the sex of those after it. The 8 strollers and the 20 dancers outside the full
// room leave 6 of the 34 names for kDancerSeats; running past the end makes at() throw.
SimulatedPlayer& Company::AddRegular() {
    const size_t index = m_regulars++;
    return Add(kNames.at(index), index % 2 == 0 ? SexType::Girl : SexType::Boy);
}

SimulatedPlayer& Company::Add(const std::string& name, SexType sex) {
    // Each player is held by its own pointer, so the returned reference stays valid when the list
    // grows.
    return *m_players.emplace_back(std::make_unique<SimulatedPlayer>(m_game, RoleNamed(m_game, name, sex)));
}

}  // namespace Sandbox
