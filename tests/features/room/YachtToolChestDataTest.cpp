// A tool chest's record and its model: the opening effect hidden until it opens, the model given back at once or
// two seconds after the open clip, the callback after it, and a model given back only once.
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "features/room/YachtToolChestData.h"
#include "tests/support/ClientSystemsTest.h"

namespace Common {
namespace {

class YachtToolChest : public Testing::ClientSystemsTest {
protected:
    /// A model of the sample chest, with its effect.
    static Engine::Node& Model() {
        Engine::Node& model = Engine::Node::Create("yacht_box_1");
        Engine::Node::Create("Dummy001", model);
        return model;
    }
};

TEST_F(YachtToolChest, WithoutTheOpeningTheModelGoesAtOnceAndWithItTwoSecondsLater) {
    Engine::Node& quick = Model();
    const auto first = YachtToolChestData::CreateData(1, 3);
    first->ShowModelTop(quick, "Chest");
    ASSERT_TRUE(first->EffetPar);
    EXPECT_FALSE(first->EffetPar->IsActiveSelf()) << "the effect waits for the opening";
    int done = 0;
    first->RecycleMode(false, Unowned([&done] { ++done; }));
    EXPECT_EQ(done, 1) << "before the call returns";
    EXPECT_FALSE(first->obj);

    Engine::Node& opened = Model();
    const auto second = YachtToolChestData::CreateData(1, 4);
    second->ShowModelTop(opened, "Chest");
    second->RecycleMode(true, Unowned([&done] { ++done; }));
    EXPECT_TRUE(second->EffetPar->IsActiveSelf());
    StepSeconds(1.9);
    EXPECT_EQ(done, 1);
    StepSeconds(0.2);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(second->obj);
    second->RecycleMode();
    second->RecycleModelTop();
    EXPECT_FALSE(second->obj) << "a second time gives nothing back";
}

TEST_F(YachtToolChest, AChestWithoutItsRowKeepsItsModel) {
    Engine::Node& model = Model();
    const auto chest = YachtToolChestData::CreateData(99, 5);
    EXPECT_FALSE(chest->ToolChestConfig());
    chest->ShowModelTop(model, "");
    chest->RecycleMode();
    EXPECT_TRUE(chest->obj);
}

}  // namespace
}  // namespace Common
