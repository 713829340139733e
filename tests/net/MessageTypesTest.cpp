/*
 * Checks the table of message types against the declarations found in the source headers, then its
 * lookup by id, and last what a single processer puts into a message map. The first test reads the
 * sources as text, so it can notice a declared class that never reached the table.
 */
#include "net/MessageTypes.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <typeinfo>

#include "engine/base/Error.h"
#include "features/room/RoomMessages.h"
#include "net/ConnectionMessages.h"
#include "net/MsgMap.h"
#include "net/blocks/RoomBlock.h"
#include "tests/support/Folders.h"

namespace Modules::Network {
namespace {

using testing::HasSubstr;

/// The message classes that the game's sources declare, by name.
std::set<std::string> DeclaredMessages() {
    // The back reference `\1` demands that the struct pass its own name as the first template
    // argument: `struct Foo : Message<Foo, 7>` yields "Foo", while `struct Foo : Message<Bar, 7>`
    // is passed over. `\s` also matches line breaks, so a declaration may be split over lines.
    static const std::regex declaration(R"(struct\s+(\w+)\s*:\s*Message<\s*\1\s*,)");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Testing::SourceFolder() / "src")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        const std::string text = (std::ostringstream() << file.rdbuf()).str();
        for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end; ++match)
            names.insert((*match)[1]);
    }
    return names;
}

TEST(MessageTypes, EveryDeclaredMessageIsRegisteredByItsDeclaration) {
    std::set<std::string> registered;
    for (const auto& [id, type] : MessageTypes::All()) {
        registered.emplace(type.name);
        // Builds an instance through the table, so an entry filed under an id other than its
        // class's own is caught.
        EXPECT_EQ(type.construct()->MsgId(), id) << type.name;
    }
    const std::set<std::string> declared = DeclaredMessages();
    // Without this floor, a scan that found no declarations would leave nothing to subtract from,
    // and the test would pass.
    EXPECT_GT(declared.size(), 200u);

    std::vector<std::string> unregistered;
    // Needs both ranges sorted, which std::set provides. It works one way only: a registered name
    // that the scan did not find is not reported.
    std::ranges::set_difference(declared, registered, std::back_inserter(unregistered));
    EXPECT_THAT(unregistered, testing::IsEmpty()) << "Each should be registered by its declaration.";
}

TEST(MessageTypes, AreFoundByIdAndASecondClassOfOneIdIsFatal) {
    const MessageType* ready = MessageTypes::Find(GameMsg_C2S_ChangeRoomRoleState::kId);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->name, "GameMsg_C2S_ChangeRoomRoleState");
    EXPECT_FALSE(MessageTypes::Find(0x2700));

    EXPECT_THAT(
        [] {
            // The id is taken already, so Add must throw, naming the registered class before the
            // newcomer.
            MessageTypes::Add({GameMsg_C2S_ChangeRoomRoleState::kId, "GameMsg_C2S_Twin", nullptr});
        },
        testing::ThrowsMessage<Engine::Error>(
            HasSubstr("GameMsg_C2S_ChangeRoomRoleState and GameMsg_C2S_Twin have the same message id 5156")));
    // The same entry must still be found after the refused Add.
    EXPECT_EQ(MessageTypes::Find(GameMsg_C2S_ChangeRoomRoleState::kId), ready);
}

// The room's ready exchange: the client sends the request and handles both answers; the heartbeat is handled too, but
// in another block.
TEST(MessageTypes, AProcesserDecodesOnlyWhatCodeOfItsBlockHandlesAndAsTheRegisteredClass) {
    MsgMap map;
    RoomMsgProcesser().RegMsgConstruct(map);
    const std::pair<uint16_t, const std::type_info*> cases[] = {
        {GameMsg_S2C_ChangeRoomRoleStateSuc::kId, &typeid(GameMsg_S2C_ChangeRoomRoleStateSuc)},
        {GameMsg_S2C_ChangeRoomRoleStateFail::kId, &typeid(GameMsg_S2C_ChangeRoomRoleStateFail)},
        {GameMsg_C2S_ChangeRoomRoleState::kId, nullptr},
        {GameMsg_HeartBeatRequest::kId, nullptr},
    };
    // A null type means that the map must make no message for that id.
    for (const auto& [id, decodedAs] : cases) {
        const MessagePtr message = map.MakeMessage(id);
        ASSERT_EQ(message != nullptr, decodedAs != nullptr) << id;
        // Dereferencing gives the dynamic type of the object made, where typeid of the pointer
        // would only give the base pointer's type.
        if (const GameMsgBase* made = message.get()) EXPECT_EQ(typeid(*made), *decodedAs) << id;
    }
}

}  // namespace
}  // namespace Modules::Network
