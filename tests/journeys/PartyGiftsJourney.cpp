#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/RoleInfoData.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "engine/base/Utf8.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UiRoot.h"
#include "features/party/ClientParty.h"
#include "features/party/PartyMessages.h"
#include "features/party/ui/UI_Cell_GiftTips.h"
#include "features/party/ui/UI_GiftNotify.h"
#include "features/party/ui/UI_Party_SendGift.h"
#include "features/room/ClientRoom.h"
#include "sandbox/party/PartyRooms.h"
#include "sandbox/room/Company.h"
#include "sandbox/server/Game.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/PlatesOverInterface.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/UIModule.h"
#include "ui/billboard/Billboard_Player.h"
#include "ui/billboard/UIBillboardManager.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using namespace Modules::Network;
using namespace Testing;
using namespace Modules::UI;
using Modules::Clients;

constexpr uint32_t kBalloon = 4002;
/// How far into its frame the selection's line reaches.
constexpr float kSelectionRim = 4;
// With two balloons from the guest, the host has 550 to exchange: five steps of 100, for 15 gems.
constexpr uint32_t kValueBefore = 450;

void WithValue(Sandbox::Game& game, Sandbox::Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    role.Section<Sandbox::PartyRole>().currentGiftValue = kValueBefore;
}

Modules::Client::ClientRoomData& Room() {
    return Clients().CRoom().CurrRoomData();
}

/// A gift's line over the hall holds its icon in the gap that its text leaves, clear of every character around it.
void ExpectTheIconInItsGap(const Player& player, std::string_view tip) {
    const Engine::Node& line = player.Find(fmt::format("giftEffectRoot/{}/lblContent", tip));
    const Engine::Node& icon = *line.FindDescendant("txIcon");
    ASSERT_TRUE(IsShown(icon)) << tip;
    // The icon is the label's child, so both are measured in the label's space.
    Engine::Rect drawn = icon.GetComponent<Engine::Frame>()->LocalRect();
    drawn.x += icon.LocalPosition().x;
    drawn.y += icon.LocalPosition().y;
    const Engine::Label& text = *line.GetComponent<Engine::Label>();
    for (const Engine::CharacterBox& box : text.CharacterBoxes()) {
        size_t offset = box.offset;
        const char32_t character = Engine::Utf8::Next(text.Text(), offset);
        if (character == U' ' || character == U'\u3000') continue;
        EXPECT_FALSE(drawn.Overlaps(box.rect))
            << tip << ": the icon covers '" << text.Text().substr(box.offset, offset - box.offset) << "'";
    }
}

/// A gift's line over the hall keeps clear of the chat strip's lines, which may fill the strip, of the seats, of the
/// exchange button and of the joystick.
void ExpectTheLineClearOfTheRoomsControls(const Player& player, std::string_view tip) {
    const Engine::Label& line =
        *player.Find(fmt::format("giftEffectRoot/{}/lblContent", tip)).GetComponent<Engine::Label>();
    const Engine::Rect text = *TextRect(line);
    std::vector<const Engine::Node*> controls = {&player.Find("ui_chat_simple/commonDFSSV"),
                                                 &player.Find("ui_party_room/btnExchange")};
    for (const char* path : {"ui_party_room/playerInfoRoot", "ui_party_room/spOperatingBtn", "joystickObj"}) {
        for (const Engine::Node* node : FindNodes(path)) controls.push_back(node);
    }
    for (const Engine::Node* control : controls) {
        EXPECT_FALSE(text.Overlaps(ScreenRect(*control->GetComponent<Engine::Frame>())))
            << tip << " runs into " << control->Path();
    }
}

/// A gift's line stands by the head of the player who got it, where her plate hangs, rather than down at her legs:
/// over her plate, or beside her head no lower than a line under the plate, reaching her plate's middle across, and
/// clear of the plate itself.
void ExpectTheLineByTheReceiversHead(const Player& player, std::string_view tip, uint32_t receiver) {
    const Engine::Rect text =
        *TextRect(*player.Find(fmt::format("giftEffectRoot/{}/lblContent", tip)).GetComponent<Engine::Label>());
    const Handle<Modules::UI::Billboard_Player> plate =
        Modules::AppInterface::UIModule->BillboardManager()->FindPlayerBillboard(receiver);
    ASSERT_TRUE(plate) << "she has a plate";
    // Where its texts are drawn, through the camera that it faces.
    const Engine::Camera& eye = *plate->FacedCamera();
    Engine::Vec2 low(std::numeric_limits<float>::max());
    Engine::Vec2 high = -low;
    for (const Engine::Label* label : plate->GetNode().GetComponentsInTree<Engine::Label>()) {
        for (const Engine::CharacterBox& box : label->CharacterBoxes()) {
            for (const Engine::Vec2 corner : {box.rect.Min(), box.rect.Max()}) {
                const Engine::Vec3 pixel = eye.WorldToScreen(label->GetNode().ToWorld(Engine::Vec3(corner, 0)));
                low = glm::min(low, Engine::Vec2(pixel));
                high = glm::max(high, Engine::Vec2(pixel));
            }
        }
    }
    ASSERT_TRUE(low.x < high.x) << "her plate shows her name";
    const std::optional<Engine::Rect> seen = Engine::Rect::FromCorners(low, high);
    const float line = Modules::UI::UI_Cell_GiftTips::kLineHeight * Engine::UiRoot::PixelsPerUnit();
    EXPECT_GE(text.Center().y, seen->y - line) << tip << " stands well below her plate, by her legs";
    EXPECT_LE(text.y, seen->Max().y + 3 * line) << tip << " stands far over her";
    const float middle = seen->Center().x;
    const float apart = std::max({0.0f, text.x - middle, middle - text.Max().x});
    EXPECT_LE(apart, seen->width / 2 + line) << tip << " stands aside from her, " << apart << " px from her middle";
    EXPECT_FALSE(text.Overlaps(*seen)) << tip << " lies over her plate";
}

void WaitForParty(Testing::Player& player) {
    player.WaitForScene(SceneType::PartyRoom);
    player.WaitFor("ui_party_room");
}

/// The banner of a gift sent in somebody else's room.
const Exhibit kGiftNotify(UIFlag::ui_gift_notify, [](Player& player) {
    player.sandbox.Run([](Sandbox::Game& game) {
        PlayerBaseInfo from, to;
        from.m_nRoleID = 20001;
        from.m_strRoleName = "Mika";
        to.m_nRoleID = 20002;
        to.m_strRoleName = "Jules";
        // Head icons of the table: neither has a photo of their own on the photo server.
        from.m_nHeadPhoto = 3;
        to.m_nHeadPhoto = 5;
        for (const auto& session : game.Players())
            session->Send<GameMsg_S2C_PartySendGiftAnnoun>(from, to, std::string("Gift Night"), 7u, kBalloon,
                                                           uint16_t{3});
    });
    player.WaitFor("ui_gift_notify/banner");
    // The banner with both players' head pictures, which load after it shows.
    player.WaitUntil([&player] {
        return std::ranges::all_of(std::array{"senderIcon", "receiverIcon"}, [&player](const char* icon) {
            const std::string path = fmt::format("ui_gift_notify/{}/txAvatarIcon", icon);
            return player.Find(path).GetComponent<Engine::Picture>()->GetTexture() != nullptr;
        });
    });
});

// A gift's banner names the party room in full: the name that a new party room takes, in either language.
TEST_F(Journey, PartyGiftBannerNamesTheRoomInFull) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn();
        sandbox.Run([](Sandbox::Game& game) {
            PlayerBaseInfo from, to;
            from.m_nRoleID = 20001;
            from.m_strRoleName = "Sunny Wren";
            to.m_nRoleID = 20002;
            to.m_strRoleName = "红宝石 浪花";
            for (const auto& session : game.Players())
                session->Send<GameMsg_S2C_PartySendGiftAnnoun>(from, to, std::string("一起来派对吧"), 13u, kBalloon,
                                                               uint16_t{1});
        });
        WaitFor("ui_gift_notify/banner");
        StepSeconds(0.5);
        const Engine::Label& room = *Find("ui_gift_notify/lblRoomName").GetComponent<Engine::Label>();
        EXPECT_EQ(room.PlainText(), Engine::Localize("一起来派对吧"));
        EXPECT_FALSE(room.Layout().truncated);
        EXPECT_EQ(Text("ui_gift_notify/lblRoomNumb"), "13");
        for (const char* name : {"lblSenderName", "lblReceiverName"}) {
            EXPECT_FALSE(Find(fmt::format("ui_gift_notify/{}", name)).GetComponent<Engine::Label>()->Layout().truncated)
                << name;
        }
        const Engine::Rect banner = ScreenRect(*Find("ui_gift_notify/banner").GetComponent<Engine::Frame>());
        EXPECT_LE(TextRect(*Find("ui_gift_notify/lblRoomNumb").GetComponent<Engine::Label>())->Max().x, banner.Max().x);
        Shot(language == Language::English ? "en" : "zh");
    }
}

/// The player opens a party room of her own, in which she stands on the floor, and three gifts are sent to her one
/// after another: each line floats up from by her head, clear of the room's controls and of her plate.
void GiftsToTheHost(Journey& journey) {
    journey.LogIn();
    journey.Tap("01_hud_menu_room");
    journey.WaitFor("ui_choose_room");
    journey.TapText(Engine::Localize("派对房间"));
    journey.Tap("ui_choose_room/btnCreateRoom");
    journey.WaitFor("ui_create_party_room");
    journey.Tap("ui_create_party_room/btnCreate");
    WaitForParty(journey);
    const uint32_t self = Modules::LocalRole::RoleID();
    journey.WaitUntil(
        [&] { return bool(Modules::AppInterface::UIModule->BillboardManager()->FindPlayerBillboard(self)); });
    journey.WaitUntil([] { return !IsShown("ui_message_marquee/root"); }, 40);
    for (int gift = 0; gift < 3; ++gift) {
        journey.sandbox.Run([self](Sandbox::Game& game) {
            PlayerBaseInfo from, to;
            from.m_nRoleID = 20001;
            from.m_strRoleName = "Sunny Wren";
            to.m_nRoleID = self;
            to.m_strRoleName = game.GetStore().FindRole(self)->name;
            for (const auto& session : game.Players())
                session->Send<GameMsg_S2C_SyncSendRewardGift>(from, to, kBalloon, uint16_t{2}, 100u);
        });
        journey.WaitUntil([&] { return IsShown(fmt::format("giftEffectRoot/giftTip{}", gift)); });
        journey.StepSeconds(0.8);
        for (int shown = 0; shown <= gift; ++shown) {
            const std::string tip = fmt::format("giftTip{}", shown);
            SCOPED_TRACE(tip);
            ExpectTheIconInItsGap(journey, tip);
            ExpectTheLineClearOfTheRoomsControls(journey, tip);
            ExpectTheLineByTheReceiversHead(journey, tip, self);
        }
    }
    EXPECT_THAT(PlatesOverInterface(), testing::IsEmpty());
}

// A gift sent to the host of a party room, who stands on its floor, floats up from by her head, where her plate hangs:
// its line stood down by her legs. In English, and in Chinese below.
TEST_F(Journey, PartyGiftLineRisesFromByTheReceiversHead) {
    GiftsToTheHost(*this);
    Shot("en");
}

TEST_F(Journey, PartyGiftLineRisesFromByTheReceiversHeadInChinese) {
    ChooseLanguage(Language::Chinese);
    GiftsToTheHost(*this);
    Shot("zh");
}

uint32_t Gems() {
    const auto role = Clients().CPlayer().RoleInfo();
    return role ? role->GemCount : 0;
}

TEST_F(Journey, PartyGifts) {
    Duet duet(*this, WithValue);
    const uint32_t host = duet.IsFirst() ? Modules::LocalRole::RoleID() : duet.PartnerId();

    // The host opens a room with two tags, then renames it and swaps a tag in its settings.
    duet.First([&] {
        Tap("01_hud_menu_room");
        WaitFor("ui_choose_room");
        TapText("Party Rooms");
        Tap("ui_choose_room/btnCreateRoom");
        WaitFor("ui_create_party_room");
        Type("inputRoomName", "Balloon Night");
        Tap("tag0");
        Tap("tag2");
        Tap("ui_create_party_room/btnCreate");
        WaitForParty(*this);
        EXPECT_EQ(Clients().CParty().PartyRoomInfo()->strDeclaration, "0_2");

        Tap("btnEditRoom");
        WaitFor("ui_change_party_info");
        EXPECT_EQ(Text("ui_change_party_info/inputName"), "Balloon Night");
        Type("ui_change_party_info/inputName", "[b]Gift Night");
        Tap("ui_change_party_info/tag5");
        Shot("settings");
        Tap("ui_change_party_info/btnOK");
        WaitForGone("ui_change_party_info");
        WaitUntil([] { return Clients().CParty().PartyRoomInfo()->strDeclaration == "5_2"; });
        EXPECT_EQ(Room().RoomName(), "Gift Night") << "the name goes without its markup";
        WaitUntil([&] { return Text("lblRoomName") == "Gift Night"; });

        // A second change so soon is refused here, and the window stays for a later try.
        const size_t sent = sandbox.Received<GameMsg_C2S_OnChangeParytInfo>().size();
        Tap("btnEditRoom");
        WaitFor("ui_change_party_info");
        EXPECT_TRUE(IsShown("ui_change_party_info/tag5/spBg"));
        Tap("ui_change_party_info/btnOK");
        WaitForText("You changed the room a moment ago. Try again a little later.");
        EXPECT_TRUE(IsShown("ui_change_party_info"));
        EXPECT_EQ(sandbox.Received<GameMsg_C2S_OnChangeParytInfo>().size(), sent);
        Tap("ui_change_party_info/btnClose");
        WaitForGone("ui_change_party_info");

        // Alone in the room, the host has nobody to give to, and the gift window says why.
        Tap("btnSendGift");
        WaitFor("ui_party_send_gift");
        EXPECT_TRUE(
            Shows("Nobody else is seated, and a gift goes to a player in a seat.", "ui_party_send_gift/noReceivers"));
        UIManager::HideUIWnd(UIFlag::ui_party_send_gift);
        WaitForGone("ui_party_send_gift");
    });

    // The guest comes in from the lobby and sends the host two balloons.
    duet.Second([&] {
        Tap("01_hud_menu_room");
        WaitFor("ui_choose_room");
        TapText("Party Rooms");
        WaitForText("Gift Night");
        TapText("Gift Night");
        WaitForParty(*this);
        const uint32_t balloons = Clients().CItem().GetItemAllCount(kBalloon);

        Tap("btnSendGift");
        WaitFor("ui_party_send_gift");
        TapText("Balloon", "ui_party_send_gift");
        // Fireworks, of which the guest has none, are bought first, by a button that stands where the send button
        // stood, so that a second tap there meets it.
        const Engine::Vec2 sendAt = ScreenCenter(Find("ui_party_send_gift/btnSend"));
        TapText("Fireworks", "ui_party_send_gift");
        WaitFor("ui_party_send_gift/btnBuy");
        EXPECT_FALSE(IsShown("ui_party_send_gift/btnSend"));
        EXPECT_EQ(ScreenCenter(Find("ui_party_send_gift/btnBuy")), sendAt);
        TapText("Balloon", "ui_party_send_gift");
        WaitFor("ui_party_send_gift/btnSend");
        Tap("btnSend");
        WaitForText("Choose who gets the gift first.");
        EXPECT_FALSE(IsShown("ui_party_send_gift/noReceivers"));
        Tap("receiver0/avatarIcon");
        // The chosen player's name stands within the frame that marks the choice, clear of its rim.
        const Engine::Rect frame = ScreenRect(*Find("receiver0/chooseObj").GetComponent<Engine::Frame>());
        const Engine::Rect name = *TextRect(*Find("receiver0/lblName").GetComponent<Engine::Label>());
        EXPECT_GE(name.y - frame.y, kSelectionRim);
        EXPECT_GE(frame.Max().y - name.Max().y, kSelectionRim);
        // A name of two words, or of six wide characters, shows whole under its icon, within that frame.
        const std::string hostName = Room().GetPlayerByID(host)->m_strRoleName;
        UI_Cell_SendGiftPlayer& receiver = *Find("receiver0").GetComponent<UI_Cell_SendGiftPlayer>();
        for (const char* longName : {"Sunny Wren", "迪斯科 天空"}) {
            Room().GetPlayerByID(host)->m_strRoleName = longName;
            receiver.GetNode().SetActive(false);
            receiver.Show(0, host);
            Step();
            const Engine::Label& label = *Find("receiver0/lblName").GetComponent<Engine::Label>();
            EXPECT_EQ(label.PlainText(), longName);
            EXPECT_FALSE(label.Layout().truncated) << longName;
            const Engine::Rect printed = *TextRect(label);
            EXPECT_GE(printed.x - frame.x, kSelectionRim) << longName;
            EXPECT_GE(frame.Max().x - printed.Max().x, kSelectionRim) << longName;
        }
        Room().GetPlayerByID(host)->m_strRoleName = hostName;
        receiver.GetNode().SetActive(false);
        receiver.Show(0, host);
        Tap("btnAddCount");
        EXPECT_EQ(Text("inputBuyCount"), "2");
        Shot("gift-window");
        Tap("btnSend");
        WaitForText("Send Stella Balloon x2?");
        TapText("OK");
        WaitUntil([&] { return Clients().CItem().GetItemAllCount(kBalloon) == balloons - 2; });
        EXPECT_EQ(Text("inputBuyCount"), "1") << "the count starts again";
        UIManager::HideUIWnd(UIFlag::ui_party_send_gift);
    });

    // Both see the balloons float up over the hall, with a line that tells who gave them to whom.
    duet.Both([&] {
        WaitUntil([&] { return IsShown("giftEffectRoot/txEffect"); });
        EXPECT_TRUE(IsShown("giftEffectRoot/giftTip0"));
        // In the words of the chat strip's line about it.
        EXPECT_THAT(Text("giftEffectRoot/giftTip0/lblContent"), testing::HasSubstr(" gave "));
        StepSeconds(0.8);
        ExpectTheIconInItsGap(*this, "giftTip0");
        ExpectTheLineClearOfTheRoomsControls(*this, "giftTip0");
        ExpectTheLineByTheReceiversHead(*this, "giftTip0", host);
        Shot(duet.IsFirst() ? "effect-host" : "effect-guest");
    });

    duet.Second([&] {
        WaitFor("ui_gift_notify");
        StepSeconds(0.3);
        EXPECT_TRUE(Shows("Balloon", "ui_gift_notify") && Shows(Duet::kFirstName, "ui_gift_notify"));
        // It rests across the hall below the bars of the host and the room, above the chat strip, whose lines it
        // leaves to be read, and clear of the seats.
        const auto rectOf = [](const Engine::Node& node) { return ScreenRect(*node.GetComponent<Engine::Frame>()); };
        const Engine::Rect banner = rectOf(Find("ui_gift_notify/banner"));
        EXPECT_TRUE(Shows(" gave ", "ui_chat_simple")) << "the strip has the gift's line";
        // The guest's tip, still shown, stands clear of it.
        ASSERT_TRUE(IsShown("ui_party_room/roomTips"));
        EXPECT_FALSE(TextRect(*Find("ui_party_room/roomTips").GetComponent<Engine::Label>())->Overlaps(banner));
        // Taps pass it by: he takes the first seat while it shows, and it stands clear of his card there as well.
        Tap("ui_party_room/seat1/spOperatingBtn");
        WaitUntil([] { return IsShown("ui_party_room/seat1/playerInfoRoot"); });
        for (const char* part :
             {"ui_chat_simple/commonDFSSV", "ui_party_room/hostAvatarIcon", "ui_party_room/lblHostGiftValue",
              "ui_party_room/lblRoomName", "ui_party_room/spOperatingBtn", "ui_party_room/playerInfoRoot"}) {
            for (const Engine::Node* node : FindNodes(part)) {
                EXPECT_FALSE(banner.Overlaps(rectOf(*node))) << node->Path();
            }
        }
        Shot("announcement");
        // It stays a while, slides out and closes the banner when none is left.
        StepSeconds(UI_GiftNotify::kShowSeconds + UI_GiftNotify::kLeaveSeconds);
        EXPECT_FALSE(IsShown("ui_gift_notify"));
        EXPECT_FALSE(IsShown("giftEffectRoot/txEffect")) << "the balloons have had their time";
    });

    // The host exchanges the value for gems at the fewest steps, and what is left stays.
    duet.First([&] {
        WaitUntil([] { return Clients().CParty().CurrentGiftValue == kValueBefore + 100; });
        const auto& gifts = sandbox.Received<GameMsg_C2S_SendRewardGift>();
        ASSERT_EQ(gifts.size(), 1u);
        EXPECT_EQ(gifts.back().m_nTargetID, host);
        EXPECT_EQ(gifts.back().m_nCount, 2);
        const uint32_t gems = Gems();
        Tap("btnExchange");
        WaitFor("ui_reward_value_exchange");
        EXPECT_EQ(Text("lblTotalReward"), "550");
        EXPECT_EQ(Text("lblExchangeReward"), "500");
        EXPECT_EQ(Text("lblExchangeGem"), "15");
        Tap("btnAdd");
        EXPECT_EQ(Text("lblExchangeReward"), "500") << "550 covers five steps only";
        Shot("exchange");
        // The exchange button stands in the middle of the box, and so does its grey look when the value is too small.
        const float middle = ScreenCenter(Find("ui_reward_value_exchange/wndRoot")).x;
        EXPECT_NEAR(ScreenCenter(Find("ui_reward_value_exchange/btnExchange")).x, middle, 0.5f);
        Tap("ui_reward_value_exchange/btnExchange");
        WaitForText("Exchange for gems?");
        TapText("OK");
        WaitUntil([] { return Clients().CParty().CurrentGiftValue == 50; });
        WaitUntil([&] { return Gems() == gems + 15; });
        WaitUntil([&] { return Text("lblTotalReward") == "50"; });
        ASSERT_TRUE(IsShown("ui_reward_value_exchange/btnExchangeGray"));
        EXPECT_NEAR(ScreenCenter(Find("ui_reward_value_exchange/btnExchangeGray")).x, middle, 0.5f);
        Shot("exchanged");
    });
}

}  // namespace
