// The own player page, the windows that change the profile, and the photo cache, against the sandbox.
#include <gmock/gmock.h>

#include <algorithm>

#include "character/Player.h"
#include "character/preview/AnimationCouple.h"
#include "character/preview/UIPlayer.h"
#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerBeautify.h"
#include "commons/player/ClientPlayerOthers.h"
#include "commons/player/ClientPlayerPhotos.h"
#include "commons/player/ClientPlayerProfile.h"
#include "commons/player/PhotoHelp.h"
#include "commons/player/PlayerMessages.h"
#include "commons/player/TitleMessages.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Text.h"
#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiRoot.h"
#include "features/attainment/ClientAttainment.h"
#include "features/family/ClientFamily.h"
#include "features/family/CoupleMessages.h"
#include "features/friend/BlacklistMessages.h"
#include "features/friend/ClientFriend.h"
#include "features/hud/ClientHUD.h"
#include "features/login/ClientServer.h"
#include "features/player/ui/UI_ActionCardWnd.h"
#include "features/player/ui/UI_ChangeHeadIconWnd.h"
#include "features/player/ui/UI_ChangeMoodWnd.h"
#include "features/player/ui/UI_OtherPlayerInfo.h"
#include "features/player/ui/UI_PhotoGraphWnd.h"
#include "features/player/ui/UI_PinchFaceWnd.h"
#include "features/room/ClientRoom.h"
#include "features/room/RoomMessages.h"
#include "features/vip/ClientVip.h"
#include "net/WebServer.h"
#include "platform/Crypto.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "sandbox/attainment/Titles.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/family/Couples.h"
#include "sandbox/player/Profile.h"
#include "sandbox/server/WebPort.h"
#include "sandbox/task/Actions.h"
#include "sandbox/vip/Vip.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Overlaps.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/UIModule.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/UIManager.h"

namespace Testing {
namespace {

using namespace Modules;
using namespace Modules::UI;
using Sandbox::Game;
using Sandbox::Role;
using testing::ElementsAre;
using namespace Modules::Network;

/// The VIP growth that the first VIP level takes.
constexpr uint32_t kFirstVipLevel = 60;
/// The least room between the VIP badge and the club's name after it, in pixels.
constexpr float kBadgeGap = 6;

/// The club's name begins clear of the VIP badge before it, as words after a picture do.
void ExpectClearOfTheBadge(const std::string& page) {
    const auto* badge =
        FindNodes(page + "/vipLevelParent/spriteLevel_0_6").front()->GetComponent<Engine::Sprite>().Get();
    const std::vector<Engine::Label*> name = ShownLabels(page + "/lblGroupName");
    ASSERT_FALSE(name.empty());
    const Engine::Label& label = *name.front();
    const Engine::Vec2 first = label.CharacterBoxes().front().rect.Min();
    const float nameStarts = Engine::UiRoot::Current()->WorldToScreen(label.GetNode().ToWorld({first, 0})).x;
    EXPECT_GE(nameStarts - ScreenRect(*badge).Max().x, kBadgeGap) << "the club's name runs into the VIP badge";
}

struct Shown {
    std::shared_ptr<Texture> picture;
    int calls = 0;
};

Platform::Bytes Jpeg(int width) {
    return Image(width, 6).EncodeJpeg();
}

std::string Md5Of(const Platform::Bytes& bytes) {
    return Platform::ToHex(Platform::Md5(bytes));
}

uint32_t Self() {
    return Clients().CPlayer().RoleInfo()->RoleID;
}

/// Uploads and waits for the answer.
void Upload(Player& player, const Platform::Bytes& jpeg, uint32_t roleId, int index) {
    std::optional<bool> uploaded;
    Object waiter;
    PhotoHelp::UploadPhotoTexture(jpeg, Md5Of(jpeg), roleId, index,
                                  Bind(&waiter, [&](bool succeeded, const std::string&) { uploaded = succeeded; }));
    player.WaitInRealTime([&] { return uploaded.has_value(); });
    ASSERT_TRUE(*uploaded);
}

/// Puts up a photo of another role, which is online, with the proof that its own login was given.
void UploadForAnother(Player& player, const Platform::Bytes& jpeg, uint32_t& roleId, int index) {
    player.sandbox.Run([&](Game& game) {
        Sandbox::Session& session = game.OpenSession();
        session.Enter(game.CreateRole("Vega"));
        session.webSession = "vega's proof";
        roleId = session.GetRole().id;
    });
    const WebServer::Form form{{PhotoHelp::ParamServerId, PhotoHelp::Singleton().ServerID()},
                               {PhotoHelp::ParamPlayerId, roleId},
                               {PhotoHelp::ParamIndex, index},
                               {PhotoHelp::ParamFile, jpeg},
                               {PhotoHelp::ParamSession, "vega's proof"}};
    std::optional<bool> uploaded;
    Object waiter;
    WebServer::Instance()->Post(PhotoHelp::WebPage, PhotoHelp::WebMethod_UploadPhoto, form,
                                Bind(&waiter, [&](const WebServer::Reply& reply) { uploaded = reply.Succeeded(); }));
    player.WaitInRealTime([&] { return uploaded.has_value(); });
    ASSERT_TRUE(*uploaded);
}

TEST_F(Journey, PhotoCache) {
    LogIn();
    PhotoHelp& photos = PhotoHelp::Singleton();
    const Platform::Bytes head = Jpeg(8), album = Jpeg(10);
    Upload(*this, head, Self(), PhotoHelp::kHeadPhotoIndex);
    Upload(*this, album, Self(), 2);

    // A head picture of icon 0 is the uploaded photo, and one widget follows the entry when it loads.
    Clients().CPlayer().RoleInfo()->HeadIcon = 0;
    UI_AvatarIcon& icon = *Find("PlayerInfoRoot/avatarIcon").GetComponent<UI_AvatarIcon>();
    icon.ShowIcon(Self(), 0, 0);
    const Picture& headPicture = *Find("PlayerInfoRoot/avatarIcon/txAvatarIcon").GetComponent<Picture>();
    WaitInRealTime([&] { return headPicture.GetTexture() && headPicture.GetTexture()->Width() == 8; });
    Shot("head photo");

    // An album photo is kept on disk, but only the bytes of the listed digest.
    Object owner;
    Shown shown;
    const auto listen = Bind(&owner, [&](const PhotoItem& item) {
        shown.picture = item.Tx2D();
        ++shown.calls;
    });
    const PhotoItemPtr photo = photos.GetPhotoItem(Self(), 2, 0, Md5Of(album), true);
    photo->Subscribe(listen);
    photo->Load();
    WaitInRealTime([&] { return photo->isLoadingFinished; });
    ASSERT_TRUE(shown.picture);
    EXPECT_EQ(shown.picture->Width(), 10);
    const std::string file = Utility::Text::GetFormatHeadIconName(photos.ServerID(), Self(), 2);
    EXPECT_EQ(WebServer::Load(std::to_string(photos.ServerID()), file), album);
    // The same digest again is the same picture, without a download.
    EXPECT_EQ(photos.GetPhotoItem(Self(), 2, 0, Md5Of(album), true), photo);
    photo->Load();
    EXPECT_FALSE(photo->bLoading);

    // A copy on disk is decoded aside, and only when its header says that it is of a photo's size, 1024 a side at
    // most: for a larger one the photo server is asked, which has none here.
    for (const auto& [width, fromDisk] : {std::pair{1024, true}, std::pair{1025, false}}) {
        SCOPED_TRACE(width);
        const Platform::Bytes copy = Image(width, 2).EncodePng();
        ASSERT_TRUE(WebServer::Save(copy, std::to_string(photos.ServerID()),
                                    Utility::Text::GetFormatHeadIconName(photos.ServerID(), Self(), 4)));
        const PhotoItemPtr item = photos.GetPhotoItem(Self(), 4, 0, Md5Of(copy), true);
        item->Load();
        EXPECT_TRUE(item->bLoading && !item->isLoadingFinished) << "decoded aside";
        WaitInRealTime([&] { return item->isLoadingFinished; });
        EXPECT_EQ(item->Tx2D() && item->Tx2D()->Width() == width, fromDisk);
        if (!fromDisk) {
            EXPECT_TRUE(log.TakeWarning("larger than 1024 a side"));
            EXPECT_TRUE(log.TakeWarning("download icon photo error!"));
        }
    }

    // An empty slot falls back to the built-in icon, and may be asked again later.
    const PhotoItemPtr empty = photos.GetPhotoItem(Self(), 3, 0, "0", true);
    empty->Subscribe(listen);
    shown = {};
    empty->Load();
    WaitInRealTime([&] { return empty->isLoadingFinished; });
    log.TakeWarning("download icon photo error!");
    EXPECT_TRUE(empty->Tx2D());
    EXPECT_FALSE(empty->bLoading);
    EXPECT_FALSE(WebServer::Load(std::to_string(photos.ServerID()),
                                 Utility::Text::GetFormatHeadIconName(photos.ServerID(), Self(), 3)));
    empty->Load();
    EXPECT_TRUE(empty->bLoading);

    // A download that answers after the entry got a newer picture leaves the newer one.
    uint32_t vega = 0;
    UploadForAnother(*this, album, vega, 2);
    const PhotoItemPtr other = photos.GetPhotoItem(vega, 2, 0, "0", false);
    other->Load();
    ASSERT_TRUE(other->bLoading);
    const auto newer = std::make_shared<Texture>(Image(4, 4));
    photos.UpdatePhotoItem(newer, vega, 2, "new");
    // The sandbox answers in turn, so once a later request has its answer the earlier one has come too.
    bool listed = false;
    PhotoHelp::GetPhotoJsonData(vega, Bind(&owner, [&](const std::vector<std::string>&) { listed = true; }));
    WaitInRealTime([&] { return listed; });
    Step(2);
    EXPECT_EQ(other->Tx2D(), newer);

    // Past fifty entries, those that nobody shows are dropped.
    std::vector<PhotoItemPtr> watched;
    const PhotoItemPtr unwatched = photos.GetPhotoItem(999, 2, 0, "0", false);
    for (uint32_t roleId = 1000; photos.Count() <= PhotoHelp::MaxPhotoNumb; ++roleId) {
        const PhotoItemPtr item = photos.GetPhotoItem(roleId, 2, 0, "0", false);
        if (roleId % 5 != 0) {
            item->Subscribe(listen);
            watched.push_back(item);
        }
    }
    photos.GetPhotoItem(5000, 2, 0, "0", false);
    EXPECT_LE(photos.Count(), watched.size() + 4);
    EXPECT_NE(photos.GetPhotoItem(999, 2, 0, "0", false), unwatched);
    for (const PhotoItemPtr& item : watched) EXPECT_EQ(photos.GetPhotoItem(item->playerID, 2, 0, "0", false), item);

    // Another server's roles are other roles: the cache starts again, with that server's folder.
    const PhotoItemPtr before = photos.GetPhotoItem(Self(), 2, 0, Md5Of(album), true);
    const auto server = Clients().CServer().GetSelectServer();
    const uint32_t home = server->id;
    server->id = home + 1;
    const PhotoItemPtr after = photos.GetPhotoItem(Self(), 2, 0, Md5Of(album), true);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->serverID, home + 1);
    EXPECT_EQ(photos.Count(), 1u);
    server->id = home;
}

constexpr int kRoundTrip = 8;

Client::RoleInfoData& MyRole() {
    return *Clients().CPlayer().RoleInfo();
}

/// Orion, made once, a friend and the partner of the player who is logged in. Partners are friends, as they are in
/// the game, so that the family's windows that the gallery shows afterwards know his name and head picture.
uint32_t CoupleWithOrion(Player& player) {
    BefriendForTheGallery(player, "Orion", Common::SexType::Boy);
    uint32_t orion = 0;
    player.sandbox.Run([&](Game& game) {
        Role* known = game.GetStore().FindRoleNamed("Orion");
        Role& partner = known ? *known : game.CreateRole("Orion");
        Role& self = *game.GetStore().FindRole(Clients().CPlayer().RoleInfo()->RoleID);
        if (self.Section<Sandbox::Couple>().PartnerOf(self.id) != partner.id) Sandbox::MakeCouple(game, self, partner);
        orion = partner.id;
    });
    return orion;
}

const Exhibit kOwnPage(UIFlag::ui_player_info, [](Player&) { AppInterface::UIModule->ShowPlayerInfoUI(0, true); });

const Exhibit kOwnCouple(
    UIFlag::ui_player_info,
    [](Player& player) {
        CoupleWithOrion(player);
        player.WaitUntil([] { return Clients().CFamily().IsHasCp(); });
        AppInterface::UIModule->ShowPlayerInfoUI(0, true);
        player.Tap("ui_player_info/mainTagManager/5");
        player.WaitFor("ui_player_info/btnBreakUp");
    },
    "couple");

const Exhibit kOtherCouple(
    UIFlag::ui_other_player_info,
    [](Player& player) {
        const uint32_t orion = CoupleWithOrion(player);
        UI_OtherPlayerInfo::CreateWnd(orion);
        player.Tap("ui_other_player_info/mainTagManager/5");
        player.WaitFor("ui_other_player_info/labCpDec");
    },
    "couple");

/// Orion's family, reached from his page, with the gallery's player as his partner.
const Exhibit kOtherFamily(UIFlag::ui_other_kinfolk, [](Player& player) {
    UI_OtherPlayerInfo::CreateWnd(CoupleWithOrion(player));
    player.WaitFor("ui_other_player_info/btnFamily");
    player.Tap("ui_other_player_info/btnFamily");
});

/// Orion's head picture, from his page.
const Exhibit kOthersHeadPicture(UIFlag::ui_preview_photo, [](Player& player) {
    UI_OtherPlayerInfo::CreateWnd(CoupleWithOrion(player));
    player.WaitFor("ui_other_player_info/txHeadIcon");
    player.Tap("ui_other_player_info/txHeadIcon");
});

/// After the couple's view, which makes the couple, so that this view does not keep an Orion without a partner in
/// the client's cache of other players.
const Exhibit kOtherPlayer(UIFlag::ui_other_player_info, [](Player& player) {
    uint32_t orion = 0;
    player.sandbox.Run([&](Game& game) {
        Role* known = game.GetStore().FindRoleNamed("Orion");
        orion = (known ? *known : game.CreateRole("Orion")).id;
    });
    UI_OtherPlayerInfo::CreateWnd(orion);
});

const Exhibit kOwnActionCards(UIFlag::ui_action_card, [](Player&) { UI_ActionCardWnd::CreateWnd(Self()); });

const Exhibit kActionCardsForOther(
    UIFlag::ui_action_card,
    [](Player& player) {
        uint32_t orion = 0;
        player.sandbox.Run([&](Game& game) {
            Role* known = game.GetStore().FindRoleNamed("Orion");
            orion = (known ? *known : game.CreateRole("Orion")).id;
        });
        UI_ActionCardWnd::CreateWnd(orion);
    },
    "other");

const Exhibit kSecondMood(UIFlag::ui_change_mood, [](Player&) { UI_ChangeMoodWnd::CreateWnd(1); }, "second");

TEST_F(Journey, Profile) {
    constexpr uint32_t kWave = 6002, kHeartBalloons = 6201;
    uint32_t orion = 0;
    LogIn([&](Game& game, Role& role) {
        role.Section<Sandbox::Profile>().packedLabels = Client::ClientPlayerProfile::SetLabelGroupValue(2, 0, 0);
        Sandbox::Grant(game, role, {{kWave, 2}, {kHeartBalloons, 1}});
        orion = game.CreateRole("Orion").id;
    });
    Tap("ui_main/avatarIcon");
    WaitFor("ui_player_info/viewHome");
    EXPECT_TRUE(Shows("Stella", "lblName"));
    EXPECT_TRUE(Shows("Need a partner", "mood0"));
    EXPECT_TRUE(Shows("Not in a dance club", "lblGroupName"));
    EXPECT_TRUE(Shows("+0", "lblRewardValue"));
    // Nobody has visited the new role's page: it says so where the visitors would be.
    EXPECT_TRUE(Shows("No visitors lately", "ui_player_info/noVisitors"));
    Shot("home");

    // Markup is stripped from a signature before it is sent; an unchanged one is not sent again.
    Type("inputSignature", "[ff0000]Hello[-] there");
    Press(Engine::Key::Enter);
    WaitUntil([] { return MyRole().Signature == "Hello there"; });
    EXPECT_EQ(Text("inputSignature"), "Hello there");
    Press(Engine::Key::Enter);
    Step(kRoundTrip);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ChangeRoleSignature>().size(), 1u);
    // One too long is cut to forty Latin letters; each of these characters counts two.
    Type("inputSignature", std::string(50, 'a'));
    Press(Engine::Key::Enter);
    WaitUntil([] { return MyRole().Signature == std::string(40, 'a'); });
    Type("inputSignature", "舞舞舞舞舞舞舞舞舞舞舞舞舞舞舞舞舞舞舞舞舞舞");
    Press(Engine::Key::Enter);
    WaitUntil([] { return MyRole().Signature == "舞舞舞舞舞舞舞舞舞舞舞舞舞舞舞舞舞舞舞舞"; });
    Type("inputSignature", "[ff0000]Hello[-] there");
    Press(Engine::Key::Enter);
    WaitUntil([] { return MyRole().Signature == "Hello there"; });

    // Moods are edited together and sent on closing; a close without a change sends nothing.
    Tap("ui_player_info/mood1");
    WaitFor("ui_change_mood");
    TapText("Night owl", "ui_change_mood/warpContent");
    Tap("ui_change_mood/mood2");
    TapText("Party animal", "ui_change_mood/warpContent");
    Shot("moods");
    Tap("ui_change_mood/btnClose");
    WaitForGone("ui_change_mood");
    EXPECT_THAT(MyRole().LabelGroup, ElementsAre(2, 3, 8));
    EXPECT_TRUE(Shows("Party animal", "ui_player_info/mood2"));
    Tap("ui_player_info/mood0");
    WaitFor("ui_change_mood");
    Tap("ui_change_mood/btnClose");
    WaitForGone("ui_change_mood");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ChangeLabel>().size(), 1u);

    // A rename: empty is refused at once; markup typed but never submitted does not reach the server.
    Tap("ui_player_info/btnChangeName");
    WaitFor("ui_change_name");
    EXPECT_TRUE(Shows("1/1", "labCount"));
    Tap("ui_change_name/btnOk");
    WaitForText("Please type a name.");
    // A name that someone has is refused, and the card stays.
    Type("inputName", "Orion");
    Tap("ui_change_name/btnOk");
    WaitForText("That name is taken");
    TapText("OK");
    EXPECT_EQ(MyRole().RoleName, "Stella");
    EXPECT_TRUE(Shows("1/1", "labCount"));
    Type("inputName", "[b]Nova[/b]");
    Tap("ui_change_name/btnOk");
    WaitForText("Your name has been changed.");
    WaitForGone("ui_change_name");
    EXPECT_EQ(MyRole().RoleName, "Nova");
    EXPECT_TRUE(Shows("Nova", "ui_player_info/lblName"));
    Tap("ui_player_info/btnChangeName");
    WaitFor("ui_change_name");
    EXPECT_TRUE(Shows("0/1", "labCount"));
    Type("inputName", "Vega");
    Tap("ui_change_name/btnOk");
    // Without a card the mall offers one at once.
    WaitFor("ui_quick_buy/btnBuy");
    EXPECT_TRUE(Shows("Rename Card", "ui_quick_buy/labName"));
    Tap("ui_quick_buy/btnCancel");
    WaitForGone("ui_quick_buy");
    Tap("ui_change_name/btnCancel");
    WaitForGone("ui_change_name");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ChangeRoleName>().size(), 2u);

    // Name colours: a locked one names its VIP level; after a level-up the panel shows it unlocked, and it is worn.
    Tap("ui_player_info/btnChangeColor");
    WaitFor("ui_player_info/colorCtrl/1");
    EXPECT_TRUE(Shows("Nova", "ui_player_info/colorCtrl/1"));
    Tap("ui_player_info/colorCtrl/1");
    WaitForText("This colour comes with VIP 1.");
    Shot("name colours");
    Tap("ui_player_info/btnCloseColor");
    WaitForGone("ui_player_info/colorCtrl");
    sandbox.Run([](Game& game) { Sandbox::AddVipGrowth(game, *game.GetStore().FindRoleNamed("Nova"), 60); });
    WaitUntil([] { return Clients().CVip().VipLevel == 1; });
    Tap("ui_player_info/btnChangeColor");
    WaitFor("ui_player_info/colorCtrl/1");
    EXPECT_FALSE(IsShown("ui_player_info/colorCtrl/1/lockRoot"));
    Tap("ui_player_info/colorCtrl/1");
    WaitUntil([] { return Clients().CVip().NameColor == 1; });
    WaitFor("ui_player_info/colorCtrl/1/spriteSelect");
    Tap("ui_player_info/btnCloseColor");

    // Titles: those owned come first, and the timed one counts down in hours.
    Tap("ui_player_info/btnTitle");
    WaitFor("ui_title/warpContent/0/btnEquip");
    EXPECT_TRUE(Shows("2/4", "ui_title/lblCount"));
    EXPECT_TRUE(Shows("Rising Dancer", "ui_title/0/lblName"));
    EXPECT_TRUE(Shows("71:59:", "ui_title/1/labTime") || Shows("72:00:00", "ui_title/1/labTime"));
    EXPECT_TRUE(Shows("Not owned yet", "ui_title/2/lblTips"));
    EXPECT_FALSE(IsShown("ui_title/2/btnEquip"));
    Tap("ui_title/warpContent/1/btnEquip");
    WaitFor("ui_title/warpContent/1/btnRemove");
    EXPECT_EQ(Clients().CAttainment().EquipTitle, 2u);
    EXPECT_TRUE(IsShown("ui_title/1/spriteSelect"));
    Shot("titles");
    // A tap previews a title over the model, and a second tap goes back to the worn one.
    Tap("ui_title/warpContent/0");
    WaitUntil([] { return Shows("Rising Dancer", "ui_title/titleRoot"); });
    EXPECT_TRUE(IsShown("ui_title/0/spriteSelect"));
    Tap("ui_title/warpContent/0");
    WaitUntil([] { return Shows("Shining Star", "ui_title/titleRoot"); });
    // Held down, a title shows its tip, which goes with the finger.
    Hold("ui_title/warpContent/2", 0.8, [] { EXPECT_TRUE(IsShown("ui_title/itemInfoCtrl")); });
    WaitUntil([] { return !IsShown("ui_title/itemInfoCtrl"); });
    // Only owned titles; then none at all.
    Tap("ui_title/checkBoxUnowned");
    WaitUntil([] { return !IsShown("ui_title/2"); });
    Tap("ui_title/checkBoxOwned");
    WaitUntil([] { return !IsShown("ui_title/0"); });
    Tap("ui_title/checkBoxOwned");
    Tap("ui_title/checkBoxUnowned");
    // The server refuses a title that the role does not have, and nothing changes.
    Clients().CAttainment().SendMsgEquipTitle(3);
    WaitForText("You do not have that title");
    TapText("OK");
    EXPECT_EQ(Clients().CAttainment().EquipTitle, 2u);
    Tap("ui_title/btnClose");
    WaitForGone("ui_title");
    Tap("ui_player_info/btnClose");
    WaitForGone("ui_player_info");

    // The page shows what changed while it was closed.
    sandbox.Run([&](Game& game) { Sandbox::AddExp(game, *game.GetStore().FindRole(Self()), 130); });
    WaitUntil([] { return MyRole().RoleLevel == 2; });
    AppInterface::UIModule->ShowPlayerInfoUI(0, true);
    WaitFor("ui_player_info/viewHome");
    EXPECT_TRUE(Shows("Lv.2", "ui_player_info/lblLevel"));
    EXPECT_FALSE(Shows("0/100", "ui_player_info/lblExp"));
    Tap("ui_player_info/btnClose");
    WaitForGone("ui_player_info");

    // Action cards for oneself: held cards first; using one closes the window and starts the action.
    UI_ActionCardWnd::CreateWnd(Self());
    WaitFor("ui_action_card/warpContent/0");
    EXPECT_TRUE(Shows("Wave", "ui_action_card/warpContent/0/lblName"));
    // A card that is never used up shows that it is unlocked, not a count.
    EXPECT_TRUE(IsShown("ui_action_card/warpContent/0/spriteCount"));
    EXPECT_FALSE(IsShown("ui_action_card/warpContent/0/lblCount"));
    EXPECT_FALSE(IsShown("ui_action_card/warpContent/1/btnUse"));
    EXPECT_FALSE(Shows("Show Love", "ui_action_card/mainTag"));
    Tap("ui_action_card/warpContent/0");
    WaitFor("ui_action_card/warpContent/0/btnUse");
    Shot("action cards");
    TapText("Mounts", "ui_action_card/mainTag");
    WaitFor("ui_action_card/mountWarpContent/1/btnNotGet");
    EXPECT_TRUE(Shows("Mint Scooter", "ui_action_card/mountWarpContent/0"));
    Shot("mounts");
    TapText("Poses", "ui_action_card/mainTag");
    Tap("ui_action_card/warpContent/0/btnUse");
    WaitForGone("ui_action_card");
    WaitUntil([&] { return !sandbox.Received<GameMsg_C2S_ExecuteAction>().empty(); });
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ExecuteAction>().back().m_nActionID, kWave);

    // For another player: two-player actions and show love. Orion is not in the capital, so the server says no.
    UI_ActionCardWnd::CreateWnd(orion);
    WaitFor("ui_action_card/warpContent/0");
    EXPECT_FALSE(Shows("Mounts", "ui_action_card/mainTag"));
    TapText("Show Love", "ui_action_card/mainTag");
    WaitFor("ui_action_card/showLoveWarpContent/0");
    EXPECT_TRUE(Shows("Heart Balloons", "ui_action_card/showLoveWarpContent/0/lblName"));
    Tap("ui_action_card/showLoveWarpContent/0");
    Tap("ui_action_card/showLoveWarpContent/0/btnUse");
    WaitForGone("ui_action_card");
    WaitUntil([&] { return !sandbox.Received<GameMsg_C2S_LaunchShowLove>().empty(); });
    EXPECT_EQ(Clients().CItem().GetItemAllCount(kHeartBalloons), 1u);
    TapText("OK");

    // From the player menu on somebody in the capital, the card reaches them.
    const auto stroller = Clients().CRoom().CurrRoomData().GetPlayerByPos(0);
    Clients().CHUD().set_CurrentInteractiveRoleID(stroller->m_nRoleID);
    UIManager::ShowUISync(UIFlag::ui_interactive);
    TapText("Actions", "ui_interactive");
    WaitFor("ui_action_card/mainTag");
    EXPECT_FALSE(IsShown("ui_interactive"));
    TapText("Show Love", "ui_action_card/mainTag");
    Tap("ui_action_card/showLoveWarpContent/0");
    Tap("ui_action_card/showLoveWarpContent/0/btnUse");
    WaitForText("Your love is on show!");
    EXPECT_EQ(Clients().CItem().GetItemAllCount(kHeartBalloons), 0u);

    // All of it is the server's, and is there after logging in again.
    LogIn();
    EXPECT_EQ(std::tuple(MyRole().RoleName, MyRole().Signature), std::tuple("Nova", "Hello there"));
    EXPECT_EQ(Clients().CAttainment().EquipTitle, 2u);
    AppInterface::UIModule->ShowPlayerInfoUI(0, true);
    WaitFor("ui_player_info/viewHome");
    EXPECT_TRUE(Shows("Nova", "lblName"));
    EXPECT_TRUE(Shows("Night owl", "mood1"));
    EXPECT_EQ(Text("inputSignature"), "Hello there");
}

TEST_F(Journey, ProfileCouple) {
    uint32_t orion = 0;
    LogIn([&](Game& game, Role& role) {
        Role& partner = game.CreateRole("Orion");
        Sandbox::MakeCouple(game, role, partner);
        orion = partner.id;
    });
    const auto couple = [this] {
        Sandbox::Couple found;
        sandbox.Run([&](Game& game) { found = game.GetStore().FindRole(Self())->Section<Sandbox::Couple>(); });
        return found;
    };
    AppInterface::UIModule->ShowPlayerInfoUI(0, true);
    WaitFor("ui_player_info/viewHome");
    EXPECT_FALSE(IsShown("ui_player_info/btnLoveLetter"));
    TapText("Couple", "ui_player_info/mainTagManager");
    WaitUntil([] { return Shows("Orion", "ui_player_info/labCpName"); });
    WaitFor("ui_player_info/characterCpCtrl");
    // The pair shows once the card has posed them, and not standing in one spot while its clips load.
    const AnimationCouple& pair = *Find("ui_player_info/viewCp").GetComponent<AnimationCouple>();
    EXPECT_EQ(pair.OwnerCharacter()->Model()->CurrentStateType(), PlayerStateType::AskerActionIdle);
    EXPECT_EQ(pair.CoupleCharacter()->Model()->CurrentStateType(), PlayerStateType::ReceiveActionIdle);
    EXPECT_FALSE(IsShown("ui_player_info/characterCtrl"));
    EXPECT_TRUE(Shows("Together since", "ui_player_info/labTime"));
    // The prompt is a placeholder: the input holds nothing.
    EXPECT_EQ(Text("ui_player_info/inputContent"), "Tap to write your declaration of love");
    EXPECT_EQ(Find("ui_player_info/inputContent").GetComponent<Engine::TextInput>()->Text(), "");
    StepSeconds(2);
    Shot("couple");

    // A declaration loses its markup; one too long is refused before it is sent.
    Type("ui_player_info/inputContent", "[ff0000]Always[-] together");
    Press(Engine::Key::Enter);
    WaitForText("Your declaration is saved.");
    EXPECT_EQ(couple().data.m_strLoveDeclaration, "Always together");
    // The limit is in bytes: fifteen of these characters take 45.
    Type("ui_player_info/inputContent", "我爱你我爱你我爱你我爱你我爱你");
    Press(Engine::Key::Enter);
    WaitForText("That is too long.");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ChangeLoveDeclaration>().size(), 1u);

    // The partner's page has the couple tab too, with what the couple wrote shown as written; closing it leads back.
    Tap("ui_player_info/cpIcon");
    WaitUntil([] { return Shows("Orion", "ui_other_player_info/lblName"); });
    TapText("Couple", "ui_other_player_info/mainTagManager");
    WaitUntil([] { return Shows("Stella", "ui_other_player_info/labCpName"); });
    EXPECT_TRUE(Shows("Always together", "ui_other_player_info/labCpDec"));
    WaitFor("ui_other_player_info/characterCpCtrl");
    WaitUntil([] { return !Shows("That is too long."); });
    Shot("partner");
    Tap("ui_other_player_info/btnClose");
    WaitFor("ui_player_info/viewHome");

    // A break-up is asked about first; afterwards the tab is gone and the home tab shows.
    TapText("Couple", "ui_player_info/mainTagManager");
    WaitFor("ui_player_info/btnBreakUp");
    Tap("ui_player_info/btnBreakUp");
    WaitForText("Do you really want to break up with Orion?");
    TapText("OK");
    WaitFor("ui_player_info/btnLoveLetter");
    EXPECT_FALSE(Shows("Couple", "ui_player_info/mainTagManager"));
    EXPECT_TRUE(IsShown("ui_player_info/viewHome"));
    EXPECT_FALSE(Clients().CFamily().IsHasCp());
    EXPECT_TRUE(Clients().CFamily().CoupleIsInCD());
    EXPECT_EQ(couple().data.m_nCPID, 0u);
    sandbox.Run(
        [&](Game& game) { EXPECT_EQ(game.GetStore().FindRole(orion)->Section<Sandbox::Couple>().data.m_nCPID, 0u); });

    LogIn();
    EXPECT_FALSE(Clients().CFamily().IsHasCp());
    EXPECT_TRUE(Clients().CFamily().CoupleIsInCD());
}

TEST_F(Journey, ProfileClubs) {
    uint32_t orion = 0;
    LogIn([&](Game& game, Role& role) {
        Sandbox::FoundClub(game, role, "Starlight", "[b]Welcome[/b], dancers");
        Sandbox::AddVipGrowth(game, role, kFirstVipLevel);
        Role& other = game.CreateRole("Orion");
        Sandbox::FoundClub(game, other, "Moonbeam", "Practice at nine");
        Sandbox::AddVipGrowth(game, other, kFirstVipLevel);
        orion = other.id;
    });
    AppInterface::UIModule->ShowPlayerInfoUI(0, true);
    WaitFor("ui_player_info/viewHome");
    EXPECT_TRUE(Shows("Starlight", "ui_player_info/lblGroupName"));
    // The VIP badge stands beside the club's name, not over it.
    WaitUntil([] { return IsShown("ui_player_info/vipLevelParent/spriteLevel_0_6"); });
    EXPECT_THAT(OverlapsIn(UIFlag::ui_player_info), testing::IsEmpty());
    ExpectClearOfTheBadge("ui_player_info");
    Tap("ui_player_info/mainTagManager/2");
    WaitUntil([] { return Shows("Starlight", "ui_player_info/viewDanceClub/labName"); });
    EXPECT_TRUE(Shows("ID : 1", "ui_player_info/labId"));
    EXPECT_TRUE(Shows("1/20", "ui_player_info/labPeople"));
    EXPECT_TRUE(Shows("Stella", "ui_player_info/labChiefName"));
    // What the club wrote shows as written.
    EXPECT_TRUE(Shows("[b]Welcome[/b], dancers", "ui_player_info/labAnno"));
    Shot("own club");
    Tap("ui_player_info/btnClose");
    WaitForGone("ui_player_info");

    // Another player's club is found by its id, and shows once it has arrived.
    UI_OtherPlayerInfo::CreateWnd(orion);
    WaitUntil([] { return Shows("Orion", "ui_other_player_info/lblName"); });
    WaitUntil([] { return IsShown("ui_other_player_info/vipLevelParent/spriteLevel_0_6"); });
    EXPECT_THAT(OverlapsIn(UIFlag::ui_other_player_info), testing::IsEmpty());
    ExpectClearOfTheBadge("ui_other_player_info");
    Tap("ui_other_player_info/mainTagManager/4");
    WaitUntil([] { return Shows("Moonbeam", "ui_other_player_info/danceClubInfo/labName"); });
    EXPECT_TRUE(Shows("Practice at nine", "ui_other_player_info/labAnno"));
    EXPECT_TRUE(Shows("Orion", "ui_other_player_info/labChiefName"));
    Shot("other club");
}

bool IsMasked() {
    return !FindNodes("ui_message_wait/ObjRoot").empty();
}

// The page of another player waits under the wait mask for the record that it asked for, and shows one at hand at once,
// without asking.
TEST_F(Journey, ProfileOfAnotherPlayerWaitsForItsRecord) {
    uint32_t orion = 0;
    LogIn([&](Game& game, Role&) { orion = game.CreateRole("Orion").id; });
    sandbox.Sockets().HoldReplies();
    UI_OtherPlayerInfo::CreateWnd(orion);
    // Longer than the opening, which holds a mask of its own.
    StepSeconds(0.5);
    EXPECT_TRUE(IsMasked());
    sandbox.Sockets().ReleaseReplies();
    WaitUntil([] { return Shows("Orion", "ui_other_player_info/lblName"); });
    WaitUntil([] { return !IsMasked(); });
    Tap("ui_other_player_info/btnClose");

    UI_OtherPlayerInfo::CreateWnd(orion);
    WaitUntil([] { return Shows("Orion", "ui_other_player_info/lblName"); });
    Tap("ui_other_player_info/btnClose");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_GetRoleInfo>().size(), 1u);
}

/// How often the server heard that the local player did this.
uint32_t TimesDone(Player& player, Common::ETaskAction action) {
    uint32_t times = 0;
    player.sandbox.Run([&](Game& game) { times = Sandbox::TimesDone(*game.GetStore().FindRole(Self()), action); });
    return times;
}

TEST_F(Journey, ProfilePhotos) {
    const TemporaryFolder pictures;
    Platform::Environment machine = Platform::CurrentEnvironment();
    machine.picturesFolder = pictures.Path();
    Platform::SetEnvironment(machine);
    LogIn();
    AppInterface::UIModule->ShowPlayerInfoUI(0, true);
    WaitFor("ui_player_info/photo0/btnClickAdd");

    // A file that is no picture is refused with a tip, and the slot stays empty.
    Platform::WriteAtomically(pictures.Path() / "Notes.png", std::string_view("not a picture"));
    Tap("ui_player_info/photo0/btnClickAdd");
    TapText("Choose a picture", "ui_photo_btn");
    WaitForText("That picture cannot be read. Please choose another.");
    EXPECT_EQ(Clients().CPlayer().Photos().GetPhotoMD5(1), "0");

    // An upload that the photo server does not take leaves the slot empty, and no task hears of it.
    Platform::WriteAtomically(pictures.Path() / "Beach.png", Image(64, 64, {40, 160, 220}).EncodePng());
    sandbox.Web().Misbehave("/photo/upload", Sandbox::WebFault::ErrorPage);
    Tap("ui_player_info/photo0/btnClickAdd");
    TapText("Choose a picture", "ui_photo_btn");
    WaitInRealTime([&] { return Shows("The photo could not be uploaded. Please try again later."); });
    EXPECT_TRUE(log.TakeWarning("HTTP 503"));
    EXPECT_EQ(Clients().CPlayer().Photos().GetPhotoMD5(1), "0");
    EXPECT_TRUE(IsShown("ui_player_info/photo0/btnClickAdd"));
    EXPECT_EQ(TimesDone(*this, Common::ETaskAction::ETaskAction_UploadImage), 0u);

    // A picture goes to the photo server first, and only then into the slot.
    Tap("ui_player_info/photo0/btnClickAdd");
    TapText("Choose a picture", "ui_photo_btn");
    WaitInRealTime([] { return Clients().CPlayer().Photos().GetPhotoMD5(1) != "0"; });
    WaitFor("ui_player_info/photo0/txPhoto");
    EXPECT_FALSE(IsShown("ui_player_info/photo0/btnClickAdd"));
    WaitUntil([&] { return TimesDone(*this, Common::ETaskAction::ETaskAction_UploadImage) == 1; });
    std::optional<std::vector<std::string>> listed;
    Object owner;
    PhotoHelp::GetPhotoJsonData(Self(),
                                Bind(&owner, [&](const std::vector<std::string>& digests) { listed = digests; }));
    WaitInRealTime([&] { return listed.has_value(); });
    ASSERT_GE(listed->size(), 2u);
    EXPECT_EQ(listed->at(1), Clients().CPlayer().Photos().GetPhotoMD5(1));

    Tap("ui_player_info/photo0/txPhoto");
    WaitFor("ui_preview_photo/btnDelete");
    Shot("preview");

    // The album photo becomes the head picture once the photo server has it as the head photo.
    const std::string album = Clients().CPlayer().Photos().GetPhotoMD5(1);
    Tap("ui_preview_photo/btnSetAvatar");
    WaitInRealTime([] { return MyRole().HeadIcon == 0; });
    EXPECT_EQ(Clients().CPlayer().Photos().GetPhotoMD5(0), album);
    WaitUntil([&] { return TimesDone(*this, Common::ETaskAction::ETaskAction_ChangeHeadImage) == 1; });
    // It is the head photo already, so a second tap sends nothing.
    const size_t headChanges = sandbox.Received<GameMsg_C2S_ChangeHeadPhoto>().size();
    Tap("ui_preview_photo/btnSetAvatar");
    Step(kRoundTrip);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ChangeHeadPhoto>().size(), headChanges);

    // A delete that fails keeps the photo where it was.
    sandbox.Web().Misbehave("/photo/deletephoto", Sandbox::WebFault::ErrorPage);
    Tap("ui_preview_photo/btnDelete");
    WaitInRealTime([&] { return Shows("The photo could not be deleted. Please try again later."); });
    EXPECT_TRUE(log.TakeWarning("HTTP 503"));
    EXPECT_EQ(Clients().CPlayer().Photos().GetPhotoMD5(1), album);
    EXPECT_TRUE(IsShown("ui_preview_photo"));
    Tap("ui_preview_photo/btnDelete");
    WaitForText("The photo has been deleted.");
    WaitForGone("ui_preview_photo");
    EXPECT_EQ(Clients().CPlayer().Photos().GetPhotoMD5(1), "0");
    WaitFor("ui_player_info/photo0/btnClickAdd");

    // A picked head photo is uploaded at once, and then worn as icon 0.
    Tap("ui_player_info/avatarIcon");
    WaitUntil([] { return FindNodes("ui_change_head_icon/iconCell(Clone)").size() > 2; });
    Tap(*FindNodes("ui_change_head_icon/iconCell(Clone)").front());
    TapText("Choose a picture", "ui_photo_btn");
    WaitInRealTime([] { return MyRole().HeadIcon == 0; });
    EXPECT_NE(Clients().CPlayer().Photos().GetPhotoMD5(0), "0");
}

TEST_F(Journey, ProfileHeadPicture) {
    constexpr uint32_t kHeldFrame = 1201, kMissingFrame = 1202;
    LogIn([](Game& game, Role& role) { Sandbox::Grant(game, role, {{kHeldFrame, 1}}); });
    AppInterface::UIModule->ShowPlayerInfoUI(0, true);
    Tap("ui_player_info/avatarIcon");
    WaitUntil([] { return FindNodes("ui_change_head_icon/iconCell(Clone)").size() > 2; });
    EXPECT_FALSE(IsShown("ui_change_head_icon/btnConfirm")) << "nothing chosen yet";
    // The icons fit, and the frames' page is hidden: neither shows a scroll bar.
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown("ui_change_head_icon/scrollBar/thumb"));

    // The first cell adds a photo; the others are the built-in icons.
    const std::vector<Engine::Node*> icons = FindNodes("ui_change_head_icon/iconCell(Clone)");
    ASSERT_GE(icons.size(), 3u);
    Tap(*icons[1]);
    EXPECT_FALSE(IsShown("ui_change_head_icon/btnConfirm")) << "the icon worn";
    Tap(*icons[2]);
    // The add cell opens the picture menu; leaving it keeps the icon chosen.
    Tap(*icons[0]);
    WaitFor("ui_photo_btn/btnClose");
    Tap("ui_photo_btn/btnClose");
    WaitForGone("ui_photo_btn");
    Tap("ui_change_head_icon/btnConfirm");
    WaitForText("Changed!");
    EXPECT_EQ(MyRole().HeadIcon, 2);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ChangeHeadPhoto>().back().m_nHeadPhotoID, 2);

    // Frames: the one held comes first after the default; one not held can be looked at but not worn.
    TapText("Frames", "ui_change_head_icon");
    WaitUntil([] { return FindNodes("ui_change_head_icon/frameCell(Clone)").size() > 2; });
    std::vector<Engine::Node*> frames = FindNodes("ui_change_head_icon/frameCell(Clone)");
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[1]->GetComponent<UI_Cell_ChangeHeadFrame>()->itemID, kHeldFrame);
    Tap(*frames[2]);
    EXPECT_EQ(frames[2]->GetComponent<UI_Cell_ChangeHeadFrame>()->itemID, kMissingFrame);
    EXPECT_TRUE(Shows("Not owned", "ui_change_head_icon"));
    EXPECT_FALSE(IsShown("ui_change_head_icon/btnConfirm"));
    Tap(*frames[1]);
    Shot("frames");
    Tap("ui_change_head_icon/btnConfirm");
    WaitUntil([&] { return MyRole().HeadFrame == kHeldFrame; });
    EXPECT_TRUE(Shows("Worn", "ui_change_head_icon"));

    LogIn();
    EXPECT_EQ(std::tuple(MyRole().HeadIcon, MyRole().HeadFrame), std::tuple(2, kHeldFrame));
}

// Shrinking either page slides its tabs away and brings the model to the middle; tapping again undoes both.
TEST_F(Journey, PlayerPagesShrink) {
    uint32_t orion = 0;
    LogIn([&](Game& game, Role&) { orion = game.CreateRole("Orion").id; });
    for (const bool own : {true, false}) {
        const std::string page = own ? "ui_player_info" : "ui_other_player_info";
        SCOPED_TRACE(page);
        AppInterface::UIModule->ShowPlayerInfoUI(own ? 0 : orion, own);
        WaitUntil([&] { return Shows(own ? "Stella" : "Orion", page + "/lblName"); });
        const Node& model = Find(page + "/twPosCharacter");
        const Node& panel = Find(page + "/twPosInfo");
        const Vec3 side = model.LocalPosition(), tabs = panel.LocalPosition();
        Tap(page + "/btnShrink");
        StepSeconds(1);
        EXPECT_EQ(model.LocalPosition(), Find(page + "/playerMoveCenter").LocalPosition());
        EXPECT_NE(panel.LocalPosition(), tabs);
        Shot(own ? "own" : "other");
        Tap(page + "/btnShrink");
        StepSeconds(1);
        EXPECT_EQ(model.LocalPosition(), side);
        EXPECT_EQ(panel.LocalPosition(), tabs);
        Tap(page + "/btnClose");
        WaitForGone(page);
    }
}

TEST_F(Journey, OtherPlayerProfile) {
    uint32_t orion = 0, vega = 0;
    LogIn([&](Game& game, Role&) {
        vega = game.CreateRole("Vega").id;
        Role& other = game.CreateRole("Orion");
        other.Section<Sandbox::Profile>().signature = "[ff0000]Hi[-] from Orion";
        other.Section<Sandbox::Profile>().packedLabels = Client::ClientPlayerProfile::SetLabelGroupValue(3, 0, 8);
        orion = other.id;
    });
    // Role 0 opens nothing.
    UI_OtherPlayerInfo::CreateWnd(0);
    Step(2);
    EXPECT_FALSE(IsShown("ui_other_player_info"));

    AppInterface::UIModule->ShowPlayerInfoUI(orion, false);
    WaitUntil([] { return Shows("Orion", "ui_other_player_info/lblName"); });
    // What a player wrote shows as written, markup and all.
    EXPECT_TRUE(Shows("[ff0000]Hi[-] from Orion", "ui_other_player_info/lblSignture"));
    EXPECT_TRUE(Shows("Night owl", "ui_other_player_info/lblMood0"));
    EXPECT_TRUE(Shows("Party animal", "ui_other_player_info/lblMood1"));
    EXPECT_FALSE(IsShown("ui_other_player_info/mood2"));
    EXPECT_FALSE(IsShown("ui_other_player_info/lblNoMood"));
    Shot("orion");

    // Blacklisting is asked about first, and the two buttons swap on the answer.
    EXPECT_FALSE(IsShown("ui_other_player_info/btnCancelBlack"));
    Tap("ui_other_player_info/btnAddBlack");
    WaitForText("Put Orion on your blacklist?");
    TapText("Block");
    WaitForText("Blocked.");
    WaitFor("ui_other_player_info/btnCancelBlack");
    EXPECT_FALSE(IsShown("ui_other_player_info/btnAddBlack"));
    EXPECT_TRUE(Clients().CFriend().IsInBlackList(orion));
    Tap("ui_other_player_info/btnCancelBlack");
    WaitForText("Take Orion off your blacklist?");
    TapText("Remove");
    WaitFor("ui_other_player_info/btnAddBlack");
    EXPECT_FALSE(Clients().CFriend().IsInBlackList(orion));
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_RemoveBlacklist>().size(), 1u);

    // The page's visitor is Stella herself: her own page opens, and closing it leads back to Orion's.
    WaitFor("ui_other_player_info/visitor0");
    EXPECT_FALSE(IsShown("ui_other_player_info/noVisitors"));
    Tap("ui_other_player_info/visitor0");
    WaitFor("ui_player_info/viewHome");
    EXPECT_FALSE(IsShown("ui_other_player_info"));
    Tap("ui_player_info/btnClose");
    WaitUntil([] { return Shows("Orion", "ui_other_player_info/lblName"); });
    Tap("ui_other_player_info/btnClose");
    WaitForGone("ui_other_player_info");
    Step(2);
    EXPECT_FALSE(IsShown("ui_player_info"));
    EXPECT_TRUE(Client::ClientPlayerOthers::ShowPlayerInfoQueue().empty());

    // A player without moods or photos is said to have none.
    AppInterface::UIModule->ShowPlayerInfoUI(vega, false);
    WaitUntil([] { return Shows("Vega", "ui_other_player_info/lblName"); });
    EXPECT_TRUE(Shows("No moods yet", "ui_other_player_info/lblNoMood"));
    EXPECT_FALSE(IsShown("ui_other_player_info/mood0"));
    WaitUntil([] { return Shows("No photos yet", "ui_other_player_info/noPhotos"); });
    EXPECT_FALSE(IsShown("ui_other_player_info/photo0"));
    StepSeconds(2);
    Shot("vega");
}

// Another player's album shows the photos there are, and the empty slots beside them, with no note over them.
TEST_F(Journey, OtherPlayersAlbumWithAPhoto) {
    LogIn();
    uint32_t vega = 0;
    UploadForAnother(*this, Jpeg(10), vega, 3);
    AppInterface::UIModule->ShowPlayerInfoUI(vega, false);
    WaitUntil([] { return Shows("Vega", "ui_other_player_info/lblName"); });
    WaitFor("ui_other_player_info/photo1/txPhoto");
    EXPECT_TRUE(IsShown("ui_other_player_info/photo0/btnClickAdd"));
    EXPECT_FALSE(IsShown("ui_other_player_info/noPhotos"));
    Shot("album");
}

TEST_F(Journey, ProfileLooks) {
    constexpr uint32_t kWave = 6002, kStarryNight = 1;
    LogIn([](Game& game, Role& role) { Sandbox::Grant(game, role, {{kWave, 1}}); });
    AppInterface::UIModule->ShowPlayerInfoUI(0, true);
    WaitFor("ui_player_info/viewHome");
    // The way to the VIP window.
    EXPECT_TRUE(IsShown("ui_player_info/vipBtn"));
    TapText("Looks", "ui_player_info");
    WaitForText("Starry Night");
    // Each row of the list shows its own three looks, so every look is there once.
    const auto timesShown = [](std::string_view name) {
        return std::ranges::count(ShownTexts("ui_player_info/viewPrimp"), name);
    };
    for (const char* name : {"Starry Night", "Petal Rain", "Champion's Glow"}) EXPECT_EQ(timesShown(name), 1) << name;

    // A background is bought after its price is confirmed, then put on.
    const int32_t gold = MyRole().GoldCount;
    TapText("Buy", "ui_player_info/viewPrimp");
    WaitFor("ui_consum_tips/btnOk");
    Tap("ui_consum_tips/btnOk");
    WaitForText("Purchase complete!");
    EXPECT_EQ(MyRole().GoldCount, gold - 5000);
    TapText("Use", "ui_player_info/viewPrimp");
    WaitForText("It is on!");
    EXPECT_EQ(Clients().CPlayer().Beautify().EquipedBackGround, kStarryNight);
    // It plays behind the page.
    EXPECT_EQ(FindNodes("ui_player_info/bgRoot/backdrop_stars(Clone)").size(), 1u);
    Shot("backgrounds");

    // With nothing left to pay with, the next one is refused before it is asked for, and by the server if asked.
    constexpr uint32_t kPetalsPrice = 3;
    constexpr uint8_t kPetals = 2;
    sandbox.Run([&](Game& game) {
        Role& role = *game.GetStore().FindRole(Self());
        ASSERT_TRUE(Sandbox::Take(game, role, {{kPetalsPrice, Sandbox::CountOf(role, kPetalsPrice)}}));
    });
    Step(kRoundTrip);
    TapText("Buy", "ui_player_info/viewPrimp");
    WaitFor("ui_consum_tips/btnOk");
    Tap("ui_consum_tips/btnOk");
    WaitForText("You cannot afford that!");
    Tap("ui_consum_tips/btnCancel");
    WaitForGone("ui_consum_tips");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_BeautifyBuy>().size(), 1u);
    Clients().CPlayer().Beautify().SendBeautifyBuy(kPetals, EBeautifyType::Background);
    WaitUntil([&] { return Shows("You cannot afford that") && !Shows("You cannot afford that!"); });
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_BeautifyBuy>().size(), 2u);
    EXPECT_TRUE(Shows("Buy", "ui_player_info/viewPrimp"));

    // A pose takes a card only once the player agrees.
    TapText("Poses", "ui_player_info/viewPrimp");
    WaitForText("Wave");
    EXPECT_EQ(timesShown("Wave"), 1);
    Shot("poses");
    TapText("Use", "ui_player_info/viewPrimp");
    TapText("Cancel");
    Step(kRoundTrip);
    EXPECT_EQ(Clients().CPlayer().Beautify().EquipedAnimCardId, 0u);
    TapText("Use", "ui_player_info/viewPrimp");
    TapText("OK");
    WaitUntil([] { return Clients().CPlayer().Beautify().EquipedAnimCardId == kWave; });

    LogIn();
    EXPECT_EQ(Clients().CPlayer().Beautify().EquipedBackGround, kStarryNight);
    EXPECT_EQ(Clients().CPlayer().Beautify().EquipedAnimCardId, kWave);
}

TEST_F(Journey, ProfileSharing) {
    const TemporaryFolder pictures;
    Platform::Environment machine = Platform::CurrentEnvironment();
    machine.picturesFolder = pictures.Path();
    Platform::SetEnvironment(machine);
    LogIn();
    UI_PhotoGraphWnd::CreateWnd();
    WaitFor("ui_photo_graph/btnShutter");
    EXPECT_TRUE(UI_PhotoGraphWnd::IsPhotoGraph());
    Tap("ui_photo_graph/btnShutter");
    WaitFor("ui_share/btnSave");
    Shot("share");

    // The device's pictures folder receives what is shared.
    const auto shared = [&] {
        size_t count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures.Path())) {
            count += entry.path().extension() == ".png";
        }
        return count;
    };
    Tap("ui_share/btnSave");
    WaitForText("The photo is in your pictures.");
    EXPECT_EQ(shared(), 0u);
    Tap("ui_share/btnFacebook");
    EXPECT_EQ(shared(), 1u);
    Tap("ui_share/removeLogo");
    EXPECT_FALSE(IsShown("ui_share/logoTx"));
    Tap("ui_share/btnIns");
    EXPECT_EQ(shared(), 2u);
    // The shutter and each share count for the tasks.
    WaitUntil([&] { return TimesDone(*this, Common::ETaskAction::ETaskAction_Share) == 2; });
    EXPECT_EQ(TimesDone(*this, Common::ETaskAction::ETaskAction_TakeAPicture), 1u);
    Tap("ui_share/btnClose");
    WaitForGone("ui_share");
    Tap("ui_photo_graph/btnClose");
    WaitForGone("ui_photo_graph");
    EXPECT_FALSE(UI_PhotoGraphWnd::IsPhotoGraph());
}

TEST_F(Journey, ProfileFaceEditing) {
    constexpr uint32_t kLiquid = 1005, kBrush = 1006;
    LogIn();
    const std::vector<uint8_t> before = MyRole().RoleFaceData;
    const uint32_t liquid = Clients().CItem().GetItemAllCount(kLiquid);
    UI_PinchFaceWnd::CreateWnd();
    WaitFor("ui_pinch_face/btnBuyNow");
    EXPECT_TRUE(Shows("0", "ui_pinch_face/labFacePrice"));
    // The paints that the role wears cost nothing to keep, as the server counts them.
    EXPECT_EQ(Text("ui_pinch_face/labItemPrice"), "0");
    EXPECT_TRUE(Shows("Save", "ui_pinch_face/labBuy"));
    const uint32_t brushes = Clients().CItem().GetItemAllCount(kBrush);
    // The close-up frames the whole face as the role creation's does, in a picture of the same height.
    const auto preview = Find("ui_pinch_face/characterCtrl").GetComponent<UICharacterTextureCtrl>()->TargetPlayer();
    EXPECT_EQ(preview->PlayerCamer()->GetComponent<Camera>()->fieldOfView, 15);

    // A paint that the role has none of tells its price in brushes, with the brush before the figure.
    TapText("Eyes", "ui_pinch_face/tagManager");
    const std::vector<Node*> tags = FindNodes("ui_pinch_face/priceTag");
    ASSERT_FALSE(tags.empty()) << "no paint to buy among the eyes";
    for (Node* tag : tags) {
        const std::vector<Label*> shown = ShownLabels(fmt::format("ui_pinch_face/{}/priceTag", tag->Parent()->Name()));
        ASSERT_EQ(shown.size(), 2u) << tag->Parent()->Name();
        EXPECT_FALSE(ShowsWords(*shown[0])) << "the brush";
        EXPECT_EQ(shown[1]->Text(), "1");
        EXPECT_LT(TextRect(*shown[0])->Max().x, TextRect(*shown[1])->x);
    }
    Shot("eyes");
    TapText("Looks", "ui_pinch_face/tagManager");

    // A preset moves the sliders to its face and is marked; the reset goes back to the role's own face.
    Tap("ui_pinch_face/12");
    EXPECT_TRUE(IsShown("ui_pinch_face/12/spSelect"));
    EXPECT_FALSE(IsShown("ui_pinch_face/11/spSelect"));
    EXPECT_NE(Text("ui_pinch_face/labFacePrice"), "0");
    Shot("preset");
    Tap("ui_pinch_face/btnRest");
    EXPECT_TRUE(Shows("0", "ui_pinch_face/labFacePrice"));
    EXPECT_FALSE(IsShown("ui_pinch_face/12/spSelect"));

    // Two sliders moved cost two measures of liquid; moving one back costs one.
    TapText("Face", "ui_pinch_face/tagManager");
    Tap("ui_pinch_face/CheekBigSmall/btnAdd");
    Tap("ui_pinch_face/ChinBigSmall/btnAdd");
    EXPECT_TRUE(Shows("2", "ui_pinch_face/labFacePrice"));
    EXPECT_TRUE(Shows("Buy", "ui_pinch_face/labBuy"));
    // The figures beside the button are told as the save's cost.
    EXPECT_EQ(Text("ui_pinch_face/labCostCaption"), "Cost");
    EXPECT_LT(ScreenCenter(Find("ui_pinch_face/labCostCaption")).x, ScreenCenter(Find("ui_pinch_face/labFacePrice")).x);
    Tap("ui_pinch_face/ChinBigSmall/btnReduce");
    EXPECT_TRUE(Shows("1", "ui_pinch_face/labFacePrice"));
    Shot("face");

    Tap("ui_pinch_face/btnBuyNow");
    WaitForText("Your new look is saved!");
    EXPECT_EQ(Clients().CItem().GetItemAllCount(kLiquid), liquid - 1);
    EXPECT_EQ(Clients().CItem().GetItemAllCount(kBrush), brushes);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ChangeFaceInfo>().back().m_nModelItemPrice, 0)
        << "the cost that the request tells";
    EXPECT_NE(MyRole().RoleFaceData, before);
    EXPECT_TRUE(Shows("0", "ui_pinch_face/labFacePrice"));
    const std::vector<uint8_t> saved = MyRole().RoleFaceData;

    // With the liquid gone, the window refuses at once, and so does the server if asked anyway.
    sandbox.Run([&](Game& game) {
        Role& role = *game.GetStore().FindRole(Self());
        ASSERT_TRUE(Sandbox::Take(game, role, {{kLiquid, Sandbox::CountOf(role, kLiquid)}}));
    });
    WaitUntil([&] { return Clients().CItem().GetItemAllCount(kLiquid) == 0; });
    Tap("ui_pinch_face/ChinBigSmall/btnAdd");
    Tap("ui_pinch_face/btnBuyNow");
    // The window offers the missing liquid from the mall; declined, nothing is sent.
    WaitFor("ui_quick_buy/btnBuy");
    EXPECT_TRUE(Shows("Beauty Serum", "ui_quick_buy/labName"));
    Tap("ui_quick_buy/btnCancel");
    WaitForGone("ui_quick_buy");
    Step(kRoundTrip);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ChangeFaceInfo>().size(), 1u);
    std::vector<uint8_t> asked = saved;
    ++asked.at(0);
    Clients().CPlayer().Profile().SendChangeFaceInfo(0, 1, {}, asked);
    WaitForText("You need more brushes or beauty liquid");
    EXPECT_EQ(MyRole().RoleFaceData, saved);
    // Wherever a drag leaves a slider, its number is a whole one.
    Drag("ui_pinch_face/CheekBigSmall/slider", {37, 0});
    EXPECT_THAT(Text("ui_pinch_face/CheekBigSmall/labNum"), testing::MatchesRegex("[0-9]+"));
    EXPECT_NE(Text("ui_pinch_face/CheekBigSmall/labNum"), "51");
    Tap("ui_pinch_face/btnBack");
    WaitForGone("ui_pinch_face");

    LogIn();
    EXPECT_EQ(MyRole().RoleFaceData, saved);
}

}  // namespace
}  // namespace Testing
