// Checks that the avatars' assets keep the promises of docs/avatar-content.md and of the rows that name them.

#include <gmock/gmock.h>

#include "core/utility/Strings.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_character.h"
#include "data/tables/Config_t_character_repaint.h"
#include "data/tables/Config_t_equip.h"
#include "data/tables/Config_t_equip_put_pos.h"
#include "data/tables/Config_t_item.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/Folders.h"
#include "tests/support/LogWatch.h"

namespace Common {
namespace {

using Slot = ItemCoustum_2rdType;

// Gives each test the built package, its tables and a log watch. Members are made in the order
// they are written: `tables` loads from `package` and `use` refers to `tables`, so neither may
// move above what it needs.
class AvatarContent : public testing::Test {
protected:
    // Only the relative path is lower-cased, so a table row may spell a model in any case while
    // the package's files are lower case. The callback opens the bundles that this one asks for in
    // the same way. It holds `this`, so it must not be called after the fixture is gone.
    std::shared_ptr<Engine::Bundle> Open(std::string_view path) const {
        return Engine::Bundle::Open(package / ToLower(path), [this](std::string_view other) { return Open(other); });
    }

    std::shared_ptr<Engine::Template> LoadModel(const std::string& folder, const std::string& name) const {
        return Open(fmt::format("model/{}/{}.u", folder, name))->Resolve<Engine::Template>(name);
    }

    Testing::LogWatch log;
    const std::filesystem::path package = Testing::ContentFolder() / "package";
    const TableSet tables = TableSet::Load(package);
    const TableSet::Scope use{tables};
};

TEST_F(AvatarContent, EveryWearableHasWhatItsSlotLoads) {
    const auto body = LoadModel("character", "g_body");
    for (const auto& equip : Config_t_equip::Instance()->Array()) {
        SCOPED_TRACE(equip.f_ItemID);
        const Slot slot = Config_t_item::Instance()->GetConfig(equip.f_ItemID)->Part();
        if (equip.f_Model.empty()) continue;
        // Face parts, and models whose name starts with "t_", are looked for as pictures. LoadAll
        // decodes what the bundle holds, so a damaged picture fails here as well as a missing one.
        if (IsFacePart(slot) || equip.f_Model.starts_with("t_")) {
            EXPECT_NO_THROW(Open("image/model/" + equip.f_Model + ".u")->LoadAll());
            continue;
        }
        EXPECT_NO_THROW(LoadModel(slot <= Slot::Gloves ? "cloth" : "equip", equip.f_Model));
        // The comparison leans on the order of the enum: slots up to Gloves are cloth, and later
        // ones hang on a bone of the body. Vehicle is left out of the bone check.
        if (slot <= Slot::Gloves || slot == Slot::Vehicle) continue;
        const std::string& bone = Config_t_equip_put_pos::Instance()->GetConfig(slot)->f_BoneName_Girl;
        EXPECT_TRUE(bone.empty() || body->Root().FindDescendant(bone)) << bone;
    }
}

TEST_F(AvatarContent, EachFaceShapeMovesSomethingAndADressedAvatarStaysLight) {
    constexpr float kVisibleMove = 0.003f;
    constexpr size_t kMostTriangles = 4200;
    for (const auto& character : Config_t_character::Instance()->Array()) {
        // The body is the first in the list, so its triangles count towards the limit together
        // with the clothes. 4200 triangles are 12600 indices.
        std::vector models{LoadModel("character", character.f_Model)};
        const auto face = models[0]->Root().Find(character.f_Gender == SexType::Boy ? "b_face_000" : "g_face_000");
        const auto& shapes = face->GetComponent<Engine::SkinnedMeshRenderer>()->mesh->blendShapes;
        ASSERT_EQ(shapes.size(), 48u);
        for (const Engine::BlendShape& shape : shapes) {
            const auto moves = [](const Engine::Vec3& offset) { return glm::length(offset) > kVisibleMove; };
            EXPECT_TRUE(std::ranges::any_of(shape.positions, moves)) << shape.name;
        }

        for (const uint16_t id : character.GetClothList()) {
            const auto part = Config_t_character_repaint::Instance()->GetConfigById(id);
            // Face parts are pictures, as in the test above, so they add no triangles.
            if (part->IsFace()) continue;
            models.push_back(LoadModel("cloth", Config_t_equip::Instance()->GetConfig(part->f_ItemID)->f_Model));
        }
        size_t triangles = 0;
        for (const auto& model : models) {
            for (const auto* renderer : model->Root().GetComponentsInTree<Engine::SkinnedMeshRenderer>()) {
                triangles += renderer->mesh->indices.size() / 3;
            }
        }
        EXPECT_LE(triangles, kMostTriangles);
    }
}

}  // namespace
}  // namespace Common
