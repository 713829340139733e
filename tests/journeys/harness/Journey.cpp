/*
 * Names and saves a test's screenshots, checks that a covering window hides what lay beneath and
 * gives it back, and adds the closing steps: a picture of a failed test's screen, and a failure
 * for each untranslated key.
 */
#include "tests/journeys/harness/Journey.h"

#include "engine/base/Service.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Screen.h"
#include "engine/text/Localization.h"
#include "tests/journeys/harness/Reach.h"
#include "ui/window/UIManager.h"

namespace Testing {
namespace {

/// A key in Latin letters is its own English; a Chinese one, or a result code, is not.
bool NeedsTranslation(const std::string& key) {
    // Bytes are taken as unsigned, since UTF-8 bytes may be negative as plain char, which isdigit
    // does not accept and which would pass as below 0x80.
    const auto isDigit = [](unsigned char byte) { return std::isdigit(byte) != 0; };
    const auto isAscii = [](unsigned char byte) { return byte < 0x80; };
    // "1024" needs a translation, "Lv12" does not; all_of holds for an empty key, hence the first
    // test.
    return !key.empty() && (std::ranges::all_of(key, isDigit) || !std::ranges::all_of(key, isAscii));
}

}  // namespace

Engine::Image Journey::Shot(std::string_view name) {
    return SaveShot(fmt::format("{}.{}", testing::UnitTest::GetInstance()->current_test_info()->name(), name));
}

void Journey::ShotAtBothSizes(std::string_view name) {
    const Engine::Vec2 size = Engine::Screen::Size();
    Shot(name);
    Resize({960, 540});
    Shot(fmt::format("{}.small", name));
    Resize({static_cast<int>(size.x), static_cast<int>(size.y)});
}

void Journey::ExpectCoveredBy(Modules::UI::UIFlag window, std::initializer_list<std::string_view> screens) {
    using Modules::UI::UIManager;
    const std::string_view name = Engine::EnumName(window);
    const std::vector<std::string> before = MetOf(screens);
    // With nothing met beforehand, the two later checks would pass without proving anything.
    EXPECT_THAT(before, testing::Not(testing::IsEmpty())) << "nothing to cover before " << name;
    UIManager::ShowUISync(window);
    WaitFor(name);
    StepSeconds(1);
    Shot(fmt::format("{} over the scene", name));
    EXPECT_THAT(MetOf(screens), testing::IsEmpty()) << "under " << name;
    UIManager::HideUIWnd(window);
    WaitForGone(name);
    StepSeconds(0.5);
    // ContainerEq compares order too, not just the same entries.
    EXPECT_THAT(MetOf(screens), testing::ContainerEq(before)) << "after " << name;
}

void Journey::TearDown() {
    // Taken before Quit, while there is still a world to draw.
    if (HasFailure() && Engine::World::Exists()) Shot("failure");
    Quit();
}

void Journey::OnQuit() {
    for (const std::string& key : Engine::Service<Engine::Localization>().MissingKeys()) {
        if (NeedsTranslation(key)) ADD_FAILURE() << "No file in content/texts/ has the text: " << key;
    }
}

}  // namespace Testing
