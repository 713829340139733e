/*
 * Reads a door from JSON into a template, instantiates it, copies the instance, and checks that
 * the copy's fields, references and callback belong to the copy. The small reflected components
 * cover enums, a private field, a map, owned objects and bound nodes. The Door helper writes the
 * JSON around the fields that a test passes in; the second test passes wrong ones and checks the
 * text of the TemplateError.
 */
#include "engine/assets/Template.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Class.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;

NAMED_ENUM(Mood, uint8_t, Calm, Wild = 7);

class TestTrick : public Object {
    REFLECTED(TestTrick, Object)
    Handle<Node> on;
    FIELDS(on)
};

class TestBell : public Component {
    REFLECTED(TestBell, Component)
    void Ring() { ++rings; }
    int rings = 0;
};

class TestDoor : public Component {
    REFLECTED(TestDoor, Component)

    Bound<TestBell> bell;
    std::vector<Bound<Node>> hinges;
    Mood mood = Mood::Calm;
    Color color;
    OrderedMap<int, Vec2> stops;
    std::vector<std::unique_ptr<TestTrick>> tricks;
    CallbackList<> onOpen;
    uint8_t Weight() const { return m_weight; }

private:
    uint8_t m_weight = 0;
    FIELDS(bell, hinges, mood, color, stops, tricks, onOpen, m_weight)
};

REFLECT(TestTrick);
REFLECT(TestBell);
REFLECT(TestDoor);
NAMED_OPERATION(TestBell, Ring);

// Splices the given text into the TestDoor component; doubled braces are fmt's escape for single
// ones. Bell and hinges can go unmentioned, as they are bound through the child nodes that carry
// the fields' names, so another bellName leaves bell unbound.
std::shared_ptr<Template> Door(const std::string& fields, const std::string& bellName = "bell") {
    return Template::FromJson(Json::parse(fmt::format(
        R"({{"name": "Door", "layer": 3, "position": [1, 0, 0], "rotation": [0, 90, 0],
             "components": [{{"type": "TestDoor", {}}}],
             "children": [{{"name": "hinges", "children": [{{"name": "top"}}, {{"name": "bottom"}}]}},
                          {{"name": "{}", "position": [0, 0, 2], "components": [{{"type": "TestBell"}}]}}]}})",
        fields, bellName)));
}

using Templates = Testing::WorldTest;

TEST_F(Templates, ACopyHasTheFieldsAndItsReferencesLeadIntoItself) {
    const auto door = Door(R"("mood": "Wild", "color": "#FF000080", "weight": 9, "stops": {"4": [1, 2]},
                              "tricks": [{"on": "hinges/top"}], "onOpen": "bell.Ring")");
    Node& first = door->Instantiate();
    // Copies the live instance, not the template, so references have to move from the first door's
    // nodes to the second's.
    Node& second = Instantiate(first);
    TestDoor& copy = *second.GetComponent<TestDoor>();

    EXPECT_EQ(first.Name(), "Door(Clone)");
    EXPECT_EQ(copy.mood, Mood::Wild);
    EXPECT_EQ(copy.color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(copy.Weight(), 9);
    EXPECT_EQ(copy.stops.at(4), Vec2(1, 2));
    EXPECT_EQ(copy.hinges.at(1).Get(), second.Find("hinges/bottom").Get());
    EXPECT_EQ(copy.tricks.at(0)->on, second.Find("hinges/top"));
    EXPECT_EQ(copy.bell->GetNode().Layer(), 3);
    // The door stands at x = 1 and its quarter turn carries the bell's local (0, 0, 2) to (2, 0,
    // 0), which makes (3, 0, 0).
    EXPECT_LT(glm::distance(copy.bell->GetNode().Position(), Vec3(3, 0, 0)), 1e-5f);

    copy.onOpen();
    EXPECT_EQ(copy.bell->rings, 1);
    EXPECT_EQ(first.GetComponent<TestDoor>()->bell->rings, 0);
}

TEST_F(Templates, AMistakeNamesTheThingAtFault) {
    // 256 is one more than a uint8_t holds, and the node top exists but carries no TestBell.
    const std::pair<const char*, const char*> cases[] = {
        {R"("weight": 256)", "weight: 256"},
        {R"("mood": "Sleepy")", "Sleepy"},
        {R"("colour": "#FFFFFF")", "TestDoor has no field colour"},
        {R"("bell": "top")", "Door/hinges/top has no TestBell"},
        {R"("onOpen": "bell.Toll")", "bell.Toll"},
        {R"("tricks": [{"on": "nowhere"}])", "no node 'nowhere'"},
    };
    for (const auto& [fields, message] : cases) {
        EXPECT_THAT([&] { Door(fields); }, testing::ThrowsMessage<TemplateError>(HasSubstr(message)));
    }
    EXPECT_THAT([] { Door(R"("weight": 1)", "chime"); },
                testing::ThrowsMessage<TemplateError>(HasSubstr("no node is bound to the field bell")));
}

}  // namespace
}  // namespace Engine
