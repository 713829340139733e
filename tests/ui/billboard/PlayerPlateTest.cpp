#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "character/Player.h"
#include "engine/assets/Template.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/ControlsTest.h"
#include "ui/billboard/Billboard_Player.h"

namespace {

using namespace Common;
using namespace Modules::UI;

/// A plate with all that it binds, over nobody yet.
Billboard_Player& NewPlate() {
    static const std::shared_ptr<Template> plate = Template::FromJson(Json::parse(R"({
        "name": "Plate", "components": [{"type": "Billboard_Player"}],
        "children": [{"name": "followPos", "components": [{"type": "FollowPosition"}]},
                     {"name": "drawn", "components": [{"type": "Widget"}]},
                     {"name": "lines"}, {"name": "kinfolkRoot"},
                     {"name": "lbl_Name", "components": [{"type": "Label"}]},
                     {"name": "labDanceClubName", "components": [{"type": "Label"}]},
                     {"name": "obj_Title", "components": [{"type": "EffectCtrl"}]}]})"));
    return *plate->Instantiate().GetComponent<Billboard_Player>();
}

/// A skin on its own node under `model`, whose one bone is the head, round points from `low` to `high` by it.
SkinnedMeshRenderer& Wear(Node& model, const char* name, Node& head, Vec3 low, Vec3 high) {
    auto& skin = Node::Create(name, model).AddComponent<SkinnedMeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.resize(2);
    mesh->vertices[0].position = low;
    mesh->vertices[1].position = high;
    mesh->skin.assign(2, {.joints = {0}});
    mesh->bindPoses = {Mat4(1)};
    skin.mesh = mesh;
    skin.bones = {head};
    return skin;
}

using PlayerPlateTest = Testing::ControlsTest;

// The skins that a plate finds on its player's model are kept, and found anew as her outfit changes: a hat put on,
// switched off with its node or on its own, taken off the model and put back, and thrown away.
TEST_F(PlayerPlateTest, APlayersHeadIsFoundAnewAsHerOutfitChanges) {
    Node& model = Node::Create("Model");
    Node& head = Node::Create(std::string(Modules::Player::BipHeadName), Node::Create("Bip001", model));
    Wear(model, "Face", head, {-0.1f, -0.1f, 0}, {0.1f, 0.1f, 0});
    Billboard_Player& plate = NewPlate();
    plate.ChangeTarget(head, {});
    const Billboard::View view{.toClip = Mat4(1), .pixels = {1000, 1000}};
    const std::optional<Rect> bare = plate.HeadRect(view);
    ASSERT_TRUE(bare);
    const auto top = [&] {
        const std::optional<Rect> rect = plate.HeadRect(view);
        return rect ? rect->Max().y : 0;
    };
    EXPECT_EQ(top(), bare->Max().y) << "found again as it was";

    SkinnedMeshRenderer& hat = Wear(model, "Hat", head, {-0.1f, 0.1f, 0}, {0.1f, 0.4f, 0});
    const float withTheHat = top();
    EXPECT_GT(withTheHat, bare->Max().y + 100) << "a hat put on";
    hat.GetNode().SetActive(false);
    EXPECT_EQ(top(), bare->Max().y) << "its node switched off";
    hat.GetNode().SetActive(true);
    EXPECT_EQ(top(), withTheHat) << "its node switched on";
    hat.SetEnabled(false);
    EXPECT_EQ(top(), bare->Max().y) << "the hat disabled";
    hat.SetEnabled(true);
    EXPECT_EQ(top(), withTheHat) << "the hat enabled";
    Node& elsewhere = Node::Create("Elsewhere");
    hat.GetNode().SetParent(elsewhere);
    EXPECT_EQ(top(), bare->Max().y) << "taken off the model";
    hat.GetNode().SetParent(model);
    EXPECT_EQ(top(), withTheHat) << "put back on it";
    hat.GetNode().Destroy();
    EXPECT_EQ(top(), bare->Max().y) << "thrown away";
}

}  // namespace
