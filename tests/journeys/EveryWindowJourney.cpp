// A player who only taps what the screen shows (icons, buttons, tabs, list rows) sets out from the capital's main
// screen and goes breadth first through every place that the taps lead to, until no tap leads anywhere new. Every
// window of the game must come up on the way, or be one of the few that only a round, the server or a table brings
// up; and none may come up with an empty list where a player expects rows, nor an empty text where the game writes one.
//
//   WALK_TALKS=1 build/dev/bin/journeys --gtest_filter='Journey.EveryWindow*'     prints every tap and what it opened
//   WALK_STAGES=0,4 ...                                                           walks only those stages, counted from
//   0

#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <thread>

#include "core/module/ClientSystemManager.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_kinfolk_relation.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/HitArea.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/activity/groupbuy/GroupBuyMessages.h"
#include "features/function/ui/UI_LevelUp.h"
#include "features/party/PartyMessages.h"
#include "features/room/RoomMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/family/Kinfolk.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/party/PartyRooms.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "sandbox/room/SimulatedPlayer.h"
#include "sandbox/task/Tasks.h"
#include "sandbox/vip/Vip.h"
#include "sandbox/yacht/Yacht.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "scene/ScenePlayer.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/LatinWords.h"
#include "tests/journeys/harness/Overlaps.h"
#include "tests/journeys/harness/PlatesOverInterface.h"
#include "tests/journeys/harness/Reach.h"
#include "tests/journeys/harness/SpeechlessLists.h"
#include "tests/journeys/harness/Stranded.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Engine;
using namespace Testing;
using Modules::UI::UIFlag;
using Modules::UI::UIManager;

/// How long a tap's consequences may take to settle, and how long they must then hold still, in frames.
constexpr int kSettlePatience = 300;
constexpr int kSettledFrames = 6;
/// How long the rows of a tab may take to come, in frames.
constexpr int kTabRowsArrival = 20;
/// How long a route waits for its next step to come up, in frames.
constexpr int kRoutePatience = 90;
constexpr uint8_t kBunny = 1;
constexpr uint32_t kPinkEgg = 3201;
constexpr uint32_t kBalloon = 4002;
constexpr uint32_t kBait = 1104;
constexpr uint32_t kOneHour = 3600;
/// A family gift of ten points of intimacy, and the relation of close friends, which any two may have.
constexpr uint32_t kCocoa = 4101;
constexpr uint8_t kCloseFriends = 6;
/// Intimacy a gift short of the relation's second level, at 200.
constexpr uint32_t kAlmostTheSecondLevel = 195;
/// The level from which a role may offer a love letter, and the experience that it takes.
constexpr uint16_t kCoupleLevel = 3;
constexpr uint32_t kThirdLevelExp = 300;
/// The experience that the day's task of three dances pays: the last that the fourth level, which brings the survey's
/// button to the main screen, asks of a role that has this much.
constexpr uint32_t kThreeDancesExp = 100;
constexpr uint32_t kFourthLevelExp = 600;
constexpr uint32_t kATaskShortOfTheFourthLevel = kFourthLevelExp - kThreeDancesExp / 2;
constexpr uint32_t kThreeDances = 3;
/// The smallest pack of gems; and an age past the first hour, within which a role is asked nothing about its purchases.
constexpr uint32_t kSmallestGems = 1001;
constexpr uint32_t kTwoHours = 2 * kOneHour;
constexpr uint32_t kOneDay = 86400;
/// Longer than the days after which a club's members may choose a new leader.
constexpr uint32_t kLeaderAwayDays = 8;
/// The waiting room's own guide, which offers the first dance.
constexpr uint16_t kWaitingRoomGuide = 1006;
/// The first of a role's show dances, of the two free steps (a clap, a twist) at their normal speed, and the permit
/// that opens a party room with gifts.
constexpr uint8_t kFirstDance = 1;
constexpr std::array<uint16_t, 2> kFreeSteps = {1, 2};
constexpr uint16_t kNormalSpeed = 100;
constexpr uint32_t kPartyPermit = 4000;
/// How long an opener's window may take, in seconds of game time: a round loads and counts down first.
constexpr double kRoundPatience = 30;
/// How many taps lead from the main screen to the deepest place that the walk explores, and to the deepest that a stage
/// narrowed to a few windows explores.
constexpr size_t kDeepestRoute = 6;
constexpr size_t kDeepestNarrowRoute = 10;
/// How many things the walk taps in one place, and how many of one kind: the rows of a list, or its cells, are told
/// apart by their numbers.
constexpr int kTapsPerPlace = 120;
constexpr int kTapsOfAKind = 6;
/// After how many picks of a kind of row a button that does only what it did before is left alone.
constexpr int kFruitlessPicks = 2;
/// How many ways back the walk tries before it starts again from the main screen.
constexpr int kStepsBack = 6;
/// A route's step that walks the avatar onto a glow of the scene, which it names by the glowing node's path.
constexpr std::string_view kOntoTheGlow = "onto the glow at ";
/// What a tap on the scene lands on, and what turns the camera as it is dragged.
constexpr std::string_view kGround = "cameraCtrlObj";
/// Glows closer than this, in metres, are one spot; an avatar that moves less than a step in a look, or than a
/// stir in a frame, stands still.
constexpr float kOneSpot = 1;
constexpr float kOneStep = 0.05f;
constexpr float kNoStep = 0.001f;
/// A drag that turns the camera, in pixels and frames, and how many of them turn it all the way round.
constexpr Vec2 kCameraTurn{-200, 0};
constexpr int kDragFrames = 8;
constexpr int kCameraTurns = 12;
/// How long a walk onto a glow may take, how often the walk looks whether the avatar still moves, and how long it
/// must stand still there, in seconds of game time: what stands at a spot notices the player within a second.
constexpr double kWalkPatience = 10;
constexpr double kWalkLook = 0.25;
constexpr double kStandingStill = 1.25;
/// How many views back the walk goes in one place for what an earlier view offered.
constexpr int kViewsBack = 8;
/// How long a round may take from its loading to its result's last tap, in frames, and how often the walk looks at it.
constexpr int kLongestRound = 200 * 60;
constexpr int kRoundLooks = 15;
/// How a route names a list that was dragged on, not tapped, and how far a finger swipes it, in pixels.
constexpr std::string_view kDragged = " (dragged on)";
constexpr float kSwipe = 300;

/// Buttons whose tap ends what the walk stands on (the session, the role's club, the guide's offer of a first dance,
/// which a refusal ends for good), and the one that folds a page's panel away with all that it offers; in a list's row,
/// that one unfolds the row's own buttons instead.
constexpr std::array<std::string_view, 6> kNeverTapped = {"btnLogout",  "btnSwitchAccount", "btnQuit",
                                                          "btnDismiss", "btnShrink",        "CloseDanceGuid"};
/// On the main screen that one is the handle of the drawer of the players nearby, which it opens.
constexpr UIFlag kWithADrawer = UIFlag::ui_main;

/// What comes and goes by its own timer, or while the client waits: no place of the walk is told by them.
constexpr std::array kPassing = {UIFlag::ui_message_tips, UIFlag::ui_message_marquee, UIFlag::ui_message_wait,
                                 UIFlag::ui_message_loading};

/// What a round waits on the player for: a lesson before its music, and its result.
constexpr std::array kWaitingOnThePlayer = {UIFlag::ui_vos_guide, UIFlag::ui_dance_result,
                                            UIFlag::ui_dance_result_traincamp};
/// A page's turn back, which a lesson that the walk follows through never needs.
constexpr std::string_view kPageBack = "btnTurnLeft";

/// The windows that do not pass by themselves.
std::set<int> Lasting(std::set<int> windows) {
    for (const UIFlag passing : kPassing) windows.erase(static_cast<int>(passing));
    return windows;
}

/// The windows that stand on the screen, the passing ones aside.
std::set<int> Standing() {
    return Lasting(WindowsStanding());
}

/// Lists that a role rightly finds empty: what fills them comes from other players or from what the role does. The
/// last three fill or not by when the walk comes to them, which depends on how fast it goes, as under the sanitizers.
constexpr std::array<std::string_view, 8> kEmptyForANewRole = {
    "ui_chat_channel/TweenPanel/frame/ChatUnitRoot/ChatDFSSV",  // nobody has spoken yet
    "ui_quick_resolve/body/glass 2/well 2/list 1/view",         // nothing in the bag can be broken down yet
    "ui_social_black/frame/body/stack 1/well 1/list 1/view",    // nobody has been blocked
    "ui_chat_simple/anchor/cellPanelRoot/commonDFSSV",          // nobody has spoken in the party yet
    "ui_room_invite/frame/body/well 2/list 1/view",             // no friend is on line to be invited
    // Only the role's own party, which closes once its host has been away from it for ten minutes.
    "ui_choose_room/body/stack 2/partyPage/roomList 1/scrollViewParty",
    "ui_dance_base/body/stack 2/baseCtrl/stack 2/applyCtrl/hlist 1/view",  // nobody has applied to the club
    "ui_shopping_cart/frame/body/couponCtrl/root/tweenSlide/stack 2/list 2/couponView",  // no coupon is held
};

bool IsEmptyForANewRole(std::string_view list) {
    return std::ranges::any_of(kEmptyForANewRole, [list](std::string_view known) { return list.ends_with(known); });
}

/// Texts that the game rightly leaves empty where the walk finds them, by window and label; what a player types is
/// never among those looked at.
struct EmptyText {
    std::string_view window;
    std::string_view label;
};
constexpr std::array kRightlyEmptyTexts = {
    EmptyText{"ui_action_card", "labPrice"},                // a card that the role has is used, not bought
    EmptyText{"ui_activity_limit_buy", "mLabelCountDown"},  // filled by the count-down's first tick, a second on
    EmptyText{"ui_activity_sevenday", "mItemDayLab"},       // the login cells never write it
    EmptyText{"ui_activity_sevenday", "mDisDay"},           // a day that can be claimed tells no distance
    EmptyText{"ui_exchange_shop", "labDays"},               // a consumable offered for ever says nothing of days
    EmptyText{"ui_cloth_shop", "labPrice"},                 // nothing chosen sums to nothing, which it does not say
    EmptyText{"ui_social", "lblPos"},                       // a friend's cell empties its place
    EmptyText{"ui_social", "lblDistance"},                  // and a found player's its distance
    EmptyText{"ui_social", "lblOnlineState"},               // which never writes whether it is on line
};

bool IsRightlyEmpty(std::string_view text) {
    return std::ranges::any_of(kRightlyEmptyTexts, [text](const EmptyText& known) {
        return text.find(fmt::format("/{}/", known.window)) != std::string_view::npos &&
               text.ends_with(fmt::format("/{}", known.label));
    });
}

/// Windows that come up where no tap of the capital leads, and so are not looked for.
constexpr std::array kNotFromTheCapital = {
    UIFlag::ui_login, UIFlag::ui_create_role,  // before the capital, and after a logout, which the walk never taps
};

/// Windows that the walk does not reach yet, each group with its reason: none today.
constexpr std::array<UIFlag, 0> kNotYetReached = {};

/// How a window comes up that no tap brings up by itself: as a round goes on, or when the server pushes what it shows.
/// The walk does not look for these; `Journey.EveryWindowThatNoTapOpens` brings each up as the game does.
struct Opener {
    UIFlag window;
    const char* how;
    void (*open)(Journey&);
};

template <Common::DanceModeType mode>
void DanceARound(Journey& journey) {
    DanceFloor(journey).Enter(mode, DanceFloor::kNeonHeart, Common::DanceDifficultyLevel::Easy);
}

template <Common::DanceModeType mode>
void StartARound(Journey& journey) {
    DanceFloor floor(journey);
    floor.OpenRoom();
    floor.Start(mode, DanceFloor::kNeonHeart, Common::DanceDifficultyLevel::Easy);
}

void DanceToTheEnd(Journey& journey) {
    DanceFloor floor(journey);
    floor.Enter(Common::DanceModeType::Track, DanceFloor::kNeonHeart, Common::DanceDifficultyLevel::Easy);
    floor.WaitForResult();
}

template <class Message>
void PushToThePlayer(Journey& journey, const Message& message) {
    journey.sandbox.Run([&](Sandbox::Game& game) {
        for (const auto& session : game.Players()) session->Send(message);
    });
}

/// Another player opens a group buy and invites the role into it, by the requests that its client would send.
void InvitedIntoAGroupBuy(Journey& journey) {
    journey.sandbox.Run([](Sandbox::Game& game) {
        std::vector<uint32_t> invited;
        for (const auto& session : game.Players()) {
            if (!session->GetRole().simulated) invited.push_back(session->GetRole().id);
        }
        Sandbox::Session& inviter =
            game.State<Sandbox::Company>().AddStroller("Nova", Common::SexType::Girl).GetSession();
        inviter.Request(Modules::Network::GameMsg_C2S_ActivityGroupBuy_RequestCreate{});
        Modules::Network::GameMsg_C2S_ActivityGroupBuy_Invite invite;
        invite.m_nRoleID = std::move(invited);
        inviter.Request(invite);
    });
}

const std::array kOpenedWithoutATap = {
    Opener{UIFlag::ui_dance_loading, "while a round loads", StartARound<Common::DanceModeType::VOS>},
    Opener{UIFlag::ui_dance_info, "as a round begins", StartARound<Common::DanceModeType::VOS>},
    Opener{UIFlag::ui_dance, "while a round plays", DanceARound<Common::DanceModeType::VOS>},
    Opener{UIFlag::ui_dance_vos, "in a round of its mode", DanceARound<Common::DanceModeType::VOS>},
    Opener{UIFlag::ui_dance_bubble, "in a round of its mode", DanceARound<Common::DanceModeType::Bubble>},
    Opener{UIFlag::ui_dance_audition, "in a round of its mode", DanceARound<Common::DanceModeType::Audition>},
    Opener{UIFlag::ui_dance_track, "in a round of its mode", DanceARound<Common::DanceModeType::Track>},
    Opener{UIFlag::ui_dance_result, "when a round ends", DanceToTheEnd},
    Opener{UIFlag::ui_reply_invite, "when another player invites the role into a room",
           [](Journey& journey) {
               Modules::Network::GameMsg_S2C_NotifyInvitee invitation;
               invitation.m_info = {.m_nRoomType = Common::ERoomType::ERoomType_Common,
                                    .m_nRoomID = 6,
                                    .m_nRoleID = 20001,
                                    .m_strRoleName = "Milo"};
               PushToThePlayer(journey, invitation);
           }},
    Opener{UIFlag::ui_gift_notify, "when somebody gives a gift in a party",
           [](Journey& journey) {
               Modules::Network::GameMsg_S2C_PartySendGiftAnnoun gift;
               gift.m_Sender.m_nRoleID = 20001;
               gift.m_Sender.m_strRoleName = "Mika";
               gift.m_Receiver.m_nRoleID = 20002;
               gift.m_Receiver.m_strRoleName = "Jules";
               gift.m_strRoomName = "Gift Night";
               gift.m_nRoomID = 7;
               gift.m_nGiftID = kBalloon;
               gift.m_nCount = 3;
               PushToThePlayer(journey, gift);
           }},
    // A group buy's invitation has no place to wait in: it comes up as the other player sends it.
    Opener{UIFlag::ui_activity_group_Inviation_pop, "when another player invites the role into a group buy",
           InvitedIntoAGroupBuy},
};

bool IsExcused(UIFlag window) {
    return std::ranges::find(kNotFromTheCapital, window) != kNotFromTheCapital.end() ||
           std::ranges::any_of(kOpenedWithoutATap, [window](const Opener& o) { return o.window == window; }) ||
           std::ranges::find(kNotYetReached, window) != kNotYetReached.end();
}

/// How likely a button is to lead back, the likeliest 0: the harness's ways back, and then a touch beside a menu,
/// which folds it away.
constexpr std::string_view kBesideTheMenu = "outside";
constexpr size_t kNoWayBack = kWaysBack.size() + 1;

size_t RankAsAWayBack(std::string_view name) {
    if (name == kBesideTheMenu) return kWaysBack.size();
    const auto rank = static_cast<size_t>(std::ranges::find(kWaysBack, name) - kWaysBack.begin());
    return rank < kWaysBack.size() ? rank : kNoWayBack;
}

bool IsTalkative() {
    return std::getenv("WALK_TALKS") != nullptr;
}

/// The window that a node stands in: the nearest that holds it, cells aside.
std::optional<UIFlag> WindowOf(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (std::string_view(at->Name()).ends_with("(Clone)")) continue;
        if (const std::optional<UIFlag> window = WindowNamed(at->Name())) return window;
    }
    return std::nullopt;
}

/// The rows of a list, and the cells of a grid, differ only in their numbers; a tab of a row of tabs is a kind of its
/// own.
bool IsTab(const Node& node) {
    return node.GetComponentInParents<Common::UI_Tag_Cell>() || node.GetComponentInParents<Toggle>();
}

/// A row of a list, or something in one: what the list's window offers by itself comes first, since a row may close
/// the way to it, as an application that a club takes closes the way to founding one.
bool IsInAList(const Node& node) {
    const Node* parent = node.Parent().Get();
    return parent && parent->GetComponentInParents<ScrollView>();
}

/// Whether a tap on the node does something of its own, as a button does: not a list's view, a window's frame or a
/// model that turns as it is dragged.
bool IsAButton(const Node& node) {
    if (node.GetComponent<Button>()) return true;
    const Handle<Listener> listener = node.GetComponent<Listener>();
    return listener && !listener->onClick.IsEmpty();
}

std::string KindOf(const Node& node) {
    std::string path = node.Path();
    if (IsTab(node)) return path;
    std::string kind;
    for (size_t at = 0; at < path.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(path[at]))) {
            kind += path[at];
        } else if (kind.empty() || kind.back() != '#') {
            kind += '#';
        }
    }
    return kind;
}

/// A name with its numbers left out: the rows of a list, and the parts of a layout that have no name of their own,
/// share one.
std::string Unnumbered(std::string_view name) {
    std::string kind;
    for (const char c : name) {
        if (!std::isdigit(static_cast<unsigned char>(c))) kind += c;
    }
    return kind;
}

/// How many of the nodes that hold it, and itself, stand among others of their kind, as a row of a list does.
int Repeats(const Node& node) {
    int repeats = 0;
    for (const Node* at = &node; at->Parent(); at = at->Parent().Get()) {
        const Node& parent = *at->Parent();
        const std::string kind = Unnumbered(at->Name());
        int alike = 0;
        for (int child = 0; child < parent.ChildCount(); ++child)
            alike += Unnumbered(parent.Child(child).Name()) == kind;
        if (alike > 1) ++repeats;
    }
    return repeats;
}

std::string Route(const std::vector<std::string>& route) {
    return fmt::format("{}", fmt::join(route, " > "));
}

std::string Names(const std::set<int>& windows) {
    std::vector<std::string_view> names;
    for (const int window : windows) names.push_back(EnumName(UIFlag(window)));
    return fmt::format("{}", fmt::join(names, " "));
}

Common::SceneType CurrentSceneType() {
    const Handle<Modules::SceneBase> scene = Modules::AppInterface::SceneModule->CurrentScene();
    return scene ? scene->SceneParam().Type() : Common::SceneType{};
}

/// The windows of a round, from its loading to its result, which stand one after another with no gap.
constexpr std::array kOfARound = {UIFlag::ui_dance_loading, UIFlag::ui_dance_info,   UIFlag::ui_dance,
                                  UIFlag::ui_vos_guide,     UIFlag::ui_dance_result, UIFlag::ui_dance_result_traincamp};

/// From the moment a round begins to load until the player has left its result.
bool IsInARound() {
    // A window counts from its opening, before it has appeared, until it has gone from the screen.
    std::set<int> windows = ShowingWindows();
    windows.merge(WindowsOnScreen());
    return std::ranges::any_of(kOfARound, [&](UIFlag window) { return windows.contains(static_cast<int>(window)); });
}

/// A place is where a route of taps from the main screen leads: the windows that stand there, in the scene it loaded.
struct Place {
    std::vector<std::string> route;
    std::set<int> windows;
    Common::SceneType scene{};
    /// The windows that the route's last tap brought up, whose buttons are tried here.
    std::set<int> fresh;
    /// What was tried here on an earlier visit, before the place changed.
    std::set<std::string> tried;
};

/// How often things of a kind were tapped under a tab, and what their taps opened, the passing windows aside.
struct KindTaps {
    int taps = 0;
    std::set<std::string> openings;

    /// Once taps of the kind did alike, as the rows of a list do, a few of them are enough; a kind whose every tap
    /// opened something of its own, as the buttons that a page makes from one pattern, is tapped on.
    bool IsEnough() const { return taps >= kTapsOfAKind && openings.size() < static_cast<size_t>(taps); }
};

/// Who the walk sets out as. What a role has changes what some taps do (a pet that can rise a rank, a gift in the
/// bag), so a later stage walks again from the main screen as a role that has it; one that only changes a few places
/// goes on only through the windows that its first taps open there, and taps everything from those.
struct Stage {
    std::string_view who;
    Player::Arrangement arrange;
    /// Windows that a tap on the main screen opens, through which the stage goes on; none: all of them.
    std::vector<UIFlag> through;
    /// The only windows in which the stage taps, however deep they are; none: any. What they open is reached all the
    /// same.
    std::vector<UIFlag> within;
    /// The role that logs in, made on its first stage.
    std::string_view role = "Stella";
};

/// Where a stage's time goes, in seconds of the clock on the wall: what a walk that talks tells at each stage's end.
struct Spent {
    double settling = 0;
    double inRounds = 0;
    double walkingOntoGlows = 0;
    double startingAgain = 0;
    int taps = 0;
    /// How often the screen did not hold still within a settle's patience.
    int restless = 0;
};

/// Adds the time from its making to its end to what it was given.
class Stopwatch {
public:
    explicit Stopwatch(double& into) : m_into(into) {}
    ~Stopwatch() { m_into += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_from).count(); }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

private:
    double& m_into;
    std::chrono::steady_clock::time_point m_from = std::chrono::steady_clock::now();
};

class Walk {
public:
    Walk(Journey& journey, Language language) : m_journey(journey), m_language(language) {}

    /// Logs the role in, arranged as the stage says, and walks from the main screen to wherever the taps lead.
    void Run(const Stage& stage) {
        if (IsTalkative()) fmt::print("walk: stage: {}\n", stage.who);
        m_spent = {};
        double total = 0;
        {
            const Stopwatch stopwatch(total);
            WalkFromTheMainScreen(stage);
        }
        if (IsTalkative())
            fmt::print(
                "walk: stage took {:.0f} s: {} taps; settling {:.0f} s ({} times restless), in rounds {:.0f} s, "
                "walking onto glows {:.0f} s, starting again {:.0f} s\n",
                total, m_spent.taps, m_spent.settling, m_spent.restless, m_spent.inRounds, m_spent.walkingOntoGlows,
                m_spent.startingAgain);
    }

    const std::map<int, std::string>& Reached() const { return m_reachedBy; }
    std::vector<std::string> EmptyLists() const {
        std::vector<std::string> empty;
        for (const auto& [list, isFilled] : m_lists) {
            if (!isFilled) empty.push_back(list);
        }
        return empty;
    }
    std::vector<std::string> EmptyTexts() const {
        std::vector<std::string> empty;
        for (const auto& [text, isFilled] : m_texts) {
            if (!isFilled) empty.push_back(text);
        }
        return empty;
    }
    const std::vector<std::string>& Lost() const { return m_lost; }
    /// Lists that opened empty without a word of why, and Latin words that the Chinese walk read.
    const std::set<std::string>& Speechless() const { return m_speechless; }
    /// Lists whose text of why left a word alone on its last line.
    const std::set<std::string>& WordsAlone() const { return m_wordsAlone; }
    const std::set<std::string>& Latin() const { return m_latin; }
    std::vector<std::string> Overlaps() const { return m_overlaps.Found(); }
    std::vector<std::string> PlatesOverInterface() const { return m_plates.Found(); }
    std::vector<std::string> Strandings() const { return m_strands.Found(); }

private:
    void WalkFromTheMainScreen(const Stage& stage) {
        m_through.clear();
        for (const UIFlag window : stage.through) m_through.insert(static_cast<int>(window));
        m_within.clear();
        for (const UIFlag window : stage.within) m_within.insert(static_cast<int>(window));
        m_role = stage.role;
        StartInItsLanguage();
        m_journey.LogIn(stage.arrange, m_role);
        m_queuedKinds.clear();
        m_kindTaps.clear();
        Settle();
        PutOffWhatTheCapitalAsks();
        m_home = Here({});
        m_home.fresh = m_home.windows;
        Note("home", m_home.windows);
        NoteLatin(m_home.windows, GivenTexts());
        for (const int window : m_home.windows) m_reachedBy.emplace(window, "the main screen");
        m_queue.push_back(m_home);
        for (const int window : m_home.windows) NoteKinds(window);
        while (!m_queue.empty()) {
            const Place place = m_queue.front();
            m_queue.pop_front();
            Explore(place);
        }
    }

    Place Here(std::vector<std::string> route) const {
        return Place{.route = std::move(route), .windows = Standing(), .scene = CurrentSceneType()};
    }

    bool IsAt(const Place& place) const { return CurrentSceneType() == place.scene && Standing() == place.windows; }

    /// Its fresh windows stand in its scene; what else the way there brought up, a first visit's help say, is part of
    /// the place this time.
    bool HasArrived(const Place& place) const {
        const std::set<int> standing = Standing();
        return CurrentSceneType() == place.scene && std::ranges::includes(standing, place.fresh);
    }

    /// Tries each thing that can be tapped in the place's fresh windows, once, coming back after each.
    void Explore(const Place& planned) {
        if (!Arrive(planned) && !Arrive(planned, true)) {
            m_lost.push_back(fmt::format("{} (by {})", Names(planned.fresh), fmt::join(planned.route, " > ")));
            LookAgainWhereTheWayWasSpent(planned);
            return;
        }
        Place place = planned;
        place.windows = Standing();
        std::set<std::string> tried = planned.tried;
        std::string tab;
        // What could be tapped before the tab was chosen: what it brought is tried first.
        std::set<std::string> beforeTheTab;
        // What the tab brought to tap, which a menu takes away again as one of its items is tapped.
        std::set<std::string> broughtByTheTab;
        bool isWalking = false;
        // What a view of a window offered, with its kind under the tab, what was tapped, and how often the walk went
        // back a view for what one left behind.
        std::map<std::string, std::string> offered;
        std::set<std::string> tapped;
        std::set<std::string> leftBehind;
        int viewsBack = 0;
        // The place's own buttons, tapped, that left its windows standing: some act otherwise on a row picked first.
        Presses pressed;
        for (int taps = 0; taps < kTapsPerPlace; ++taps) {
            for (const Handle<Node>& node : Touchables()) {
                if (IsStillToTap(*node, place, tried, tab, beforeTheTab))
                    offered.emplace(node->Path(), tab + KindOf(*node));
            }
            // Once nothing on the screen is left to tap, what glows in the scene is walked onto, from the place
            // itself, and of what is on the screen then only what a walk brought is tapped.
            Handle<Node> next;
            if (!isWalking || IsOntoAGlow(tab)) next = NextTouchable(place, tried, tab, beforeTheTab, leftBehind);
            if (isWalking && next && !broughtByTheTab.contains(next->Path())) next = nullptr;
            if (!next && !isWalking) {
                leftBehind = LeftBehind(offered, tapped);
                if (viewsBack++ < kViewsBack && !leftBehind.empty() && BackAView(place)) continue;
                if (FoldAway(place, tab, tried)) {
                    tab.clear();
                    beforeTheTab.clear();
                    broughtByTheTab.clear();
                    continue;
                }
            }
            if (!next) {
                isWalking = true;
                tab.clear();
                beforeTheTab.clear();
                broughtByTheTab.clear();
            }
            const std::string path = next ? StepOnto(*next) : NextGlow(place);
            if (path.empty()) break;
            tried.insert(next ? TriedKey(*next, tab) : path);
            tapped.insert(path);
            const std::string kind = next ? tab + KindOf(*next) : std::string();
            if (next) ++m_kindTaps[kind].taps;
            const std::set<int> before = WindowsOnScreen();
            const bool isTab = next && IsTab(*next);
            const std::set<std::string> touchablesBefore = TouchablePaths();
            const std::set<std::string> waysBackBefore = WaysBackShown();
            if (!Take(path)) continue;
            m_lastTap = Extended(place.route, tab, path);
            Settle();
            if (IsInARound()) {
                m_roundsBegunBy.insert(path);
                PlayOutTheRound(Extended(place.route, tab, path));
                if (IsAt(place) || StepBack(place)) continue;
                if (!Arrive(place) && !Arrive(place, true)) break;
                continue;
            }
            const Place there = Here(Extended(place.route, tab, path));
            for (const int window : WindowsOnScreen()) m_overlaps.Look(UIFlag(window), Route(there.route));
            m_plates.Look(m_journey, Route(there.route));
            std::set<int> opened;
            for (const int window : WindowsOnScreen()) {
                if (!before.contains(window)) opened.insert(window);
            }
            if (IsTalkative()) {
                fmt::print("walk: {} > {} opens {}\n", Names(place.fresh), path, Names(opened));
                // What a tip says tells why the tap went no further.
                if (opened.contains(static_cast<int>(UIFlag::ui_message_tips)))
                    fmt::print("walk: the tip says {}\n", fmt::join(ShownTexts("UIRoot/Panel/ui_message_tips"), " / "));
            }
            if (next) m_kindTaps[kind].openings.insert(Names(Lasting(opened)));
            std::set<int> seen = Glimpsed(before);
            seen.insert(opened.begin(), opened.end());
            Record(place, there, seen);
            // What a tab shows, or a button that unfolds a menu, is where the next taps are, and where a route that
            // goes on from them passes. A tip or a marquee that passes meanwhile is none of its doing.
            const bool opensAWindow = std::ranges::any_of(
                opened, [](int window) { return std::ranges::find(kPassing, UIFlag(window)) == kPassing.end(); });
            if (!opensAWindow && (isTab || BringsMore(touchablesBefore))) {
                tab = path;
                beforeTheTab = touchablesBefore;
                // A list dragged on is not dragged again for what it brought.
                if (path.ends_with(kDragged)) tried.insert(tab + NodeOf(path));
                // A tab's rows may come from the server a while after it was chosen.
                m_journey.Step(kTabRowsArrival);
                broughtByTheTab.clear();
                for (const Handle<Node>& brought : Touchables()) {
                    if (IsToBeTried(*brought) && !touchablesBefore.contains(brought->Path()))
                        broughtByTheTab.insert(brought->Path());
                }
            }
            const bool leftItStanding = next && !isTab && path != tab && CurrentSceneType() == place.scene &&
                                        std::ranges::includes(Standing(), place.windows);
            if (leftItStanding && !IsInAList(*next) && IsAButton(*next)) pressed.Add(path, seen);
            if (leftItStanding && IsInAList(*next) && seen.empty() && IsAt(place))
                PressAfterThePick(place, tab, *next, pressed);
            if (IsAt(place) || StepBack(place)) {
                if (!opened.empty()) CloseWhatCameInside(waysBackBefore);
                UnfoldAgain(tab, broughtByTheTab, tried);
                continue;
            }
            // A way that the tap closed, a round that began, may be open again once the game starts afresh.
            if (!Arrive(place) && !Arrive(place, true)) {
                LookAgainWhereTheWayWasSpent(place);
                break;
            }
            if (!ChooseAgain(tab)) {
                tab.clear();
                beforeTheTab.clear();
                broughtByTheTab.clear();
            }
        }
    }

    /// The buttons of a place that were pressed, what each brought up last, and how often a pick of a kind of row left
    /// each bringing up the same again.
    struct Presses {
        std::vector<std::string> buttons;
        std::map<std::string, std::set<int>> opened;
        std::map<std::string, int> fruitless;

        void Add(const std::string& button, const std::set<int>& windows) {
            if (opened.emplace(button, windows).second) buttons.push_back(button);
        }
        void Note(const std::string& kind, const std::string& button, const std::set<int>& windows) {
            int& misses = fruitless[kind + " > " + button];
            misses = std::exchange(opened[button], windows) != windows ? 0 : misses + 1;
        }
        bool IsFruitless(const std::string& kind, const std::string& button) const {
            const auto misses = fruitless.find(kind + " > " + button);
            return misses != fruitless.end() && misses->second >= kFruitlessPicks;
        }
    };

    /// A row that opened nothing is picked, as a step is put in a dance's slot: the place's buttons may act otherwise
    /// on it, as the dance's save asks to buy a paid step. Each is pressed again, back at the place after each, unless
    /// picks of that kind of row have left it doing what it did before, or it began a round.
    void PressAfterThePick(const Place& place, const std::string& tab, const Node& row, Presses& pressed) {
        const std::string pick = row.Path();
        const std::string kind = KindOf(row);
        const std::vector<std::string> picked = Extended(place.route, tab, pick);
        for (const std::string& button : std::vector(pressed.buttons)) {
            if (!IsAt(place)) return;
            if (pressed.IsFruitless(kind, button) || m_roundsBegunBy.contains(button)) continue;
            const std::set<int> before = WindowsOnScreen();
            if (!Take(button)) continue;
            Settle();
            std::vector<std::string> route = picked;
            route.push_back(button);
            if (IsInARound()) {
                m_roundsBegunBy.insert(button);
                PlayOutTheRound(route);
            } else {
                const std::set<int> opened = Glimpsed(before);
                if (IsTalkative())
                    fmt::print("walk: {} > {} picked > {} opens {}\n", Names(place.fresh), pick, button, Names(opened));
                pressed.Note(kind, button, opened);
                Record(place, Here(std::move(route)), opened);
            }
            if (!IsAt(place) && !StepBack(place)) return;
        }
    }

    /// What a button unfolded over the place may hide what the place has left to tap, as the pet's panel of games
    /// covers its level's rise: once the panel offers nothing more, the place is come to afresh, without it, and what
    /// was tapped under it counts as tapped.
    bool FoldAway(const Place& place, const std::string& tab, std::set<std::string>& tried) {
        if (tab.empty() || IsTabStep(tab) || IsOntoAGlow(tab)) return false;
        std::vector<std::string> under;
        for (const std::string& key : tried) {
            if (key.starts_with(tab)) under.push_back(key.substr(tab.size()));
        }
        tried.insert(under.begin(), under.end());
        if (!GoHome()) return false;
        return Arrive(place) || Arrive(place, true);
    }

    static bool IsTabStep(const std::string& step) {
        for (const Handle<Node>& node : Touchables()) {
            if (node->Path() == NodeOf(step)) return IsTab(*node);
        }
        return false;
    }

    /// Back at a place, a player chooses again the tab that they were under, or drags the list on again, to go on
    /// with what it shows. A menu is not unfolded again: a tap under it may have folded it away.
    bool ChooseAgain(const std::string& tab) {
        if (tab.empty() || !(tab.ends_with(kDragged) || IsTabStep(tab))) return false;
        const std::set<int> before = WindowsOnScreen();
        if (!Take(tab)) return false;
        Settle();
        m_journey.Step(kTabRowsArrival);
        return WindowsOnScreen() == before;
    }

    static std::vector<std::string> Extended(std::vector<std::string> route, const std::string& tab,
                                             const std::string& path) {
        if (!tab.empty()) route.push_back(tab);
        route.push_back(path);
        return route;
    }

    /// Whether something can be tapped now that could not be before.
    static bool BringsMore(const std::set<std::string>& before) {
        return std::ranges::any_of(Touchables(), [&](const Handle<Node>& node) {
            return IsToBeTried(*node) && !before.contains(node->Path());
        });
    }

    /// The ways back that stand on the screen, whether a finger reaches them or something lies over them.
    static std::set<std::string> WaysBackShown() {
        std::set<std::string> paths;
        for (const HitArea* area : UiRoot::Current()->GetNode().GetComponentsInTree<HitArea>(Node::Inactive::Skip)) {
            if (RankAsAWayBack(area->GetNode().Name()) != kNoWayBack) paths.insert(area->GetNode().Path());
        }
        return paths;
    }

    static std::set<std::string> TouchablePaths() {
        std::set<std::string> paths;
        for (const Handle<Node>& node : Touchables()) paths.insert(node->Path());
        return paths;
    }

    /// A menu folds away as one of its items is tapped: while it has items left untried, a player unfolds it again.
    void UnfoldAgain(const std::string& menu, const std::set<std::string>& items, const std::set<std::string>& tried) {
        const bool isLeft =
            std::ranges::any_of(items, [&](const std::string& item) { return !tried.contains(menu + item); });
        if (!isLeft) return;
        const std::set<std::string> now = TouchablePaths();
        if (std::ranges::any_of(items, [&](const std::string& item) { return now.contains(item); })) return;
        Take(menu);
        Settle();
    }

    /// What a tap brought up inside one of the place's own windows, as an event's shop that opens within the event's
    /// page, covers what that window offers: a player closes it by the way back that came with it.
    void CloseWhatCameInside(const std::set<std::string>& shownBefore) {
        Handle<Node> back;
        size_t bestRank = kNoWayBack;
        for (const Handle<Node>& node : Touchables()) {
            const size_t rank = RankAsAWayBack(node->Name());
            if (rank >= bestRank || shownBefore.contains(node->Path())) continue;
            back = node;
            bestRank = rank;
        }
        if (!back) return;
        const std::string wayBack = back->Path();
        Tap(*back);
        Settle();
        m_strands.Look(wayBack, Route(m_lastTap));
    }

    /// A step of a route: a tap on what is at its path, a swipe that moves a list on, or a walk onto a glow of the
    /// scene.
    bool Take(const std::string& step) {
        if (IsOntoAGlow(step)) return WalkOnto(step);
        const std::string path = NodeOf(step);
        const Aim aim = AimAtPath(path);
        if (!aim.point) return false;
        if (path == step) {
            TapAt(*aim.point);
            return true;
        }
        for (const Handle<Node>& node : Touchables()) {
            const Handle<ScrollView> list = node->Path() == path ? node->GetComponent<ScrollView>() : nullptr;
            if (!list) continue;
            DragFrom(*aim.point, list->IsVertical() ? Vec2{0, kSwipe} : Vec2{-kSwipe, 0});
            return true;
        }
        return false;
    }

    /// The next glow of the scene to walk onto, once in the walk, from the first place where the ground can be tapped:
    /// a point of the scene that glows may be where the player does something, as the club's fishing spots.
    std::string NextGlow(const Place& place) {
        if (!CanTapTheGround()) return {};
        const std::string scene{EnumName(place.scene)};
        if (m_glowsSought.contains(scene) && m_glowsSought[scene] != place.route) return {};
        m_glowsSought.emplace(scene, place.route);
        for (const Handle<Node>& glow : Glows()) {
            const std::string step = fmt::format("{}{}", kOntoTheGlow, glow->Path());
            if (m_glowsWalked.insert(step).second) return step;
        }
        return {};
    }

    static bool IsOntoAGlow(std::string_view step) { return step.starts_with(kOntoTheGlow); }

    static Handle<Node> Ground() {
        for (const Handle<Node>& node : Touchables()) {
            if (node->Name() == kGround) return node;
        }
        return nullptr;
    }

    static bool CanTapTheGround() { return Ground() != nullptr; }

    /// What glows in the scene's own places (not on the players): the particle systems that play there, one for
    /// each spot.
    static std::vector<Handle<Node>> Glows() {
        std::vector<Handle<Node>> glows;
        const Handle<Modules::SceneBase> scene = Modules::AppInterface::SceneModule->CurrentScene();
        if (!scene) return glows;
        for (const Handle<Node>& root : {scene->StageRoot(), scene->StageUtilityRoot(), scene->DecorateObj()}) {
            if (!root) continue;
            for (ParticleSystem* system : root->GetComponentsInTree<ParticleSystem>(Node::Inactive::Skip)) {
                if (!system->IsPlaying()) continue;
                const Vec3 at = system->GetNode().Position();
                const bool isSeen = std::ranges::any_of(
                    glows, [&](const Handle<Node>& glow) { return glm::distance(glow->Position(), at) < kOneSpot; });
                if (!isSeen) glows.emplace_back(system->GetNode());
            }
        }
        return glows;
    }

    /// Where on the screen a tap on the ground reaches the glow, if it is in sight.
    static std::optional<Vec2> GlowInSight(std::string_view path) {
        const Handle<Modules::SceneBase> scene = Modules::AppInterface::SceneModule->CurrentScene();
        if (!scene || !scene->SceneCamera()) return std::nullopt;
        for (const Handle<Node>& glow : Glows()) {
            if (glow->Path() != path) continue;
            const Vec3 at = scene->SceneCamera()->WorldToScreen(glow->Position());
            const Hit hit = HitArea::At({at.x, at.y});
            if (at.z > 0 && hit.node && hit.node->Name() == kGround) return Vec2(at.x, at.y);
        }
        return std::nullopt;
    }

    /// Turns the camera round, as a player looks about, until the glow is in sight, and taps the ground there; then
    /// waits while the avatar walks.
    bool WalkOnto(const std::string& step) {
        const Stopwatch stopwatch(m_spent.walkingOntoGlows);
        const std::string_view glow = std::string_view(step).substr(kOntoTheGlow.size());
        for (int turn = 0; !GlowInSight(glow); ++turn) {
            const Handle<Node> ground = Ground();
            if (turn == kCameraTurns || !ground) return false;
            const Aim aim = AimAt(*ground);
            if (!aim.point) return false;
            DragFrom(*aim.point, kCameraTurn);
        }
        TapAt(*GlowInSight(glow));
        WaitOutTheWalk();
        return true;
    }

    void DragFrom(Vec2 start, Vec2 by) {
        Input::Current().Push(TouchEvent{.phase = TouchPhase::Began, .position = start});
        m_journey.Step();
        for (int frame = 1; frame <= kDragFrames; ++frame) {
            const float done = static_cast<float>(frame) / kDragFrames;
            Input::Current().Push(TouchEvent{.phase = TouchPhase::Moved, .position = start + by * done});
            m_journey.Step();
        }
        Input::Current().Push(TouchEvent{.phase = TouchPhase::Ended, .position = start + by});
        m_journey.Step(kSettledFrames);
    }

    /// Until the avatar has stood still a while at the end of its walk, or the way is too long.
    void WaitOutTheWalk() {
        std::optional<Vec3> was = AvatarAt();
        double still = 0;
        for (double waited = 0; waited < kWalkPatience && still < kStandingStill; waited += kWalkLook) {
            m_journey.StepSeconds(kWalkLook);
            const std::optional<Vec3> now = AvatarAt();
            still = !now || !was || glm::distance(*now, *was) < kOneStep ? still + kWalkLook : 0;
            was = now;
        }
    }

    /// A tab is tried once in a place, anything else once under each tab.
    static std::string TriedKey(const Node& node, const std::string& tab) {
        return IsTab(node) ? node.Path() : tab + node.Path();
    }

    /// Neither a way back, which the walk takes to come back, nor one of those that would end what it stands on.
    static bool IsToBeTried(const Node& node) {
        const std::string_view name = node.Name();
        if (RankAsAWayBack(name) != kNoWayBack) return false;
        if (std::ranges::find(kNeverTapped, name) == kNeverTapped.end()) return true;
        return name == "btnShrink" && (WindowOf(node) == kWithADrawer || IsInAList(node));
    }

    /// Whether the window shows what no place queued so far offers to tap: a room that the player hosts has buttons
    /// that a guest's has not. Those are then in the queue's hands.
    bool NoteKinds(int window) {
        bool isNew = false;
        for (const Handle<Node>& node : Touchables()) {
            const std::optional<UIFlag> holder = WindowOf(*node);
            if (!holder || static_cast<int>(*holder) != window || !IsToBeTried(*node)) continue;
            if (m_queuedKinds.insert(KindOf(*node)).second) isNew = true;
        }
        return isNew;
    }

    /// A list counts as empty if it showed nothing at each opening of its window.
    void NoteLists(UIFlag window) {
        for (const Node* root : FindNodes(EnumName(window))) {
            for (const ScrollView* list : root->GetComponentsInTree<ScrollView>(Node::Inactive::Skip)) {
                m_lists[list->GetNode().Path()] |= IsShown(list->GetNode());
            }
            for (std::string& list : SpeechlessLists(*root)) m_speechless.insert(std::move(list));
            for (std::string& list : WordsLeftAlone(*root)) m_wordsAlone.insert(std::move(list));
        }
    }

    /// A text counts as empty if it showed nothing at each opening of its window. The layout names the labels that the
    /// game fills and gives them no text of its own; others it names by their kind and number.
    void NoteTexts(UIFlag window) {
        for (const Node* root : FindNodes(EnumName(window))) {
            for (const Label* label : root->GetComponentsInTree<Label>(Node::Inactive::Skip)) {
                const Node& node = label->GetNode();
                const bool isNamed = std::string_view(node.Name()).find(' ') == std::string_view::npos;
                if (!label->TextKey().empty() || !isNamed || node.GetComponentInParents<TextInput>()) continue;
                if (!IsShown(node)) continue;
                m_texts[node.Path()] |= label->PlainText().find_first_not_of(" \n") != std::string::npos;
            }
        }
        NoteLatin({static_cast<int>(window)}, GivenTexts());
    }

    /// What the players of the world named or wrote, which the Chinese walk reads as it stands.
    std::vector<std::string> GivenTexts() const {
        if (m_language != Language::Chinese) return {};
        return m_journey.sandbox.Run([](Sandbox::Game& game) { return PlayersTexts(game); });
    }

    /// In the Chinese walk, the Latin words that the windows show but for those given.
    void NoteLatin(const std::set<int>& windows, const std::vector<std::string>& given) {
        if (m_language != Language::Chinese || !SpeaksChinese()) return;
        for (std::string& word : LatinWordsShown(windows, given)) m_latin.insert(std::move(word));
    }

    /// Notes what a tap opened, and queues the place it leads to if that offers something new to tap.
    void Record(const Place& from, Place there, const std::set<int>& opened) {
        const bool isNarrowed = !m_through.empty() && from.route.empty();
        const bool isWithin = !m_within.empty();
        const std::set<int> onScreen = WindowsOnScreen();
        for (const int window : opened) {
            // One that came and went shows no lists now.
            if (onScreen.contains(window)) {
                NoteLists(UIFlag(window));
                NoteTexts(UIFlag(window));
            }
            m_reachedBy.emplace(window, fmt::format("{}", fmt::join(there.route, " > ")));
            if (isNarrowed && !m_through.contains(window)) continue;
            if (isWithin && !m_within.contains(window)) continue;
            if (there.windows.contains(window) && NoteKinds(window)) there.fresh.insert(window);
        }
        const size_t deepest = isWithin ? kDeepestNarrowRoute : kDeepestRoute;
        if (!there.fresh.empty() && there.route.size() < deepest) m_queue.push_back(std::move(there));
    }

    /// Whether it stands in the place's fresh windows and has not been tapped there under this tab, nor its kind
    /// enough, nor begun a round before.
    bool IsStillToTap(const Node& node, const Place& place, const std::set<std::string>& tried, const std::string& tab,
                      const std::set<std::string>& older) const {
        const std::optional<UIFlag> window = WindowOf(node);
        if (!window || !place.fresh.contains(static_cast<int>(*window))) return false;
        // A list is dragged on for the rows that come into reach: what was there before was tried under the tab.
        if (tab.ends_with(kDragged) && older.contains(node.Path())) return false;
        // What a button does may depend on the tab: a room list's button makes a party under the parties' tab.
        if (!IsToBeTried(node) || tried.contains(TriedKey(node, tab))) return false;
        // A round is danced once from each button that begins one: another brings up the same windows.
        if (m_roundsBegunBy.contains(node.Path())) return false;
        const auto kind = m_kindTaps.find(tab + KindOf(node));
        return kind == m_kindTaps.end() || !kind->second.IsEnough();
    }

    /// The next thing in the place's fresh windows to tap: one not yet tapped here under this tab, nor a kind tapped
    /// enough; what a view left behind first.
    Handle<Node> NextTouchable(const Place& place, const std::set<std::string>& tried, const std::string& tab,
                               const std::set<std::string>& older, const std::set<std::string>& leftBehind) const {
        Handle<Node> best;
        int bestRank = std::numeric_limits<int>::max();
        for (const Handle<Node>& node : Touchables()) {
            if (!IsStillToTap(*node, place, tried, tab, older)) continue;
            // What a tab brought first, then buttons before the rows of lists, and another tab once the one chosen has
            // nothing left. A place's own buttons come before those of its panels, and those before a list's rows.
            int rank = IsTab(*node) ? 6
                                    : (older.contains(node->Path()) ? 3 : 0) +
                                          (IsInAList(*node) ? 2 : (KindOf(*node) == node->Path() ? 0 : 1));
            // Before all, what the walk went back a view for, what the view holds once before what its rows repeat.
            if (leftBehind.contains(node->Path())) rank = Repeats(*node) - kTapsPerPlace;
            // Yet a tab taken among what a view left behind was taken for what it brings, which comes before the
            // view's other tabs: the club's members' page is looked at before its applications' tab is chosen.
            if (!older.empty() && !older.contains(node->Path()) && !IsTab(*node)) rank -= 2 * kTapsPerPlace;
            if (rank < bestRank) {
                best = node;
                bestRank = rank;
            }
        }
        return best;
    }

    /// What the views that taps turned away from offered and was not tapped, of a kind not tapped enough.
    std::set<std::string> LeftBehind(const std::map<std::string, std::string>& offered,
                                     const std::set<std::string>& tapped) const {
        std::set<std::string> left;
        for (const auto& [path, kind] : offered) {
            const auto taps = m_kindTaps.find(kind);
            if (!tapped.contains(path) && (taps == m_kindTaps.end() || !taps->second.IsEnough())) left.insert(path);
        }
        return left;
    }

    /// A window of views, as the training camp's themes, albums and songs, steps back a view by its way back, as a
    /// player goes back for what the view before offered. Whether the window still stands, on the view before.
    bool BackAView(const Place& place) {
        Handle<Node> back;
        size_t bestRank = kNoWayBack;
        for (const Handle<Node>& node : Touchables()) {
            const std::optional<UIFlag> window = WindowOf(*node);
            if (!window || !place.fresh.contains(static_cast<int>(*window))) continue;
            const size_t rank = RankAsAWayBack(node->Name());
            if (rank >= bestRank) continue;
            back = node;
            bestRank = rank;
        }
        if (!back) return false;
        if (IsTalkative()) fmt::print("walk: {} > {} steps back a view\n", Names(place.fresh), back->Path());
        Tap(*back);
        Settle();
        return IsAt(place);
    }

    /// A round that a tap began plays out as it does for a player who watches: the walk follows a lesson that it waits
    /// on, lets the music run out, and taps what the result offers, its way on last. What comes up on the way was
    /// reached by that tap; no route goes on through it, for each would dance the round again.
    void PlayOutTheRound(const std::vector<std::string>& route) {
        const Stopwatch stopwatch(m_spent.inRounds);
        const std::string by = fmt::format("{} (and the round that it began)", fmt::join(route, " > "));
        if (IsTalkative()) fmt::print("walk: dances the round that {} began\n", fmt::join(route, " > "));
        std::set<int> seen;
        std::map<std::string, int> tapped;
        const std::vector<std::string> given = GivenTexts();
        for (int frames = 0; frames < kLongestRound && IsInARound(); frames += kRoundLooks) {
            NoteLatin(WindowsOnScreen(), given);
            m_plates.Look(m_journey, by);
            for (const int window : WindowsOnScreen()) {
                if (!seen.insert(window).second) continue;
                NoteLists(UIFlag(window));
                m_reachedBy.emplace(window, by);
            }
            if (const Handle<Node> next = WhatTheRoundWaitsFor(tapped)) {
                ++tapped[next->Path()];
                Tap(*next);
            }
            m_journey.Step(kRoundLooks);
            // What loads the stage, and the server that starts the round, work in their own time.
            if (!IsSceneSettled() || IsWaitMaskUp())
                std::this_thread::sleep_for(std::chrono::milliseconds(kRoundLooks));
        }
        Settle();
        if (IsTalkative())
            fmt::print("walk: after the round: {} in scene {}\n", Names(Standing()), EnumName(CurrentSceneType()));
    }

    /// In a window that the round waits on the player in, what was tapped least, a way back after the rest of those.
    static Handle<Node> WhatTheRoundWaitsFor(const std::map<std::string, int>& tapped) {
        Handle<Node> best;
        std::pair<int, bool> bestRank{std::numeric_limits<int>::max(), true};
        for (const Handle<Node>& node : Touchables()) {
            const std::optional<UIFlag> window = WindowOf(*node);
            if (!window || std::ranges::find(kWaitingOnThePlayer, *window) == kWaitingOnThePlayer.end()) continue;
            if (node->Name() == kPageBack || !IsReallyShown(*window)) continue;
            const auto taps = tapped.find(node->Path());
            const std::pair rank{taps == tapped.end() ? 0 : taps->second, RankAsAWayBack(node->Name()) != kNoWayBack};
            if (rank < bestRank) {
                best = node;
                bestRank = rank;
            }
        }
        return best;
    }

    /// Back to the place by its ways back, as a player closes what a tap opened.
    bool StepBack(const Place& place) {
        std::map<std::string, int> tapped;
        for (int step = 0; step < kStepsBack && CurrentSceneType() == place.scene; ++step) {
            if (IsAt(place)) return true;
            const Handle<Node> back = WayBack(place, tapped);
            if (!back) return false;
            ++tapped[back->Path()];
            TapOnTheWayBack(*back);
        }
        return IsAt(place);
    }

    /// The likeliest way back out of a window that the place does not have.
    Handle<Node> WayBack(const Place& place, const std::map<std::string, int>& tapped) const {
        Handle<Node> best;
        size_t bestRank = kNoWayBack;
        for (const Handle<Node>& node : Touchables()) {
            const std::optional<UIFlag> window = WindowOf(*node);
            if (window && place.windows.contains(static_cast<int>(*window))) continue;
            const size_t rank = RankAsAWayBack(node->Name());
            if (rank >= bestRank || tapped.contains(node->Path())) continue;
            best = node;
            bestRank = rank;
        }
        return best;
    }

    /// From the main screen along the place's route; from anywhere else, home first.
    bool Arrive(const Place& place, bool afresh = false) {
        m_lostAtStep.reset();
        if (IsAt(place)) return true;
        if (!GoHome(afresh)) return false;
        for (size_t step = 0; step < place.route.size(); ++step) {
            const std::string& path = place.route[step];
            if (IsOntoAGlow(path)) {
                if (!WalkOnto(path)) {
                    m_lostAtStep = step;
                    if (IsTalkative())
                        fmt::print("walk: lost the way to {}: no sight of {}\n", Names(place.fresh), path);
                    return false;
                }
                Settle();
                continue;
            }
            Aim aim = AimAtPath(NodeOf(path));
            for (int frames = 0; !aim.point && frames < kRoutePatience; frames += kSettledFrames) {
                m_journey.Step(kSettledFrames);
                aim = AimAtPath(NodeOf(path));
            }
            // A window may open on the tab that the route chose, which then takes no touch.
            if (!aim.point && step + 1 < place.route.size()) continue;
            if (!aim.point) {
                m_lostAtStep = step;
                if (IsTalkative())
                    fmt::print("walk: lost the way to {} at {}: {}\n", Names(place.fresh), path, aim.obstacle);
                return false;
            }
            Take(path);
            Settle();
        }
        if (HasArrived(place)) return true;
        if (IsTalkative())
            fmt::print("walk: the route to {} led to {} in scene {}, not to {} in scene {}\n", Names(place.fresh),
                       Names(Standing()), EnumName(CurrentSceneType()), Names(place.windows), EnumName(place.scene));
        return false;
    }

    /// A tap that made something of the player's own, a party room say, takes away the button that made it: the
    /// window that held the button offers the way back in instead. The places whose routes went through that button
    /// are looked for afresh, and the window is looked at again for what it offers now.
    void LookAgainWhereTheWayWasSpent(const Place& lost) {
        if (!m_lostAtStep || *m_lostAtStep == 0) return;
        const size_t step = *m_lostAtStep;
        const std::vector<std::string> before(lost.route.begin(), lost.route.begin() + static_cast<ptrdiff_t>(step));
        const std::string& spent = lost.route[step];
        const auto goesThroughIt = [&](const Place& place) {
            return place.route.size() > step && std::equal(before.begin(), before.end(), place.route.begin()) &&
                   place.route[step] == spent;
        };
        const auto forget = [this](const Place& place) {
            for (const int window : place.fresh) {
                const std::string within = fmt::format("/{}/", EnumName(UIFlag(window)));
                std::erase_if(m_queuedKinds,
                              [&](const std::string& kind) { return kind.find(within) != std::string::npos; });
            }
        };
        forget(lost);
        for (const Place& place : m_queue) {
            if (goesThroughIt(place)) forget(place);
        }
        std::erase_if(m_queue, goesThroughIt);
        // Where the shorter route leads is not known beforehand: it is enough that its steps were there, but for a
        // last one that takes no touch, as a tab that the window opened on.
        const bool isThere = Arrive(Place{.route = before}) || !m_lostAtStep || *m_lostAtStep + 1 == before.size();
        if (!isThere) return;
        Place again = Here(before);
        for (const int window : again.windows) {
            if (spent.find(fmt::format("/{}/", EnumName(UIFlag(window)))) != std::string::npos)
                again.fresh.insert(window);
        }
        // Only what is new there is tried: the rest was tried on the first visit.
        bool isNew = false;
        for (const Handle<Node>& node : Touchables()) {
            const std::optional<UIFlag> window = WindowOf(*node);
            if (!window || !again.fresh.contains(static_cast<int>(*window)) || !IsToBeTried(*node)) continue;
            if (m_queuedKinds.insert(KindOf(*node)).second) {
                isNew = true;
            } else {
                again.tried.insert(node->Path());
            }
        }
        if (isNew) m_queue.push_front(std::move(again));
    }

    /// A node of that full path, as a route remembers it.
    static Aim AimAtPath(const std::string& path) {
        Aim aim{.obstacle = fmt::format("nothing is at {}", path)};
        for (const Handle<Node>& node : Touchables()) {
            if (node->Path() == path) return AimAt(*node);
        }
        return aim;
    }

    bool GoHome(bool afresh = false) {
        for (int step = 0; step < kStepsBack * 2 && !afresh; ++step) {
            if (IsHome() && Standing() == m_home.windows) return true;
            // A room asks whether the player means to leave it.
            if (step > 0 && IsShown("ui_message_box/BtnOK")) {
                TapOnTheWayBack(*FindNodes("ui_message_box/BtnOK").front());
                continue;
            }
            static const std::map<std::string, int> none;
            const Handle<Node> back = WayBack(m_home, none);
            if (!back) break;
            TapOnTheWayBack(*back);
        }
        if (!afresh && IsHome() && Standing() == m_home.windows) return true;
        // Lost: a player starts the game again.
        if (IsTalkative()) fmt::print("walk: starts again from {}\n", Names(Standing()));
        const Stopwatch stopwatch(m_spent.startingAgain);
        StartInItsLanguage();
        m_journey.LogIn({}, m_role);
        Settle();
        PutOffWhatTheCapitalAsks();
        return IsHome() && Standing() == m_home.windows;
    }

    /// The settings' choice of a language, which the walk taps too, lasts until the game starts again: then it is the
    /// walk's own again, so that a walk in English does not go on in Chinese.
    void StartInItsLanguage() { m_journey.ChooseLanguage(m_language); }

    /// What the capital asks as it loads, whether to fill in a questionnaire now, a player keen to look round first
    /// puts off: the questionnaire waits on the main screen, to be tapped there.
    void PutOffWhatTheCapitalAsks() {
        constexpr std::string_view kLater = "ui_message_box/BtnCancel";
        for (int asked = 0; asked < kStepsBack && IsShown(kLater); ++asked) {
            if (IsTalkative())
                fmt::print("walk: puts off {}\n", fmt::join(ShownTexts("UIRoot/Panel/ui_message_box"), " / "));
            Tap(*FindNodes(kLater).front());
            Settle();
        }
    }

    void Tap(const Node& node) {
        const Aim aim = AimAt(node);
        if (aim.point) TapAt(*aim.point);
    }

    /// A way back may bring up what the windows that it closes held back: the tips of the functions that a new level
    /// unlocks, once the main screen is free again, or a question that the capital asks as it loads again. The player
    /// sees those on the way, so they count as reached from where the walk last tapped.
    void TapOnTheWayBack(const Node& node) {
        const std::set<int> before = WindowsOnScreen();
        const std::string wayBack = node.Path();
        Tap(node);
        Settle();
        m_strands.Look(wayBack, Route(m_lastTap));
        std::set<int> seen = Glimpsed(before);
        const std::set<int> onScreen = WindowsOnScreen();
        std::ranges::set_difference(onScreen, before, std::inserter(seen, seen.end()));
        for (const int window : seen) {
            const std::string by = fmt::format("{}, and on the way back", fmt::join(m_lastTap, " > "));
            if (!m_reachedBy.emplace(window, by).second) continue;
            Note("on the way back", {window});
            if (!onScreen.contains(window)) continue;
            NoteLists(UIFlag(window));
            NoteTexts(UIFlag(window));
        }
    }

    /// A list that holds more than its view shows is dragged on, as a player looks for the rows below its edge;
    /// anything else is tapped. The step, as a route remembers it.
    static std::string StepOnto(const Node& node) {
        const Handle<ScrollView> list = node.GetComponent<ScrollView>();
        return list && list->CanScroll() ? node.Path() + std::string(kDragged) : node.Path();
    }

    static std::string NodeOf(const std::string& step) {
        return step.ends_with(kDragged) ? step.substr(0, step.size() - kDragged.size()) : step;
    }

    void TapAt(Vec2 point) {
        ++m_spent.taps;
        Input::Current().Push(TouchEvent{.phase = TouchPhase::Began, .position = point});
        m_journey.Step();
        Input::Current().Push(TouchEvent{.phase = TouchPhase::Ended, .position = point});
        m_journey.Step();
    }

    /// Until nothing is loading or waiting for the server, and the screen has held so for a few frames: the same
    /// windows, with as many things to touch, since a list may fill its rows a frame at a time. The avatar's walk
    /// counts as a wait: what the player asked for may come once it has walked there.
    void Settle() {
        const Stopwatch stopwatch(m_spent.settling);
        int still = 0;
        std::set<int> before = WindowsOnScreen();
        size_t touchablesBefore = CountTouchAreas();
        m_seenWhileSettling = before;
        std::optional<Vec3> was = AvatarAt();
        for (int frames = 0; frames < kSettlePatience && still < kSettledFrames; ++frames) {
            m_journey.Step();
            std::set<int> now = WindowsOnScreen();
            m_seenWhileSettling.insert(now.begin(), now.end());
            const std::optional<Vec3> at = AvatarAt();
            const bool isWalking = at && was && glm::distance(*at, *was) > kNoStep;
            const size_t touchables = CountTouchAreas();
            // A mask over the screen, as while an egg hatches, holds the player's finger until it is lifted.
            const bool isMasked = IsWaitMaskUp() || now.contains(static_cast<int>(UIFlag::ui_message_wait));
            const bool isBusy = isMasked || !IsSceneSettled() || !HalfOpenWindows().empty() || isWalking;
            still = isBusy || now != before || touchables != touchablesBefore ? 0 : still + 1;
            before = std::move(now);
            touchablesBefore = touchables;
            was = at;
        }
        if (still < kSettledFrames) ++m_spent.restless;
    }

    /// What came and went while the last tap settled, as a loading screen or a notice that closes by itself: the
    /// player saw it, though it is gone by the time the screen holds still.
    std::set<int> Glimpsed(const std::set<int>& before) const {
        std::set<int> glimpsed;
        std::ranges::set_difference(m_seenWhileSettling, before, std::inserter(glimpsed, glimpsed.end()));
        return glimpsed;
    }

    static std::optional<Vec3> AvatarAt() {
        const Handle<Modules::SceneBase> scene = Modules::AppInterface::SceneModule->CurrentScene();
        const Handle<Modules::ScenePlayer> self = scene ? scene->SelfPlayer() : nullptr;
        return self ? std::optional(self->Model().Position()) : std::nullopt;
    }

    static size_t CountTouchAreas() {
        return UiRoot::Current()->GetNode().GetComponentsInTree<HitArea>(Node::Inactive::Skip).size();
    }

    void Note(std::string_view what, const std::set<int>& windows) const {
        if (IsTalkative()) fmt::print("walk: {}: {}\n", what, Names(windows));
    }

    Journey& m_journey;
    Language m_language;
    std::string m_role;
    Place m_home;
    std::deque<Place> m_queue;
    /// What a place in the queue offers to tap, and how often each kind has been tapped under each tab.
    std::set<std::string> m_queuedKinds;
    std::map<std::string, KindTaps> m_kindTaps;
    /// The windows through which the stage goes on from the main screen, and the only ones in which it taps; none:
    /// all.
    std::set<int> m_through;
    std::set<int> m_within;
    /// For each scene, the route to the place where its glows are walked onto.
    std::map<std::string, std::vector<std::string>> m_glowsSought;
    std::set<std::string> m_glowsWalked;
    /// The buttons whose tap began a round, in any stage.
    std::set<std::string> m_roundsBegunBy;
    std::map<int, std::string> m_reachedBy;
    std::vector<std::string> m_lost;
    std::set<std::string> m_speechless;
    std::set<std::string> m_wordsAlone;
    std::set<std::string> m_latin;
    OverlapWatch m_overlaps;
    PlatesOverInterfaceWatch m_plates;
    StrandWatch m_strands;
    /// The step of the last route followed at which nothing was where the route remembered it.
    std::optional<size_t> m_lostAtStep;
    /// Each list seen, and whether it showed anything at any opening of its window.
    std::map<std::string, bool> m_lists;
    /// Each text that the game fills, and whether it showed anything at any opening of its window.
    std::map<std::string, bool> m_texts;
    /// Every window that stood on the screen at some frame while the last tap settled.
    std::set<int> m_seenWhileSettling;
    /// The route of the last tap that the walk tried, from the main screen.
    std::vector<std::string> m_lastTap;
    Spent m_spent;
};

/// A role that has come through the guide but for the waiting room's part, which offers the first dance.
void HasNotDancedYet(Sandbox::Game&, Sandbox::Role& role) {
    std::erase(role.Section<Sandbox::Profile>().guide.m_setWeakGuide, kWaitingRoomGuide);
}

/// A role that leads a club with a member, or has been in one for a while, keeps a pet and an egg to hatch, has a
/// friend, can pay its way and has bait to fish with.
void HasPlayedAWhile(Sandbox::Game& game, Sandbox::Role& role) {
    Sandbox::Pets& pets = role.Section<Sandbox::Pets>();
    pets.ticketEnd = game.NowSeconds() + kOneHour;
    pets.pets = {{kBunny, 1, 3, 230, 40, 0, "Puff"}};
    if (Sandbox::CountOf(role, kPinkEgg) == 0) Sandbox::Grant(game, role, {{kPinkEgg, 1}});
    Sandbox::AddCurrency(game, role, Common::CurrencyType::CurrencyType_PetCoin, 2000);
    Sandbox::AddCurrency(game, role, Common::CurrencyType::CurrencyType_Gem, 5000);
    Sandbox::Grant(game, role, {{kBait, 1, 0}});
    if (!game.GetStore().Section<Sandbox::Clubs>().Of(role.id)) {
        Sandbox::FoundClub(game, role, "Afterglow", "Dance at nine!");
        Sandbox::Club& club = *game.GetStore().Section<Sandbox::Clubs>().Of(role.id);
        Sandbox::AddToClub(game, club, Sandbox::SimulatedRoleNamed(game, "Orion", Common::SexType::Boy));
    }
    // In the club for two days, whichever it is: the yacht opens to a member after a day. And fuel for one stage, left
    // from a refuel of another day.
    Sandbox::Club& club = *game.GetStore().Section<Sandbox::Clubs>().Of(role.id);
    std::ranges::find(club.members, role.id, &std::pair<uint32_t, uint32_t>::first)->second =
        game.NowSeconds() - 2 * kOneDay;
    role.Section<Sandbox::YachtSection>().fuel = 1;
    Sandbox::Role& mate = Sandbox::SimulatedRoleNamed(game, "Vega", Common::SexType::Girl);
    if (!role.Section<Sandbox::Friends>().IsFriend(mate.id)) Sandbox::Befriend(game, role, mate);
}

/// Plays until old enough for a love letter.
void ComesOfAge(Sandbox::Game& game, Sandbox::Role& role) {
    const Sandbox::Profile& profile = role.Section<Sandbox::Profile>();
    if (profile.level < kCoupleLevel && profile.exp < kThirdLevelExp)
        Sandbox::AddExp(game, role, kThirdLevelExp - profile.exp);
}

/// Friends first, as kin are made only of friends.
void BecomeCloseFriends(Sandbox::Game& game, Sandbox::Role& one, Sandbox::Role& other) {
    if (!one.Section<Sandbox::Friends>().IsFriend(other.id)) Sandbox::Befriend(game, one, other);
    if (!one.Section<Sandbox::Kinfolk>().Find(other.id)) Sandbox::JoinKinfolk(game, one, other, kCloseFriends);
}

/// Besides, the friend is a close friend, a gift short of the relation's next level, and the role has gifts to give
/// and is old enough to offer a love letter.
void HasFamily(Sandbox::Game& game, Sandbox::Role& role) {
    HasPlayedAWhile(game, role);
    Sandbox::Role& mate = Sandbox::SimulatedRoleNamed(game, "Vega", Common::SexType::Girl);
    // The close friend is the only kin: the role has left the relations that the walk took up on its way with players
    // of the capital, and refused what they offered, so that a love letter to whoever stands nearby is not refused as
    // one to kin.
    Sandbox::Kinfolk& family = role.Section<Sandbox::Kinfolk>();
    std::vector<uint32_t> met;
    for (const Sandbox::KinfolkMember& member : family.members) {
        if (member.roleId != mate.id && member.relation.m_nRelationType != Common::Config_t_kinfolk_relation::kCouple)
            met.push_back(member.roleId);
    }
    for (const uint32_t other : met) Sandbox::LeaveKinfolk(game, role, *game.GetStore().FindRole(other));
    family.invites.clear();
    BecomeCloseFriends(game, role, mate);
    for (Sandbox::Role* side : {&role, &mate}) {
        Sandbox::KinfolkMember& kin = *side->Section<Sandbox::Kinfolk>().Find(side == &role ? mate.id : role.id);
        kin.relation.m_nLevel = 1;
        kin.relation.m_nExp = kAlmostTheSecondLevel;
    }
    Sandbox::Grant(game, role, {ItemInfo{kCocoa, 3}});
    // Old enough to offer a love letter, and so are the players of the capital, whoever of them the walk meets first;
    // and each of those has kin of its own, the player who came into its part of the capital after it, so that the
    // family of whoever the walk looks at shows somebody to visit or to talk to.
    ComesOfAge(game, role);
    game.State<Sandbox::Company>().Arrive();
    for (const Sandbox::Room* city : game.State<Sandbox::Rooms>().OfType(Common::ERoomType::ERoomType_MainScene)) {
        std::vector<Sandbox::Role*> strollers;
        for (const Sandbox::Member& member : city->members) {
            if (!member.IsSimulated()) continue;
            ComesOfAge(game, member.session->GetRole());
            strollers.push_back(&member.session->GetRole());
        }
        for (size_t i = 0; strollers.size() > 1 && i < strollers.size(); ++i)
            BecomeCloseFriends(game, *strollers[i], *strollers[(i + 1) % strollers.size()]);
    }
}

/// A role that has played a while, which leads a club of its own: an application that a sample club took on the way
/// has been left for it. Orion joined the club before the role took its lead, and so the club lists him first: its
/// members' rows share one name, and the walk unfolds the first, whose buttons assign his post, where the leader's own
/// row offers little.
void LeadsItsOwnClub(Sandbox::Game& game, Sandbox::Role& role) {
    Sandbox::Clubs& clubs = game.GetStore().Section<Sandbox::Clubs>();
    if (Sandbox::Club* joined = clubs.Of(role.id); joined && joined->leader != role.id)
        Sandbox::RemoveFromClub(game, *joined, role.id, role.id);
    HasPlayedAWhile(game, role);
    Sandbox::Club& club = *clubs.Of(role.id);
    const uint32_t orion = Sandbox::SimulatedRoleNamed(game, "Orion", Common::SexType::Boy).id;
    const auto member = std::ranges::find(club.members, orion, &std::pair<uint32_t, uint32_t>::first);
    if (member == club.members.end()) return;
    member->second = game.NowSeconds() - 3 * kOneDay;
    std::ranges::stable_sort(club.members, {}, &std::pair<uint32_t, uint32_t>::second);
}

/// The role has handed its club over to Orion, or to whom it chose as it walked as the leader, who has not been on line
/// since the days after which the members may choose a new leader.
void ServesALeaderLongAway(Sandbox::Game& game, Sandbox::Role& role) {
    Sandbox::Club* club = game.GetStore().Section<Sandbox::Clubs>().Of(role.id);
    if (!club) return;
    if (club->leader == role.id)
        Sandbox::HandOver(game, *club, Sandbox::SimulatedRoleNamed(game, "Orion", Common::SexType::Boy).id);
    club->StandingOf(club->leader).offlineTime = game.NowSeconds() - kLeaderAwayDays * kOneDay;
}

/// The role has made its first show dance, of the free steps, as the dance editor saves one, and holds a permit to open
/// a party room with gifts, where it may start the dance.
void HasMadeADance(Sandbox::Game& game, Sandbox::Role& role) {
    Common::ShowDanceEdit dance{.m_nID = kFirstDance, .m_strName = "Clap and Twist"};
    dance.m_ShowDanceNote.m_listShowDanceNote.assign(kFreeSteps.begin(), kFreeSteps.end());
    dance.m_ShowDanceNote.m_nSpeed = kNormalSpeed;
    ASSERT_EQ(Sandbox::KeepEdit(role, dance), 0u) << "the sandbox refuses the dance";
    if (Sandbox::CountOf(role, kPartyPermit) == 0) Sandbox::Grant(game, role, {{kPartyPermit, 1}});
}

/// A role of its own, made two hours ago, which bought gems on the way, so that the capital offers it the
/// questionnaire about its purchase as it loads; and which has danced three times today, so that the day's task of
/// three dances pays the experience that lifts it to the level that opens a function of the main screen.
void HasBoughtGemsAndHasALevelToClaim(Sandbox::Game& game, Sandbox::Role& role) {
    Sandbox::Profile& profile = role.Section<Sandbox::Profile>();
    profile.createTime = std::min<uint32_t>(profile.createTime, game.NowSeconds() - kTwoHours);
    if (profile.exp < kATaskShortOfTheFourthLevel)
        Sandbox::AddExp(game, role, kATaskShortOfTheFourthLevel - profile.exp);
    Sandbox::DeliverPurchase(game, role, kSmallestGems, "an order of its first hour");
    Sandbox::CountDeed(game, role, Common::ETask_Complete_Type::ETask_Complete_Dance, kThreeDances);
}

/// The stages of the walk, in order: a new role first, as a player starts.
std::vector<Stage> Stages() {
    return {
        Stage{.who = "a new role"},
        Stage{.who = "a role whose guide has yet to offer the first dance",
              .arrange = HasNotDancedYet,
              .through = {UIFlag::ui_choose_room}},
        Stage{.who = "a role that leads a club with a member, keeps a pet and an egg, has a friend and bait",
              .arrange = HasPlayedAWhile},
        Stage{.who = "a role with a close friend, a gift short of their next level, and gifts to give",
              .arrange = HasFamily,
              .through = {UIFlag::ui_player_info, UIFlag::ui_interactive}},
        // What a leader does in the club's base, whose many tabs a walk through everything reaches only partly. The
        // rank changes only what the base's own page offers, not the club's scene nor what the base leads to.
        Stage{.who = "the leader of a club at work in its base",
              .arrange = LeadsItsOwnClub,
              .through = {UIFlag::ui_dance_base},
              .within = {UIFlag::ui_dance_base}},
        Stage{.who = "a member of a club whose leader has long been away",
              .arrange = ServesALeaderLongAway,
              .through = {UIFlag::ui_dance_base},
              .within = {UIFlag::ui_dance_base}},
        // Its party, from the room list to the start of a dance of its own, and the dance's editor.
        Stage{.who = "a role that has made a dance and holds a party permit",
              .arrange = HasMadeADance,
              .through = {UIFlag::ui_choose_room},
              .within = {UIFlag::ui_choose_room, UIFlag::ui_create_party_room, UIFlag::ui_party_room,
                         UIFlag::ui_party_choose_dance, UIFlag::ui_choreography}},
        // The questionnaire that the capital offers is one of the main screen's buttons, whose page is reached there.
        Stage{.who = "a role of its own that has bought gems and has a task to claim that lifts it a level",
              .arrange = HasBoughtGemsAndHasALevelToClaim,
              .through = {UIFlag::ui_task},
              .role = "Lyra"},
        // The new role's bag once more, on its own: the first stage walks so much that it does not always come to
        // the use of every row of the bag's last tab.
        Stage{.who = "a new role of its own in its bag",
              .through = {UIFlag::ui_bag},
              .within = {UIFlag::ui_bag},
              .role = "Vesper"},
    };
}

/// Whether to walk the stage at `index`: all of them, or those that WALK_STAGES lists, as "0,4".
bool IsWalked(size_t index) {
    const char* chosen = std::getenv("WALK_STAGES");
    if (!chosen) return true;
    for (const std::string_view number : Common::Split(chosen, ',')) {
        if (number == std::to_string(index)) return true;
    }
    return false;
}

void WalkEverywhere(Journey& journey, Language language) {
    Walk walk(journey, language);
    const std::vector<Stage> stages = Stages();
    for (size_t i = 0; i < stages.size(); ++i) {
        if (IsWalked(i)) walk.Run(stages[i]);
    }
    std::vector<std::string_view> missed;
    for (const UIFlag window : GalleryWindows()) {
        if (!walk.Reached().contains(static_cast<int>(window)) && !IsExcused(window))
            missed.push_back(EnumName(window));
    }
    std::vector<std::string_view> found;
    for (const UIFlag window : kNotYetReached) {
        if (walk.Reached().contains(static_cast<int>(window))) found.push_back(EnumName(window));
    }
    // Some of those are reached on some runs only, so this is told and not failed on.
    if (!found.empty())
        fmt::print("Taps led to these windows, which are listed as not reached: {}\n", fmt::join(found, " "));
    EXPECT_TRUE(missed.empty()) << "No tap from the main screen led to " << missed.size()
                                << " windows: " << fmt::format("{}", fmt::join(missed, " "));
    std::vector<std::string> empty;
    for (const std::string& list : walk.EmptyLists()) {
        if (!IsEmptyForANewRole(list)) empty.push_back(list);
    }
    EXPECT_TRUE(empty.empty()) << "These lists opened with nothing in them: "
                               << fmt::format("{}", fmt::join(empty, ", "));
    std::vector<std::string> blank;
    for (const std::string& text : walk.EmptyTexts()) {
        if (!IsRightlyEmpty(text)) blank.push_back(text);
    }
    EXPECT_TRUE(blank.empty()) << "These texts opened with nothing in them: "
                               << fmt::format("{}", fmt::join(blank, ", "));
    EXPECT_TRUE(walk.Speechless().empty())
        << "These lists opened empty without a word of why: " << fmt::format("{}", fmt::join(walk.Speechless(), ", "));
    EXPECT_TRUE(walk.WordsAlone().empty()) << "These lists say why they are empty with a word alone on a line:\n"
                                           << fmt::format("{}", fmt::join(walk.WordsAlone(), "\n"));
    EXPECT_TRUE(walk.Latin().empty()) << "These labels of the Chinese game showed Latin words:\n"
                                      << fmt::format("{}", fmt::join(walk.Latin(), "\n"));
    EXPECT_TRUE(walk.Overlaps().empty()) << "These run into each other: "
                                         << fmt::format("{}", fmt::join(walk.Overlaps(), "\n  "));
    EXPECT_TRUE(walk.PlatesOverInterface().empty()) << "The scene's name plates are seen over these: "
                                                    << fmt::format("{}", fmt::join(walk.PlatesOverInterface(), "\n  "));
    EXPECT_TRUE(walk.Strandings().empty())
        << "These ways back left only a background: " << fmt::format("{}", fmt::join(walk.Strandings(), "\n  "));
    if (IsTalkative()) {
        for (const auto& [window, route] : walk.Reached()) fmt::print("{}: {}\n", EnumName(UIFlag(window)), route);
        fmt::print("lost the way to: {}\n", fmt::join(walk.Lost(), "\n  "));
        std::vector<std::string_view> notYet;
        for (const UIFlag window : kNotYetReached) {
            if (!walk.Reached().contains(static_cast<int>(window))) notYet.push_back(EnumName(window));
        }
        fmt::print("not reached yet: {}\n", fmt::join(notYet, " "));
    }
}

TEST_F(Journey, EveryWindowInEnglish) {
    WalkEverywhere(*this, Language::English);
}
TEST_F(Journey, EveryWindowInChinese) {
    WalkEverywhere(*this, Language::Chinese);
}

/// Each window that no tap brings up comes up as the game brings it up.
TEST_F(Journey, EveryWindowThatNoTapOpens) {
    for (const Opener& opener : kOpenedWithoutATap) {
        SCOPED_TRACE(fmt::format("{}, which opens {}", EnumName(opener.window), opener.how));
        try {
            LogIn();
            opener.open(*this);
            const UIFlag window = opener.window;
            // A window of a round's start may be gone again by the end of the frame in which the opening returns.
            WaitUntil([window] { return WindowsOnScreen().contains(static_cast<int>(window)); }, kRoundPatience);
        } catch (const Error& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

/// What a way back that strands the player is, judged as they see the screen: the level-up window's texts lie over its
/// own mask, which takes a touch anywhere, and strand nobody; a page left with only its background and its way back
/// over the capital, as closing the Flash Sale inside the celebration page once left it, strands them, though the
/// strollers' name plates show through.
TEST_F(Journey, EveryWindowStrandsOnlyOnABareBackground) {
    constexpr std::string_view kPage = "ui_activity_celebration";
    LogIn();
    Modules::UI::UI_LevelUp::Create(1, 2);
    WaitFor("ui_level_up/labNew");
    // Once it has faded in, the mask takes every touch.
    StepSeconds(0.5);
    EXPECT_FALSE(AimAt(HudIcon(Common::HUDIconEnum::hud_menu_bag)).point);
    EXPECT_EQ(StrandedScreen(), std::nullopt);
    WaitForGone("ui_level_up");

    TapText("Celebration", "ui_main");
    Tap(fmt::format("{}/button3", kPage));
    WaitFor("ui_activity_limit_buy/btnClose");
    Tap("ui_activity_limit_buy/btnClose");
    WaitForGone("ui_activity_limit_buy");
    EXPECT_EQ(StrandedScreen(), std::nullopt);
    Find(kPage).FindDescendant("mTempBg")->SetActive(true);
    Step();
    EXPECT_TRUE(std::ranges::any_of(ShownLabels(), [](const Label* label) { return label->GetPanel()->IsInWorld(); }));
    EXPECT_THAT(StrandedScreen(), testing::Optional(testing::HasSubstr("a background")));
}

/// The walk watches its rounds, so it never sees what a round shows to a player who plays: a round of each mode in the
/// Chinese game, the keys played in time for a long combo and the others watched a while, each to its result and back
/// to the room, is read for Latin words as the walk reads what its taps open.
TEST_F(Journey, EveryWindowOfARoundInChinese) {
    using enum Common::DanceModeType;
    constexpr double kWatched = 8;
    constexpr double kLook = 0.5;
    ChooseLanguage(Language::Chinese);
    std::set<std::string> latin;
    const auto read = [&] {
        const auto given = sandbox.Run([](Sandbox::Game& game) { return PlayersTexts(game); });
        for (std::string& word : LatinWordsShown(WindowsOnScreen(), given)) latin.insert(std::move(word));
    };
    for (const Common::DanceModeType mode : {VOS, Bubble, Audition, Track}) {
        SCOPED_TRACE(EnumName(mode));
        DanceFloor floor(*this);
        floor.rivals = 1;
        floor.Enter(mode, DanceFloor::kNeonHeart, Common::DanceDifficultyLevel::Easy);
        if (mode == VOS) {
            floor.PlayKeysPerfectly([&] {
                EXPECT_TRUE(IsShown("ui_dance/lblCombo")) << "half of the notes played in time make a combo";
                read();
                Shot("combo");
            });
        }
        for (double watched = 0; watched < kWatched; watched += kLook) {
            StepSeconds(kLook);
            read();
        }
        floor.WaitForResult();
        StepSeconds(2);
        read();
        Tap("ui_dance_result/btnDetails");
        StepSeconds(kLook);
        read();
        if (mode == VOS) Shot("details");
        Tap("ui_dance_result/btnClose");
        floor.WaitForRoom();
        read();
    }
    EXPECT_TRUE(latin.empty()) << "These labels of a round in the Chinese game showed Latin words:\n"
                               << fmt::format("{}", fmt::join(latin, "\n"));
}

}  // namespace
