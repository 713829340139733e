/*
 * Taps its way out of the guide and returns only after the client itself reports the strong guide
 * finished.
 */
#include "tests/journeys/harness/Guide.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerGuide.h"
#include "core/module/ClientSystemManager.h"

namespace Testing {

void SkipTheGuide(Player& player, Player::Caller caller) {
    player.WaitUntil(
        [&] {
            // Looked for first, so no tips page is tapped once the skip button shows; otherwise
            // each poll turns at most one page.
            if (IsShown("ui_guid/mSkip")) return true;
            if (IsShown("ui_guid_discription/mNextTips")) player.Tap("ui_guid_discription/mNextTips", caller);
            return false;
        },
        Player::kPatience, caller);
    player.Tap("ui_guid/mSkip", caller);
    player.TapText("OK", {}, caller);
    player.WaitUntil([] { return Modules::Clients().CPlayer().Guide().FinishStrongGuide; }, Player::kPatience, caller);
    // What the skipped guides bring is shown, and taken.
    player.StepSeconds(0.5);
    if (IsShown("ui_item_reward/btnOk")) player.Tap("ui_item_reward/btnOk", caller);
}

}  // namespace Testing
