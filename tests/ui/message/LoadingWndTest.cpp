/*
 * Shows and hides the loading window through UIMessageMgr and checks on which thread, and how
 * often, its background picture is decoded. HeldPictures counts the decodes, apart for the test's
 * own thread and for others. A test builds the window from a layout, waits for a decode ahead,
 * then shows and hides it. The counts add up until the next Reset, so an expected number includes
 * the decodes that came earlier in the same test or pass.
 */
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/reflect/ReadJson.h"
#include "engine/render/Texture.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UiRoot.h"
#include "tests/resources/BundleFixture.h"
#include "tests/support/EventsTest.h"
#include "tests/support/HeldPictures.h"
#include "tests/support/Waiting.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/message/UI_LoadingWnd.h"

namespace Modules::UI {
namespace {

using Testing::HeldPictures;

class LoadingWindow : protected Testing::RunningEvents, public Testing::BundleTest {
protected:
    LoadingWindow() {
        world.On(Phase::Input).Add(Bind(&events, &Event::EventModule::Update));
        HeldPictures::Reset();
        for (const std::string number : {"1", "2"}) {
            Package("image/ui_bg/bg_loading_" + number + ".u", {{"BG_Loading_" + number + ".heldpic", ""}});
        }
    }

    /// As its layout makes it, choosing from the first `pictures`.
    Node& Window(int pictures) {
        // The text goes through fmt, so doubled braces stand for single ones in the JSON, and the
        // lone pair after maxBGCount takes `pictures`.
        return Template::FromJson(ParseJson(fmt::format(R"({{"name": "Loading",
            "components": [{{"type": "UI_LoadingWnd", "maxBGCount": {}}}],
            "children": [{{"name": "Root", "children": [
                {{"name": "TxBG", "components": [{{"type": "Picture"}}]}},
                {{"name": "Bar", "components": [{{"type": "ProgressBar"}}, {{"type": "UI_ProgressBar"}}]}}]}}]}})",
                                                        pictures)))
            ->Instantiate(root.GetNode());
    }

    static const std::shared_ptr<Texture>& Background(const Node& window) {
        return window.FindDescendant("TxBG")->GetComponent<Picture>()->GetTexture();
    }

    // Runs frames while it waits. The count must match exactly: one decode too many fails as
    // surely as one too few, after the five seconds run out.
    bool DecodedAhead(int decodes) {
        return Testing::Eventually(
            [&] {
                Step();
                return HeldPictures::onOtherThreads == decodes;
            },
            std::chrono::seconds(5));
    }

    UiRoot& root = UiRoot::Create();
};

// With one picture to choose from, each showing takes the same one again.
TEST_F(LoadingWindow, EachShowingTakesAPictureDecodedWhileTheWindowWasHidden) {
    for (const int pictures : {1, 2}) {
        SCOPED_TRACE(pictures);
        HeldPictures::Reset();
        // A fixed seed makes the choice of pictures the same in each run.
        Random::Shared() = Random(7);
        Node& window = Window(pictures);
        for (int showing = 1; showing <= 3; ++showing) {
            SCOPED_TRACE(showing);
            // The showing's number is also the expected total: making the window starts the first
            // decode, and each hide that follows a showing starts the next.
            EXPECT_TRUE(DecodedAhead(showing)) << "no picture was decoded ahead";
            UIMessageMgr::ShowLoadingWnd(0, false);
            EXPECT_TRUE(Background(window)) << "the window shows with its picture";
            EXPECT_EQ(HeldPictures::onTheTestsThread, 0) << "the showing decoded its picture";
            UIMessageMgr::HideLoadingWnd();
            EXPECT_FALSE(Background(window));
        }
        EXPECT_TRUE(DecodedAhead(4));
        // Were each to choose anew, one of them would choose the other picture.
        for (int hide = 0; hide < 8; ++hide) UIMessageMgr::HideLoadingWnd();
        // A decode that should not happen cannot be waited for, so a wrongly started one gets this
        // time to be counted.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Step();
        EXPECT_EQ(HeldPictures::onOtherThreads, 4) << "a hide of the hidden window decoded another picture";
        window.Destroy();
        Step();
    }
}

// As while a dance round plays: the picture decoded ahead is let go, a showing decodes its own, and a hide decodes none
// until the window is asked to decode ahead again.
TEST_F(LoadingWindow, APutOffPictureIsLetGoUntilItIsAskedForAgain) {
    Node& window = Window(1);
    ASSERT_TRUE(DecodedAhead(1));
    UIMessageMgr::PutOffLoadingPicture();
    UIMessageMgr::ShowLoadingWnd(0, false);
    EXPECT_TRUE(Background(window)) << "the window shows with its picture";
    // The decode ahead was counted on another thread, so a 1 here comes from the showing itself.
    EXPECT_EQ(HeldPictures::onTheTestsThread, 1) << "the showing took the picture decoded before the put-off";
    UIMessageMgr::HideLoadingWnd();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Step();
    EXPECT_EQ(HeldPictures::onOtherThreads, 1) << "a hide decoded a picture that was put off";

    UIMessageMgr::DecodeLoadingPictureAhead();
    EXPECT_TRUE(DecodedAhead(2));
    UIMessageMgr::ShowLoadingWnd(0, false);
    EXPECT_TRUE(Background(window));
    // Still the 1 from the first showing; this one added nothing.
    EXPECT_EQ(HeldPictures::onTheTestsThread, 1) << "the showing decoded its picture";
}

TEST_F(LoadingWindow, AShowingBeforeItsPictureHasDecodedWaitsForIt) {
    // Set before the window is made, since making it starts the decode that is to be held up.
    HeldPictures::mayEnd = false;
    Node& window = Window(2);
    // The release comes from a second thread because the showing below blocks this one. The
    // jthread joins when the test ends.
    std::jthread letGo([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        HeldPictures::mayEnd = true;
    });
    UIMessageMgr::ShowLoadingWnd(0, false);
    EXPECT_TRUE(Background(window));
    // The sum leaves open which thread decodes, but a showing that started a second decode instead
    // of waiting would make it 2.
    EXPECT_EQ(HeldPictures::onOtherThreads + HeldPictures::onTheTestsThread, 1);
}

}  // namespace
}  // namespace Modules::UI
