#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Engine;
using namespace Modules::UI;
using namespace Testing;

/// Lets a window's opening animation end.
constexpr double kSettleSeconds = 0.6;

/// `GALLERY=ui_bag` narrows the gallery to the windows whose names contain that.
bool IsWanted(std::string_view name) {
    const char* wanted = std::getenv("GALLERY");
    return !wanted || name.find(wanted) != std::string_view::npos;
}

void ClearScreen(Journey& journey) {
    UIManager::CleanAllWnd();
    UIMessageMgr::HideMessageBoxImmediate();
    UIMessageMgr::HideSystemMessageBoxImmediate();
    UIMessageMgr::HideFunctionMessageBoxImmediate();
    UIMessageMgr::HideLoadingWnd();
    // A tip has no way to be hidden but its timer.
    journey.WaitForGone("ui_message_tips");
    journey.Step();
}

/// A window that cannot be shown fails the test, and the others are still looked at.
void Inspect(Journey& journey, UIFlag window, const std::string& name, const std::function<void()>& open) {
    SCOPED_TRACE(name);
    try {
        open();
        journey.WaitFor(EnumName(window));
        journey.StepSeconds(kSettleSeconds);
        journey.Shot(name);
        EXPECT_THAT(FlawsOnScreen(), testing::IsEmpty());
    } catch (const Error& error) {
        ADD_FAILURE() << error.what();
    }
    ClearScreen(journey);
}

void ShowWindow(Journey& journey, UIFlag window, std::string_view language) {
    const auto nameOf = [&](std::string_view view) {
        return fmt::format("{}{}{}.{}", EnumName(window), view.empty() ? "" : ".", view, language);
    };
    bool hasExhibit = false;
    for (const Exhibit* exhibit : Exhibit::All()) {
        if (exhibit->window != window) continue;
        hasExhibit = true;
        Inspect(journey, window, nameOf(exhibit->view), [&] { exhibit->open(journey); });
    }
    if (hasExhibit || !IsOpenedByItself(window)) return;
    Inspect(journey, window, nameOf({}), [window] { UIManager::ShowUISync(window); });
}

TEST_F(Journey, Gallery) {
    for (const Language language : {Language::English, Language::Chinese}) {
        ChooseLanguage(language);
        LogIn();
        ClearScreen(*this);
        for (int number = 0; !EnumName(UIFlag(number)).empty(); ++number) {
            if (!IsWanted(EnumName(UIFlag(number)))) continue;
            ShowWindow(*this, UIFlag(number), language == Language::English ? "en" : "zh");
        }
    }
}

}  // namespace
