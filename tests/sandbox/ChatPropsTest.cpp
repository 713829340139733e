// Chat props that a role may use: those it bought or was given, and those that come with the VIP levels it reached.
#include <gmock/gmock.h>

#include "features/chat/ChatMessages.h"
#include "sandbox/chat/ChatProps.h"
#include "sandbox/vip/Vip.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using Common::EChatPropsType;
using testing::ElementsAre;

class ChatPropsState : public StoreTest {};

// Sends the same bubble request below and at the needed VIP level, then tries two other kinds of
// prop at that level.
TEST_F(ChatPropsState, AVipPropIsUsableFromItsLevelOn) {
    Server(options).Run([](Game& game) {
        Session& session = game.OpenSession();
        std::vector<int32_t> codes;
        session.onSend.Add(Engine::Bind(&session, [&codes](const GameMsgBase& message) {
            if (message.MsgId() == GameMsg_S2C_Chat_UsePropsRes::kId)
                codes.push_back(static_cast<const GameMsg_S2C_Chat_UsePropsRes&>(message).m_nMsgCode);
        }));
        Role& role = game.CreateRole("Mira");
        session.Enter(role);
        const auto use = [&](EChatPropsType kind, uint8_t id) {
            session.Request(GameMsg_C2S_Chat_UseProps::Of(static_cast<uint8_t>(kind), id));
        };
        // The role has no VIP growth yet, so this is refused with 15105.
        use(EChatPropsType::EChatPropsType_Bubble, 3);
        // Growth is written straight into the section, with no call to announce it, so the next
        // request must already go by the new value.
        role.Section<Vip>().growth = 1200;  // VIP 3
        use(EChatPropsType::EChatPropsType_Bubble, 3);
        use(EChatPropsType::EChatPropsType_Emoji, 2);
        use(EChatPropsType::EChatPropsType_Color, 3);
        EXPECT_THAT(codes, ElementsAre(15105, 0, 0, 15105)) << "the colour comes with VIP 4";
        // The emoji accepted and the colour refused after it must leave the bubble as it was,
        // since the prop in use is asked for by kind.
        EXPECT_EQ(role.Section<ChatProps>().InUse(EChatPropsType::EChatPropsType_Bubble), 3);
    });
}

}  // namespace
}  // namespace Sandbox
