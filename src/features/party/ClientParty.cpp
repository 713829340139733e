#include "features/party/ClientParty.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"

namespace Modules::Client {

CLIENT_SYSTEM(ClientParty, CParty, 24);

// TODO(features/party): SceneParty, the party's hall, registered with SceneClass::Of for SceneType::PartyRoom.
// TODO(features/party): the party room's microphone control drives `VoiceChatManager`: `Init` as it starts,
// `JoinChannelSingleMode` on `VoiceChatInitSucEventArgs`, the microphone switch; `SyncChangeVoiceState` fires
// `ChangeSelfVoiceStateEventArgs` for the player's own seat; the party scene calls `LeaveChannel` as it goes.

}  // namespace Modules::Client
