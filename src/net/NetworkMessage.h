/// The facade through which everything talks to the game server. It sends and registers; a request sent `Masked` holds
/// the wait mask until its wait ends. Result codes are the caller's business.
#pragma once

#include <string>

#include "net/blocks/ActivityBlock.h"
#include "net/blocks/AttainmentBlock.h"
#include "net/blocks/ChatBlock.h"
#include "net/blocks/ConnectBlock.h"
#include "net/blocks/DanceClubBlock.h"
#include "net/blocks/FamilyBlock.h"
#include "net/blocks/FriendBlock.h"
#include "net/blocks/ItemBlock.h"
#include "net/blocks/LoginBlock.h"
#include "net/blocks/LuckyClubBlock.h"
#include "net/blocks/MailBlock.h"
#include "net/blocks/MallBlock.h"
#include "net/blocks/PartyRoomBlock.h"
#include "net/blocks/PetBlock.h"
#include "net/blocks/PlayerBlock.h"
#include "net/blocks/RankBlock.h"
#include "net/blocks/RoomBlock.h"
#include "net/blocks/RoomBroadcastBlock.h"
#include "net/blocks/TaskBlock.h"
#include "net/blocks/TrainCampBlock.h"
#include "net/blocks/VipBlock.h"

namespace Modules::Network {

class NetworkMessage : public ActivityOperations,
                       public AttainmentOperations,
                       public ChatOperations,
                       public DanceClubOperations,
                       public FamilyOperations,
                       public FriendOperations,
                       public ItemOperations,
                       public LoginOperations,
                       public LuckyClubOperations,
                       public MailOperations,
                       public MallOperations,
                       public PartyRoomOperations,
                       public PetOperations,
                       public PlayerOperations,
                       public RankOperations,
                       public RoomOperations,
                       public RoomBroadcastOperations,
                       public TaskOperations,
                       public TrainCampOperations,
                       public VipOperations {
public:
    using MsgCallbackConnect = Reply<GameMsg_Connect>;
    using MsgCallbackDisconnect = Reply<GameMsg_Disconnect>;

    /// Builds the network layer anew, so every reply callback and push handler is gone.
    void Init();
    void Update();
    void Clear();

    /// While an attempt is under way, only the callbacks are replaced.
    void Connect(const std::string& server, int port, MsgCallbackConnect connectAction,
                 MsgCallbackDisconnect disconnectAction);
    /// Closes a live connection; the disconnect callback hears of it in the next pass.
    void DisConnect();
    bool IsConnected() const;
};

}  // namespace Modules::Network
