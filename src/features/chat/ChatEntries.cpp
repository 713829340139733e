#include "features/hud/HUDFunctions.h"

namespace Modules {
namespace {

// TODO(features/chat): its `open` opens the private channel.
const HUDEntry kPrivateChat =
    HUDEntry::Of(HUDIconEnum::interactive_private_chat,
                 {.isOffered = [](const Client::HUDMenuTarget& target) { return !target.isSelf; }});

}  // namespace
}  // namespace Modules
