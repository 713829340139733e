#include <gtest/gtest.h>

#include "data/TableSet.h"
#include "data/tables/Config_t_scene.h"
#include "engine/app/Application.h"
#include "engine/assets/Template.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "platform/Files.h"
#include "resources/AssetBundleDependencies.h"
#include "resources/lighting/LightMapDataLoader.h"
#include "resources/loaders/ModelLoaders.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestEnvironment.h"

namespace {

using namespace Common;
using namespace Engine;

// Half of a view's budget; the rest is for the players.
constexpr int kMostTriangles = 13000;

TEST(Places, EverySocialSceneIsLitWalkableAndWithinItsBudget) {
    const Testing::LogWatch log;
    const Testing::TestEnvironment environment;
    Application app({.display = Display::Offscreen});
    TableSet tables = TableSet::Load(Platform::PackageFolder());
    const TableSet::Scope useTables(tables);
    AssetBundleDependencies::LoadAndParse();

    for (const Item_t_scene& scene : Config_t_scene::Instance()->Array()) {
        if (scene.f_SceneType != SceneType::Main && scene.f_SceneType != SceneType::Wait) continue;
        SCOPED_TRACE(scene.f_Resources);
        ModelAssetBundleItem stage("Social/", scene.f_Resources), utility("Social/", scene.f_Resources + "_utility");
        stage.Load();
        utility.Load();
        Node& stageRoot = stage.Template->Instantiate();
        utility.Template->Instantiate().GetComponent<LightMapDataLoader>()->Load(stageRoot, scene.f_Resources);
        EXPECT_TRUE(NavSurface::NearestPoint(Vec3(0), 0.3f));

        Camera& camera = Node::Create("Camera").AddComponent<Camera>();
        for (const auto& [view, from] : {std::pair("near", Vec3(0, 3.5f, -8)), std::pair("far", Vec3(12, 10, -12))}) {
            camera.GetNode().SetPosition(from);
            camera.GetNode().LookAt({0, 1.5f, 0});
            app.Step(0.1);
            EXPECT_LT(Graphics::Statistics().triangles, kMostTriangles);
            Platform::WriteAtomically(Testing::ShotsFolder() / fmt::format("Places.{}.{}.png", scene.f_Resources, view),
                                      app.Screenshot().EncodePng());
        }
        World::Current().ClearScene();
    }
}

}  // namespace
