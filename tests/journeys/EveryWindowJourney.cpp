// A player who only taps what the screen shows (icons, buttons, tabs, list rows) sets out from the capital's main
// screen and goes breadth first through every place that the taps lead to, until no tap leads anywhere new. Every
// window of the game must come up on the way, or be one of the few that only a round, the server or a table brings
// up; and none may come up with an empty list where a player expects rows.
//
//   WALK_TALKS=1 build/dev/bin/journeys --gtest_filter='Journey.EveryWindow*'     prints every tap and what it opened

#include <deque>
#include <map>
#include <set>

#include "core/module/ClientSystemManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/HitArea.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Reach.h"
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
/// How long a route waits for its next step to come up, in frames.
constexpr int kRoutePatience = 90;
/// How many taps lead from the main screen to the deepest place that the walk explores.
constexpr size_t kDeepestRoute = 6;
/// How many things the walk taps in one place, and how many of one kind: the rows of a list, or its cells, are told
/// apart by their numbers.
constexpr int kTapsPerPlace = 80;
constexpr int kTapsOfAKind = 4;
/// How many ways back the walk tries before it starts again from the main screen.
constexpr int kStepsBack = 6;

/// Buttons whose tap ends what the walk stands on: the session, the role's club, a friendship.
constexpr std::array<std::string_view, 4> kNeverTapped = {"btnLogout", "btnSwitchAccount", "btnQuit", "btnDismiss"};

/// What comes and goes by its own timer, or while the client waits: no place of the walk is told by them.
constexpr std::array kPassing = {UIFlag::ui_message_tips, UIFlag::ui_message_marquee, UIFlag::ui_message_wait,
                                 UIFlag::ui_message_loading};

/// The windows that stand on the screen, the passing ones aside.
std::set<int> Standing() {
    std::set<int> windows = WindowsStanding();
    for (const UIFlag passing : kPassing) windows.erase(static_cast<int>(passing));
    return windows;
}

/// Lists that a new role rightly finds empty: what fills them comes from other players or from what the role does.
constexpr std::array<std::string_view, 2> kEmptyForANewRole = {
    "ui_chat_channel/TweenPanel/frame/ChatUnitRoot/ChatDFSSV",  // nobody has spoken yet
    "ui_quick_resolve/body/glass 2/well 2/list 1/view",         // nothing in the bag can be broken down yet
};

bool IsEmptyForANewRole(std::string_view list) {
    return std::ranges::any_of(kEmptyForANewRole, [list](std::string_view known) { return list.ends_with(known); });
}

/// Windows that come up where no tap of the capital leads, and so are not looked for.
constexpr std::array kNotFromTheCapital = {
    UIFlag::ui_login, UIFlag::ui_create_role,  // before the capital, and after a logout, which the walk never taps
};

/// Windows that the walk does not reach yet, each group for its reason. Empty this as the ways to them come.
constexpr std::array kNotYetReached = {
    // The main screen has no icons yet for the tasks, the rankings, the wish shop, the magazine and the clothing shop,
    // the celebration page no Boss Fight tile, and the capital no fishing point.
    UIFlag::ui_task,
    UIFlag::ui_task_preview,
    UIFlag::ui_rank,
    UIFlag::ui_rank_preview,
    UIFlag::ui_push_wish,
    UIFlag::ui_wish_list,
    UIFlag::ui_wish_diary,
    UIFlag::ui_magazine,
    UIFlag::ui_magazine_reward,
    UIFlag::ui_cloth_shop,
    UIFlag::ui_activity_sprite_fight,
    UIFlag::ui_fishing,
    // Rooms and rounds: the walk does not yet stay in a room of its own, start a song or dance one to its end.
    UIFlag::ui_message_loading,
    UIFlag::ui_select_room,
    UIFlag::ui_change_room_info,
    UIFlag::ui_room_pwd,
    UIFlag::ui_dance,
    UIFlag::ui_dance_loading,
    UIFlag::ui_dance_info,
    UIFlag::ui_dance_bubble,
    UIFlag::ui_dance_audition,
    UIFlag::ui_dance_vos,
    UIFlag::ui_dance_track,
    UIFlag::ui_dance_result,
    UIFlag::ui_traincamp,
    UIFlag::ui_album_reward,
    UIFlag::ui_traincamp_invite_assisted,
    UIFlag::ui_dance_traincamp,
    UIFlag::ui_dance_result_traincamp,
    UIFlag::ui_guid,
    UIFlag::ui_guid_discription,
    UIFlag::ui_first_guid_dance,
    UIFlag::ui_vos_guide,
    UIFlag::ui_yacht,
    UIFlag::ui_yacht_travel,
    UIFlag::ui_dance_yacht,
    // Parties: the walk does not yet host one.
    UIFlag::ui_create_party_room,
    UIFlag::ui_party_room,
    UIFlag::ui_party_choose_dance,
    UIFlag::ui_choreography,
    UIFlag::ui_party_send_gift,
    UIFlag::ui_reward_value_exchange,
    UIFlag::ui_change_party_info,
    UIFlag::ui_buy_dance_clip,
    UIFlag::ui_edit_show_dancing_name,
    UIFlag::ui_choose_dance_pos,
    UIFlag::ui_gift_notify,
    UIFlag::ui_activity_singer_party,
    UIFlag::ui_activity_dancer_party_pop,
    // A club: the walk's role belongs to none.
    UIFlag::ui_dance_club,
    UIFlag::ui_dance_club_info,
    UIFlag::ui_dance_base,
    UIFlag::ui_dance_club_mail,
    UIFlag::ui_transfer_leader,
    UIFlag::ui_apply_setting,
    UIFlag::ui_update_post,
    UIFlag::ui_assign_post,
    UIFlag::ui_campaign_leader,
    UIFlag::ui_lucky_surpise_club,
    UIFlag::ui_lucky_turning,
    // A pet and its island: the walk's role has no pet.
    UIFlag::ui_pet_room,
    UIFlag::ui_pet_cultivate,
    UIFlag::ui_pet_ascension,
    UIFlag::ui_pet_rename,
    UIFlag::ui_pet_work_choose,
    UIFlag::ui_pet_work_friend,
    // Friends and family: the walk's role has no friend, and nobody asks it anything.
    UIFlag::ui_social_request,
    UIFlag::ui_social_black,
    UIFlag::ui_kinfolk_btn,
    UIFlag::ui_relation_level_up,
    UIFlag::ui_cp_confession,
    UIFlag::ui_reply_invite,
    UIFlag::ui_activity_group_Inviation_pop,
    UIFlag::ui_activity_invite_friend_pop,
    UIFlag::ui_activity_invite_group_buy_pop,
    UIFlag::ui_activity_friend_toghter,
    // The bag's gifts and cards are items whose use the walk has not tapped yet.
    UIFlag::ui_use_random_gift,
    UIFlag::ui_use_selectable_gift,
    UIFlag::ui_use_common_gift,
    UIFlag::ui_use_comm_tips,
    UIFlag::ui_egg_reward,
    UIFlag::ui_happy_egg,
    // Deeper than the walk goes yet, or behind a purchase, a text to type or a day to come.
    UIFlag::ui_system_message_box,
    UIFlag::ui_shopping_cart,
    UIFlag::ui_change_mood,
    UIFlag::ui_change_head_icon,
    UIFlag::ui_chat_simple,
    UIFlag::ui_consum_tips,
    UIFlag::ui_photo_btn,
    UIFlag::ui_currency_buy,
    UIFlag::ui_chat_setting,
    UIFlag::ui_activity_bingo,
    UIFlag::ui_cdkey,
    UIFlag::ui_function_tips,
    UIFlag::ui_activity_pyramid,
    UIFlag::ui_change_name,
    UIFlag::ui_activity_daily_signin,
    UIFlag::ui_level_up,
    UIFlag::ui_service_webview,
    UIFlag::ui_activity_continuous_checkIn,
    UIFlag::ui_activity_discount,
    UIFlag::ui_activity_angel,
};

bool IsExcused(UIFlag window) {
    return std::ranges::find(kNotFromTheCapital, window) != kNotFromTheCapital.end() ||
           std::ranges::find(kNotYetReached, window) != kNotYetReached.end();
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

/// The lists of a window that show nothing at all.
std::vector<std::string> EmptyLists(UIFlag window) {
    std::vector<std::string> empty;
    for (const Node* root : FindNodes(EnumName(window))) {
        for (const ScrollView* list : root->GetComponentsInTree<ScrollView>(Node::Inactive::Skip)) {
            if (!IsShown(list->GetNode())) empty.push_back(list->GetNode().Path());
        }
    }
    return empty;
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

/// A place is where a route of taps from the main screen leads: the windows that stand there, in the scene it loaded.
struct Place {
    std::vector<std::string> route;
    std::set<int> windows;
    Common::SceneType scene{};
    /// The windows that the route's last tap brought up, whose buttons are tried here.
    std::set<int> fresh;
};

class Walk {
public:
    explicit Walk(Journey& journey) : m_journey(journey) {}

    void Run() {
        Settle();
        m_home = Here({});
        m_home.fresh = m_home.windows;
        Note("home", m_home.windows);
        for (const int window : m_home.windows) m_reachedBy.emplace(window, "the main screen");
        m_queue.push_back(m_home);
        m_queued = m_home.windows;
        while (!m_queue.empty()) {
            const Place place = m_queue.front();
            m_queue.pop_front();
            Explore(place);
        }
    }

    const std::map<int, std::string>& Reached() const { return m_reachedBy; }
    const std::vector<std::string>& EmptyListsSeen() const { return m_emptyLists; }
    const std::vector<std::string>& Lost() const { return m_lost; }

private:
    Place Here(std::vector<std::string> route) const {
        return Place{.route = std::move(route), .windows = Standing(), .scene = CurrentSceneType()};
    }

    bool IsAt(const Place& place) const { return CurrentSceneType() == place.scene && Standing() == place.windows; }

    /// Tries each thing that can be tapped in the place's fresh windows, once, coming back after each.
    void Explore(const Place& place) {
        if (!Arrive(place)) {
            m_lost.push_back(fmt::format("{} (by {})", Names(place.fresh), fmt::join(place.route, " > ")));
            return;
        }
        std::set<std::string> tried;
        std::map<std::string, int> kinds;
        std::string tab;
        for (int taps = 0; taps < kTapsPerPlace; ++taps) {
            const Handle<Node> next = NextTouchable(place, tried, kinds);
            if (!next) break;
            const std::string path = next->Path();
            tried.insert(path);
            ++kinds[KindOf(*next)];
            const std::set<int> before = WindowsOnScreen();
            const bool isTab = IsTab(*next);
            Tap(*next);
            Settle();
            const Place there = Here(Extended(place.route, tab, path));
            std::set<int> opened;
            for (const int window : WindowsOnScreen()) {
                if (!before.contains(window)) opened.insert(window);
            }
            if (IsTalkative()) fmt::print("walk: {} > {} opens {}\n", Names(place.fresh), path, Names(opened));
            Record(there, opened);
            // What a tab shows is where the next taps are, and where a route that goes on from them passes.
            if (isTab && opened.empty()) tab = path;
            if (IsAt(place) || StepBack(place)) continue;
            tab.clear();
            if (!Arrive(place)) break;
        }
    }

    static std::vector<std::string> Extended(std::vector<std::string> route, const std::string& tab,
                                             const std::string& path) {
        if (!tab.empty()) route.push_back(tab);
        route.push_back(path);
        return route;
    }

    /// Notes what a tap opened, and queues the place it leads to if that shows a window not yet explored.
    void Record(Place there, const std::set<int>& opened) {
        for (const int window : opened) {
            if (!m_reachedBy.emplace(window, fmt::format("{}", fmt::join(there.route, " > "))).second) continue;
            for (const std::string& list : EmptyLists(UIFlag(window))) m_emptyLists.push_back(list);
            if (there.windows.contains(window) && m_queued.insert(window).second) there.fresh.insert(window);
        }
        if (!there.fresh.empty() && there.route.size() < kDeepestRoute) m_queue.push_back(std::move(there));
    }

    /// The first thing in the place's fresh windows that can be tapped and has not been: not a way back, which the
    /// walk takes to come back, nor one of those that would end what it stands on.
    Handle<Node> NextTouchable(const Place& place, const std::set<std::string>& tried,
                               const std::map<std::string, int>& kinds) const {
        for (const Handle<Node>& node : Touchables()) {
            const std::optional<UIFlag> window = WindowOf(*node);
            if (!window || !place.fresh.contains(static_cast<int>(*window))) continue;
            const std::string_view name = node->Name();
            if (std::ranges::find(kWaysBack, name) != kWaysBack.end()) continue;
            if (std::ranges::find(kNeverTapped, name) != kNeverTapped.end()) continue;
            if (tried.contains(node->Path())) continue;
            const auto kind = kinds.find(KindOf(*node));
            if (kind == kinds.end() || kind->second < kTapsOfAKind) return node;
        }
        return {};
    }

    /// Back to the place by its ways back, as a player closes what a tap opened.
    bool StepBack(const Place& place) {
        std::map<std::string, int> tapped;
        for (int step = 0; step < kStepsBack && CurrentSceneType() == place.scene; ++step) {
            if (IsAt(place)) return true;
            const Handle<Node> back = WayBack(place, tapped);
            if (!back) return false;
            ++tapped[back->Path()];
            Tap(*back);
            Settle();
        }
        return IsAt(place);
    }

    /// The likeliest way back out of a window that the place does not have.
    Handle<Node> WayBack(const Place& place, const std::map<std::string, int>& tapped) const {
        Handle<Node> best;
        size_t bestRank = kWaysBack.size();
        for (const Handle<Node>& node : Touchables()) {
            const std::optional<UIFlag> window = WindowOf(*node);
            if (window && place.windows.contains(static_cast<int>(*window))) continue;
            const auto rank = static_cast<size_t>(std::ranges::find(kWaysBack, node->Name()) - kWaysBack.begin());
            if (rank >= bestRank || tapped.contains(node->Path())) continue;
            best = node;
            bestRank = rank;
        }
        return best;
    }

    /// From the main screen along the place's route; from anywhere else, home first.
    bool Arrive(const Place& place) {
        if (IsAt(place)) return true;
        if (!GoHome()) return false;
        for (size_t step = 0; step < place.route.size(); ++step) {
            const std::string& path = place.route[step];
            Aim aim = AimAtPath(path);
            for (int frames = 0; !aim.point && frames < kRoutePatience; frames += kSettledFrames) {
                m_journey.Step(kSettledFrames);
                aim = AimAtPath(path);
            }
            // A window may open on the tab that the route chose, which then takes no touch.
            if (!aim.point && step + 1 < place.route.size()) continue;
            if (!aim.point) {
                if (IsTalkative())
                    fmt::print("walk: lost the way to {} at {}: {}\n", Names(place.fresh), path, aim.obstacle);
                return false;
            }
            TapAt(*aim.point);
            Settle();
        }
        return IsAt(place);
    }

    /// A node of that full path, as a route remembers it.
    static Aim AimAtPath(const std::string& path) {
        Aim aim{.obstacle = fmt::format("nothing is at {}", path)};
        for (const Handle<Node>& node : Touchables()) {
            if (node->Path() == path) return AimAt(*node);
        }
        return aim;
    }

    bool GoHome() {
        for (int step = 0; step < kStepsBack * 2; ++step) {
            if (IsHome() && Standing() == m_home.windows) return true;
            // A room asks whether the player means to leave it.
            if (step > 0 && IsShown("ui_message_box/BtnOK")) {
                Tap(*FindNodes("ui_message_box/BtnOK").front());
                Settle();
                continue;
            }
            static const std::map<std::string, int> none;
            const Handle<Node> back = WayBack(m_home, none);
            if (!back) break;
            Tap(*back);
            Settle();
        }
        if (IsHome() && Standing() == m_home.windows) return true;
        // Lost: a player starts the game again.
        if (IsTalkative()) fmt::print("walk: starts again from {}\n", Names(Standing()));
        m_journey.LogIn(m_arrangement);
        Settle();
        return IsHome() && Standing() == m_home.windows;
    }

    void Tap(const Node& node) {
        const Aim aim = AimAt(node);
        if (aim.point) TapAt(*aim.point);
    }

    void TapAt(Vec2 point) {
        Input::Current().Push(TouchEvent{.phase = TouchPhase::Began, .position = point});
        m_journey.Step();
        Input::Current().Push(TouchEvent{.phase = TouchPhase::Ended, .position = point});
        m_journey.Step();
    }

    /// Until nothing is loading or waiting for the server, and the screen has held so for a few frames.
    void Settle() {
        int still = 0;
        std::set<int> before = WindowsOnScreen();
        for (int frames = 0; frames < kSettlePatience && still < kSettledFrames; ++frames) {
            m_journey.Step();
            std::set<int> now = WindowsOnScreen();
            const bool isBusy = IsWaitMaskUp() || !IsSceneSettled() || !HalfOpenWindows().empty();
            still = isBusy || now != before ? 0 : still + 1;
            before = std::move(now);
        }
    }

    void Note(std::string_view what, const std::set<int>& windows) const {
        if (IsTalkative()) fmt::print("walk: {}: {}\n", what, Names(windows));
    }

    Journey& m_journey;
    Player::Arrangement m_arrangement;
    Place m_home;
    std::deque<Place> m_queue;
    std::set<int> m_queued;
    std::map<int, std::string> m_reachedBy;
    std::vector<std::string> m_lost;
    std::vector<std::string> m_emptyLists;
};

void WalkEverywhere(Journey& journey, Language language) {
    journey.ChooseLanguage(language);
    journey.LogIn();
    Walk walk(journey);
    walk.Run();
    std::vector<std::string_view> missed;
    for (const UIFlag window : GalleryWindows()) {
        if (!walk.Reached().contains(static_cast<int>(window)) && !IsExcused(window))
            missed.push_back(EnumName(window));
    }
    EXPECT_TRUE(missed.empty()) << "No tap from the main screen led to " << missed.size()
                                << " windows: " << fmt::format("{}", fmt::join(missed, " "));
    std::vector<std::string> empty;
    for (const std::string& list : walk.EmptyListsSeen()) {
        if (!IsEmptyForANewRole(list)) empty.push_back(list);
    }
    EXPECT_TRUE(empty.empty()) << "These lists opened with nothing in them: "
                               << fmt::format("{}", fmt::join(empty, ", "));
    if (IsTalkative()) {
        for (const auto& [window, route] : walk.Reached()) fmt::print("{}: {}\n", EnumName(UIFlag(window)), route);
        fmt::print("lost the way to: {}\n", fmt::join(walk.Lost(), "\n  "));
    }
}

TEST_F(Journey, EveryWindowInEnglish) {
    WalkEverywhere(*this, Language::English);
}
TEST_F(Journey, EveryWindowInChinese) {
    WalkEverywhere(*this, Language::Chinese);
}

}  // namespace
