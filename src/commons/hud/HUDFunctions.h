/// What an icon of the main screen, or an entry of the player menu, does and when it shows. Each feature registers its
/// own icons in its source files, beside what they open:
///
///     const HUDEntry kEntry = HUDEntry::Of(HUDIconEnum::hud_menu_bag, {.open = UI_BagWnd::CreateWnd});
#pragma once

#include "core/Game.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "types/HUDIconEnum.h"
#include "types/SceneType.h"

namespace Common {
struct RoomPlayerInfo;
}

namespace Modules::Client {

/// The player that the player menu opened on, as the local player sees them.
struct HUDMenuTarget {
    /// Said of the local player.
    bool isHost = false;
    bool isSelf = false;
    bool isFriend = false;
    SceneType sceneType = SceneType::None;
    const RoomPlayerInfo& player;
};

/// Whether the local player has that role among their friends, for `HUDMenuTarget::isFriend`. The friend feature
/// answers as the program starts; until then nobody is.
bool IsFriendOfLocalPlayer(uint32_t roleID);
void AnswerIsFriend(bool (*answer)(uint32_t roleID));

/// All of it is optional. An icon without an entry always shows, and opens its row of the table `functions`.
struct HUDFunction {
    /// In place of the table's row.
    Action<> open{};
    /// Whether its activity runs. The icon also stays for as long as its count-down does.
    Callback<bool()> isActivityOpen{};
    /// In place of the activity and the count-down.
    Callback<bool()> isShown{};
    /// What its count-down starts from.
    Callback<int32_t()> secondsLeft{};
    bool isHiddenUnderReview = false;
    /// Whether its red dot shows, asked while the icon shows.
    Callback<bool()> hint{};
    /// For an entry of the player menu, whether it is offered for that player. Without it, it always is.
    Callback<bool(const HUDMenuTarget&)> isOffered{};
};

using HUDFunctions = OrderedMap<HUDIconEnum, HUDFunction>;

/// Every registered function, in the order of the icons.
HUDFunctions ListHUDFunctions();

/// Closes the player menu, and then acts on its player.
void ActOnMenuTarget(void (*act)(uint32_t roleID));

/// The HUD says once, as the program starts, whom the player menu is open on.
void SetMenuTargetSource(uint32_t (*roleID)());

/// The `open` of an entry of the player menu.
template <void (*act)(uint32_t roleID)>
void ForMenuTarget() {
    ActOnMenuTarget(act);
}

}  // namespace Modules::Client

namespace Modules {

/// Gives an icon its function. It stands in the source file of the feature that the icon belongs to.
class HUDEntry {
public:
    static HUDEntry Of(HUDIconEnum icon, Client::HUDFunction function);
    /// The registered function of that icon; null for one without.
    static const Client::HUDFunction* Find(HUDIconEnum icon);

private:
    HUDEntry() = default;
};

}  // namespace Modules
