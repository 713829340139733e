/// A boy and a girl on a floor, ticked by the world. Every test must leave no bundle behind.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "tests/character/DressingRoom.h"
#include "tests/support/Actor.h"

namespace Testing {

class Playground : public DressingRoom {
protected:
    using State = Modules::PlayerStateType;

    Playground() { MakeFloorWalkable(); }

    void TearDown() override {
        Actor::DismissAll();
        Step();
        DressingRoom::TearDown();
    }

    /// The seconds that pass until the condition holds; the test fails after half a minute.
    double SecondsUntil(const std::function<bool()>& holds) {
        double seconds = 0;
        for (; !holds() && seconds < 30; seconds += kFrame) Step();
        EXPECT_TRUE(holds());
        return seconds;
    }

    double SecondsUntil(const Modules::Player& avatar, State state) {
        return SecondsUntil([&] { return avatar.CurrentStateType() == state; });
    }

    static std::string ClipOf(const Modules::Player& avatar) { return avatar.CurrentAnimState()->Name(); }

    Engine::Action<> Count(int& calls) {
        return Engine::Bind(&m_owner, [&calls] { ++calls; });
    }

    Modules::Player& she = Actor::Add(Common::SexType::Girl);
    Modules::Player& he = Actor::Add(Common::SexType::Boy, {2, 0, 0});

private:
    Engine::Object m_owner;
};

}  // namespace Testing
