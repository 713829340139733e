// Builds recipes with the real step and uses the results as the game does.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <thread>

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeOf.h"
#include "engine/reflect/WriteJson.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/Folders.h"
#include "tests/support/Waiting.h"
#include "tests/support/WorldTest.h"
#include "tools/content/framework/Builder.h"
#include "tools/content/framework/Workspace.h"

namespace Content {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Measures the straight distance, so the tolerance is a radius and not a limit for each axis.
MATCHER_P2(IsAround, expected, tolerance, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) <= tolerance;
}

class ModelTest : public Testing::WorldTest {
protected:
    // The temporary project starts with copies of the real palette and figure library, so that
    // recipes can refer to them.
    ModelTest() {
        for (const char* file : {"theme/palette.yaml", "models/library/figure.yaml"}) {
            WriteFileIfChanged(folder / "content" / file, ReadFile(Testing::SourceFolder() / "content" / file));
        }
    }

    /// Builds a model called "thing" from the entries of its map, and gives the errors.
    std::vector<std::string> BuildThing(const std::string& recipe) {
        // The recipe starts on the second line of the file, which is why mistakes are expected at
        // "thing.yaml:2:". The closing brace and bracket end the map and the list that the first
        // line opens.
        WriteFileIfChanged(folder / "content/models/thing.yaml", "models: [{name: thing,\n" + recipe + "}]");
        const auto step = std::ranges::find(StepRegistration::All(), "models", &Step::name);
        return Build({folder / "content", folder / "out", folder.Path()}, {*step}).errors;
    }

    std::shared_ptr<Bundle> OpenThing() const { return Bundle::Open(folder / "out/package/thing.u"); }

    // ASSERT needs a function that returns nothing, so build errors are only expected to be absent
    // here, and the load goes on even after a failure.
    Node& Make(const std::string& recipe) {
        EXPECT_THAT(BuildThing(recipe), IsEmpty());
        return OpenThing()->Load<Template>("thing")->Instantiate();
    }

    Testing::TemporaryFolder folder;
};

TEST_F(ModelTest, EveryShapeFacesOutwardsAndKeepsItsSide) {
    for (const std::string shape :
         {"ball: 1", "box: 2", "box: 2, round: 0.3", "lathe: [[0, 1], [1, 1], [1, 0]]", "ring: [0.2, 1], rows: 4",
          "sheet: 2, sculpt: {move: [0, 1, 0]}", "tube: [[0, 0, -1, 1], [0, 0, 1, 1]]",
          "plate: [[-1, -1], [-1, 1], [1, 1], [1, -1]], depth: 1, edge: square"}) {
        // The second copy is scaled by -1 in x and moved by 9 in z, so it lands at (-5, 0, 9).
        // Mirroring reverses the winding of triangles, so it also shows whether they are turned
        // back to face outwards.
        Node& thing = Make("nodes: [{name: Solid, components: [{type: MeshCollider}], parts: {" + shape +
                           ", at: [5, 0, 0], copies: [{}, {at: [0, 0, 9], scale: [-1, 1, 1]}]}}]");
        for (const Vec3& middle : {Vec3(5, 0, 0), Vec3(-5, 0, 9)}) {
            const auto hit = CastRay({middle + Vec3(0, 3, 0.2f), -kUp}, 10);
            // The shapes have their tops near y 1: a ball of radius 1 is sqrt(1 - 0.04) = 0.98
            // high at z 0.2, inside the tolerance. A miss becomes -99 and fails.
            EXPECT_NEAR(hit ? hit->point.y : -99, 1, 0.05f) << shape;
        }
        // The mirrored copy stands at z 9, so nothing may be found at its x with the first copy's
        // z.
        EXPECT_FALSE(CastRay({{-5, 3, 0.2f}, -kUp}, 10)) << shape;
        // Otherwise its colliders would still be there to catch the next shape's rays.
        thing.Destroy();
    }
}

TEST_F(ModelTest, LimbsReachTheirMarksAndTheSkinFollows) {
    Node& figure = Make(R"(skeleton: girl,
        parts: {ball: 0.01, at: [0.379, 0.9305, 0], bones: wristR, mirror: true},
        autoplay: squat,
        clips: [{name: squat, length: 1, wrap: hold, keys: {0: {}, 1: [
            {hips.move: [0.1, -0.3, 0], handR: [0, 0, 0.5], footR: [0.2, 0, 0]}, {mirror: true}]}}])");
    // Runs past the clip's single second; `wrap: hold` then keeps the last pose.
    StepSeconds(1.1);
    const auto place = [&](const char* bone) { return figure.FindDescendant(bone)->Position(); };
    const Vec3 hand(-0.224f, 0.995f, 0.222f);
    // The last key is mirrored, so the 0.2 given to footR goes to the left foot, from x -0.064 to
    // -0.264, while the right one stays at 0.064.
    EXPECT_THAT(place("Bip001 R Foot"), IsAround(Vec3(0.064f, 0.085f, 0), 1e-3f));
    EXPECT_THAT(place("Bip001 L Foot"), IsAround(Vec3(-0.264f, 0.085f, 0), 1e-3f));
    EXPECT_GT(place("Bip001 L Calf").z, 0.2f) << "knees bend forwards";
    EXPECT_THAT(place("Bip001 L Hand"), IsAround(hand, 2e-3f));

    SkinnedMeshRenderer& skin = *figure.GetComponentInTree<SkinnedMeshRenderer>();
    // The mirrored ball's vertices come last, so the last vertex belongs to the left wrist. The
    // pose of its first joint must carry it to the hand; the tolerance of 0.015 leaves room for
    // the ball's radius of 0.01.
    const AffineRows pose = skin.Pose()[skin.mesh->skin.back().joints[0]];
    EXPECT_THAT(Vec4(skin.mesh->vertices.back().position, 1) * pose, IsAround(hand, 0.015f));
}

TEST_F(ModelTest, ClipsAlsoCarryBlendShapesAndActivation) {
    Node& thing = Make(R"(
        nodes: [{name: Blob, active: false, parts: {ball: 1}, morphs: {Lean: {move: [2, 0, 0]}}}],
        clips: [{name: pop, length: 1, tracks: [{node: Blob, property: active, keys: {0: false, 0.5: true}},
                                                {node: Blob, property: blendShape, name: Lean, keys: {0: 0, 1: 100}}]}])");
    SkinnedMeshRenderer& blob = *thing.GetComponentInTree<SkinnedMeshRenderer>();
    EXPECT_FALSE(blob.IsRunning());
    thing.GetComponent<ClipPlayer>()->Play("pop");
    StepSeconds(1.1);
    EXPECT_TRUE(blob.IsRunning());
    // A weight of 100 is the whole shape, so the centre moves by the full 2 units.
    EXPECT_THAT(blob.ShapedMesh().Bounds().center, IsAround(Vec3(2, 0, 0), 0.01f));
}

TEST_F(ModelTest, AnAgentWalksRoundAWallAndUpARampAndStopsShortOfAnIsland) {
    Make(R"(navigation: {}, parts: [{sheet: [20, 12]}, {box: [1, 3, 8], at: [-3, 1.5, 0]}, {sheet: 4, at: [20, 0, 0]},
            {sheet: [4.12, 12], at: [4, 0.5, 0], turn: [0, 0, 14]}, {box: [4, 1, 12], at: [8, 0.5, 0]}])");
    // A point 1.2 above the ground is within the reach of 2, and one 2.5 above it is not.
    EXPECT_THAT(NavSurface::NearestPoint({-8, 1.2f, 0}, 2).value(), IsAround(Vec3(-8, 0, 0), 0.04f));
    EXPECT_FALSE(NavSurface::NearestPoint({-8, 2.5f, 0}, 2));

    Node& walker = Node::Create("Walker");
    walker.SetPosition({-8, 0, 0});
    auto& agent = walker.AddComponent<NavAgent>();
    ASSERT_TRUE(agent.SetDestination({8, 1, 0}));
    // The wall spans z -4 to 4, so the first corner to steer for lies beyond one of its ends. A
    // straight line would be about 16 units long; the way round is 18.9.
    EXPECT_GT(std::abs(agent.SteeringTarget().z), 4);
    constexpr float kShortestWay = 18.9f;
    EXPECT_NEAR(agent.RemainingDistance(), kShortestWay, kShortestWay * 0.05f);
    // The limit of 400 frames, under 7 seconds, ends a walk that does not arrive.
    for (int frame = 0; agent.HasPath() && frame < 400; ++frame) {
        Step();
        const Vec3 at = walker.Position();
        ASSERT_FALSE(std::abs(at.x + 3) < 0.6f && std::abs(at.z) < 4) << "in the wall";
        // The ramp is 4.12 units long at 14 degrees, which is about 4 across and 1 up, so it
        // climbs from y 0 at x 2 to y 1 at x 6. Before it the expected height stays 0, and on the
        // box behind it 1.
        ASSERT_NEAR(at.y, InverseLerp(2, 6, at.x), 0.15f) << at.x;
    }
    EXPECT_THAT(walker.Position(), IsAround(Vec3(8, 1, 0), 0.05f));

    agent.SetDestination({20, 0, 0});
    StepSeconds(3);
    // The box ends at x 10 and the island begins at x 18. With no way across, the agent walks as
    // far as it can, stops near the edge and drops its path.
    EXPECT_NEAR(walker.Position().x, 9.5f, 0.3f);
    EXPECT_FALSE(agent.HasPath());
    agent.agentTypeId = 1;
    EXPECT_FALSE(agent.SetDestination({8, 1, 0}));
}

TEST_F(ModelTest, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"parts: {ball: 1, colour: red}", "unknown key 'colour'"},
        {"parts: {lathe: [[0, 1]]}", "at least two rows"},
        {"parts: {ball: 1, bones: tail}", "there is no bone 'tail'"},
        {"bones: {a: {}}, parts: [{ball: 1, bones: a}, {ball: 2}]", "all parts of a mesh have bones, or none"},
        {"skeleton: girl, clips: [{name: a, length: 1, base: {wing: 1}}]", "no control 'wing'"},
        {"clips: [{name: a, length: 1, keys: {1: {}, 0: {}}}]", "in order of time"},
        {"navigation: {}, parts: {sheet: 0.5}", "nowhere to walk"},
    };
    for (const auto& [recipe, message] : cases) {
        EXPECT_THAT(BuildThing(recipe), ElementsAre(AllOf(HasSubstr("thing.yaml:2:"), HasSubstr(message))));
    }
}

/// The tree as a load reads it: names, places, and renderers with their meshes, materials and bones.
Json TreeOf(const Node& node) {
    Json parts = Json::array();
    for (const auto& component : node.Components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        if (!renderer) continue;
        Json part = Json::object();
        for (const auto& material : renderer->materials)
            part["materials"].push_back(material->GetColor("_Color").ToHex());
        if (const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
            part["vertices"] = skin->mesh->vertices.size();
            part["indices"] = skin->mesh->indices.size();
            // Bones are compared by name, since two loads make separate nodes with different
            // addresses.
            for (const auto& bone : skin->bones) part["bones"].push_back(bone->Name());
        }
        parts.push_back(part);
    }
    Json children = Json::array();
    for (const Node* child : node.Children()) children.push_back(TreeOf(*child));
    const Vec3& at = node.LocalPosition();
    return {{"name", node.Name()}, {"at", {at.x, at.y, at.z}}, {"parts", parts}, {"children", children}};
}

TEST_F(ModelTest, AModelAndAClipDecodedAheadOnAnotherThreadAreWhatALoadReads) {
    Make("skeleton: girl, clips: [{name: a, length: 1}], parts: {ball: 0.5}");
    const auto ahead = OpenThing();
    const DecodeAhead model = ahead->StartDecoding<Template>("thing");
    const DecodeAhead clip = ahead->StartDecoding<Clip>("a");
    ASSERT_TRUE(Testing::Eventually([&] { return model.IsDone() && clip.IsDone(); }));
    EXPECT_FALSE(ahead->IsDecoded("thing.glb")) << "a load takes the result";

    // A second bundle of the same file has nothing decoded ahead, so its loads give the result to
    // compare with.
    const auto plain = OpenThing();
    EXPECT_EQ(TreeOf(ahead->Load<Template>("thing")->Root()), TreeOf(plain->Load<Template>("thing")->Root()));
    const auto aheadClip = ahead->Load<Clip>("a");
    const auto plainClip = plain->Load<Clip>("a");
    // Two empty lists would be equal as well, so there must be something to compare.
    EXPECT_FALSE(aheadClip->tracks.empty());
    EXPECT_EQ(WriteJson(RefTo(aheadClip->tracks)), WriteJson(RefTo(plainClip->tracks)));
    EXPECT_EQ(aheadClip->length, plainClip->length);
    EXPECT_EQ(aheadClip->Name(), "a");
}

/// The threads that decoded `.probe` clips, which are empty.
std::vector<std::thread::id> g_probeThreads;
// Each decoding adds one entry, so the size of the list counts them. The list has no lock: the
// test reads it after IsDone has told that the decoding is over.
const AssetFormat kProbeFormat = AssetFormat::Alone<Clip>(".probe", [](AssetSource&) {
    g_probeThreads.push_back(std::this_thread::get_id());
    return std::make_shared<Clip>();
});

TEST_F(ModelTest, WhatATemplateIsMadeFromDecodesAheadOfIt) {
    Make("skeleton: girl, parts: {ball: 0.5}");
    const auto built = OpenThing();
    const std::vector<std::string> files = built->Entries();
    const auto glb = std::ranges::find_if(files, [](const std::string& file) { return file.ends_with(".glb"); });
    ASSERT_NE(glb, files.end());
    const std::string model = built->Read(*glb);
    // Each call makes a fresh bundle, so nothing decoded in one is found in another.
    const auto bundle = [&](const std::string& shown) {
        return Bundle::FromBytes(
            "shown.u",
            BundleWriter().Add("thing.mesh.glb", model).Add("wave.probe", "").Add("shown.template", shown).Pack());
    };
    const std::string shown =
        R"({"name": "shown", "from": "thing.mesh", "components": [{"type": "ClipPlayer", "clips": ["wave"]}]})";
    g_probeThreads.clear();
    const auto ahead = bundle(shown);
    const DecodeAhead decode = ahead->StartDecoding<Template>("shown");
    ASSERT_TRUE(Testing::Eventually([&] { return decode.IsDone(); }));
    ASSERT_EQ(g_probeThreads.size(), 1u);
    EXPECT_NE(g_probeThreads[0], std::this_thread::get_id());
    EXPECT_FALSE(ahead->IsDecoded("shown.template"));

    const auto plain = bundle(shown);
    const auto aheadShown = ahead->Load<Template>("shown");
    // This has to come before the plain bundle's load below, which decodes its own wave.probe and
    // adds an entry.
    EXPECT_EQ(g_probeThreads.size(), 1u) << "the load took the clip decoded ahead";
    EXPECT_EQ(TreeOf(aheadShown->Root()), TreeOf(plain->Load<Template>("shown")->Root()));
    EXPECT_EQ(aheadShown->Root().GetComponent<ClipPlayer>()->clips.size(), 1u);

    // A damaged template starts nothing, and its load names it.
    const auto damaged = bundle(shown.substr(0, shown.size() / 2));
    EXPECT_TRUE(damaged->StartDecoding<Template>("shown").IsDone());
    EXPECT_THAT([&] { damaged->Load<Template>("shown"); }, ThrowsMessage<Error>(HasSubstr("shown.template")));
}

TEST_F(ModelTest, DamagedFilesAreRefusedByName) {
    Make("skeleton: girl, clips: [{name: a, length: 1}]");
    const std::string clip = OpenThing()->Read("a.clip");
    std::string strayChannel = clip;
    // Swaps the nine characters of `"node":10` for as many others, so the rest of the clip stays
    // as it was. If the text is not found, replace throws.
    strayChannel.replace(strayChannel.find("\"node\":10"), 9, "\"node\":99");

    // The cut files end in the middle of their syntax. The stray ones can be parsed but hold a
    // wrong reference: the navmesh polygon names corners 0, 1 and 2 where only corner 0 exists.
    const std::pair<std::string, std::string> files[] = {
        {"cut.clip", clip.substr(0, clip.size() / 2)},
        {"stray.clip", strayChannel},
        {"cut.timeline", R"({"tracks": [{"shots": )"},
        {"stray.navmesh", R"({"cellSize": 1, "cellHeight": 1, "corners": [[0, 0, 0]], "polygons": [[0, 1, 2]]})"},
    };
    for (const auto& [name, bytes] : files) {
        const auto bundle = Bundle::FromBytes("damaged.u", BundleWriter().Add(name, bytes).Pack());
        EXPECT_THAT([&] { bundle->LoadAll(); }, ThrowsMessage<Error>(HasSubstr(name)));
        // Also where it was decoded ahead, on another thread.
        const auto ahead = Bundle::FromBytes("damaged.u", BundleWriter().Add(name, bytes).Pack());
        // The decoding is not waited for, and its error has to come out of LoadAll below, not out
        // of this call.
        ahead->StartDecoding<Asset>(name);
        EXPECT_THAT([&] { ahead->LoadAll(); }, ThrowsMessage<Error>(HasSubstr(name)));
    }
}

}  // namespace
}  // namespace Content
