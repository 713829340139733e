// The built lighting, shaders and effects, loaded as the game loads them.

#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "resources/AssetBundleDependencies.h"
#include "resources/DecodingAhead.h"
#include "resources/lighting/LightMapDataLoader.h"
#include "resources/lighting/LightmapDataAsset.h"
#include "resources/loaders/ModelLoaders.h"
#include "tests/resources/BundleFixture.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/HeldPictures.h"
#include "tests/support/TestEnvironment.h"

namespace {

using namespace Engine;
using Testing::IsRgb;

// Bases are constructed in the order listed, so the environment is ready before the graphics and
// is torn down after them.
struct StageLookTest : private Testing::TestEnvironment, Testing::GraphicsTest {
    // Builds a lit white square that is both the stage's root and the holder of its loader. The
    // child asks for a lightmap without having a renderer, so each load also has to cope with
    // that.
    static LightMapDataLoader& LoadStage(std::string_view name) {
        Node& floor = AddSquare("Lit", Color::kWhite).GetNode();
        floor.AddComponent<LightmapRequire>().ScaleOffset = {0.5f, 0.5f, 0, 0};
        Node::Create("Marker without a renderer", floor).AddComponent<LightmapRequire>();
        auto& loader = floor.AddComponent<LightMapDataLoader>();
        loader.Load(floor, name);
        return loader;
    }

    static std::shared_ptr<Texture> Plain(int side, Color32 color) {
        return std::make_shared<Texture>(Image(side, side, color));
    }

    // A reference to the current lighting, so it shows every change a loader makes; a test that
    // needs the earlier state has to copy it.
    Lighting& lighting = Lighting::Current();
};

TEST_F(StageLookTest, TheLatestStageKeepsItsLightingUntilItGoesItself) {
    LightMapDataLoader& old = LoadStage("TestStage");
    // The names differ only in case and lead to the same stage data.
    LightMapDataLoader& latest = LoadStage("TESTSTAGE");
    EXPECT_EQ(latest.GetNode().GetComponent<MeshRenderer>()->lightmapScaleOffset, Vec4(0.5f, 0.5f, 0, 0));

    // The older loader no longer owns the lighting, so its end must not clear what the later one
    // set.
    old.GetNode().Destroy();
    EXPECT_TRUE(lighting.sky && lighting.fog.enabled);
    // The square is white, so the pixel shows the light alone: 0x40, 0x38 and 0x6A doubled are
    // 128, 112 and 212.
    EXPECT_THAT(PixelAt(0, 0), IsRgb(0x40 * 2, 0x38 * 2, 0x6A * 2));

    latest.GetNode().Destroy();
    EXPECT_FALSE(lighting.sky || lighting.fog.enabled || !lighting.lightmaps.empty());
}

TEST_F(StageLookTest, AStageWithoutFogClearsItAndOneWithoutDataChangesNothing) {
    LoadStage("TestStage");
    const Lighting before = lighting;
    // Only the loader is destroyed, not its floor. Having applied nothing, it must not clear the
    // lighting of TestStage when it goes.
    LoadStage("Nowhere").Destroy();
    EXPECT_TRUE(log.TakeError("nowhere_lightmap"));
    // Neither the fog nor the sky, the lightmaps or the ambient light.
    EXPECT_TRUE(lighting.fog.enabled);
    EXPECT_EQ(std::tuple(lighting.fog.color, lighting.fog.mode, lighting.fog.startDistance, lighting.fog.endDistance),
              std::tuple(before.fog.color, before.fog.mode, before.fog.startDistance, before.fog.endDistance));
    EXPECT_EQ(lighting.sky, before.sky);
    // Has to stop the test on a mismatch, because the loop below indexes both lists by the earlier
    // size.
    ASSERT_EQ(lighting.lightmaps.size(), before.lightmaps.size());
    for (size_t i = 0; i < before.lightmaps.size(); ++i)
        EXPECT_EQ(lighting.lightmaps[i].color, before.lightmaps[i].color);
    EXPECT_EQ(std::pair(lighting.ambientFromAbove, lighting.ambientFromBelow),
              std::pair(before.ambientFromAbove, before.ambientFromBelow));

    // This asset sets neither fog nor sky, so applying it has to remove those of TestStage. It is
    // handed over directly and applied by Init, with no bundle involved.
    const auto clear = std::make_shared<LightmapDataAsset>();
    clear->Maps = {{.Index = 0}, {.Index = 2}};
    auto& loader = Node::Create("Square_Utility").AddComponent<LightMapDataLoader>();
    loader.set_Asset(clear);
    loader.Init();
    EXPECT_TRUE(log.TakeError("config(2) more than [LightmapRequire] count(2)"));
    EXPECT_EQ(lighting.lightmaps.size(), 2u);
    EXPECT_FALSE(lighting.fog.enabled || lighting.sky);
}

using LightmapsAhead = Testing::BundleTest;

TEST_F(LightmapsAhead, AStagesLightmapsDecodedAheadAreWhatItsLoadTakes) {
    // The counters are static and would otherwise carry over from an earlier test.
    Testing::HeldPictures::Reset();
    Package("assetdata/lightmap/held_lightmap.u",
            {{"held_lightmap.lightmap", R"({"Maps": [{"CLightmapData": {"LightmapColor": "lightmap0.heldpic"}}]})"},
             {"lightmap0.heldpic", ""}});
    const std::unique_ptr<DecodingAhead> ahead = LightMapDataLoader::DecodePicturesAhead("Held");
    // Waiting for the end keeps the counts below independent of timing: a load that began earlier
    // could meet a picture still being decoded.
    EXPECT_TRUE(Testing::Eventually([&] { return ahead->IsDone(); }, std::chrono::seconds(5)));

    Node& stage = Node::Create("Held");
    stage.AddComponent<LightmapRequire>();
    stage.AddComponent<LightMapDataLoader>().Load(stage, "Held");
    ASSERT_EQ(Lighting::Current().lightmaps.size(), 1u);
    EXPECT_TRUE(Lighting::Current().lightmaps[0].color);
    EXPECT_EQ(Testing::HeldPictures::onTheTestsThread, 0) << "the load decoded its lightmap";
    // Exactly one decode, and none on the test's thread, shows that the load took the finished
    // picture and did not decode it again.
    EXPECT_EQ(Testing::HeldPictures::onOtherThreads, 1);
}

TEST_F(StageLookTest, EveryBuiltShaderCompilesAndDraws) {
    for (const auto& file : std::filesystem::directory_iterator(Platform::PackageFolder() / "model/shader")) {
        // The square is drawn with the shader of the name it is given, so each shader found gets
        // something to draw.
        for (const auto& shader : Bundle::Open(file)->LoadAll<Shader>()) AddSquare(shader->ShaderName().c_str(), {});
    }
    Graphics::WarmUpShaders();
    app.Draw();
    EXPECT_GE(Graphics::Statistics().drawCalls, 5);
}

TEST_F(StageLookTest, MakeUpIsLaidOverTheTintedFace) {
    // Loaded before the material is made, which finds its shader by name.
    ShaderAssetBundleItem shaders("Merrow");
    shaders.Load();
    Material makeup("Custom/FaceMakeup");
    makeup.SetColor("_SkinColor", Color::FromBytes(150, 75, 75));
    makeup.SetTexture("_Part2_Tex", Plain(64, {0, 0, 255, 255}));
    makeup.SetVector("_Part2_Offset", {512, 256, 0, 0});
    makeup.SetVector("_Part2_RotScale", {90, 1, 4, 0});

    const auto face = RenderTexture::Temporary({512, 512});
    // The source is a single grey pixel stretched over the whole target, so differences between
    // painted pixels come from the make-up alone.
    Graphics::Blit(*Plain(1, {200, 200, 200, 255}), *face, makeup);
    const Image painted = face->ReadPixels();
    // The first point lies within the blue part, whose opaque colour hides the tint. The second
    // lies outside it and shows the tint alone: on a grey of 200, a skin value of 150 leaves 200
    // and 75 gives 100.
    EXPECT_THAT(painted.At(370, 384), IsRgb(0, 0, 255));
    EXPECT_THAT(painted.At(256, 430), IsRgb(200, 100, 100));
}

/// Leaves a sheet of them all in the screenshots' folder.
TEST_F(StageLookTest, EveryBuiltEffectLoadsAndItsParticlesShow) {
    constexpr int kCell = 320;
    constexpr int kColumns = 5;
    // A set sorts the paths, as directory iteration has no fixed order; each effect thus keeps its
    // cell from run to run.
    std::set<Platform::Path> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Platform::PackageFolder() / "effect")) {
        if (file.is_regular_file()) files.insert(file.path());
    }
    ASSERT_FALSE(files.empty());
    // Some effects are built on a model of another bundle, which only the dependency list opens first.
    AssetBundleDependencies::LoadAndParse();
    camera.backgroundColor = Color::FromBytes(29, 16, 80);
    RenderTexture cell({kCell, kCell, true});
    // The row count is rounded up: 11 files need (11 + 4) / 5 = 3 rows, a sheet of 1600 by 960.
    Image sheet(kColumns * kCell, (files.size() + kColumns - 1) / kColumns * kCell);

    int index = 0;
    for (const Platform::Path& file : files) {
        const std::string folder = file.parent_path().filename();
        EffectAssetBundleItem item(folder + "/", file.stem());
        item.Load();
        ASSERT_TRUE(item.Template) << file;
        Node& effect = item.Template->Instantiate();
        // Effects in these two folders are built in far smaller units than the rest, hence a view
        // size of 2 and not 360.
        const bool isInScene = folder == "cloth" || folder == "dance";
        camera.orthographicSize = isInScene ? 2 : 360;
        // A negative near plane also takes in the parts of an effect that lie behind the camera.
        camera.nearPlane = -camera.farPlane;
        // Runs 0.3 seconds, so that the effect has begun to show when its picture is taken.
        for (int frame = 0; frame < 18; ++frame) app.Step(1.0 / 60, false);
        Graphics::DrawCamera(camera, cell);
        // The first row gets the highest y. On a sheet 960 high, index 6 goes to x 320 and y 960 -
        // 2 * 320 = 320.
        sheet.Paste(index % kColumns * kCell, sheet.Height() - (index / kColumns + 1) * kCell, cell.ReadPixels());
        ++index;

        for (ParticleSystem* emitter : effect.GetComponentsInTree<ParticleSystem>()) {
            emitter->Play();
            // Allows up to 12 simulated seconds for emitters that start late, and stops at the
            // first particle. It comes after the picture, which the restart therefore cannot
            // alter.
            for (int step = 0; step < 600 && emitter->ParticleCount() == 0; ++step) emitter->Advance(0.02f);
            EXPECT_GT(emitter->ParticleCount(), 0) << file;
        }
        // Without this the effect would still be in view in the next one's cell.
        effect.Destroy();
    }
    Platform::WriteAtomically(Testing::ShotsFolder() / "Effects.png", sheet.Opaque().EncodePng());
}

}  // namespace
