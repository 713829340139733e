/*
 * Asks HUDCircleMenu::CanShow about six menu entries for several meetings and compares those that
 * remain, in the order in which they were listed.
 */
#include <gmock/gmock.h>

#include "features/hud/HUDCircleMenu.h"
#include "scene/RoomPlayerInfo.h"

namespace {

using namespace Common;
using enum HUDIconEnum;
using Modules::UI::HUDCircleMenu;
using testing::ElementsAre;

// The defaults describe a stranger met by someone who is not the host in the main scene, so each
// case names only what differs.
struct Meeting {
    bool isHost = false;
    bool isSelf = false;
    bool isFriend = false;
    SceneType scene = SceneType::Main;
};

std::vector<HUDIconEnum> EntriesFor(Meeting meeting) {
    std::vector entries{interactive_player_info, interactive_gift,   interactive_private_chat,
                        interactive_add,         interactive_demise, interactive_getout};
    std::erase_if(entries, [&](HUDIconEnum entry) {
        return !HUDCircleMenu::CanShow(meeting.isHost, meeting.isSelf, meeting.isFriend, meeting.scene, entry, {});
    });
    return entries;
}

TEST(CircleMenu, OffersWhatFitsThePlayerAndThePlace) {
    const auto forStranger = ElementsAre(interactive_player_info, interactive_private_chat, interactive_add);
    EXPECT_THAT(EntriesFor({}), forStranger);
    // Being host or being in the Wait scene changes nothing alone; demise and getout appear only
    // when both hold.
    EXPECT_THAT(EntriesFor({.isHost = true}), forStranger);
    EXPECT_THAT(EntriesFor({.scene = SceneType::Wait}), forStranger);
    EXPECT_THAT(EntriesFor({.isHost = true, .isSelf = true, .scene = SceneType::Wait}),
                ElementsAre(interactive_player_info));
    // A friend is no longer offered interactive_add. The gift entry is expected in none of these
    // cases.
    EXPECT_THAT(EntriesFor({.isHost = true, .isFriend = true, .scene = SceneType::Wait}),
                ElementsAre(interactive_player_info, interactive_private_chat, interactive_demise, interactive_getout));
}

}  // namespace
