#include "tests/journeys/harness/Journey.h"

#include "engine/base/Service.h"
#include "engine/render/Screen.h"
#include "engine/text/Localization.h"

namespace Testing {
namespace {

/// A key in Latin letters is its own English; a Chinese one, or a result code, is not.
bool NeedsTranslation(const std::string& key) {
    const auto isDigit = [](unsigned char byte) { return std::isdigit(byte) != 0; };
    const auto isAscii = [](unsigned char byte) { return byte < 0x80; };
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

void Journey::TearDown() {
    if (HasFailure() && Engine::World::Exists()) Shot("failure");
    Quit();
}

void Journey::OnQuit() {
    for (const std::string& key : Engine::Service<Engine::Localization>().MissingKeys()) {
        if (NeedsTranslation(key)) ADD_FAILURE() << "No file in content/texts/ has the text: " << key;
    }
}

}  // namespace Testing
