#include "app/GameEnter.h"
#include "data/tables/Config_t_vip.h"
#include "engine/app/Host.h"
#include "engine/assets/Bundle.h"
#include "engine/render/Texture.h"
#include "resources/AssetFolders.h"
#include "resources/loaders/UILoaders.h"
#include "resources/update/Downloader.h"
#include "resources/update/Updater.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/UpdateSite.h"
#include "tools/content/framework/BundleWriter.h"

namespace {

using Platform::ReadText;
using Sandbox::WebFault;
using Sandbox::WebPort;
using testing::ElementsAre;
using Testing::Shows;

constexpr int64_t kSongSize = 3 << 20;

/// "name@offset" for each download since the last call.
std::vector<std::string> Downloads(Testing::Player& player) {
    std::vector<std::string> downloads;
    for (const WebPort::Visit& visit : player.sandbox.Web().TakeVisits()) {
        if (visit.rangeFrom)
            downloads.push_back(fmt::format("{}@{}", Platform::Path(visit.path).filename().string(), *visit.rangeFrom));
    }
    std::ranges::sort(downloads);
    return downloads;
}

bool HasStarted() {
    return GameEnter::Instance()->IsRunningModules();
}

TEST_F(Journey, Update) {
    Testing::UpdateSite site;
    sandbox.Web().ServeFolder(site.Folder() / "server");
    const auto awaitText = [&](std::string_view text) { WaitInRealTime([&] { return Shows(text); }); };

    // The first run copies the package, runs the patch and downloads nothing.
    Start();
    EXPECT_FALSE(Testing::IsShown("ui_updater(Clone)"));
    EXPECT_TRUE(log.Contains("The sample script patch is in force."));
    EXPECT_EQ(ReadText(Updater::GetSaveFilePath("data/t_item.u")), ReadText(Updater::GetBaseFilePath("data/t_item.u")));
    EXPECT_THAT(Downloads(*this), testing::IsEmpty());

    // A player who declines a newer version leaves the game.
    std::string song;
    for (int i = 0; std::ssize(song) < kSongSize; ++i) song += fmt::format("{:08}", i);
    site.Publish("1_0_1", {{"extra/song.u", song}, {"extra/note.u", "first"}});
    Launch();
    awaitText("The download is 3.00MB");
    Shot("offer");
    TapText("Quit");
    EXPECT_TRUE(Engine::Host::Current().IsQuitRequested());

    // The server stalls halfway, and the player gives up.
    sandbox.Web().Misbehave("song.u", WebFault::StallHalfway);
    Launch();
    // However slow this machine, the player gives up before the client does.
    GameEnter::Instance()->GetNode().GetOrAddComponent<Downloader>().stallTime = 600;
    awaitText("The download is 3.00MB");
    TapText("Download");
    awaitText("1.50MB of 3.00MB");
    WaitInRealTime([] { return Platform::FileExists(Updater::GetSaveFilePath("extra/note.u")); });
    Shot("downloading");
    StepSeconds(1);
    Quit();
    EXPECT_THAT(Downloads(*this), ElementsAre("note.u@0", "song.u@0"));

    // The next start asks only for the rest.
    Launch();
    awaitText("The download is 1.50MB");
    TapText("Download");
    WaitInRealTime(HasStarted);
    EXPECT_THAT(Downloads(*this), ElementsAre(fmt::format("song.u@{}", kSongSize / 2)));
    EXPECT_TRUE(ReadText(Updater::GetSaveFilePath("extra/song.u")) == song);

    // Errors end in the retry box; then a server that ignores ranges still delivers the one changed file.
    site.Publish("1_0_2", {{"extra/note.u", "second"}});
    sandbox.Web().Misbehave("note.u", WebFault::ErrorPage, WebPort::kAlways);
    Launch();
    awaitText("The download is 6.00B");
    TapText("Download");
    awaitText("The update could not be completed.");
    Shot("failed");
    EXPECT_TRUE(log.TakeError("something error begin"));
    EXPECT_EQ(ReadText(Updater::GetSaveFilePath("extra/note.u")), "first");

    Downloads(*this);
    sandbox.Web().Behave();
    sandbox.Web().Misbehave("note.u", WebFault::CutHalfway);
    sandbox.Web().Misbehave("note.u", WebFault::IgnoreRange);
    TapText("Retry");
    awaitText("The download is 6.00B");
    TapText("Download");
    WaitInRealTime(HasStarted);
    EXPECT_THAT(Downloads(*this), ElementsAre("note.u@0", "note.u@3"));
    EXPECT_EQ(ReadText(Updater::GetSaveFilePath("extra/note.u")), "second");

    // In Chinese, the offer and the progress read as well.
    site.Publish("1_0_3", {{"extra/song.u", song + "3"}});
    ChooseLanguage(Testing::Language::Chinese);
    Launch();
    awaitText("发现内容更新，总计需要下载 3.00MB 内容");
    Shot("offer.zh");
    EXPECT_THAT(Testing::FlawsOnScreen(), testing::IsEmpty());
    TapText("下载");
    WaitInRealTime(HasStarted);
    EXPECT_TRUE(ReadText(Updater::GetSaveFilePath("extra/song.u")) == song + "3");
}

// The tables are read ahead while the first start copies the package, before the check finds a newer one of them.
TEST_F(Journey, ATableThatTheFirstStartDownloadsIsTheOneThatTheGameReads) {
    Testing::UpdateSite site;
    sandbox.Web().ServeFolder(site.Folder() / "server");
    const auto packaged =
        Engine::Bundle::Open(Updater::GetBaseFilePath("data/t_vip.u"))->Load<Engine::TextAsset>("t_vip");
    ASSERT_TRUE(packaged);
    std::string rows = packaged->text;
    const size_t second = rows.find("\n1\t60\t");
    ASSERT_NE(second, std::string::npos);
    rows.replace(second, 6, "\n1\t61\t");
    site.Publish("1_0_1", {{"data/t_vip.u", Content::BundleWriter().Add("t_vip.tsv", rows).Pack()}});

    Launch();
    WaitInRealTime([] { return Testing::Shows("The download is"); });
    TapText("Download");
    WaitInRealTime(HasStarted);
    EXPECT_EQ(Common::Config_t_vip::Instance()->GetConfig(1)->f_GrowthValue, 61u);
}

// The login window's first frame would otherwise upload it, the largest picture of all, beside the window's own.
TEST_F(Journey, TheSharedAtlasIsOnTheDeviceBeforeTheLoginWindowOpens) {
    Launch();
    Step(2);
    // The window's own, since a picture of the same bytes is decoded once while it is held.
    const std::string atlas = UIAtlasAssetBundleItem("atlas_common", false).FullPath();
    const auto page =
        Engine::Bundle::Open(AssetFolders::GetBaseFilePath(atlas))->Load<Engine::Texture>("atlas_common_texture");
    ASSERT_TRUE(page);
    WaitInRealTime([&] { return !page->HoldsPixels() || Testing::IsShown("ui_login"); });
    EXPECT_FALSE(Testing::IsShown("ui_login")) << "the device had no copy of the atlas until the login window";
}

TEST_F(Journey, CutBundlesAreDownloadedAgainBeforeTheGameStarts) {
    Start();
    Quit();
    namespace fs = std::filesystem;
    std::vector<std::string> cut;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(Updater::GetSaveFilePath("ui"))) {
        if (file.path().extension() != ".u") continue;
        fs::resize_file(file.path(), file.file_size() / 2);
        cut.push_back(file.path().lexically_relative(Updater::GetSaveFilePath("")).string());
    }
    ASSERT_THAT(cut, testing::Not(testing::IsEmpty()));

    Launch();
    WaitInRealTime([] { return Shows("The download is"); });
    Shot("repair");
    TapText("Download");
    WaitInRealTime(HasStarted);
    for (const std::string& path : cut) {
        EXPECT_TRUE(ReadText(Updater::GetSaveFilePath(path)) == ReadText(Updater::GetBaseFilePath(path))) << path;
        EXPECT_TRUE(log.TakeWarning(path)) << path;
    }
    EXPECT_FALSE(log.Contains("not a bundle"));
}

}  // namespace
