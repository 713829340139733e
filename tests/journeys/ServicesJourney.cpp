// The outside services, from the client's bridges to their desktop and sandbox ends.
#include "commons/sdk/GalleryManager.h"
#include "commons/sdk/SDKManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServer.h"
#include "features/login/LoginMessages.h"
#include "features/vip/ClientVip.h"
#include "features/vip/PurchaseMessages.h"
#include "net/ClientConnent.h"
#include "net/WebServer.h"
#include "platform/Crypto.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/sdk/Payments.h"
#include "tests/journeys/harness/Journey.h"

namespace {

using namespace Modules;
using namespace Testing;
using Client::ClientLogin;
using testing::HasSubstr;

/// Everything that is logged while it lives.
struct Transcript {
    // Declared before the listener, so the string exists before the first line can arrive and
    // outlives the listener on destruction.
    std::string text;
    // The lambda holds this object's address, so a copied or moved transcript would still write to
    // the old one. The newline added after each line matters to the exact comparison in the
    // Analytics journey.
    Log::Listener listener{[this](Log::Level, std::string_view line) { text += fmt::format("{}\n", line); }};
};

// Hands a message straight to the manager as if the platform's bridge had delivered it, which lets
// a journey send replies that are malformed or come at a chosen moment.
void SdkSays(const std::string& method, const std::string& text) {
    SDKManager::Singleton().Receive({Platform::SdkMessage::kBridge, method, text});
}

// Turns the callback into a return value. The callback writes to a local of this function, so the
// wait has to come before the return.
WebServer::Reply PostPhoto(Journey& journey, std::string_view method, const WebServer::Form& form) {
    std::optional<WebServer::Reply> answer;
    const Object owner;
    WebServer::Instance()->PostDownLoadTexture("photo", method, form,
                                               Bind(&owner, [&](const WebServer::Reply& reply) { answer = reply; }));
    journey.WaitInRealTime([&] { return answer.has_value(); });
    return *answer;
}

/// Gives the request, which the game server must accept.
Network::GameMsg_C2S_Login LogInWithToken(Journey& journey) {
    std::optional<uint32_t> result;
    const Object owner;
    // A result code of 0 means the server accepted the login; the optional tells "not answered
    // yet" apart from that 0.
    Clients().CLogin().ThirdLogin(Bind(&owner, [&](uint32_t code) { result = code; }));
    journey.WaitUntil([&] { return result.has_value(); });
    EXPECT_EQ(result, 0u);
    // The newest request is the one just sent; a journey that logs in twice has an older one in
    // front of it.
    return journey.sandbox.Received<Network::GameMsg_C2S_Login>().back();
}

// Signs in as a guest, binds that guest to an account, then signs in afresh with the account. Both
// logins must carry the same m_nPUID, which shows that binding keeps the player.
TEST_F(Journey, PlatformSignInAndBinding) {
    // Listens from before the start, so the token check at the end covers the whole run.
    Transcript transcript;
    Start();
    SDKManager& sdk = SDKManager::Singleton();
    sdk.Login(SDKManager::LoginType::Guest);
    WaitInRealTime(ClientLogin::IsGuestAccount);
    const auto server = Clients().CServer().GetSelectServer();
    Clients().CConnent().ConnectServer(server->ip, server->port);
    // The login request travels over this connection, so it has to be up before LogInWithToken is
    // called.
    WaitUntil([] { return Clients().CConnent().IsConnented(); });
    const auto guest = LogInWithToken(*this);

    sdk.BindAccount(SDKManager::BindType::Google);
    WaitInRealTime([] { return !ClientLogin::IsGuestAccount(); });

    // Ends the first sign-in. Without it the wait for IsSDKLogin below could be met by the old
    // state, before the new sign-in has answered.
    SdkSays("OnSwitchIOSAccount", "");
    EXPECT_FALSE(ClientLogin::IsSDKLogin());
    sdk.Login(SDKManager::LoginType::GooglePlay);
    WaitInRealTime(ClientLogin::IsSDKLogin);

    const auto bound = LogInWithToken(*this);

    EXPECT_EQ(bound.m_nPUID, guest.m_nPUID);
    EXPECT_THAT(transcript.text, testing::Not(HasSubstr(bound.m_strToken)));
}

TEST_F(Journey, PlatformSignInThatFails) {
    Start();
    // An unexpected number, nothing at all, JSON of the wrong shape and JSON that breaks off: none
    // may count as a sign-in.
    for (const char* reply : {"2", "", "[]", "{\"cuid\":"}) SdkSays("LoginCallback", reply);
    EXPECT_FALSE(ClientLogin::IsSDKLogin());

    sandbox.Web().Misbehave("/sdk/login", Sandbox::WebFault::ErrorPage);
    SDKManager::Singleton().Login(SDKManager::LoginType::Guest);
    WaitInRealTime([] { return Shows("Sign-in failed"); });
    EXPECT_FALSE(ClientLogin::IsSDKLogin());
}

/// Orders whose payments are only counted.
int g_deliveries = 0;
// The handler grants no goods and just raises the counter, so a payment delivered twice would show
// as 2.
const Sandbox::OrderKind kCountedOrder("counted", [](Sandbox::Game&, const Sandbox::OrderTerms&, const std::string&) {
    ++g_deliveries;
});

// Pays an order through the payment window, tries to pay it again, tries one whose product does
// not match, and then feeds the client raw payment results to see which analytics event follows.
TEST_F(Journey, PlatformPayment) {
    Start();
    Transcript transcript;
    // The counter is a global and keeps its value between journeys in one process.
    g_deliveries = 0;
    std::string number;
    // The lambda fills a local by reference and the number is used right after, so this relies on
    // Run finishing the work before it returns.
    sandbox.Run([&](Sandbox::Game& game) {
        number = Sandbox::OpenOrder(
            game, {.roleId = 1, .productId = 1001, .goodsId = "gems_60", .product = "60 Gems", .price = "$0.99"},
            kCountedOrder);
    });
    // Doubled braces are fmt's escape for literal ones; the single pair receives the order number
    // as tradeNo.
    const std::string order = fmt::format(R"({{"configId":"1001","tradeNo":"{}","goodsId":"gems_60"}})", number);
    SDKManager::Singleton().Pay(order);
    WaitInRealTime([] { return IsShown("ui_sdk_payment/btnPay"); });
    EXPECT_TRUE(Shows("60 Gems"));
    EXPECT_TRUE(Shows("$0.99"));
    Tap("ui_sdk_payment/btnPay");
    // The second payment below must find the first one completed, so the success event is awaited
    // before paying again.
    WaitInRealTime([&] { return transcript.text.find("c_recharge_suc") != std::string::npos; });
    SDKManager::Singleton().Pay(order);
    WaitInRealTime([] { return Shows("already paid"); });
    EXPECT_EQ(g_deliveries, 1);

    // An order that names another product than its game server opened it for is never shown for payment.
    std::string other;
    sandbox.Run([&](Sandbox::Game& game) {
        other = Sandbox::OpenOrder(game, {.roleId = 1, .productId = 1001, .goodsId = "gems_60"}, kCountedOrder);
    });
    // The order was opened for product 1001 with gems_60, but the request names 1006 with
    // gems_6000.
    SDKManager::Singleton().Pay(fmt::format(R"({{"configId":"1006","tradeNo":"{}","goodsId":"gems_6000"}})", other));
    // Waiting for the refusal first gives the next check its meaning: before an answer, the button
    // would be absent anyway.
    WaitInRealTime([] { return Shows("another product"); });
    EXPECT_FALSE(IsShown("ui_sdk_payment/btnPay"));
    EXPECT_EQ(g_deliveries, 1);

    // The parts between "[*]" are order id, recharge id, outcome and reason. Just the exact word
    // "Failure" reports a failure, so "failure" still counts as success, and so does a missing
    // outcome. Where both ids are empty the result is a failure even without that word.
    const std::pair<const char*, const char*> results[] = {
        {"o1[*]r1", R"(c_recharge_suc {"recharge_id":"r1","net_type":"wifi","order_id":"o1","first_recharge":false})"},
        {"o1[*]r1[*]failure", "c_recharge_suc"},
        {"o1[*]r1[*]Failure[*]No funds", R"(c_recharge_fail {"recharge_id":"r1")"},
        {"[*][*]Failure[*]Offline", R"(c_recharge_fail {"recharge_id":"","net_type":"wifi","order_id":"")"},
        {"[*][*]", "c_recharge_fail"},
        {"", "c_recharge_fail"},
    };
    for (const auto& [result, tracked] : results) {
        // Several cases expect the same event name, so a line left from an earlier case could
        // satisfy a later one.
        transcript.text.clear();
        // The transcript is checked without waiting, so the event must be tracked before this call
        // returns.
        SdkSays("PayCompleteCallback", result);
        EXPECT_THAT(transcript.text, HasSubstr(tracked)) << result;
    }
    // The reason from the fourth case also has to reach the player's screen.
    WaitForText("Offline");
}

// The payment service and the sign-in speak the player's language, as a platform speaks the device's: an order paid
// after it was cancelled, or closed while its page was up, one for another product, and a service that fails.
TEST_F(Journey, PlatformRefusalsAreInThePlayersLanguage) {
    constexpr uint32_t kSixtyGems = 1001;
    // The cast is needed because isalpha is undefined for negative values, which the bytes of
    // Chinese UTF-8 text are where char is signed.
    const auto hasLatin = [](std::string_view text) {
        return std::ranges::any_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    };
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        const uint32_t self = LogIn();
        // Checks the message box against the translation of a key, then confirms it and waits
        // until it is gone, so that the next call cannot read the same box again.
        const auto told = [&](const char* key) {
            SCOPED_TRACE(key);
            WaitFor("ui_message_box/Content");
            const std::string shown = Text("ui_message_box/Content");
            EXPECT_EQ(shown, Engine::Localize(key));
            // Guards against a missing translation: if Localize gave back the Chinese key in
            // English, the comparison above would still pass, but this one would not.
            EXPECT_EQ(hasLatin(shown), language == Language::English) << shown;
            TapText(Engine::Localize("确定"));
            WaitForGone("ui_message_box");
        };
        // Counted beforehand, so a cancellation from the pass in the other language cannot end the
        // wait below.
        const size_t cancelled = sandbox.Received<Network::GameMsg_C2S_CancelCharge>().size();
        Clients().CVip().Buy(kSixtyGems);
        WaitInRealTime([] { return IsShown("ui_sdk_payment/btnCancel"); });
        // Kept as text because the order is used twice more: after its cancellation and, once a
        // later purchase has replaced tempOrderID, against the failing checkout.
        const std::string order = fmt::format(R"({{"configId":"{}","tradeNo":"{}","goodsId":"gems_60"}})", kSixtyGems,
                                              Clients().CVip().tempOrderID);
        Tap("ui_sdk_payment/btnCancel");
        // The server must know of the cancellation before the order is paid, or the payment page
        // could open again.
        WaitUntil([&] { return sandbox.Received<Network::GameMsg_C2S_CancelCharge>().size() > cancelled; });
        SDKManager::Singleton().Pay(order);
        told("这笔订单不存在或已经支付过了");
        EXPECT_FALSE(IsShown("ui_sdk_payment"));

        // Closed while its page was up, it is refused as it is paid.
        Clients().CVip().Buy(kSixtyGems);
        WaitInRealTime([] { return IsShown("ui_sdk_payment/btnPay"); });
        const std::string shownOrder = Clients().CVip().tempOrderID;
        // Closes the order in the sandbox without the client taking part, so its page stays up and
        // the refusal can come no earlier than the tap on the pay button.
        sandbox.Run([&](Sandbox::Game& game) { EXPECT_TRUE(Sandbox::CloseOrder(game, shownOrder, self)); });
        Tap("ui_sdk_payment/btnPay");
        told("这笔订单不存在或已经支付过了");

        std::string other;
        sandbox.Run([&](Sandbox::Game& game) {
            other = Sandbox::OpenOrder(game, {.roleId = 1, .productId = 1001, .goodsId = "gems_60"}, kCountedOrder);
        });
        SDKManager::Singleton().Pay(
            fmt::format(R"({{"configId":"1006","tradeNo":"{}","goodsId":"gems_6000"}})", other));
        told("这笔订单买的是另一件商品");

        sandbox.Web().Misbehave("/sdk/checkout", Sandbox::WebFault::ErrorPage);
        // This is the cancelled order again, yet the message differs from the first refusal: the
        // error page takes the place of the service's own answer.
        SDKManager::Singleton().Pay(order);
        told("支付失败，请稍后再试");

        sandbox.Web().Misbehave("/sdk/login", Sandbox::WebFault::ErrorPage);
        SDKManager::Singleton().Login(SDKManager::LoginType::Guest);
        told("登录失败，请稍后再试");
    }
}

TEST_F(Journey, Analytics) {
    // The install, start and progress events are logged during Start, so the transcript must exist
    // before it.
    Transcript transcript;
    Start();
    EXPECT_THAT(transcript.text,
                testing::ContainsRegex("app_install.*app_start.*progress\":0.*progress\":1.*progress\":2"));

    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // The final comparison is exact, so the events of the start have to go first.
    transcript.text.clear();
    analytics.Send_GetMailReward(-7);
    analytics.Send_ExchangeCode("GIFT2024", 3, AnalyticsManager::TransStructs(std::vector<ItemInfo>{{5, 2}}));
    // Of the two items, the one with 0 as its second value is left out of the expected event.
    analytics.Send_ChangeClothes(
        AnalyticsManager::TransStructs(std::vector<AnalyticsManager::WornItem>{{8, 0}, {9, 1}}));
    // Switching this off silences the login gift event but not Login, which still appears as the
    // last expected line.
    analytics.m_isEnable = false;
    analytics.Send_LoginGift();
    analytics.Login("256");
    EXPECT_EQ(transcript.text, R"(Analytics Track, c_get_mail_reward {"c_mallid":-7}
Analytics Track, c_exchange_code {"c_ec_code":"***","c_ec_rewardid":3,"c_items":[{"c_item_id":5,"c_item_count":2}]}
Analytics Track, c_change_cloths {"c_cc_items":[{"c_item_id":9,"c_item_part":1}]}
Analytics Login, 256
)");
}

// Takes a photo through upload, lookup, download and deletion, then a club badge through upload
// and download, with refused requests before the accepted ones. It ends with the local files that
// WebServer saves and loads.
TEST_F(Journey, PhotoServer) {
    uint32_t clubId = 0;
    // The club is founded with this player's role during login, which makes the player its leader
    // for the badge checks below.
    const uint32_t self =
        LogIn([&](Sandbox::Game& game, Sandbox::Role& role) { clubId = Sandbox::FoundClub(game, role, "Stars", ""); });
    WaitInRealTime([] { return Clients().CServer().InsideIP() == "127.0.0.1"; });
    const std::string proof = Clients().CLogin().WebSession();
    ASSERT_EQ(proof.size(), 32u);

    const Platform::Bytes jpeg = Image(8, 6).EncodeJpeg();
    const WebServer::Form slot{{"serverid", 1}, {"playerid", self}, {"index", 2}};
    // Puts the identifying fields in front of the given ones, using the slot above unless another
    // form is passed. For example, a lone session becomes serverid, playerid, index, session. Both
    // ternaries test the same condition, so the two iterators come from the same container.
    const auto with = [&](WebServer::Form fields, const WebServer::Form& form = {}) {
        fields.insert(fields.begin(), form.empty() ? slot.begin() : form.begin(),
                      form.empty() ? slot.end() : form.end());
        return fields;
    };
    EXPECT_EQ(PostPhoto(*this, "downloadjson", slot).Text(), "");
    // The session is right here, so the refusal is due to the bytes not being an image.
    EXPECT_FALSE(
        PostPhoto(*this, "upload", with({{"file", Platform::ToBytes("no picture")}, {"session", proof}})).Succeeded());
    // Only with the proof of this player's login.
    const WebServer::Form another{{"serverid", 1}, {"playerid", self + 1}, {"index", 2}};
    // In turn: no session, a session one character too long, and the right session used for
    // another player's slot.
    for (const WebServer::Form& refused : {with({{"file", jpeg}}), with({{"file", jpeg}, {"session", "0" + proof}}),
                                           with({{"file", jpeg}, {"session", proof}}, another)}) {
        EXPECT_EQ(PostPhoto(*this, "upload", refused).status, 403);
    }
    // None of the refused uploads may have left anything in the slot.
    EXPECT_EQ(PostPhoto(*this, "downloadjson", slot).Text(), "");
    EXPECT_TRUE(PostPhoto(*this, "upload", with({{"file", jpeg}, {"session", proof}})).Succeeded());

    const std::string md5 = Platform::ToHex(Platform::Md5(jpeg));
    // Index 2 fills the second of four entries, so slots count from one; an entry without a photo
    // reads "0".
    EXPECT_EQ(PostPhoto(*this, "downloadjson", slot).Text(), fmt::format(R"({{"data":["0","{}","0","0"]}})", md5));
    // The client sends the hash of the copy it holds. One that does not match brings the full
    // picture, while the current hash, sent further down, brings just "same".
    const WebServer::Reply photo = PostPhoto(*this, "downloadphoto", with({{"textureMD5", "AABB"}}));
    EXPECT_EQ(photo.body, jpeg);
    ASSERT_TRUE(photo.texture);
    EXPECT_EQ(photo.texture->Width(), 8);
    EXPECT_EQ(PostPhoto(*this, "downloadphoto", with({{"textureMD5", md5}})).Text(), "same");

    EXPECT_EQ(PostPhoto(*this, "deletephoto", slot).status, 403);
    // The refused deletion must have left the photo in place.
    EXPECT_TRUE(PostPhoto(*this, "downloadphoto", slot).texture);
    PostPhoto(*this, "deletephoto", with({{"session", proof}}));
    EXPECT_FALSE(PostPhoto(*this, "downloadphoto", slot).texture);

    // A club's badge is its leader's.
    const WebServer::Form badge{{"serverid", 1}, {"groupid", clubId}, {"file", jpeg}};
    EXPECT_EQ(PostPhoto(*this, "uploaddancegrouptexture", badge).status, 403);
    // The form names no player, so the right to change a badge has to come from the session; here
    // it is valid but the club is a different one.
    EXPECT_EQ(PostPhoto(*this, "uploaddancegrouptexture",
                        with({{"session", proof}}, {{"serverid", 1}, {"groupid", clubId + 1}, {"file", jpeg}}))
                  .status,
              403);
    PostPhoto(*this, "uploaddancegrouptexture", with({{"session", proof}}, badge));
    EXPECT_EQ(PostPhoto(*this, "downloaddancegrouptexture", {{"serverid", 1}, {"groupid", clubId}}).body, jpeg);

    // Saved under a full path and loaded under a relative one: both must lead to the same file in
    // the data folder.
    EXPECT_TRUE(WebServer::Save(jpeg, Platform::DataFolder() / "notice/", "a.txt"));
    EXPECT_EQ(WebServer::Load("notice", "a.txt"), jpeg);
    // The first name climbs out through parent folders; the second is absolute and, joined with
    // std::filesystem, would replace the folder altogether.
    for (const char* name : {"../../a.txt", "/a.txt"}) {
        EXPECT_FALSE(WebServer::Save(jpeg, "notice", name));
        log.TakeError("leaves the data folder");
    }
}

TEST_F(Journey, PickingAndSharingPictures) {
    const TemporaryFolder pictures;
    Platform::Environment machine = Platform::CurrentEnvironment();
    machine.picturesFolder = pictures.Path();
    // Set before Start, so the client runs with the temporary folder as its pictures folder from
    // the beginning.
    Platform::SetEnvironment(machine);
    Start();

    std::vector<std::shared_ptr<Texture>> picked;
    const Object owner;
    // Results are collected in a list, so a pick that must give nothing can be told by the list
    // staying empty.
    const auto pick = [&](const std::string& folder) {
        GalleryManager::Singleton().SetSubFolder(folder).SetImageName("me.jpg").SetSize(16).SetPhotoFromGallery(
            Bind(&owner, [&](std::shared_ptr<Texture> texture) { picked.push_back(texture); }));
    };
    pick("1");
    Step(10);
    EXPECT_TRUE(picked.empty()) << "the folder is empty";

    // Only the middle square is kept, so the black margins go.
    Image wide(96, 32, {0, 0, 0});
    // White covers x from 32 to 64 of 96, exactly the middle square.
    wide.Paste(32, 0, Image(32, 32, {255, 255, 255}));
    // The upper-case extension must still be recognised as a picture.
    Platform::WriteAtomically(pictures.Path() / "Holiday.PNG", wide.EncodePng());
    pick("..");
    log.TakeError("leaves the data folder");
    pick("1");
    // Sent before any frame is stepped, so the refusal reaches the pick while it is still pending.
    SdkSays("GetPermissionCallBack", "false");
    WaitForText("Permission refused");
    Step(10);
    EXPECT_TRUE(picked.empty()) << "a later grant must not carry out a refused pick";

    pick("1");
    WaitUntil([&] { return !picked.empty(); });
    EXPECT_EQ(picked[0]->Width(), 16);
    // The corner would be black had the whole width been scaled down to 16, so a bright value
    // shows that the cropping came first.
    EXPECT_GT(picked[0]->Pixels().At(0, 0).r, 240);

    // Shares the file that the successful pick stored under folder "1" as me.jpg, so it depends on
    // the steps above.
    SDKManager::Singleton().ShareImage(SDKManager::SharePlatform::Instagram, Platform::DataFolder() / "1/me.jpg");
    EXPECT_TRUE(Platform::FileExists(pictures.Path() / "Glimmerly/me.jpg"));
    SDKManager::Singleton().ShareImage(SDKManager::SharePlatform::Instagram, Platform::DataFolder() / "missing.jpg");
    WaitForText("Sharing failed");
}

}  // namespace
