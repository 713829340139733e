/*
 * Loads the main, waiting and dance scenes listed in the scene table, lights them and checks that
 * fixed views of them stay below a triangle limit. A test instantiates a scene's models, hands the
 * stage to the light map loader and renders it offscreen, leaving a screenshot of each view. Main
 * and waiting scenes must also have a walkable point near the origin. The world is cleared after
 * each scene, so that the next one is measured alone.
 */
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

class Places : public testing::Test {
protected:
    // The body runs after the members below are built, so the application and the tables already
    // exist.
    Places() { AssetBundleDependencies::LoadAndParse(); }

    Node& Place(std::string_view folder, const std::string& name) {
        ModelAssetBundleItem& model = m_models.emplace_back(folder, name);
        model.Load();
        return model.Template->Instantiate();
    }

    void ExpectWithinBudget(const std::string& shot, Vec3 from) {
        Camera& camera = Node::Create("Camera").AddComponent<Camera>();
        camera.GetNode().SetPosition(from);
        camera.GetNode().LookAt({0, 1.5f, 0});
        // The statistics and the screenshot both need a frame drawn with the new camera.
        m_app.Step(0.1);
        EXPECT_LT(Graphics::Statistics().triangles, kMostTriangles) << shot;
        Platform::WriteAtomically(Testing::ShotsFolder() / fmt::format("Places.{}.png", shot),
                                  m_app.Screenshot().EncodePng());
        // A scene may be viewed twice, so the camera goes before the next view adds its own.
        camera.GetNode().Destroy();
    }

private:
    Testing::LogWatch m_log;
    Testing::TestEnvironment m_environment;
    Application m_app{{.display = Display::Offscreen}};
    TableSet m_tables = TableSet::Load(Platform::PackageFolder());
    TableSet::Scope m_useTables{m_tables};
    // Declared last and so destroyed first, while the tables and the application are still there.
    std::deque<ModelAssetBundleItem> m_models;
};

TEST_F(Places, EverySocialSceneIsLitWalkableAndWithinItsBudget) {
    for (const Item_t_scene& scene : Config_t_scene::Instance()->Array()) {
        if (scene.f_SceneType != SceneType::Main && scene.f_SceneType != SceneType::Wait) continue;
        const std::string& name = scene.f_Resources;
        Node& stage = Place("Social/", name);
        // The loader of a social scene sits on a separate "_utility" model; a dance stage carries
        // its own.
        Place("Social/", name + "_utility").GetComponent<LightMapDataLoader>()->Load(stage, name);
        EXPECT_TRUE(NavSurface::NearestPoint(Vec3(0), 0.3f)) << name;
        ExpectWithinBudget(name + ".near", {0, 3.5f, -8});
        ExpectWithinBudget(name + ".far", {12, 10, -12});
        World::Current().ClearScene();
    }
}

TEST_F(Places, EveryDanceStageIsLitAndWithinItsBudget) {
    for (const Item_t_scene& scene : Config_t_scene::Instance()->Array()) {
        if (scene.f_SceneType != SceneType::Dance) continue;
        Node& stage = Place("Stage/", scene.f_Resources);
        stage.GetComponent<LightMapDataLoader>()->Load(stage, scene.f_Resources);
        ExpectWithinBudget(scene.f_Resources, {0, 2, 5});
        World::Current().ClearScene();
    }
}

}  // namespace
