// The engine's share of a crowd: clips, spring chains and the matrices that skinning needs.

#include <benchmark/benchmark.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SpringChain.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/scene/World.h"
#include "tests/support/Folders.h"

namespace Engine {
namespace {

constexpr int kFigures = 50;
constexpr int kColliders = 9;

template <class T>
std::shared_ptr<T> LoadBuilt(const std::string& folder, const std::string& name) {
    return Bundle::Open(Testing::ContentFolder() / "package" / folder / (name + ".u"))->Resolve<T>(name);
}

void AddTwinTails(Node& figure) {
    std::vector<Handle<SpringCollider>> colliders;
    for (int i = 0; i < kColliders; ++i) {
        // All nine sit on the spine node, and both tails share them, so each chain is tested
        // against the full set.
        colliders.emplace_back(figure.FindDescendant("Bip001 Spine")->AddComponent<SpringCollider>());
    }
    for (int tail = 0; tail < 2; ++tail) {
        auto& chain = figure.AddComponent<SpringChain>();
        chain.colliders = colliders;
        Handle<Node> bone = chain.root = Node::Create("Tail", figure.FindDescendant("Bip001 Head"));
        for (int joint = 0; joint < 3; ++joint) {
            bone = Node::Create("Joint", bone);
            bone->SetLocalPosition({0, -0.15f, 0});
        }
    }
}

/// Every figure is in the middle of a fade, which is the most that a player does.
void AnimateFiftyFigures(benchmark::State& state) {
    World world;
    const auto body = LoadBuilt<Template>("model/character", "g_body");
    const std::vector clips{LoadBuilt<Clip>("animation/girl", "zou"), LoadBuilt<Clip>("animation/girl", "paobu")};
    std::vector<Node*> nodes;
    for (int i = 0; i < kFigures; ++i) {
        Node& figure = body->Instantiate();
        AddTwinTails(figure);
        ClipPlayer& player = *figure.GetComponent<ClipPlayer>();
        player.clips = clips;
        player.Play("zou");
        // The fade is so long that it cannot end while the benchmark runs, so both clips are
        // blended in every measured frame.
        player.CrossFade("paobu", 1e6f);
        nodes.push_back(&figure);
    }
    // The list grows as it is walked: each node's children are appended and visited in turn, until
    // the last leaves add none. It goes by index because appending may move the storage. Parents
    // end up before their children.
    for (size_t i = 0; i < nodes.size(); ++i) std::ranges::copy(nodes[i]->Children(), std::back_inserter(nodes));

    for (auto _ : state) {
        world.Step(1.0 / 60);
        for (const Node* node : nodes) benchmark::DoNotOptimize(&node->WorldMatrix());
    }
}
BENCHMARK(AnimateFiftyFigures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
