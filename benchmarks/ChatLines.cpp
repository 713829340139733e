// What the chat window costs on a tab of 2,000 lines of different heights: opening it on that tab, and a frame of
// scrolling through it. Only the cells around the visible part exist, so neither should depend on the number of lines.
// Then a burst of the server's lines while the window is open: no frame of it may stall, and however long the lines,
// the client keeps no more of them than its tabs hold.

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "core/module/ClientSystemManager.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/chat/ChatMessages.h"
#include "features/chat/ClientChat.h"
#include "features/chat/ui/ChatChannelUnitCtrl.h"
#include "features/chat/ui/UI_ChatChannelWnd.h"
#include "sandbox/server/Game.h"
#include "tests/journeys/harness/Player.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using namespace Modules::UI;
using Modules::Clients;
using Modules::Client::ChatInfo;
using Modules::Client::EChatShowTag;

constexpr int kLines = 2000;
constexpr EChatShowTag kTab = EChatShowTag::World;

PlayerBaseInfo Speaker(uint32_t roleID, std::string name, SexType sex, uint8_t vip) {
    PlayerBaseInfo player;
    player.m_nRoleID = roleID;
    player.m_strRoleName = std::move(name);
    player.m_nSex = sex;
    player.m_nVIPLevel = vip;
    return player;
}

/// Lines of other players, of the player's own, system lines, lines with stickers and voice messages, each of one to
/// several wrapped text lines, put straight into the tab's list as the chat system keeps it.
void FillTab(uint32_t selfID) {
    static const std::string kWords[] = {"你好！", "Anyone up for a duet in room 3? ", "今晚的舞会几点开始？",
                                         "Perfect combo x128 ", "新衣服真好看 "};
    const PlayerBaseInfo others[] = {Speaker(20001, "Mira", SexType::Girl, 3),
                                     Speaker(20002, "Orion", SexType::Boy, 0)};
    const PlayerBaseInfo self = Speaker(selfID, "Stella", SexType::Girl, 0);
    Modules::Client::ChatInfoList& list = *Clients().CChat().GetInfoListByTag(kTab, 0);
    list.clear();
    for (int i = 0; i < kLines; ++i) {
        auto line = std::make_shared<ChatInfo>();
        line->Channel = kTab;
        line->time = 1'700'000'000 + i;
        for (int word = 0; word <= i % 7; ++word) line->Content += kWords[(i + word) % std::size(kWords)];
        switch (i % 6) {
            case 0: line->sender = self; break;
            case 1: line->Channel = EChatShowTag::System; break;
            case 2:
                line->sender = others[0];
                line->Content += "#003";
                break;
            case 3:
                line->sender = others[1];
                line->Content.clear();
                line->IsVoice = true;
                line->VoiceDuration = 1 + i % 30;
                line->RequestID = 1 + i;
                break;
            default: line->sender = others[i % 2]; break;
        }
        list.push_back(std::move(line));
    }
}

/// A logged-in client whose chat tab holds the lines.
void Prepare(Testing::Player& player) {
    FillTab(player.LogIn());
    Clients().CChat().CurrentSelectChannel = kTab;
}

void Open(Testing::Player& player) {
    UIManager::ShowUISync(UIFlag::ui_chat_channel, ChatWndOpening{kTab});
    player.WaitFor("ui_chat_channel");
    player.Step();
}

void Close(Testing::Player& player) {
    UIManager::HideUIWnd(UIFlag::ui_chat_channel);
    player.WaitForGone("ui_chat_channel");
    player.Step();
}

DynamicFlexibleSizeScrollView& ChatList(Testing::Player& player) {
    return *player.Find("ui_chat_channel/ChatDFSSV").GetComponent<DynamicFlexibleSizeScrollView>();
}

// Opening: the window, made once before, shows on the tab, builds its cells around the newest line and draws a frame.
void ChatChannelOpen(benchmark::State& state) {
    constexpr double kBudgetMs = 10;
    Testing::Player player;
    Prepare(player);
    Open(player);
    Close(player);
    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        watch.Start();
        Open(player);
        watch.Stop();
        state.PauseTiming();
        if (ChatList(player).Lines().size() != kLines) state.SkipWithError("the window did not show the whole tab");
        Close(player);
        state.ResumeTiming();
    }
    Benchmarks::Figure(state, "Opening the chat window on a tab of 2,000 lines", watch.MillisecondsEach(state),
                       kBudgetMs, "ms");
}
BENCHMARK(ChatChannelOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

// Scrolling: the list is dragged from the newest line up through the tab and back, at a screenful a second.
void ChatChannelScroll(benchmark::State& state) {
    constexpr double kBudgetMs = 0.75;
    Testing::Player player;
    Prepare(player);
    Open(player);
    player.StepSeconds(1);
    DynamicFlexibleSizeScrollView& list = ChatList(player);
    ScrollView& scroll = *list.View();
    Node& content = scroll.GetNode();
    Panel& panel = scroll.GetPanel();
    const float step = panel.ClipSize().y / 60;
    const float start = content.LocalPosition().y;

    int frame = 0;
    float furthest = 0;
    size_t cells = 0;
    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        // Up for 600 frames, then down again, as a finger would move the content.
        const float by = (frame++ / 600) % 2 == 0 ? -step : step;
        watch.Start();
        const Vec3 at = content.LocalPosition() + Vec3(0, by, 0);
        content.SetLocalPosition(at);
        panel.SetClipOffset({0, -at.y});
        player.Step();
        watch.Stop();
        furthest = std::max(furthest, std::abs(at.y - start));
        cells = std::max(cells, content.GetComponentsInTree<ChatChannelUnitCtrl>(Node::Inactive::Skip).size());
    }
    state.counters["cells"] = static_cast<double>(cells);
    if (furthest < 10 * panel.ClipSize().y) state.SkipWithError("the scrolling passed too few lines to measure");
    if (cells > static_cast<size_t>(2 * list.itemCount)) state.SkipWithError("the list made a cell for every line");
    Benchmarks::Figure(state, "A frame of scrolling the chat window on a tab of 2,000 lines",
                       watch.MillisecondsEach(state), kBudgetMs, "ms");
}
BENCHMARK(ChatChannelScroll)->Unit(benchmark::kMicrosecond)->Iterations(2400);

/// Sends `count` system lines of `length` bytes from the sandbox to the player, as the server's chat would.
void SendLines(Testing::Player& player, uint32_t selfID, int count, size_t length) {
    player.sandbox.Run([=](Sandbox::Game& game) {
        const auto session = game.SessionOf(selfID);
        if (!session) return;
        const PlayerBaseInfo speaker = Speaker(20001, "Mira", SexType::Girl, 3);
        for (int i = 0; i < count; ++i) {
            std::string text = fmt::format("Line {} of the burst: who is up for a duet? ", i);
            while (text.size() < length) text += "今晚的舞会几点开始？ ";
            text.resize(length);
            while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
            if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
            session->Send(Modules::Network::GameMsg_S2C_ChatRes::Of(
                static_cast<uint8_t>(Modules::Client::EChatChannel::System), false, uint8_t{0}, uint8_t{0}, uint8_t{0},
                uint8_t{0}, speaker, text));
        }
    });
}

/// A logged-in client with the chat window open on the tab that the server's system lines join.
uint32_t OpenOnEmptyTab(Testing::Player& player) {
    const uint32_t self = player.LogIn();
    Clients().CChat().CurrentSelectChannel = kTab;
    Open(player);
    player.StepSeconds(1);
    return self;
}

/// The longest of the frames stepped through `seconds`, in milliseconds.
double LongestFrame(Testing::Player& player, double seconds) {
    double longest = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        Benchmarks::Stopwatch watch;
        watch.Start();
        player.Step();
        watch.Stop();
        longest = std::max(longest, watch.Milliseconds());
    }
    return longest;
}

// A burst: 500 short lines come together, as a backlog does after a stall of the network, with the window open at
// the end of the tab, where each line brings the view to the newest. The longest frame of the second after is the
// figure. The window rebuilt its list for each line, laying out the text of every cell again each time.
void ChatBurst(benchmark::State& state) {
    constexpr double kBudgetMs = 8;
    constexpr int kLinesInBurst = 500;
    Testing::Player player;
    const uint32_t self = OpenOnEmptyTab(player);
    double longest = 0;
    for (auto _ : state) {
        SendLines(player, self, kLinesInBurst, 40);
        longest = std::max(longest, LongestFrame(player, 1));
    }
    if (Clients().CChat().GetInfoListByTag(kTab, 0)->empty()) state.SkipWithError("no line of the burst arrived");
    if (ChatList(player).Lines().empty()) state.SkipWithError("the window showed no line of the burst");
    Benchmarks::Figure(state, "The longest frame after 500 chat lines at once, with the chat window open", longest,
                       kBudgetMs, "ms");
}
BENCHMARK(ChatBurst)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Long lines: 2,000 lines of 60 KB each, 100 a frame, with the window open. A tab keeps 200 lines, so what stays is
// the same whatever the number of lines that came: those lines, and the text laid out in the cells that show them.
// The growth is the whole process's, the sandbox that sent them included. The longest frame is kept beside it.
void ChatLongLines(benchmark::State& state) {
    constexpr double kBudgetMb = 100;
    constexpr int kLongLines = 2000;
    constexpr int kLinesEachFrame = 100;
    constexpr size_t kLength = 60 * 1024;
    Testing::Player player;
    const uint32_t self = OpenOnEmptyTab(player);
    const double before = Benchmarks::StatusMegabytes("VmRSS:");
    double longest = 0;
    for (auto _ : state) {
        for (int sent = 0; sent < kLongLines; sent += kLinesEachFrame) {
            SendLines(player, self, kLinesEachFrame, kLength);
            longest = std::max(longest, LongestFrame(player, 1.0 / 60));
        }
        player.StepSeconds(1);
    }
    const double growth = Benchmarks::StatusMegabytes("VmRSS:") - before;
    state.counters["growth_MB"] = growth;
    state.counters["longest_frame_ms"] = longest;
    if (ChatList(player).Lines().empty()) state.SkipWithError("the window showed no long line");
    Benchmarks::Figure(state, "Resident memory's growth after 2,000 chat lines of 60 KB, with the chat window open",
                       growth, kBudgetMb, "MB");
}
BENCHMARK(ChatLongLines)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
