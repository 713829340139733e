// Two players who touch whatever is on the screen, type nonsense and press any key, on a network that lags and drops,
// each with a client of its own. Whatever they do, neither client may crash, trip the frame loop's safety net, leave
// the wait mask up or a window half open once the server answers again.
//
//   MONKEY_SEED=7 build/dev/bin/journeys --gtest_filter=Journey.Monkey     replays the run that printed that seed
//   MONKEY_ROUNDS=200 ...                                                   a longer soak
//   MONKEY_SHOTS=1 ...                                                      a picture where an errand lost its way
//   MONKEY_TALKS=1 ...                                                      prints everything it does

#include <atomic>
#include <deque>
#include <map>
#include <set>
#include <thread>

#include "app/GameEnter.h"
#include "commons/items/ui/UI_RewardPreviewWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerGuide.h"
#include "core/GameConfig.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/Lifecycle.h"
#include "core/settings/SettingManager.h"
#include "dance/IDanceModule.h"
#include "data/tables/Config_t_hud_config.h"
#include "engine/app/Host.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/HitArea.h"
#include "features/bag/ui/UI_CurrencyBuyWnd.h"
#include "features/club/ClientDanceClub.h"
#include "features/login/ClientLogin.h"
#include "features/player/ui/UI_PhotoGraphWnd.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "sandbox/player/Wallet.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Reach.h"
#include "tests/support/Waiting.h"
#include "types/DanceTypes.h"
#include "ui/UIModule.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Engine;
using namespace Testing;
using Common::DanceModeType;
using Common::HUDIconEnum;
using Modules::Clients;
using Modules::Client::Account;
using Modules::UI::UI_CurrencyBuyWnd;
using Modules::UI::UI_PhotoGraphWnd;
using Modules::UI::UI_RewardPreviewWnd;
using Modules::UI::UIFlag;
using Modules::UI::UIManager;

constexpr uint64_t kDefaultSeed = 20261228;
/// Enough for the monkey to set out for every gallery window, or all but a few that lags and drops kept it from, and
/// to dance; a soak of a few hundred rounds plays much longer in each.
constexpr int kDefaultRounds = 50;
constexpr int kActionsPerRound = 16;
/// How often, in a hundred, a leg of the peer's round turns to the first player.
constexpr int kChanceOfTurningToThePartner = 50;
/// A round away from the front door is as many errands, each followed by its share of the actions.
constexpr int kLegsPerRound = 4;
/// The longest that the server holds its replies back, in frames.
constexpr int kLongestLag = 150;
/// Every so many rounds the monkey starts the client afresh and comes in by the login window: it signs up, signs in and
/// makes a role, with the same odd texts, lags and drops as anywhere else.
constexpr int kRoundsPerVisitToTheFrontDoor = 6;
/// How often, in a hundred, a monkey at the front door does what a player who means to get in would do next.
constexpr int kChanceOfPurpose = 45;
constexpr const char* kPassword = "glitter-ball-7";
/// How often, in a thousand, the server lags or hangs up just before a step of an errand, and before each look while a
/// song plays to its end.
constexpr int kLagsOnTheWay = 80, kDropsOnTheWay = 20;
constexpr int kLagsInASong = 2, kDropsInASong = 1;
/// A leg looks at so many windows that need sample data, and how long it waits for each to show, in frames.
constexpr int kLooksPerLeg = 8;
constexpr int kVisitPatience = 120;
/// How often an errand is tried before the monkey leaves that window to chance.
constexpr int kTriesPerErrand = 2;
/// How long an errand waits for the next thing to tap, and how often it looks, in frames.
constexpr int kErrandPatience = 300;
constexpr int kLookEvery = 5;
/// How far a target may move between two looks and still count as holding still, in pixels.
constexpr float kLargestStep = 2;
/// Until a room or a round has arrived and settled, in seconds.
constexpr double kRoomArrival = 3;
/// The longest that a way home waits for a scene to load, in seconds.
constexpr double kSceneArrival = 5;
/// How many steps a way home may take, and how often it taps one button that leaves everything as it was.
constexpr int kStepsHome = 8;
constexpr int kTapsOnOneWayBack = 2;
/// What the peer's acts bring up on the first player's screen, which no sample data stands in for: an invitation into a
/// room or a party, to a group buy, and the banner of a gift.
constexpr std::array kBroughtByThePeer = {UIFlag::ui_reply_invite, UIFlag::ui_activity_group_Inviation_pop,
                                          UIFlag::ui_gift_notify};
/// How long the first player's party waits for the peer's gift, and how often it invites the peer again while it is
/// away, in frames.
constexpr int kGiftPatience = 1200;
constexpr int kInvitationPause = 400;
/// How often, in a hundred, the first player goes where an invitation calls it.
constexpr int kChanceOfGoing = 50;
/// How long the bare main screen must stay so before the monkey sets out from it, in frames: leaving a room loads the
/// capital first, and only then opens the room list again.
constexpr int kHomeSettling = 30;
/// The screens that a scene opens for itself. One opened as a visit, in a scene that is not its own, is looked at and
/// closed: its way back would leave a scene that the player is not in.
constexpr std::array kSceneScreens = {UIFlag::ui_dance_club, UIFlag::ui_pet_room, UIFlag::ui_party_room,
                                      UIFlag::ui_fishing, UIFlag::ui_room_wait};
/// In frames.
constexpr int kLongestSong = 130 * 60;
constexpr int kModeCount = 4;
/// How long an errand's drag takes, and how long the finger then rests, in frames.
constexpr int kDragFrames = 20;
constexpr int kRestFrames = 30;
/// From the bag that a new role is given.
constexpr uint32_t kStarterPack = 2001, kSurpriseBox = 2002, kChoiceBox = 2003, kTitleCard = 1010;
/// A club costs 200, and the monkey may well spend some in the mall first.
constexpr uint32_t kGemsToFoundAClub = 1000;
constexpr const char* kPacksTab = "礼包";
constexpr const char* kItemsTab = "道具";
/// The cards are on the second row of the items, under the outfits' bar until the list is pushed up a little, in
/// pixels.
constexpr float kItemRowHeight = 120;
/// What the monkey remembers to explain a failure.
constexpr size_t kJournalLength = 30;

/// The key of the box that says the connection was lost; the monkey may have chosen either language in the settings.
constexpr const char* kLostKey = "服务器开了个小差，重新连接";
/// How long the wait mask may stay up once the server answers again, in seconds. It gives up by itself after 20 s and
/// calls the connection lost, which must not be what brings it down.
constexpr double kMaskPatience = 5;
/// How long an HTTP transfer or a reconnection may take, in real time as this build runs, and how long a frame then
/// lasts at least.
constexpr auto kTransferPatience = Patience(std::chrono::seconds(10));
constexpr auto kSlowFrame = std::chrono::milliseconds(30);

/// Texts that have broken text fields and servers elsewhere: markup, other scripts, emoji, numbers at the limits.
constexpr std::array kTexts = {
    "",
    "Stella",
    "[ff0000]red[-][b]bold",
    "[url=x]",
    "星光舞者",
    "💃🕺✨",
    "e\u0301\u200d\u2060",
    "-1",
    "4294967296",
    "999999999999999999999",
    "0",
    "   ",
    "line\nbreak",
    "%s%n{0}{}",
    "'; DROP TABLE roles; --",
    "ＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷ",
};

/// Longer than any field takes.
const std::string kOverLongText(600, 'x');

/// How often the peer logs in before a login that its hang-ups cut short counts as failed.
constexpr int kTriesToLogIn = 3;

/// By this process's client, since it began.
std::atomic<int> connectionsLost = 0;
const Modules::LifecycleHook kCountLosses =
    Modules::LifecycleHook::On(Modules::Lifecycle::ConnectionLost, [] { ++connectionsLost; });

uint64_t NumberFromEnvironment(const char* name, uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

/// Those that have the focus or that a finger can reach.
std::vector<Handle<TextInput>> TextFields() {
    std::vector<Handle<TextInput>> fields;
    for (TextInput* field : UiRoot::Current()->GetNode().GetComponentsInTree<TextInput>(Node::Inactive::Skip)) {
        const Handle<Node> hit = HitArea::At(ScreenCenter(field->GetNode())).node;
        if (field->HasFocus() || (hit && hit->IsInside(field->GetNode()))) fields.emplace_back(*field);
    }
    return fields;
}

bool IsAtTheLoginWindow() {
    return HasStarted() && UIManager::ContainsShowing(UIFlag::ui_login);
}

class Monkey {
public:
    /// The first player of the duet plays everywhere, the login window included, and the network lags and drops under
    /// it; the second stays in the game and now and then turns to the first: it asks to be friends, whispers, asks into
    /// a family, invites to a room.
    Monkey(Journey& journey, const Duet& duet, uint64_t seed)
        : m_journey(journey),
          m_duet(duet),
          m_random(seed),
          m_roleName(duet.IsFirst() ? Duet::kFirstName : Duet::kSecondName) {}

    bool IsPeer() const { return !m_duet.IsFirst(); }
    /// The peer plays for as long as the first player does.
    bool IsOver() const { return IsPeer() && m_duet.HasPartnerEndedTurn(); }

    /// An error ends the round at once, so that the journal ends with what caused it.
    bool HasSeenError() const { return m_hasSeenError; }

    void PlayRound(int round) {
        const bool atTheFrontDoor = !IsPeer() && round % kRoundsPerVisitToTheFrontDoor == 1;
        if (atTheFrontDoor) {
            ComeInByTheFrontDoor();
            PlayAbout(kActionsPerRound, true);
        } else {
            // Each leg sets out from home, so that a round sees several windows and plays in each.
            for (int leg = 0; leg < kLegsPerRound && !m_hasSeenError && !IsOver(); ++leg) {
                const bool turnsToThePartner = IsPeer() && m_random.Range(0, 100) < kChanceOfTurningToThePartner;
                if (!(turnsToThePartner && CallOnThePartner()) && !AnswerTheApplication() && !RunErrand())
                    OpenFromTheMainScreen();
                PlayAbout(kActionsPerRound / kLegsPerRound, false);
            }
        }
        m_isAtTheFrontDoor = false;
        Calm();
    }

    std::string Summary() const {
        std::vector<std::string_view> names;
        for (const int window : m_windowsSeen) names.push_back(EnumName(UIFlag(window)));
        return fmt::format("{} windows in {:.0f} s of play, with {} lags, {} drops and {} logins: {}",
                           m_windowsSeen.size(), m_frames * Player::kFrame, m_lags, m_drops, m_logins,
                           fmt::join(names, " "));
    }
    /// The gallery's windows that the monkey has not seen.
    std::vector<UIFlag> Missed() const {
        std::vector<UIFlag> missed;
        for (const UIFlag window : GalleryWindows()) {
            if (!m_windowsSeen.contains(static_cast<int>(window))) missed.push_back(window);
        }
        return missed;
    }
    /// Those whose sample opening did not fit the state the monkey had brought its role into.
    std::vector<std::string_view> Unvisitable() const {
        std::vector<std::string_view> names;
        for (const int window : m_unvisitable) names.push_back(EnumName(UIFlag(window)));
        return names;
    }
    std::string Journal() const { return fmt::format("{}", fmt::join(m_journal, "\n  ")); }

private:
    void PlayAbout(int actions, bool atTheFrontDoor) {
        for (int action = 0; action < actions && !m_hasSeenError && !IsOver(); ++action) {
            if (AnswerAnInvitation() || GiveTheHostAGift()) continue;
            if (!atTheFrontDoor || m_random.Range(0, 100) >= kChanceOfPurpose || !GoOnIn()) Act();
            NoteWindows();
        }
    }

    /// The first player often goes where the peer invites it, into a room or a party; the peer always goes, and gives
    /// the host of a party a gift. Once answered, an invitation is left to chance.
    bool AnswerAnInvitation() {
        if (!IsShown("ui_reply_invite/btnOK")) return m_hasAnsweredTheInvitation = false;
        if (std::exchange(m_hasAnsweredTheInvitation, true)) return false;
        NoteWindows();
        if (!IsPeer() && m_random.Range(0, 100) >= kChanceOfGoing) return false;
        Note("go where the invitation calls");
        return TapIfShown("ui_reply_invite/btnOK");
    }

    /// Errands meet the same network as the rest of the play: a lag or a drop just before a step catches a window
    /// waiting for its reply, a purchase, a round that loads or a song that plays.
    void Mischief(int lagsInAThousand, int dropsInAThousand) {
        const int roll = m_random.Range(0, 1000);
        if (roll < lagsInAThousand) {
            Lag();
        } else if (roll < lagsInAThousand + dropsInAThousand) {
            Drop();
        }
    }

    void Act() {
        const int roll = m_random.Range(0, 100);
        if (roll < 55) {
            TapWidget();
        } else if (roll < 63) {
            TapAnywhere();
        } else if (roll < 73) {
            TypeText();
        } else if (roll < 80) {
            PressKey();
        } else if (roll < 85) {
            DragWidget();
        } else if (roll < 92) {
            Lag();
        } else if (roll < 93) {
            Drop();
        } else {
            Wait(m_random.Range(10, 90));
        }
        Wait(m_random.Range(1, 12));
    }

    /// A new player's start: the client starts again at the login window, with an account of its own to sign up.
    void ComeInByTheFrontDoor() {
        m_account = fmt::format("dancer{}", ++m_signUps);
        Note(fmt::format("start again at the login window, as {}", m_account));
        m_journey.Launch();
        // Every other time, the package signs players in through the platform's own service, as a guest.
        m_isThroughTheSdk = m_signUps % 2 == 0;
        if (m_isThroughTheSdk) GameConfig::Instance()->useSDK = true;
        m_isAtTheFrontDoor = true;
        NoteWindows();
    }

    /// One step of what a player who means to get in does next, if the screen offers one: close the notice, sign up,
    /// sign in, and make a role through the face editor and the outfits. Whatever is in the way is left to chance.
    bool GoOnIn() {
        if (!HasStarted()) return false;
        if (TapIfShown("ui_image_notice(Clone)/btnClose") || TapIfShown("ui_service_webview/btnClose")) return true;
        // The privacy terms are read now and then before they are accepted.
        if (IsShown("privacyTips/btnOK")) {
            const bool reads = !HasSeen(UIFlag::ui_service_webview) || m_random.Range(0, 3) == 0;
            return TapIfShown(reads ? "privacyTips/lblContent" : "privacyTips/btnOK");
        }
        if (m_isThroughTheSdk && TapIfShown("btnGuest")) return true;
        if (IsShown("inputRegisterAccount")) return SignUp();
        if (IsShown("inputLoginAccount")) return SignIn();
        if (IsShown("ui_create_role")) return MakeRole();
        // The client remembers the last account, which is not the newcomer's.
        const std::optional<Account> remembered = Clients().CLogin().GetSaveAccount();
        if ((!remembered || remembered->name != m_account) && TapIfShown("btnSwitchAccount")) return true;
        return TapIfShown("playRoot");
    }

    bool SignUp() {
        if (HasSignedUp()) return TapIfShown("btnCancelRegister");
        if (Replace("inputRegisterAccount", m_account) || Replace("inputRegisterPassword", kPassword)) return true;
        const std::vector<Node*> agreement = FindNodes("toggleUserAgreement");
        if (!agreement.empty() && !agreement.front()->GetComponent<Toggle>()->Value())
            return TapIfShown("toggleUserAgreement");
        return TapIfShown("btnConfirmRegister");
    }

    bool SignIn() {
        if (!HasSignedUp()) return TapIfShown("btnMerrowRegister");
        if (Replace("inputLoginAccount", m_account) || Replace("inputLoginPassword", kPassword)) return true;
        return TapIfShown("btnMerrowLogin");
    }

    bool HasSignedUp() {
        return m_journey.sandbox.Run([&](Sandbox::Game& game) { return game.GetStore().FindAccount(m_account); });
    }

    /// The sexes, the face editor's pages and the outfits are the monkey's to play with; this only moves on to the
    /// name, and gives one that may well be refused.
    bool MakeRole() {
        if (IsShown("inputName")) {
            if (m_random.Range(0, 3) == 0) return TapIfShown("btnCreate");
            if (Replace("inputName", m_random.Range(0, 2) == 0 ? PickText() : fmt::format("Nova {}", m_account)))
                return true;
            return TapIfShown("btnCreate");
        }
        if (IsShown("btnNext")) return TapIfShown("btnNext");
        return TapIfShown(m_random.Range(0, 2) == 0 ? "btnGirl" : "btnBoy");
    }

    bool TapIfShown(std::string_view path) {
        const Aim aim = AimAt(path);
        if (!aim.point) return false;
        Note(fmt::format("go on with {}", path));
        Touch(*aim.point);
        return true;
    }

    /// Types the text over what the field holds, unless it holds that already.
    bool Replace(std::string_view path, std::string_view text) {
        const std::vector<Node*> nodes = FindNodes(path);
        if (nodes.empty()) return false;
        const Handle<TextInput> field = nodes.front()->GetComponentInTree<TextInput>();
        if (!field || field->Text() == text) return false;
        const Aim aim = AimAt(*nodes.front());
        if (!aim.point) return false;
        Note(fmt::format("write '{}' into {}", text, path));
        Touch(*aim.point);
        if (!field || !field->HasFocus()) return true;
        Press(Key::End);
        for (size_t left = Utf8::Decode(field->Text()).size(); left > 0 && field; --left) {
            Input::Current().Push(KeyEvent{Key::Backspace, true});
            Input::Current().Push(KeyEvent{Key::Backspace, false});
        }
        Wait(1);
        Input::Current().Push(TextEvent{std::string(text)});
        Wait(1);
        return true;
    }

    std::string_view PickText() {
        const int pick = m_random.Range(0, static_cast<int>(kTexts.size()) + 1);
        return pick < static_cast<int>(kTexts.size()) ? std::string_view(kTexts[pick]) : kOverLongText;
    }

    // ---- Errands: the way to a window that chance is slow to find, walked by touches like any other. Where no
    // button leads to a window yet, or only another player could bring it up, the errand opens it as that would.

    struct Errand {
        UIFlag window;
        bool (*run)(Monkey&);
        /// Whether the window can come up now; the errand waits for a round when it can.
        bool (*canCome)() = [] { return true; };
    };

    bool HasSeen(UIFlag window) const { return m_windowsSeen.contains(static_cast<int>(window)); }

    /// The first errand to a window that the monkey has not seen, if it is at home to set out.
    bool RunErrand() {
        if (!GoHome()) return false;
        for (const Errand& errand : Errands()) {
            if (HasSeen(errand.window) || !errand.canCome()) continue;
            if (m_errandsRun[static_cast<int>(errand.window)]++ >= kTriesPerErrand) continue;
            Note(fmt::format("set out for {}", EnumName(errand.window)));
            if (!errand.run(*this)) {
                Note(fmt::format("lost the way to {}", EnumName(errand.window)));
            } else {
                // A window that waits for its data shows once a lag that holds the reply back has passed.
                for (int frames = 0; frames < kLongestLag && !HasSeen(errand.window); frames += kLookEvery) {
                    Wait(kLookEvery);
                    NoteWindows();
                }
            }
            NoteWindows();
            return true;
        }
        // The sample data of an opening is arranged on this process's own sandbox, which the peer does not play on.
        return !IsPeer() && Visit();
    }

    /// What only another player brings up on the first player's screen, done by the peer to it by touches.
    bool CallOnThePartner() {
        if (!GoHome()) return false;
        const uint32_t partner = m_duet.PartnerId();
        const auto onThePartnersPage = [&](Monkey& m, std::string_view button) {
            m.Note("look up the partner");
            Modules::AppInterface::UIModule->ShowPlayerInfoUI(partner, false);
            return m.Go(fmt::format("ui_other_player_info/{}", button));
        };
        switch (m_random.Range(0, 7)) {
            case 0:
                Note("ask the partner to be friends");
                return onThePartnersPage(*this, "btnAddFriend") && Go("ui_message_box/BtnOK");
            case 1:
                Note("whisper to the partner");
                return onThePartnersPage(*this, "btnChat") && Replace("ui_chat_channel/ChatInput", PickText()) &&
                       Go("ui_chat_channel/SendMsg");
            case 2: Note("ask the partner into a family"); return onThePartnersPage(*this, "btnFamily");
            case 3:
                // The idle players' list holds whoever is in the capital and in no room, the partner among them.
                Note("invite the partner to a room");
                return OpenRoom() && Go("seat1/btnInvite") && InviteThePartner();
            case 4: return HostAParty() && InviteToTheParty() && Rest(kRoomArrival);
            case 5: return InviteToAGroupBuy();
            default: return ApplyToThePartnersClub();
        }
    }

    /// The partner's name while it plays its ready-made role; a newcomer of the front door goes by another.
    std::string_view PartnersName() const { return IsPeer() ? Duet::kFirstName : Duet::kSecondName; }

    /// At the button of the row or cell within `within` whose label `nameLabel` names the partner, or of one that
    /// names somebody else.
    Aim AimAtThePartnersRow(std::string_view within, std::string_view nameLabel, std::string_view button,
                            bool isThePartners = true) const {
        std::vector<std::string> names;
        for (Node* name : FindNodes(fmt::format("{}/{}", within, nameLabel))) {
            const Handle<Label> label = name->GetComponent<Label>();
            if (label && name->IsActiveInWorld()) names.push_back(label->PlainText());
            if (!label || (label->PlainText() == PartnersName()) != isThePartners) continue;
            // Up from the name to the row that also holds the button.
            for (Handle<Node> row = name->Parent(); row; row = row->Parent()) {
                if (const Handle<Node> found = row->FindDescendant(button)) return AimAt(*found);
                if (std::string_view(row->Name()).starts_with(within)) break;
            }
        }
        return {.obstacle = fmt::format("no row of {} names {}{} (they name {})", within,
                                        isThePartners ? "" : "another than ", PartnersName(), fmt::join(names, ", "))};
    }

    /// In the invitation window, from the idle players' tab, where real players come first.
    bool InviteThePartner() {
        return GoToText(Localize("空闲玩家"), "ui_room_invite") &&
               GoTo([this] { return AimAtThePartnersRow("ui_room_invite", "lblName", "spInvite"); },
                    "the partner's row");
    }

    /// A party of the player's own, opened or gone back to.
    bool HostAParty() {
        Note("host a party for the partner");
        // A host whose party is still open goes back to it rather than opening another.
        bool isOpen = false;
        const auto createOrGoBack = [&isOpen] {
            const Aim back = AimAt("ui_choose_room/btnBack2Room");
            isOpen = back.point.has_value();
            return isOpen ? back : AimAt("ui_choose_room/btnCreateRoom");
        };
        return Go(HudIcon(HUDIconEnum::hud_menu_room)) && ChooseLobbyTab("partyPage", "派对房间") &&
               GoTo(createOrGoBack, "the party's own button") && (isOpen || Go("ui_create_party_room/btnCreate")) &&
               Rest(kRoomArrival);
    }

    /// The partner, who may be dancing or away, and someone idle whom the sandbox plays.
    bool InviteToTheParty() {
        if (!Go("btnInvite")) return false;
        const bool hasInvitedThePartner = InviteThePartner();
        GoTo([this] { return AimAtThePartnersRow("ui_room_invite", "lblName", "spInvite", false); }, "someone idle");
        return Go("ui_room_invite/btnClose") && hasInvitedThePartner;
    }

    /// The first player hosts and stays a while, inviting the peer again while it is away. The peer comes when invited
    /// and gives the host a balloon, whose banner goes to every player who is not dancing.
    bool HostThePartnersGift() {
        if (IsPeer() || !HostAParty()) return false;
        const auto isHere = [this] {
            return Clients().CRoom().CurrRoomData().GetRoomPlayerByID(m_duet.PartnerId()) != nullptr;
        };
        const auto isInAParty = [] {
            return Clients().CRoom().CurrRoomData().RoomType() == Common::ERoomType::ERoomType_Party;
        };
        for (int frames = 0; frames < kGiftPatience && !HasSeen(UIFlag::ui_gift_notify) && isInAParty();
             frames += kLookEvery) {
            // A host who waits for its guest turns a group buy down.
            NoteWindows();
            TapIfShown("ui_activity_group_Inviation_pop/mRefuseBtn");
            if (frames % kInvitationPause == 0 && !isHere()) InviteToTheParty();
            Wait(kLookEvery);
            NoteWindows();
        }
        return HasSeen(UIFlag::ui_gift_notify);
    }

    /// A guest in the partner's party gives its host a balloon, once a visit: the host holds the first seat, and only
    /// those on a seat take gifts.
    bool GiveTheHostAGift() {
        if (!IsPeer() || !HasStarted()) return false;
        const Modules::Client::ClientRoomData& room = Clients().CRoom().CurrRoomData();
        const auto host = room.GetRoomPlayerByID(m_duet.PartnerId());
        const bool isThePartnersParty = room.RoomType() == Common::ERoomType::ERoomType_Party && host && host->m_bHost;
        if (!isThePartnersParty) return m_giftedParty = 0, false;
        if (std::exchange(m_giftedParty, room.RoomNumb()) == room.RoomNumb()) return false;
        Note("give the host a balloon");
        return Go("btnSendGift") && GoToText(Localize("气球"), "ui_party_send_gift") &&
               GoTo([this] { return AimAtThePartnersRow("ui_party_send_gift", "lblName", "avatarIcon"); },
                    "the host") &&
               Go("ui_party_send_gift/btnSend") && Go("ui_message_box/BtnOK") && Rest(1);
    }

    /// Its share of a group buy paid on the payment page, if it has not yet, and the partner invited to a seat.
    bool InviteToAGroupBuy() {
        Note("invite the partner to a group buy");
        if (!Go(HudIcon(HUDIconEnum::hud_group_buy)) || !Rest(1)) return false;
        if (IsShown("ui_activity_group_buying/mBuyBtn")) {
            if (!Go("ui_activity_group_buying/mBuyBtn") ||
                !RestInRealTime([] { return IsShown("ui_sdk_payment/btnPay"); }) || !Go("ui_sdk_payment/btnPay") ||
                !RestInRealTime([] { return !UIManager::ContainsShowing(UIFlag::ui_sdk_payment); }))
                return false;
            Rest(1);
            if (!IsShown("ui_activity_group_buying") && !Go(HudIcon(HUDIconEnum::hud_group_buy))) return false;
        }
        const std::string seat = fmt::format("ui_activity_group_buying/seat{}", m_random.Range(1, 5));
        const std::string toggle = fmt::format("ui_activity_invite_group_buy_pop/{}/mToggle", m_duet.PartnerId());
        return Go(seat) && Go(toggle) && Go("ui_activity_invite_group_buy_pop/mInviteBtn") && Rest(1);
    }

    /// The first player answers the peer's application in its club's base.
    bool AnswerTheApplication() {
        if (IsPeer()) return false;
        const uint32_t partner = m_duet.PartnerId();
        const bool hasApplied = std::ranges::any_of(
            Clients().CDanceClub().CurrApplyList(),
            [&](const auto& application) { return application && application->m_nRoleID == partner; });
        if (!hasApplied) return m_applicationAnswers = 0, false;
        if (m_applicationAnswers++ >= kTriesPerErrand || !GoHome()) return false;
        Note("answer the partner's application");
        // The first application is taken, so that the club has a member to give a post; later ones are turned away.
        const char* answer = Clients().CDanceClub().CurrMemberCount() < 2 ? "btnAgree" : "btnRefuse";
        return Go(HudIcon(HUDIconEnum::hud_menu_dance_club)) && GoToText(Localize("申请"), "ui_dance_base") &&
               GoTo([&] { return AimAtThePartnersRow("ui_dance_base", "labName", answer); }, answer) && Rest(1);
    }

    /// A club that chance or the partner took the peer into is left from its members' page; one that chance made it
    /// found is dismissed, as its leader may.
    bool LeaveTheClub() {
        const auto quitOrDismiss = [] {
            const Aim quit = AimAt("ui_dance_base/btnQuit");
            return quit.point ? quit : AimAt("ui_dance_base/btnDismiss");
        };
        return Go(HudIcon(HUDIconEnum::hud_menu_dance_club)) && GoToText(Localize("成员"), "ui_dance_base") &&
               GoTo(quitOrDismiss, "the way out of the club") && Go("ui_message_box/BtnOK") && Rest(1) &&
               !Clients().CDanceClub().IsJoinDanceClub() && GoHome();
    }

    /// Through the club list, where the partner's club shows its leader.
    bool ApplyToThePartnersClub() {
        Note("apply to the partner's club");
        if (Clients().CDanceClub().IsJoinDanceClub() && !LeaveTheClub()) return false;
        return Go(HudIcon(HUDIconEnum::hud_menu_dance_club)) &&
               GoTo([this] { return AimAtThePartnersRow("ui_dance_club_list", "labChiefName", "btnApply"); },
                    "the partner's club") &&
               Rest(1);
    }

    /// A gallery window that no errand leads to is opened as its button would open it, and the monkey plays in it like
    /// anywhere else. One that needs data to open is opened with its exhibit's sample data instead, and closed once
    /// seen: that data is not the server's (a chat line from a speaker the server does not know, say), and what the
    /// monkey did with it would tell nothing of the client.
    bool Visit() {
        static const std::vector<UIFlag> gallery = GalleryWindows();
        int visits = 0;
        for (const UIFlag window : gallery) {
            const bool hasErrand = std::ranges::any_of(Errands(), [&](const Errand& e) { return e.window == window; });
            const bool isThePeers = std::ranges::find(kBroughtByThePeer, window) != kBroughtByThePeer.end();
            if (hasErrand || isThePeers || HasSeen(window)) continue;
            if (m_errandsRun[static_cast<int>(window)]++ >= kTriesPerErrand) continue;
            std::vector<const Exhibit*> exhibits;
            for (const Exhibit* exhibit : Exhibit::All()) {
                if (exhibit->window == window) exhibits.push_back(exhibit);
            }
            const bool needsData = !exhibits.empty();
            const bool onlyLooks = needsData || std::ranges::find(kSceneScreens, window) != kSceneScreens.end();
            Note(fmt::format("visit {}", EnumName(window)));
            try {
                if (!needsData) {
                    const std::set<int> before = ShowingWindows();
                    UIManager::ShowUISync(window);
                    Rest(1);
                    if (onlyLooks) {
                        NoteWindows();
                        for (const int shown : ShowingWindows()) {
                            if (!before.contains(shown)) UIManager::HideUIWnd(UIFlag(shown));
                        }
                        Wait(kLookEvery);
                    }
                } else {
                    // An exhibit arranges its data on the server and waits for it by frames of its own, which would
                    // not count a lag down: the server answers first.
                    if (m_lagFrames > 0) Answer();
                    const std::set<int> before = ShowingWindows();
                    exhibits[m_random.Range(0, static_cast<int>(exhibits.size()))]->open(m_journey);
                    for (int frames = 0; frames < kVisitPatience && !IsReallyShown(window); frames += kLookEvery)
                        Wait(kLookEvery);
                    NoteWindows();
                    for (const int shown : ShowingWindows()) {
                        if (!before.contains(shown)) UIManager::HideUIWnd(UIFlag(shown));
                    }
                    Wait(kLookEvery);
                }
            } catch (const Error& error) {
                // The sample data may not fit what the monkey has done to its role; that is no fault of the client.
                Note(fmt::format("could not visit {}: {}", EnumName(window), error.what()));
                m_unvisitable.insert(static_cast<int>(window));
            }
            NoteWindows();
            // A window that was only looked at leaves the leg to the next.
            if (!onlyLooks || ++visits == kLooksPerLeg) return true;
        }
        return visits > 0;
    }

    /// Taps the target once it can be reached, or gives up after a while.
    bool Go(std::string_view path) {
        return GoTo([&] { return AimAt(path); }, path);
    }
    bool GoToText(std::string_view text, std::string_view within = {}) {
        return GoTo([&] { return AimAtText(text, within); }, text);
    }
    bool GoTo(const std::function<Aim()>& aim, std::string_view what) {
        // The target must also hold still between two looks, or the finger would miss one that slides in.
        Aim found;
        std::optional<Vec2> before;
        for (int frames = 0; frames < kErrandPatience; frames += kLookEvery) {
            before = std::exchange(found, aim()).point;
            if (before && found.point && glm::distance(*before, *found.point) <= kLargestStep) {
                Mischief(kLagsOnTheWay, kDropsOnTheWay);
                Note(fmt::format("go to {}", what));
                Touch(*found.point);
                Wait(m_random.Range(6, 20));
                NoteWindows();
                return true;
            }
            Wait(kLookEvery);
        }
        Note(fmt::format("cannot reach {}: {}", what, found.obstacle));
        if (std::getenv("MONKEY_SHOTS")) m_journey.SaveShot(fmt::format("Monkey.lost.{}", m_frames));
        return false;
    }

    /// Back to the bare main screen, closing what is open as a player would.
    /// From a room or a party too: their ways back leave them, and the capital is waited for while it loads.
    bool GoHome() {
        if (!HasStarted() || !Clients().CLogin().IsLogined()) return false;
        // Leaving a room or a club's base asks the server first, and then loads the capital.
        const auto isOnTheWay = [] {
            return IsWaitMaskUp() || !IsSceneSettled() || UIManager::ContainsShowing(UIFlag::ui_message_loading) ||
                   IsShown("ui_message_loading");
        };
        std::map<std::string, int> tapped;
        for (int tries = 0; tries < kStepsHome; ++tries) {
            for (int frames = 0; frames < kSceneArrival / Player::kFrame && isOnTheWay(); frames += kLookEvery)
                Wait(kLookEvery);
            // What came up meanwhile, an invitation say, counts as seen before it is closed; one that the player
            // answers by going is no way home.
            NoteWindows();
            if (AnswerAnInvitation()) return false;
            if (IsSettledAtHome()) return true;
            // The tutorial's dance has no way back but through its song.
            if (UIManager::ContainsShowing(UIFlag::ui_vos_guide)) {
                FollowTheTutorial();
                continue;
            }
            // A room asks whether the player means to leave it.
            if (tries > 0 && TapIfShown("ui_message_box/BtnOK")) {
                Wait(kLookEvery * 4);
                continue;
            }
            const Handle<Node> closes = WayBack(tapped);
            // The wait mask covers every way back while a reply is held back.
            if (!closes && IsWaitMaskUp()) continue;
            if (!closes) break;
            const std::string path = closes->Path();
            ++tapped[path];
            Note(fmt::format("close with {}", path));
            Touch(closes->GetComponent<HitArea>()->ScreenCenter());
            Wait(kLookEvery * 4);
        }
        std::vector<std::string_view> shown;
        for (const int window : ShowingWindows()) shown.push_back(EnumName(UIFlag(window)));
        Note(fmt::format("cannot find the way home from {}", fmt::join(shown, " ")));
        return false;
    }

    /// The main screen, bare, with nothing about to open over it for a while: a capital that has just loaded is watched
    /// for that while, once.
    bool IsSettledAtHome() {
        const auto isBare = [] { return IsHome() && AimAt(HudIcon(HUDIconEnum::hud_menu_room)).point; };
        const Handle<Modules::SceneBase> scene = Modules::AppInterface::SceneModule->CurrentScene();
        if (isBare() && scene == m_settledScene) return true;
        for (int frames = 0; frames < kHomeSettling; frames += kLookEvery) {
            if (!isBare()) return false;
            Wait(kLookEvery);
        }
        if (!isBare()) return false;
        m_settledScene = Modules::AppInterface::SceneModule->CurrentScene();
        return true;
    }

    /// The likeliest way back that the finger reaches, of those that have not yet been tapped in vain.
    Handle<Node> WayBack(const std::map<std::string, int>& tapped) const {
        Handle<Node> best;
        size_t bestRank = kWaysBack.size();
        for (const Handle<Node>& node : Touchables()) {
            const auto way = std::ranges::find(kWaysBack, node->Name());
            const auto rank = static_cast<size_t>(way - kWaysBack.begin());
            const auto taps = tapped.find(node->Path());
            if (rank >= bestRank || (taps != tapped.end() && taps->second >= kTapsOnOneWayBack)) continue;
            best = node;
            bestRank = rank;
        }
        return best;
    }

    /// Through the tutorial as a player goes: its greeting, its pages and its song, which ends in the room it was danced
    /// from. Lags and drops come as in any song.
    bool FollowTheTutorial() {
        Note("follow the tutorial");
        const auto isOver = [] { return !Modules::Dances().Dance() && IsSceneSettled(); };
        for (int frames = 0; frames < kLongestSong && !isOver(); frames += kLookEvery) {
            NoteWindows();
            if (Shows(Localize(kLostKey))) return false;
            if (TapIfShown("ui_vos_guide/dialogRoot") || TapIfShown("ui_vos_guide/btnGoDancing") ||
                TapIfShown("ui_vos_guide/btnTurnRight")) {
                Wait(kLookEvery * 2);
                continue;
            }
            Mischief(kLagsInASong, kDropsInASong);
            Wait(kLookEvery);
        }
        return isOver();
    }

    bool Rest(double seconds) {
        Mischief(kLagsOnTheWay, kDropsOnTheWay);
        Wait(static_cast<int>(seconds / Player::kFrame));
        return true;
    }

    /// In a club already, or founded from the club list by touches.
    bool LeadAClub() {
        if (Clients().CDanceClub().IsJoinDanceClub()) return true;
        return Go(HudIcon(HUDIconEnum::hud_menu_dance_club)) && Go("ui_dance_club_list/btnCreateDanceClub") &&
               Replace("ui_create_dance_club/inputName", fmt::format("Monkeys {}", m_random.Range(100, 1000))) &&
               Go("ui_create_dance_club/btnCreate") && Rest(1) && Clients().CDanceClub().IsJoinDanceClub() && GoHome();
    }

    bool DragBy(std::string_view path, Vec2 by) {
        const Aim aim = AimAt(path);
        if (!aim.point) return false;
        Note(fmt::format("drag {} by {:.0f},{:.0f}", path, by.x, by.y));
        Slide(*aim.point, by, kDragFrames, kRestFrames);
        return true;
    }

    /// Until an HTTP transfer has done what it must.
    bool RestInRealTime(const std::function<bool()>& holds) {
        for (int frames = 0; frames < kErrandPatience; ++frames) {
            if (holds()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Wait(1);
        }
        return false;
    }

    /// The room list opens on the tab that it showed last, which may be the parties'.
    bool OpenLobby() {
        return Go(HudIcon(HUDIconEnum::hud_menu_room)) && ChooseLobbyTab("commonPage", "跳舞房间") &&
               Go("ui_choose_room/btnCreateRoom");
    }

    /// A tab of the room list, unless it is the one showing: the chosen tab takes no touch.
    bool ChooseLobbyTab(std::string_view page, const char* text) {
        const std::string shown = fmt::format("ui_choose_room/{}", page);
        // The window opens on its first tab and turns to the one it remembers once it stands.
        bool wasShown = false;
        for (int frames = 0; frames < kErrandPatience; frames += kLookEvery) {
            const bool isShown = IsReallyShown(UIFlag::ui_choose_room) && IsShown(shown);
            if (std::exchange(wasShown, isShown) && isShown) return true;
            if (AimAtText(Localize(text), "ui_choose_room").point) return GoToText(Localize(text), "ui_choose_room");
            Wait(kLookEvery);
        }
        Note(fmt::format("cannot find the room list's {}", page));
        return false;
    }

    /// A room of the monkey's own, in that mode.
    bool OpenRoom(DanceModeType mode = DanceModeType::VOS) {
        if (!OpenLobby()) return false;
        const std::string wanted = Common::Utility::LocalizationText::GetDanceModeText(mode);
        for (int taps = 0; taps < kModeCount && m_journey.Text("labCurrMode") != wanted; ++taps) {
            if (!Go("btnRightMode")) return false;
        }
        return Go("ui_create_room/btnCreateRoom") && Rest(kRoomArrival);
    }

    bool Dance(DanceModeType mode) { return OpenRoom(mode) && Go("btnStart") && Rest(kRoomArrival); }

    /// The song plays to its end while the monkey taps about, and the results come.
    bool DanceToTheEnd() {
        if (!Dance(DanceModeType::Track)) return false;
        for (int frames = 0; frames < kLongestSong && !IsShown("ui_dance_result"); frames += kLookEvery) {
            if (m_random.Range(0, 4) == 0) TapAnywhere();
            Mischief(kLagsInASong, kDropsInASong);
            Wait(kLookEvery);
        }
        return IsShown("ui_dance_result");
    }

    /// `tab` is the key of the bag's tab that holds the item.
    bool OpenBagItem(uint32_t item, const char* tab = kPacksTab) {
        const bool isItem = std::string_view(tab) == kItemsTab;
        return Go(HudIcon(HUDIconEnum::hud_menu_bag)) && GoToText(Localize(tab), "ui_bag/mainTagManager") && Rest(1) &&
               (!isItem || (DragBy("ui_bag/otherView", {0, kItemRowHeight}) && Rest(1))) &&
               Go(fmt::format("ui_bag/{}/btnUse", item));
    }

    static const std::vector<Errand>& Errands() {
        static const std::vector<Errand> errands = {
            Errand{UIFlag::ui_dance_vos, [](Monkey& m) { return m.Dance(DanceModeType::VOS); }},
            Errand{UIFlag::ui_dance_bubble, [](Monkey& m) { return m.Dance(DanceModeType::Bubble); }},
            Errand{UIFlag::ui_dance_audition, [](Monkey& m) { return m.Dance(DanceModeType::Audition); }},
            Errand{UIFlag::ui_dance_track, [](Monkey& m) { return m.Dance(DanceModeType::Track); }},
            Errand{UIFlag::ui_dance_result, [](Monkey& m) { return m.DanceToTheEnd(); }},
            // A song's tutorial starts from no button yet.
            Errand{UIFlag::ui_vos_guide,
                   [](Monkey& m) {
                       if (!m.OpenRoom()) return false;
                       Modules::Dances().StartGuideDance_VOS();
                       return m.Rest(1) && m.FollowTheTutorial();
                   }},
            // Nothing offers a preview of rewards yet.
            Errand{UIFlag::ui_reward_preview,
                   [](Monkey& m) {
                       UI_RewardPreviewWnd::CreateWnd({Common::eRewardPreviewType::None, {{kStarterPack, 1}, {12, 3}}});
                       return m.Rest(1);
                   }},
            // Nothing opens the camera yet; its shutter leads on to sharing.
            Errand{UIFlag::ui_share,
                   [](Monkey& m) {
                       UI_PhotoGraphWnd::CreateWnd();
                       return m.Go("ui_photo_graph/btnShutter") && m.Rest(1);
                   }},
            // Only a note skin that costs pet coins which the player lacks leads there, and the sample role owns them
            // all.
            Errand{UIFlag::ui_currency_buy,
                   [](Monkey& m) {
                       UI_CurrencyBuyWnd::CreateWnd(Common::ECurrencyPurchaseType::ECurrencyPurchaseType_PetCoin);
                       return m.Rest(1);
                   }},
            Errand{UIFlag::ui_select_room, [](Monkey& m) { return m.OpenRoom() && m.Go("btnMusicSet"); }},
            Errand{UIFlag::ui_change_room_info, [](Monkey& m) { return m.OpenRoom() && m.Go("changeInfoBtn"); }},
            Errand{UIFlag::ui_mode_help_cell,
                   [](Monkey& m) { return m.OpenRoom() && m.Go("btnModeHelp") && m.Go("ui_mode_help/btnTrack"); }},
            Errand{UIFlag::ui_player_extend,
                   [](Monkey& m) {
                       // Someone idle whom the sandbox plays comes when invited; the peer may well not.
                       const auto someoneIdle = [&m] {
                           return m.AimAtThePartnersRow("ui_room_invite", "lblName", "spInvite", false);
                       };
                       return m.OpenRoom() && m.Go("seat1/btnInvite") && m.GoToText(Localize("空闲玩家")) &&
                              m.GoTo(someoneIdle, "someone idle") && m.Go("ui_room_invite/btnClose") &&
                              m.Go("seat1/avatarIcon");
                   }},
            Errand{UIFlag::ui_adjust_setting,
                   [](Monkey& m) { return m.OpenRoom() && m.Go("btnAdvanced") && m.Go("btnBeatAdjust"); }},
            // The lobby's one locked room, which the server keeps open.
            Errand{UIFlag::ui_room_pwd,
                   [](Monkey& m) {
                       return m.Go(HudIcon(HUDIconEnum::hud_menu_room)) && m.ChooseLobbyTab("commonPage", "跳舞房间") &&
                              m.GoToText("006", "ui_choose_room");
                   }},
            Errand{UIFlag::ui_help_image_text,
                   [](Monkey& m) {
                       return m.Go(HudIcon(HUDIconEnum::hud_menu_room)) && m.ChooseLobbyTab("partyPage", "派对房间") &&
                              m.Go("btnPartyHelp");
                   }},
            Errand{UIFlag::ui_help,
                   [](Monkey& m) {
                       return m.Go(HudIcon(HUDIconEnum::hud_menu_bag)) && m.Go("ui_bag/twPosInfo/row 2/btnResolve") &&
                              m.Go("ui_quick_resolve/btnHelp");
                   }},
            // The base's applications, where the peer's come in; the monkey founds a club of its own first.
            Errand{UIFlag::ui_apply_setting,
                   [](Monkey& m) {
                       return m.LeadAClub() && m.Go(HudIcon(HUDIconEnum::hud_menu_dance_club)) &&
                              m.GoToText(Localize("申请"), "ui_dance_base") && m.Go("ui_dance_base/btnApplySet");
                   }},
            // A post for the peer, once the monkey has let it into its club.
            Errand{UIFlag::ui_assign_post,
                   [](Monkey& m) {
                       return m.Go(HudIcon(HUDIconEnum::hud_menu_dance_club)) &&
                              m.GoToText(Localize("成员"), "ui_dance_base") &&
                              m.GoTo([&m] { return m.AimAtThePartnersRow("ui_dance_base", "labName", "btnShrink"); },
                                     "the partner's card") &&
                              m.Go("ui_dance_base/btnPost");
                   },
                   [] { return Clients().CDanceClub().CurrMemberCount() > 1; }},
            Errand{UIFlag::ui_use_common_gift, [](Monkey& m) { return m.OpenBagItem(kStarterPack); }},
            Errand{UIFlag::ui_use_random_gift, [](Monkey& m) { return m.OpenBagItem(kSurpriseBox); }},
            Errand{UIFlag::ui_use_selectable_gift, [](Monkey& m) { return m.OpenBagItem(kChoiceBox); }},
            Errand{UIFlag::ui_use_comm_tips, [](Monkey& m) { return m.OpenBagItem(kTitleCard, kItemsTab); }},
            Errand{UIFlag::ui_preview_photo,
                   [](Monkey& m) {
                       return m.Go("ui_main_player_info(Clone)/avatarIcon") && m.Go("photo0/btnClickAdd") &&
                              m.GoToText(Localize("从相册选择"), "ui_photo_btn") &&
                              m.RestInRealTime([] { return IsShown("photo0/txPhoto"); }) && m.Go("photo0/txPhoto");
                   }},
            Errand{UIFlag::ui_consum_tips,
                   [](Monkey& m) {
                       return m.Go("ui_main_player_info(Clone)/avatarIcon") &&
                              m.GoToText(Localize("装扮"), "ui_player_info") &&
                              m.GoToText(Localize("购买"), "ui_player_info/viewPrimp");
                   }},
            Errand{UIFlag::ui_pinch_face,
                   [](Monkey& m) { return m.Go(HudIcon(HUDIconEnum::hud_menu_bag)) && m.Go("ui_bag/btnFace"); }},
            Errand{UIFlag::ui_item_resolve,
                   [](Monkey& m) {
                       return m.Go(HudIcon(HUDIconEnum::hud_menu_bag)) &&
                              m.Go("ui_bag/UI_Cell_Bag_ItemsRow(Clone)/btnResolve");
                   }},
            Errand{UIFlag::ui_change_name,
                   [](Monkey& m) {
                       return m.Go("ui_main_player_info(Clone)/avatarIcon") && m.Go("viewHome/btnChangeName");
                   }},
            Errand{
                UIFlag::ui_change_head_icon,
                [](Monkey& m) { return m.Go("ui_main_player_info(Clone)/avatarIcon") && m.Go("viewHome/avatarIcon"); }},
            Errand{
                UIFlag::ui_photo_btn,
                [](Monkey& m) { return m.Go("ui_main_player_info(Clone)/avatarIcon") && m.Go("photo0/btnClickAdd"); }},
            Errand{UIFlag::ui_other_player_info,
                   [](Monkey& m) {
                       return m.Go("PlayerList/cellPlayer(Clone)") && m.Go("ui_interactive/60_interactive_player_info");
                   }},
            // Last, when the peer has done its own errands and idles in the capital more often, where an invitation
            // finds it.
            Errand{UIFlag::ui_gift_notify, [](Monkey& m) { return m.HostThePartnersGift(); }},
        };
        return errands;
    }

    void TapWidget() {
        const Handle<Node> node = PickTouchable();
        if (!node) return Wait(1);
        const std::string path = node->Path();
        ++m_taps[path];
        Note(fmt::format("tap {}", path));
        Touch(node->GetComponent<HitArea>()->ScreenCenter());
    }

    /// Each round starts from what the main screen offers that the monkey has touched least, so that every menu is
    /// opened in time, however the rounds before went.
    void OpenFromTheMainScreen() {
        std::vector<Handle<Node>> least;
        int fewest = std::numeric_limits<int>::max();
        for (const Handle<Node>& node : Touchables()) {
            const std::string path = node->Path();
            if (path.find("/ui_main/") == std::string::npos) continue;
            const int taps = m_taps[path];
            if (taps < fewest) {
                least.clear();
                fewest = taps;
            }
            if (taps == fewest) least.push_back(node);
        }
        if (least.empty()) return;
        const Handle<Node> node = least[m_random.Range(0, static_cast<int>(least.size()))];
        const std::string path = node->Path();
        ++m_taps[path];
        Note(fmt::format("open {}", path));
        Touch(node->GetComponent<HitArea>()->ScreenCenter());
        Wait(m_random.Range(10, 40));
    }

    /// Mostly what it has touched least, so that it goes on to new windows rather than round in circles.
    Handle<Node> PickTouchable() {
        const std::vector<Handle<Node>> nodes = Touchables();
        if (nodes.empty()) return {};
        std::vector<float> weights;
        float total = 0;
        for (const Handle<Node>& node : nodes) {
            const auto taps = static_cast<float>(m_taps[node->Path()]);
            total += weights.emplace_back(1 / ((1 + taps) * (1 + taps)));
        }
        float pick = m_random.Range(0.0f, total);
        for (size_t index = 0; index < nodes.size(); ++index) {
            if ((pick -= weights[index]) < 0) return nodes[index];
        }
        return nodes.back();
    }

    void TapAnywhere() {
        const Vec2 point(m_random.Range(0.0f, Screen::Size().x), m_random.Range(0.0f, Screen::Size().y));
        Note(fmt::format("tap at {:.0f},{:.0f}", point.x, point.y));
        Touch(point);
    }

    void DragWidget() {
        const Handle<Node> picked = PickTouchable();
        if (!picked) return Wait(1);
        const Node& node = *picked;
        const Vec2 start = node.GetComponent<HitArea>()->ScreenCenter();
        const Vec2 by(m_random.Range(-400.0f, 400.0f), m_random.Range(-300.0f, 300.0f));
        Note(fmt::format("drag {} by {:.0f},{:.0f}", node.Path(), by.x, by.y));
        Slide(start, by, m_random.Range(2, 20));
    }

    /// A finger that rests before it lifts leaves a list where it is, without gliding on.
    void Slide(Vec2 start, Vec2 by, int frames, int restFrames = 0) {
        Input::Current().Push(TouchEvent{.phase = TouchPhase::Began, .position = start});
        Wait(1);
        for (int frame = 1; frame <= frames; ++frame) {
            const Vec2 point = start + by * (static_cast<float>(frame) / frames);
            Input::Current().Push(TouchEvent{.phase = TouchPhase::Moved, .position = point});
            Wait(1);
        }
        Wait(restFrames);
        Input::Current().Push(TouchEvent{.phase = TouchPhase::Ended, .position = start + by});
        Wait(1);
    }

    /// Into a field that has the focus, or else into one that the monkey taps first.
    void TypeText() {
        const std::vector<Handle<TextInput>> fields = TextFields();
        if (fields.empty()) return TapWidget();
        const Handle<TextInput> field = fields[m_random.Range(0, static_cast<int>(fields.size()))];
        const std::string_view text = PickText();
        Note(fmt::format("type '{}' into {}", text, field->GetNode().Path()));
        if (!field->HasFocus()) Touch(ScreenCenter(field->GetNode()));
        Input::Current().Push(TextEvent{std::string(text)});
        Wait(1);
        if (m_random.Range(0, 2) == 0) Press(Key::Enter);
    }

    void PressKey() {
        static const std::vector<Key> keys = EnumValues<Key>();
        Press(keys[m_random.Range(1, static_cast<int>(keys.size()))]);
    }

    void Press(Key key) {
        Note(fmt::format("press {}", EnumName(key)));
        for (const bool down : {true, false}) {
            Input::Current().Push(KeyEvent{key, down});
            Wait(1);
        }
    }

    /// The server holds back what it sends for a while.
    /// Only the first player's sandbox is the real one.
    void Lag() {
        if (IsPeer() || m_lagFrames > 0) return;
        m_lagFrames = m_random.Range(5, kLongestLag);
        ++m_lags;
        Note(fmt::format("lag {} frames", m_lagFrames));
        m_journey.sandbox.Sockets().HoldReplies();
    }

    void Answer() {
        m_lagFrames = 0;
        Note("answer");
        m_journey.sandbox.Sockets().ReleaseReplies();
    }

    void Drop() {
        if (IsPeer()) return;
        Note("drop the connection");
        ++m_drops;
        m_hasDropped = true;
        m_journey.sandbox.DropConnections();
    }

    /// The server answers again, and a player answers the box that says the connection was lost. Then the wait
    /// mask must come down, and a client that has gone back to the login window logs in again.
    void Calm() {
        Answer();
        if (!HasStarted()) m_journey.WaitInRealTime(HasStarted);
        Wait(60);
        if (Shows(Localize(kLostKey))) {
            // The peer's connection is dropped by the first player's monkey, which it does not hear of.
            if (!std::exchange(m_hasDropped, false) && !IsPeer())
                ADD_FAILURE() << "The connection counted as lost, but it was not";
            Note("answer the lost connection");
            m_journey.Tap("ui_system_message_box/BtnOnlyOK");
            // A player who has no role yet is signed in again and asked for one.
            m_journey.WaitUntil(
                [] {
                    return IsHome() || UIManager::ContainsShowing(UIFlag::ui_login) ||
                           UIManager::ContainsShowing(UIFlag::ui_create_role);
                },
                20);
        }
        m_hasDropped = false;
        AwaitMaskDown();
        AwaitWindowsOpen();
        // So does a newcomer who has not finished making a role.
        if (Host::Current().IsQuitRequested() || !Clients().CLogin().IsLogined() ||
            UIManager::ContainsShowing(UIFlag::ui_create_role) || ++m_roundsAway > 2) {
            LogInAgain();
        }
        if (IsHome()) m_roundsAway = 0;
    }

public:
    /// The first player's monkey hangs up on the peer as well, which the peer does not hear of. A hang-up after the
    /// peer's client has connected and before its login is answered sends that client back to the login window, and
    /// the peer logs in again, as a player who saw it would.
    void LogInAgain() {
        for (int tries = 1;; ++tries) {
            Note("log in again");
            ++m_logins;
            const int lossesBefore = connectionsLost;
            try {
                m_journey.LogIn({}, m_roleName);
                return;
            } catch (const Error&) {
                if (!IsPeer() || connectionsLost == lossesBefore || tries == kTriesToLogIn) throw;
            }
        }
    }

private:
    /// A mask may also wait on an HTTP transfer, which takes time of its own: once the game's patience is spent, the
    /// frames slow down, so that a slow machine is not taken for a mask left up.
    void AwaitMaskDown() {
        const auto deadline = std::chrono::steady_clock::now() + kTransferPatience;
        for (int frames = 0; IsWaitMaskUp() && std::chrono::steady_clock::now() < deadline; ++frames) {
            if (frames > kMaskPatience / Player::kFrame) std::this_thread::sleep_for(kSlowFrame);
            m_journey.Step();
        }
        m_journey.WaitUntil([] { return !IsWaitMaskUp(); }, Player::kFrame);
    }

    /// Once the server answers, every opening ends: a window appears or gives up, none stays half open.
    void AwaitWindowsOpen() {
        for (int frames = 0; !HalfOpenWindows().empty() && frames < kMaskPatience / Player::kFrame; ++frames)
            m_journey.Step();
        if (const auto windows = HalfOpenWindows(); !windows.empty())
            ADD_FAILURE() << "Windows left half open: " << fmt::format("{}", fmt::join(windows, " "));
    }

    void Touch(Vec2 point) {
        Input::Current().Push(TouchEvent{.phase = TouchPhase::Began, .position = point});
        Wait(m_random.Range(0, 4) == 0 ? m_random.Range(20, 70) : 1);
        Input::Current().Push(TouchEvent{.phase = TouchPhase::Ended, .position = point});
        Wait(1);
    }

    /// At the login window the notice, the package information and the server list come over HTTP, whose transfers
    /// need time of their own to go on.
    void Wait(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            m_journey.Step();
            if (m_isAtTheFrontDoor || IsAtTheLoginWindow()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        m_frames += frames;
        if (m_lagFrames > 0 && (m_lagFrames -= frames) <= 0) Answer();
    }

    void Note(std::string what) {
        m_journal.push_back(fmt::format("{:6} {}", m_frames, std::move(what)));
        if (m_isTalkative) {
            fmt::print("{} {}\n", IsPeer() ? "peer" : "monkey", m_journal.back());
            std::fflush(stdout);
        }
        if (m_journal.size() > kJournalLength) m_journal.pop_front();
    }

    void NoteWindows() {
        const std::set<int> shown = WindowsOnScreen();
        m_windowsSeen.insert(shown.begin(), shown.end());
    }

    Journey& m_journey;
    const Duet& m_duet;
    Random m_random;
    const std::string m_roleName;
    // Errors may come from other threads.
    std::atomic<bool> m_hasSeenError = false;
    Log::Listener m_errors{[this](Log::Level level, std::string_view) {
        if (level == Log::Level::Error) m_hasSeenError = true;
    }};
    std::deque<std::string> m_journal;
    const bool m_isTalkative = std::getenv("MONKEY_TALKS") != nullptr;
    std::set<int> m_windowsSeen;
    std::map<std::string, int> m_taps;
    std::map<int, int> m_errandsRun;
    std::set<int> m_unvisitable;
    int m_frames = 0;
    int m_lagFrames = 0;
    int m_roundsAway = 0;
    bool m_hasDropped = false;
    bool m_hasAnsweredTheInvitation = false;
    int m_applicationAnswers = 0;
    uint32_t m_giftedParty = 0;
    Handle<Modules::SceneBase> m_settledScene;
    int m_lags = 0;
    int m_drops = 0;
    int m_logins = 0;
    bool m_isAtTheFrontDoor = false;
    bool m_isThroughTheSdk = false;
    int m_signUps = 0;
    std::string m_account;
};

TEST_F(Journey, Monkey) {
    const uint64_t seed = NumberFromEnvironment("MONKEY_SEED", kDefaultSeed);
    const auto rounds = static_cast<int>(NumberFromEnvironment("MONKEY_ROUNDS", kDefaultRounds));
    // At once, so that a crash still leaves the seed behind.
    fmt::print("The monkey plays with MONKEY_SEED={}\n", seed);
    std::fflush(stdout);
    RecordProperty("seed", std::to_string(seed));

    // A phone has pictures to choose from.
    const TemporaryFolder pictures;
    Platform::WriteAtomically(pictures.Path() / "Beach.png", Image(64, 64, {40, 160, 220}).EncodePng());
    Platform::Environment machine = Platform::CurrentEnvironment();
    machine.picturesFolder = pictures.Path();
    Platform::SetEnvironment(machine);

    // The second player is a client of its own, in a process of its own, against this sandbox.
    // The first player can pay for a club of its own, to which the peer applies.
    Duet duet(*this, [](Sandbox::Game& game, Sandbox::Role& role) {
        if (role.name == Duet::kFirstName)
            Sandbox::AddCurrency(game, role, Common::CurrencyType::CurrencyType_Gem, kGemsToFoundAClub);
    });
    const std::string_view who = duet.IsFirst() ? "The monkey" : "Its peer";
    Monkey monkey(*this, duet, duet.IsFirst() ? seed : seed + 1);
    duet.Both([&] {
        for (int round = 0;
             (duet.IsFirst() ? round < rounds : !monkey.IsOver()) && !HasFailure() && !monkey.HasSeenError(); ++round) {
            try {
                monkey.PlayRound(round);
            } catch (const Error& error) {
                ADD_FAILURE() << error.what();
            }
            if (HasFailure() || monkey.HasSeenError()) {
                ADD_FAILURE() << "MONKEY_SEED=" << seed << " replays this; the last things " << who << " did:\n  "
                              << monkey.Journal();
            }
        }
    });
    fmt::print("{} saw {}\n", who, monkey.Summary());
    if (!duet.IsFirst()) return;
    std::vector<std::string_view> missed;
    for (const UIFlag window : monkey.Missed()) missed.push_back(EnumName(window));
    fmt::print("It missed {}: {}\n", missed.size(), fmt::join(missed, " "));
    if (const auto unvisitable = monkey.Unvisitable(); !unvisitable.empty())
        fmt::print("Their sample openings did not fit the role's state: {}\n", fmt::join(unvisitable, " "));
}

// The peer's client logs in with the login window out of the way, so a hang-up then starts the game over at that
// window, where no login will come by itself.
TEST_F(Journey, MonkeysPeerIsCutOffWhileItLogsIn) {
    Duet duet(*this);
    Monkey monkey(*this, duet, kDefaultSeed);
    duet.Both([&] {
        if (duet.IsFirst()) {
            // The peer's client starts again, and is hung up on once it has connected, before its login is answered.
            // A start takes a while on a busy machine.
            constexpr double kStartPatience = 60;
            WaitUntil([&] { return sandbox.Sockets().ConnectionCount() == 1; });
            WaitUntil([&] { return sandbox.Sockets().ConnectionCount() == 2; }, kStartPatience);
            sandbox.DropConnections();
        } else {
            monkey.LogInAgain();
            EXPECT_TRUE(IsHome());
        }
    });
}

}  // namespace
