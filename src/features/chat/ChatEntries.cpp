#include "commons/hud/HUDFunctions.h"
#include "features/chat/ui/UI_ChatChannelWnd.h"

namespace Modules {
namespace {

/// A private chat with a player of the room, in the chat window at its own depth.
void Whisper(uint32_t roleID) {
    UI::UI_ChatChannelWnd::Create(roleID, UI::UI_ChatChannelWnd::DefaultDepth);
}

const HUDEntry kPrivateChat =
    HUDEntry::Of(HUDIconEnum::interactive_private_chat,
                 {.open = Client::ForMenuTarget<Whisper>,
                  .isOffered = [](const Client::HUDMenuTarget& target) { return !target.isSelf; }});

}  // namespace
}  // namespace Modules
