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
#include "core/GameConfig.h"
#include "core/module/ClientSystemManager.h"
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
#include "engine/ui/TextInput.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/HitArea.h"
#include "features/bag/ui/UI_CurrencyBuyWnd.h"
#include "features/bag/ui/UI_RewardPreviewWnd.h"
#include "features/login/ClientLogin.h"
#include "features/player/ClientPlayer.h"
#include "features/player/ClientPlayerGuide.h"
#include "features/player/ui/UI_PhotoGraphWnd.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "ui/UIModule.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/support/Waiting.h"
#include "types/DanceTypes.h"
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
/// The buttons that close a window or step back from it, and how many a way home may take.
constexpr std::array<std::string_view, 15> kWaysBack = {
    "btnClose",  "btnBack",          "closeObj", "btnCancel", "BtnOnlyOK", "btnCloseCollider", "btnMask",  "mCloseBtn",
    "btnTopClose", "mBtnClose", "CloseBtn", "m_objClose", "m_btnClose", "Close", "BtnClose"};
constexpr int kStepsHome = 8;
/// In frames.
constexpr int kLongestSong = 130 * 60;
constexpr int kModeCount = 4;
/// How long an errand's drag takes, and how long the finger then rests, in frames.
constexpr int kDragFrames = 20;
constexpr int kRestFrames = 30;
/// From the bag that a new role is given.
constexpr uint32_t kStarterPack = 2001, kSurpriseBox = 2002, kChoiceBox = 2003, kTitleCard = 1010;
constexpr const char* kPacksTab = "礼包";
constexpr const char* kItemsTab = "道具";
/// The cards are on the second row of the items, under the outfits' bar until the list is pushed up a little, in
/// pixels.
constexpr float kItemRowHeight = 120;
/// What the monkey remembers to explain a failure.
constexpr size_t kJournalLength = 30;

/// The key of the box that says the connection was lost; the monkey may have chosen either language in the settings.
/// What the name of a node made from a layout ends with.
constexpr const char* kCopySuffix = "(Clone)";
/// The key of the box that says the connection was lost; the monkey may have chosen either language in the settings.
constexpr const char* kLostKey = "服务器开了个小差，重新连接";
/// How long the wait mask may stay up once the server answers again, in seconds. It gives up by itself after 20 s and
/// calls the connection lost, which must not be what brings it down.
constexpr double kMaskPatience = 5;
/// How long an HTTP transfer or a reconnection may take, in real time as this build runs, and how long a frame then lasts
/// at least.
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

uint64_t NumberFromEnvironment(const char* name, uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

bool IsUnder(const Node& node, const Node& root) {
    return node.IsInside(root);
}

/// The nodes that a finger can reach: those whose hit area is the first thing under its own middle.
std::vector<Handle<Node>> Touchables() {
    std::vector<Handle<Node>> found;
    Node& root = UiRoot::Current()->GetNode();
    for (HitArea* area : root.GetComponentsInTree<HitArea>(Node::Inactive::Skip)) {
        if (!area->IsEnabled() || area->muted) continue;
        const Vec2 middle = area->ScreenCenter();
        if (!Rect::FromCorners({0, 0}, Screen::Size()).Contains(middle)) continue;
        const Handle<Node> hit = HitArea::At(middle).node;
        if (hit && IsUnder(*hit, area->GetNode())) found.emplace_back(area->GetNode());
    }
    return found;
}

/// Those that have the focus or that a finger can reach.
std::vector<Handle<TextInput>> TextFields() {
    std::vector<Handle<TextInput>> fields;
    for (TextInput* field : UiRoot::Current()->GetNode().GetComponentsInTree<TextInput>(Node::Inactive::Skip)) {
        const Handle<Node> hit = HitArea::At(ScreenCenter(field->GetNode())).node;
        if (field->HasFocus() || (hit && IsUnder(*hit, field->GetNode()))) fields.emplace_back(*field);
    }
    return fields;
}

/// Its opening has ended and it stands on the screen with what it waited for.
bool IsReallyShown(UIFlag window) {
    const Handle<Modules::UI::UIPanelBase> shown = UIManager::GetUIWnd(window);
    return shown && shown->ReadyShow() && shown->GetNode().IsActiveInWorld();
}

/// Those that count as showing but have not appeared: opened and never loaded, or waiting for data that will not come.
/// A window that its scene or a window above it keeps out of sight for a while is not one of them.
std::vector<std::string_view> HalfOpenWindows() {
    std::vector<std::string_view> windows;
    for (int number = 1; !EnumName(UIFlag(number)).empty(); ++number) {
        if (!UIManager::ContainsShowing(UIFlag(number))) continue;
        const Handle<Modules::UI::UIPanelBase> shown = UIManager::GetUIWnd(UIFlag(number));
        if (!shown || !shown->ReadyShow()) windows.push_back(EnumName(UIFlag(number)));
    }
    return windows;
}

std::set<int> ShowingWindows() {
    std::set<int> windows;
    for (int number = 1; !EnumName(UIFlag(number)).empty(); ++number) {
        if (UIManager::ContainsShowing(UIFlag(number))) windows.insert(number);
    }
    return windows;
}

bool IsWaitMaskUp() {
    return !FindNodes("ui_message_wait/ObjRoot").empty();
}

/// The client's systems exist once the start has got so far.
bool HasStarted() {
    return GameEnter::Instance()->IsRunningModules();
}

bool IsAtTheLoginWindow() {
    return HasStarted() && UIManager::ContainsShowing(UIFlag::ui_login);
}

bool IsSceneSettled() {
    const Handle<Modules::SceneBase> scene = Modules::AppInterface::SceneModule->CurrentScene();
    return scene && scene->IsLoadComplete();
}

bool IsHome() {
    if (!HasStarted()) return false;
    const Handle<Modules::SceneBase> scene = Modules::AppInterface::SceneModule->CurrentScene();
    return Clients().CLogin().IsLogined() && scene && scene->SceneParam().Type() == Common::SceneType::Main &&
           scene->IsLoadComplete();
}

class Monkey {
public:
    /// The first player of the duet plays everywhere, the login window included, and the network lags and drops under
    /// it; the second stays in the game and now and then turns to the first: it asks to be friends, whispers, asks into
    /// a family, invites to a room.
    Monkey(Journey& journey, const Duet& duet, uint64_t seed)
        : m_journey(journey), m_duet(duet), m_random(seed), m_roleName(duet.IsFirst() ? Duet::kFirstName : Duet::kSecondName) {}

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
                if (!(turnsToThePartner && CallOnThePartner()) && !RunErrand()) OpenFromTheMainScreen();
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
            if (!atTheFrontDoor || m_random.Range(0, 100) >= kChanceOfPurpose || !GoOnIn()) Act();
            NoteWindows();
        }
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
            if (!errand.run(*this)) Note(fmt::format("lost the way to {}", EnumName(errand.window)));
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
        switch (m_random.Range(0, 4)) {
        case 0:
            Note("ask the partner to be friends");
            return onThePartnersPage(*this, "btnAddFriend") && Go("ui_message_box/BtnOK");
        case 1:
            Note("whisper to the partner");
            return onThePartnersPage(*this, "btnChat") && Replace("ui_chat_channel/ChatInput", PickText()) &&
                   Go("ui_chat_channel/SendMsg");
        case 2:
            Note("ask the partner into a family");
            return onThePartnersPage(*this, "btnFamily");
        default:
            // The idle players' list holds whoever is in the capital and in no room, the partner among them.
            Note("invite the partner to a room");
            return OpenRoom() && Go("seat1/btnInvite") && GoToText(Localize("空闲玩家")) && Go("0/player0/spInvite");
        }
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
            if (hasErrand || HasSeen(window)) continue;
            if (m_errandsRun[static_cast<int>(window)]++ >= kTriesPerErrand) continue;
            std::vector<const Exhibit*> exhibits;
            for (const Exhibit* exhibit : Exhibit::All()) {
                if (exhibit->window == window) exhibits.push_back(exhibit);
            }
            const bool needsData = !exhibits.empty();
            Note(fmt::format("visit {}", EnumName(window)));
            try {
                if (!needsData) {
                    UIManager::ShowUISync(window);
                    Rest(1);
                } else {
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
            if (!needsData || ++visits == kLooksPerLeg) return true;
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
        for (int tries = 0; tries < kStepsHome; ++tries) {
            for (int frames = 0; frames < kSceneArrival / Player::kFrame && isOnTheWay(); frames += kLookEvery)
                Wait(kLookEvery);
            if (IsHome() && AimAt(HudIcon(HUDIconEnum::hud_menu_room)).point) return true;
            // A room asks whether the player means to leave it.
            if (tries > 0 && TapIfShown("ui_message_box/BtnOK")) {
                Wait(kLookEvery * 4);
                continue;
            }
            const std::vector<Handle<Node>> nodes = Touchables();
            const auto closes = std::ranges::find_if(nodes, [](const Handle<Node>& node) {
                return std::ranges::any_of(kWaysBack, [&](std::string_view name) { return node->Name() == name; });
            });
            if (closes == nodes.end()) break;
            Note(fmt::format("close with {}", (*closes)->Path()));
            Touch((*closes)->GetComponent<HitArea>()->ScreenCenter());
            Wait(kLookEvery * 4);
        }
        std::vector<std::string_view> shown;
        for (const int window : ShowingWindows()) shown.push_back(EnumName(UIFlag(window)));
        Note(fmt::format("cannot find the way home from {}", fmt::join(shown, " ")));
        return false;
    }
    bool Rest(double seconds) {
        Mischief(kLagsOnTheWay, kDropsOnTheWay);
        Wait(static_cast<int>(seconds / Player::kFrame));
        return true;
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

    bool OpenLobby() { return Go(HudIcon(HUDIconEnum::hud_menu_room)) && Go("ui_choose_room/btnCreateRoom"); }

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

    static std::string HudIcon(HUDIconEnum icon) {
        return fmt::format("{:02}_{}", Common::Config_t_hud_config::Instance()->GetOrder(icon), EnumName(icon));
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
                       return m.Rest(kRoomArrival);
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
                       return m.OpenRoom() && m.Go("seat1/btnInvite") && m.GoToText(Localize("空闲玩家")) &&
                              m.Go("0/player0/spInvite") && m.Go("ui_room_invite/btnClose") && m.Go("seat1/avatarIcon");
                   }},
            Errand{UIFlag::ui_adjust_setting,
                   [](Monkey& m) { return m.OpenRoom() && m.Go("btnAdvanced") && m.Go("btnBeatAdjust"); }},
            // The lobby's one locked room, which the server keeps open.
            Errand{UIFlag::ui_room_pwd,
                   [](Monkey& m) {
                       return m.Go(HudIcon(HUDIconEnum::hud_menu_room)) &&
                              m.GoToText("Club practice", "ui_choose_room");
                   }},
            Errand{UIFlag::ui_help_image_text,
                   [](Monkey& m) {
                       return m.Go(HudIcon(HUDIconEnum::hud_menu_room)) && m.Rest(1) &&
                              (AimAt("btnPartyHelp").point || m.GoToText(Localize("派对房间"))) && m.Go("btnPartyHelp");
                   }},
            Errand{UIFlag::ui_help,
                   [](Monkey& m) {
                       return m.Go(HudIcon(HUDIconEnum::hud_menu_bag)) && m.Go("ui_bag/twPosInfo/row 2/btnResolve") &&
                              m.Go("ui_quick_resolve/btnHelp");
                   }},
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
            Note("log in again");
            ++m_logins;
            m_journey.LogIn({}, m_roleName);
        }
        if (IsHome()) m_roundsAway = 0;
    }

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

    /// Those that the window manager shows, and those that stand on the screen without it: message boxes, tips and
    /// badges.
    void NoteWindows() {
        for (int number = 1; !EnumName(UIFlag(number)).empty(); ++number) {
            if (IsReallyShown(UIFlag(number))) m_windowsSeen.insert(number);
        }
        NoteWindowsUnder(UiRoot::Current()->GetNode());
    }

    void NoteWindowsUnder(const Node& node) {
        for (const Node* child : node.Children()) {
            if (!child->IsActiveInWorld()) continue;
            std::string_view name = child->Name();
            if (name.ends_with(kCopySuffix)) name.remove_suffix(std::string_view(kCopySuffix).size());
            if (const std::optional<UIFlag> window = name.starts_with("ui_") ? ParseEnum<UIFlag>(name) : std::nullopt) {
                m_windowsSeen.insert(static_cast<int>(*window));
            }
            NoteWindowsUnder(*child);
        }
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
    Duet duet(*this);
    const std::string_view who = duet.IsFirst() ? "The monkey" : "Its peer";
    Monkey monkey(*this, duet, duet.IsFirst() ? seed : seed + 1);
    duet.Both([&] {
        for (int round = 0; (duet.IsFirst() ? round < rounds : !monkey.IsOver()) && !HasFailure() &&
                            !monkey.HasSeenError();
             ++round) {
            try {
                monkey.PlayRound(round);
            } catch (const Error& error) {
                ADD_FAILURE() << error.what();
            }
            if (HasFailure() || monkey.HasSeenError()) {
                ADD_FAILURE() << "MONKEY_SEED=" << seed << " replays this; the last things " << who
                              << " did:\n  " << monkey.Journal();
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

}  // namespace
