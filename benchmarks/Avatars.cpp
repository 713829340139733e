// Whole avatars: a crowd's frame and a change of outfit. GL's time is left out.

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "character/GeneralCharacterData.h"
#include "data/TableSet.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "resources/AssetBundleDependencies.h"
#include "tests/support/SampleAvatars.h"
#include "tests/support/TestEnvironment.h"

namespace Modules {
namespace {

using Testing::LoadAvatar;
using Testing::SampleBody;

constexpr double kFrame = 1.0 / 60;
constexpr float kAspect = 16.0f / 9;

// Each has swinging hair, a whole set of clothes and accessories.
const std::vector<uint32_t> kGala{50003, 50402, 50303, 50802, 80702, 80902, 81702, 72103, 82104};
const std::vector<uint32_t> kStreet{50004, 50102, 50204, 50302, 50701, 81203, 81301, 72102, 82102};

// The environment and the world are members, so they are ready before the constructor's body loads
// the tables and the character data. Anything declared after a Stage is destroyed before its world
// is.
struct Stage {
    Stage() {
        Service<TableSet>() = TableSet::Load(Testing::ContentFolder() / "package");
        AssetBundleDependencies::LoadAndParse();
        GeneralCharacterData::Instance().Init();
    }

    Testing::TestEnvironment environment;
    World world;
};

/// States, clips, spring chains, effects, and the draw calls with their bone matrices.
void UpdateFiftyAvatars(benchmark::State& state) {
    Stage stage;
    std::vector<Owned<Player>> crowd;
    for (int i = 0; i < 50; ++i) {
        crowd.push_back(LoadAvatar(SampleBody(SexType::Girl, i % 2 ? kGala : kStreet)));
        // Ten to a row and five rows deep: avatar 37 stands at x = 2, z = 18. Neighbours in a row
        // wear different outfits, as odd numbers get kGala and even ones kStreet.
        crowd.back()->ModelRoot()->SetPosition({i % 10 - 5, 0, 15 + i / 10});
    }
    const auto& camera = Node::Create("Camera").AddComponent<Camera>();

    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        watch.Start();
        // The avatars' own updates go on both sides of the world's step, and the draw list is
        // collected last, from the finished pose.
        for (const auto& avatar : crowd) avatar->Update();
        stage.world.Step(kFrame);
        for (const auto& avatar : crowd) avatar->LateUpdate();
        if (state.range(0)) benchmark::DoNotOptimize(Graphics::Collect(camera, kAspect));
        watch.Stop();
    }
    Benchmarks::Figure(
        state, state.range(0) ? "50 animated avatars updated, with their draw lists" : "50 animated avatars updated",
        watch.MillisecondsEach(state), state.range(0) ? 1.5 : 0.75, "ms");
    // Without this check a crowd that stood still would pass the budget with ease. Only the last
    // avatar is looked at.
    if (!crowd.back()->CharacterAim()->IsPlaying()) state.SkipWithError("The crowd is not animated");
    // Collected once more outside the stopwatch, so the count is reported for the run without draw
    // lists too.
    state.counters["meshes"] = Graphics::Collect(camera, kAspect).calls.size();
}
BENCHMARK(UpdateFiftyAvatars)->ArgName("drawCalls")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

/// Two others wear the outfits, which keeps their bundles loaded.
void ChangeOutfit(benchmark::State& state) {
    Stage stage;
    // Both must outlive the loop: if they went, the timed change could include loading bundles.
    const Owned<Player> wearers[] = {LoadAvatar(SampleBody(SexType::Girl, kGala)),
                                     LoadAvatar(SampleBody(SexType::Girl, kStreet))};
    const Owned<Player> avatar = LoadAvatar(SampleBody(SexType::Girl));

    bool gala = false;
    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        // Flipped before the change, so the first iteration puts on kGala and every later one
        // swaps to the other outfit; none dresses the avatar in what it already wears. After 100
        // iterations it is left in kStreet, and that is the outfit whose items are counted.
        gala = !gala;
        watch.Start();
        avatar->ChangeAllCostume({}, gala ? kGala : kStreet);
        // The frame after the change is part of its cost.
        stage.world.Step(kFrame);
        watch.Stop();
    }
    Benchmarks::Figure(state, "A change of outfit from loaded bundles", watch.MillisecondsEach(state), 1.5, "ms");
    state.counters["items"] = Testing::ItemsOn(*avatar).size();
}
BENCHMARK(ChangeOutfit)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace Modules
