// What a chat channel of 2,000 lines of different heights costs: opening it, and a frame of scrolling through it. Only
// the cells around the visible part exist, so neither should depend on the number of lines.

#include <benchmark/benchmark.h>

#include <deque>

#include "benchmarks/Figures.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "tests/support/UiStage.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"

namespace {

using namespace Common;

constexpr double kFrame = 1.0 / 60;
constexpr int kLines = 2000;
constexpr float kWrapWidth = 330;

/// One line of the channel, of one to four wrapped text lines.
struct BenchLine {
    std::string text;
};

std::vector<DFSLine> MixedLines() {
    static const std::string kWords[] = {"你好！", "Anyone up for a duet in room 3? ", "今晚的舞会几点开始？",
                                         "Perfect combo x128 ", "新衣服真好看 "};
    std::vector<DFSLine> lines;
    for (int i = 0; i < kLines; ++i) {
        auto line = std::make_shared<BenchLine>();
        for (int word = 0; word <= i % 7; ++word) line->text += kWords[(i + word) % std::size(kWords)];
        lines.push_back(line);
    }
    return lines;
}

/// A channel list with a pool of cells: a bubble behind a label that wraps.
class Channel : public Object {
public:
    explicit Channel(Testing::UiStage& stage) : m_stage(stage) {
        Panel& panel = stage.Add<Panel>();
        panel.SetClip({}, {420, 560});
        ScrollView& scroll = panel.GetNode().AddComponent<ScrollView>();
        scroll.startsAtEnd = true;
        view = &panel.GetNode().AddComponent<DynamicFlexibleSizeScrollView>();
        LayoutTable& table = stage.Add<LayoutTable>({-200, 280}, panel);
        table.spacing = {0, view->offset};
        m_pool = &stage.Add<Widget>();
        m_pool->GetNode().SetActive(false);

        view->getItemCtrl = Bind(this, &Channel::TakeCell);
        view->onInitItem = Bind(this, &Channel::Fill);
        view->recycleChatInfoCell = Bind(this, &Channel::GiveBack);
        view->recycleAllChatInfoCell = Bind(this, [this](std::vector<Handle<DFSItemCtrl>>& cells) {
            for (const Handle<DFSItemCtrl>& cell : cells) GiveBack(*cell);
            cells.clear();
        });
    }

    DynamicFlexibleSizeScrollView* view = nullptr;
    int made = 0;
    int fills = 0;

private:
    Handle<DFSItemCtrl> TakeCell() {
        if (!m_free.empty()) {
            const Handle<DFSItemCtrl> cell = m_free.front();
            m_free.pop_front();
            cell->GetNode().SetActive(true);
            return cell;
        }
        Sprite& bubble = m_stage.AddSprite("framed", {}, {kWrapWidth + 20, 40});
        bubble.SetPivot({0, 1});
        Label& label = m_stage.AddLabel("", {10, -8}, {kWrapWidth, 30}, bubble);
        label.SetPivot({0, 1});
        label.SetOverflow(TextOverflow::GrowHeight);
        DFSItemCtrl& cell = bubble.GetNode().AddComponent<DFSItemCtrl>();
        cell.widget = bubble;
        ++made;
        return cell;
    }

    void Fill(DFSItemCtrl& cell, const DFSLine& line, int index) {
        ++fills;
        cell.SetData(line, index);
        Label& label = *cell.GetNode().GetComponentInTree<Label>();
        label.SetText(cell.DataAs<BenchLine>()->text);
        cell.widget->SetHeight(label.Size().y + 16);
    }

    void GiveBack(DFSItemCtrl& cell) {
        cell.GetNode().SetParent(m_pool->GetNode());
        cell.GetNode().SetActive(false);
        m_free.push_back(cell);
    }

    Testing::UiStage& m_stage;
    Widget* m_pool = nullptr;
    std::deque<Handle<DFSItemCtrl>> m_free;
};

// Opening: the owner gives back the cells, hands over the whole list and draws the first frame.
void ChatChannelOpen(benchmark::State& state) {
    constexpr double kBudgetMs = 50;
    World world;
    Testing::UiStage stage;
    Channel channel(stage);
    const std::vector<DFSLine> lines = MixedLines();
    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        watch.Start();
        channel.view->RecycleAllChatInfoCell();
        channel.view->ShowAllItems(lines);
        world.Step(kFrame);
        watch.Stop();
    }
    Benchmarks::Figure(state, "Opening a chat channel of 2,000 lines", watch.MillisecondsEach(state), kBudgetMs, "ms");
}
BENCHMARK(ChatChannelOpen)->Unit(benchmark::kMillisecond)->Iterations(50);

// Scrolling: the view is dragged from the newest line up through the channel and back, at a screenful a second,
// growing and shrinking its ends a cell a frame.
void ChatChannelScroll(benchmark::State& state) {
    constexpr double kBudgetMs = 2;
    constexpr float kStep = 560.0f / 60;
    World world;
    Testing::UiStage stage;
    Channel channel(stage);
    channel.view->ShowAllItems(MixedLines());
    world.Step(kFrame);
    ScrollView& scroll = *channel.view->View();
    Node& content = scroll.GetNode();
    Panel& panel = scroll.GetPanel();

    int frame = 0;
    channel.fills = 0;
    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        // Up for 600 frames, then down again, as a finger would move the content.
        const float step = (frame++ / 600) % 2 == 0 ? -kStep : kStep;
        watch.Start();
        const Vec3 at = content.LocalPosition() + Vec3(0, step, 0);
        content.SetLocalPosition(at);
        panel.SetClipOffset({0, -at.y});
        world.Step(kFrame);
        watch.Stop();
    }
    state.counters["cells"] = channel.made;
    state.counters["fills"] = channel.fills;
    if (channel.fills < 100) state.SkipWithError("the scrolling passed too few lines to measure");
    if (channel.made > 2 * channel.view->itemCount)
        state.SkipWithError("the view made a cell for every line it passed");
    Benchmarks::Figure(state, "A frame of scrolling a chat channel of 2,000 lines", watch.MillisecondsEach(state),
                       kBudgetMs, "ms");
}
BENCHMARK(ChatChannelScroll)->Unit(benchmark::kMicrosecond)->Iterations(2400);

}  // namespace
