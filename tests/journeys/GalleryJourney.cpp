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

/// Windows that are opened with a record and look as a player sees them when opened without one: the record only
/// picks a tab or a place, passes a callback, or is not there in the game either.
constexpr UIFlag kRightWithoutTheirRecord[] = {
    UIFlag::ui_chat_setting,       UIFlag::ui_choose_dance_pos,
    UIFlag::ui_choreography,       UIFlag::ui_edit_show_dancing_name,
    UIFlag::ui_party_choose_dance, UIFlag::ui_pet_main,
    UIFlag::ui_pinch_face,         UIFlag::ui_service_webview,
    UIFlag::ui_shopping_cart,      UIFlag::ui_social_request,
    UIFlag::ui_switch_city,        UIFlag::ui_yacht,
};

bool MayOpenWithoutItsRecord(UIFlag window) {
    return std::ranges::find(kRightWithoutTheirRecord, window) != std::end(kRightWithoutTheirRecord);
}

/// A window that cannot be shown fails the test, and the others are still looked at.
void Inspect(Journey& journey, UIFlag window, const std::string& name, const std::function<void()>& open) {
    SCOPED_TRACE(name);
    try {
        open();
        journey.WaitFor(EnumName(window));
        journey.StepSeconds(kSettleSeconds);
        // One name for all four parts of the gallery.
        journey.SaveShot("Gallery." + name);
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
    // Opened without its record, such a window is mostly empty: its exhibit shows it as a player would see it.
    if (TakesOpening(window) && !MayOpenWithoutItsRecord(window)) {
        ADD_FAILURE() << EnumName(window) << " is opened with a record: give it an exhibit that opens it with one";
    }
    Inspect(journey, window, nameOf({}), [window] { UIManager::ShowUISync(window); });
}

/// The gallery runs as four tests, a language and every other window each, so that they run side by side.
void ShowEveryOtherWindow(Journey& journey, Language language, int parity) {
    journey.ChooseLanguage(language);
    journey.LogIn();
    ClearScreen(journey);
    for (int number = parity; !EnumName(UIFlag(number)).empty(); number += 2) {
        if (!IsWanted(EnumName(UIFlag(number)))) continue;
        ShowWindow(journey, UIFlag(number), language == Language::English ? "en" : "zh");
    }
}

TEST_F(Journey, GalleryEnglishEvenWindows) {
    ShowEveryOtherWindow(*this, Language::English, 0);
}
TEST_F(Journey, GalleryEnglishOddWindows) {
    ShowEveryOtherWindow(*this, Language::English, 1);
}
TEST_F(Journey, GalleryChineseEvenWindows) {
    ShowEveryOtherWindow(*this, Language::Chinese, 0);
}
TEST_F(Journey, GalleryChineseOddWindows) {
    ShowEveryOtherWindow(*this, Language::Chinese, 1);
}

}  // namespace
