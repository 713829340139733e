// The social window over a friend list of 500 and over a mailbox of 200: each tab opens, with its rows filled, within
// 15 ms. GL's time is left out.

#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/Figures.h"
#include "core/module/ClientSystemManager.h"
#include "features/friend/ClientFriend.h"
#include "features/friend/ui/UI_SocialWnd.h"
#include "features/mail/ClientMail.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/mail/Mailbox.h"
#include "sandbox/room/Company.h"
#include "tests/journeys/harness/Player.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds kBudget(15);
constexpr int kFriends = 500;
constexpr int kMails = 200;

// Both benchmarks log in with this one arrangement, so the mailbox also stands behind the friend
// list's figure and the friends behind the mailbox's.
void Arrange(Sandbox::Game& game, Sandbox::Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    for (int i = 0; i < kFriends; ++i) {
        Sandbox::Role& other =
            game.CreateRole(fmt::format("Friend{}", i), [](Sandbox::Role& made) { made.simulated = true; });
        Sandbox::Befriend(game, role, other);
    }
    Sandbox::Mailbox& mailbox = role.Section<Sandbox::Mailbox>();
    mailbox.welcomed = true;
    for (int i = 0; i < kMails; ++i) {
        // Letters alternate between two kinds: even ones are GM mails with sender 0 and no name,
        // odd ones come from Mika with sender 1. Every third carries an item, so letter 3 is
        // Mika's with an attachment and letter 4 a GM's without; 67 of the 200 have one.
        Sandbox::Post(game, role,
                      {.m_nSenderID = uint32_t(i % 2),
                       .m_strSenderName = i % 2 ? "Mika" : "",
                       .m_strTitle = fmt::format("Letter {}", i),
                       .m_strContent = "See you on the dance floor!",
                       .m_nType = i % 2 ? Common::EMailType::EMailType_PlayerSend : Common::EMailType::EMailType_GM,
                       .m_listItems = i % 3 ? std::vector<ItemInfo>{} : std::vector<ItemInfo>{{50103, 1, 0}}});
    }
}

/// Opens the social window on a tab until `shown` shows, as often as the benchmark asks, and gives the mean time.
Milliseconds MeanOpening(benchmark::State& state, Testing::Player& player, int tab, const char* shown) {
    Milliseconds opening(0);
    for (auto _ : state) {
        // A clock of its own sums the openings, apart from the benchmark's timer. It runs from
        // before the window is created until one step after the awaited element shows.
        const auto start = std::chrono::steady_clock::now();
        UI_SocialWnd::Create(tab);
        player.WaitFor(shown);
        player.Step();
        opening += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        // The window has to be hidden again, with two steps to follow, so that the next pass times
        // an opening and not a window that is already up. The sum was taken above, so none of this
        // counts.
        UIManager::HideUIWnd(UIFlag::ui_social);
        player.Step(2);
        state.ResumeTiming();
    }
    // Five openings that take 60 ms together give 12 ms, which is then held against the budget of
    // 15.
    return opening / state.iterations();
}

void OpenAFriendListOf500(benchmark::State& state) {
    Testing::Player player;
    player.LogIn(Arrange);
    // The count must match exactly: the opening is not timed while part of the list is still to
    // come.
    player.WaitUntil([] { return Clients().CFriend().FriendList.size() == kFriends; });
    const Milliseconds mean =
        MeanOpening(state, player, UI_SocialWnd::kFriendsTab, "ui_social/friendView/friend1/lblName");
    state.counters["friends"] = double(Clients().CFriend().FriendList.size());
    Benchmarks::Figure(state, "The friend list of 500 opened", mean.count(), kBudget.count(), "ms");
}
BENCHMARK(OpenAFriendListOf500)->Unit(benchmark::kMillisecond)->Iterations(5);

void OpenAMailboxOf200(benchmark::State& state) {
    Testing::Player player;
    player.LogIn(Arrange);
    player.WaitUntil([] {
        // Each test of the condition fills a new vector, so nothing is carried over from the test
        // before.
        std::vector<Client::MailDataPtr> mails;
        Clients().CMail().GetMailList(mails);
        return mails.size() == kMails;
    });
    const Milliseconds mean = MeanOpening(state, player, UI_SocialWnd::kMailTab, "ui_social/mailView/1/lblTitle");
    Benchmarks::Figure(state, "The mailbox of 200 opened", mean.count(), kBudget.count(), "ms");
}
BENCHMARK(OpenAMailboxOf200)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
