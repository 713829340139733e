/*
 * Drives the updater from its first frame to its end against a folder that stands in for the
 * server, and judges it by what can be seen from outside: the text of its message boxes, the
 * requests that reach the web server, the log, the syncs and the files on the disk. A test shapes
 * the package and the site, schedules faults by the end of a request's path, then alternates
 * between proceeding to the next box and pressing its button. The log, the site, the machine and
 * the sandbox belong to the fixture and outlast each run, so a second run in one test is a later
 * start of the same installation. Visits, and the log lines that a test takes, are used up by
 * reading them, so the order of the checks matters.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ranges>
#include <thread>

#include "core/GameConfig.h"
#include "core/analytics/AnalyticsManager.h"
#include "engine/app/Host.h"
#include "engine/reflect/ReadJson.h"
#include "platform/Crypto.h"
#include "resources/update/Downloader.h"
#include "resources/update/PackageConfig.h"
#include "resources/update/ScriptPatchFile.h"
#include "tests/journeys/harness/UpdateSite.h"
#include "tests/journeys/harness/UpdaterRun.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SyncLog.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

namespace {

namespace fs = std::filesystem;
using Platform::ReadText;
using Platform::WriteAtomically;
using Sandbox::WebFault;
using Sandbox::WebPort;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Testing::UpdaterRun;

const std::string kComplete;
const std::string kUpdateFailed = "检测更新失败";
const std::string kNoNetwork = "请检查网络连接状态";
// Only the beginning is matched, since the total size follows it. Tests that care about the size
// compare the whole text.
const auto kOffersDownload = StartsWith("发现内容更新");

// The same digest plays two parts here: it is the second field of a line in a file list, and the
// name under which a file's bytes are kept in its target folder until it is installed.
std::string HashOf(std::string_view contents) {
    return Platform::ToHex(Platform::Md5(Platform::AsBytes(contents)));
}

/// No two places in it are alike, so a piece in the wrong place shows.
std::string Numbered(size_t size) {
    // Appends whole numbers until the size is reached and then cuts, so the last number may be
    // incomplete: for a size of 5 the text grows to "0 1 2 " and is cut to "0 1 2". A shorter
    // result is a prefix of a longer one, so only different sizes give different contents and
    // digests.
    std::string text;
    for (int i = 0; text.size() < size; ++i) text += std::to_string(i) + " ";
    text.resize(size);
    return text;
}

// Starts each test from a package and a server that agree on content version 1_0_0, so a run with
// no further preparation copies the package and has nothing to download. Tests then change one
// side or the other.
class Updating : public testing::Test {
protected:
    /// The real package's bundles only slow these tests down; a journey copies them.
    Updating() {
        // In a list, "v>" gives the content version, "d>" the folder of the lines after it, and a
        // file's line its name, digest and length. The 6 is the length of "packed" and has to stay
        // so, because an installed file of another length counts as damaged. The digest "h" is no
        // MD5 of anything, yet runs with this list are expected to complete, so copied files are
        // not judged by it.
        const std::string list = "v>1_0_0\nd>ui\npacked.u,h,6,\n";
        WriteAtomically(Packaged("ui/packed.u"), "packed");
        // Names the files to copy, one path to a line after a heading. The line ends here are CRLF
        // while other tests write plain LF, so both forms are covered.
        WriteAtomically(Packaged("salist"), "heading\r\nui/packed.u\n");
        WriteAtomically(Packaged("filelist.v"), list);
        // The server's list is the packaged one byte for byte. A difference in a length would turn
        // the plain runs into downloads.
        WriteAtomically(site.ContentFile("1_0_0/filelist.v"), list);
    }

    // Both paths come from the updater's own functions, so the tests look where it looks: this one
    // where the package is read from, the next one where copies and downloads end up.
    static Platform::Path Packaged(const std::string& path) { return Updater::GetBaseFilePath(path); }
    static Platform::Path Installed(const std::string& path) { return Updater::GetSaveFilePath(path); }

    /// The range starts of the requests for a file since visits were last taken; -1 for a request with no range.
    std::vector<int64_t> RequestsFor(const std::string& pathEnd) {
        // Takes the visits to every file, not only those that match, so one call uses up what
        // another might have counted. To check several files over the same stretch, take the
        // visits once and sort them out, as the test of the lists does.
        std::vector<int64_t> starts;
        for (const WebPort::Visit& visit : sandbox.Web().TakeVisits()) {
            if (visit.path.ends_with(pathEnd)) starts.push_back(visit.rangeFrom.value_or(-1));
        }
        return starts;
    }

    // The order of these members matters: the environment and the sandbox are built from the
    // site's folder, so the site comes before them and is destroyed after them. The constructor's
    // body runs once all four exist, which it needs for writing to the package and the site.
    Testing::LogWatch log;
    Testing::UpdateSite site;
    Testing::TestEnvironment environment{site.Folder() / "package"};
    Testing::SandboxLink sandbox{site.Folder()};
};

// Walks through the steps in the order in which the updater takes them: network, package
// information, patch, version list, file list. Each answer mends the fault just reported and meets
// the next, so a box that came out of turn would show as the wrong text.
TEST_F(Updating, EachPackageProblemHasItsBoxAndARetryResumesThere) {
    environment.Machine().online = false;
    UpdaterRun run(sandbox);
    EXPECT_EQ(run.Proceed(), kNoNetwork);

    environment.Machine().online = true;
    // Given no count, a fault is spent on one request. The retry below therefore gets a good
    // develop.json and goes on to fail at the patch.
    sandbox.Web().Misbehave("develop.json", WebFault::ErrorPage);
    EXPECT_EQ(run.Answer("btnOK"), "获取服务器版本失败：HTTP 503");

    sandbox.Web().Misbehave("welcome", WebFault::ErrorPage);
    EXPECT_EQ(run.Answer("btnOK"), kNoNetwork);
    EXPECT_TRUE(log.TakeError("HTTP 503"));

    // Faults that last until the server behaves: what the last attempt asked for ahead may still be on its way, and
    // would use up a fault meant for the retry.
    sandbox.Web().TakeVisits();
    sandbox.Web().Misbehave("versionlist.v", WebFault::ErrorPage, WebPort::kAlways);
    EXPECT_EQ(run.Answer("btnOK"), kUpdateFailed);
    EXPECT_TRUE(log.TakeError("Load Main Config Fail"));

    sandbox.Web().Behave();
    sandbox.Web().Misbehave("filelist.v", WebFault::CutHalfway, WebPort::kAlways);
    EXPECT_EQ(run.Answer("btnOK"), kUpdateFailed);
    EXPECT_TRUE(log.TakeError("Download Single Config Fail; 1_0_0"));
    sandbox.Web().Behave();
    EXPECT_EQ(run.Answer("btnOK"), kComplete);
    // Visits were emptied once the package check had passed, so this covers the last three
    // answers: a retry after a failed list does not go back to the package information.
    EXPECT_THAT(RequestsFor("develop.json"), IsEmpty());
}

// The request goes out early, before the step that needs its answer. A count of one shows that the
// step took that answer rather than asking again, and the second count, of a log emptied by the
// first, shows that a retry does not reuse the failed answer.
TEST_F(Updating, ThePackageAskedForAsTheUpdaterStartsIsCheckedOnceAndARetryAsksAgain) {
    sandbox.Web().Misbehave("develop.json", WebFault::ErrorPage);
    UpdaterRun run(sandbox);
    EXPECT_EQ(run.Proceed(), "获取服务器版本失败：HTTP 503");
    EXPECT_EQ(RequestsFor("develop.json").size(), 1u);
    EXPECT_EQ(run.Answer("btnOK"), kComplete);
    EXPECT_EQ(RequestsFor("develop.json").size(), 1u);
}

TEST_F(Updating, TheListsAskedForBeforeTheCopyAreTakenOnceAndARetryAsksAgain) {
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    std::vector<std::string> asked;
    // Keeps the bare names, because the requests overlap and may arrive in any order. The matcher
    // wants exactly these four, so a second request for one of them would fail it as well.
    for (const WebPort::Visit& visit : sandbox.Web().TakeVisits()) asked.push_back(fs::path(visit.path).filename());
    EXPECT_THAT(asked, testing::UnorderedElementsAre("develop.json", "welcome", "versionlist.v", "filelist.v"));

    // A later start keeps the file lists, and asks for none.
    sandbox.Web().Misbehave("versionlist.v", WebFault::ErrorPage);
    UpdaterRun run(sandbox);
    EXPECT_EQ(run.Proceed(), kUpdateFailed);
    EXPECT_TRUE(log.TakeError("Load Main Config Fail"));
    EXPECT_EQ(RequestsFor("versionlist.v").size(), 1u);
    EXPECT_EQ(run.Answer("btnOK"), kComplete);
    EXPECT_EQ(RequestsFor("versionlist.v").size(), 1u);
    EXPECT_THAT(RequestsFor("filelist.v"), IsEmpty());
}

// The parameter tells whether the package check is met with an error page: true for the fault,
// false for a good answer. The names given at the instantiation follow the same order.
class WithoutHotPatching : public Updating, public testing::WithParamInterface<bool> {};

TEST_P(WithoutHotPatching, TheGameStartsAfterThePackageCheckWhateverItSaid) {
    if (GetParam()) sandbox.Web().Misbehave("develop.json", WebFault::ErrorPage);
    // As in the game, where the configuration is there before the updater starts.
    UpdaterRun run(sandbox, [] { Engine::Node::Create("Entry").AddComponent<GameConfig>().hotPatching = false; });
    // With hot patching on, the same error page stops the run at a box. Here both answers have to
    // lead straight to the end.
    EXPECT_EQ(run.Proceed(), kComplete);
    EXPECT_EQ(RequestsFor("develop.json").size(), 1u);
    EXPECT_THAT(RequestsFor(""), IsEmpty()) << "no patch, list or file is asked for";
    EXPECT_FALSE(fs::exists(Installed("")));
}

INSTANTIATE_TEST_SUITE_P(Updating, WithoutHotPatching, testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterAnErrorPage" : "AfterAGoodAnswer"; });

TEST_F(Updating, AnOldAppIsSentToTheStore) {
    // The answer offers version 2.0.0 and nothing for the running app. Where a test's answer lists
    // 1.0.0, the run gets past this check.
    site.AmendInformation(R"({"parallelversion": [{"v": "2.0.0", "x": ""}]})");
    UpdaterRun run(sandbox);
    EXPECT_THAT(run.Proceed(), StartsWith("当前版本过低"));
    // Pressed without waiting for another box, since the app is expected to open the store's link
    // and ask to quit, not to go on updating.
    run.Press("btnOK");
    EXPECT_THAT(environment.Machine().openedLinks, ElementsAre("https://glimmerly.example/android"));
    EXPECT_TRUE(Engine::Host::Current().IsQuitRequested());
}

// First a good answer that switches copying and analytics off, then replies given directly to the
// record. A reply that is empty, not JSON, not an object, or an object without package information
// has to be refused and leave the earlier values as they were.
TEST_F(Updating, OnlyPackageInformationChangesTheRecord) {
    site.AmendInformation(R"({"iosstate": "1", "thinkingdata": "no"})");
    UpdaterRun run(sandbox);
    EXPECT_EQ(run.Proceed(), kComplete);
    EXPECT_FALSE(fs::exists(Installed(""))) << "under review, nothing is copied or fetched";

    PackageInfo& package = PackageConfig::Current();
    EXPECT_FALSE(AnalyticsManager::Instance().m_isEnable);
    for (const char* reply : {"", "<html>", "[]", R"({"error": "busy"})"})
        EXPECT_FALSE(package.InitWebPackageInfo(reply)) << reply;
    EXPECT_EQ(package.privacyUrl, "\"https://glimmerly.example/privacy\"");

    // Well-formed JSON nested 200,000 levels deep, which would exhaust the stack of a reader that
    // calls itself for each level. It is accepted as package information although its fields have
    // unexpected types, and it replaces the record: the privacy link that it does not mention
    // becomes empty, not the earlier one.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    EXPECT_TRUE(package.InitWebPackageInfo(R"({"parallelversion": [1], "server": )" + deep + "}"));
    EXPECT_EQ(package.privacyUrl, "");
    EXPECT_EQ(package.awsFolderName, "content");
}

TEST_F(Updating, OnlyAPatchSignedForThePackageRuns) {
    const Platform::Path published = site.Folder() / "server/sample/patch/android/welcome";
    const Platform::Path cached = Platform::DataFolder() / "p/welcome";
    const Platform::Bytes genuine = *Platform::ReadBytes(published);
    Platform::Bytes altered = genuine;
    // One flipped bit in the fourth byte, with the length unchanged, so only a check over the
    // contents can tell this file from the genuine one.
    altered[3] ^= 1;
    // The package's own key, so that only the signature is wrong.
    const std::string patchKey = Engine::ParseJson(*ReadText(site.Folder() / "package" / PackageConfig::kPackagedFile))
                                     .at("list")
                                     .at(0)
                                     .at("patchKey");
    ASSERT_EQ(patchKey.size(), 16u);
    const Platform::Bytes foreign = ScriptPatchFile::Pack("print(1)", patchKey, Platform::RandomBytes(32));
    // Four files that must be refused: one bit changed, signed with a random key, cut short by 64
    // bytes, and empty. A refused patch does not hold up the update, so the run completes, but it
    // must neither be cached nor take effect. They go before the genuine one because its run
    // leaves the cached file that the check below wants absent.
    for (const Platform::Bytes& patch :
         {altered, foreign, Platform::Bytes(genuine.begin(), genuine.end() - 64), Platform::Bytes()}) {
        WriteAtomically(published, patch);
        EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
        EXPECT_TRUE(log.TakeWarning("patch discarded"));
        EXPECT_FALSE(fs::exists(cached) || log.Contains("patch is in force"));
    }

    WriteAtomically(published, genuine);
    // A leftover under another name, to show that taking the current patch clears the others out
    // of its folder.
    WriteAtomically(cached.parent_path() / "older", "x");
    sandbox.Web().TakeVisits();
    // Two starts but one request: the second start finds the patch in the cache and uses it.
    for (int start = 0; start < 2; ++start) EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    EXPECT_TRUE(log.Contains("patch is in force"));
    EXPECT_EQ(RequestsFor("welcome").size(), 1u);
    EXPECT_FALSE(fs::exists(cached.parent_path() / "older"));

    // The patch's name comes from the server. Joined to the cache folder, this one would lead from
    // "p" up to the preferences in the data folder, so it has to be refused before a file is
    // written or cleared under it. The run still completes, without a patch.
    site.AmendInformation(R"({"parallelversion": [{"v": "1.0.0", "x": "../preferences.json"}]})");
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    EXPECT_TRUE(log.TakeError("not a plain file name"));
    EXPECT_TRUE(fs::exists(Platform::DataFolder() / "preferences.json"));
}

TEST_F(Updating, ThePackageIsCopiedOnceForEachContentVersion) {
    // Mixes one good file with a missing one and a .meta file. Both of these are logged as errors,
    // but neither stops the good one from being copied.
    WriteAtomically(Packaged("salist"), "heading\nvm\nui/packed.u\nlost.u\na.meta\n");
    fs::rename(Packaged("filelist.v"), Packaged("hidden"));
    {
        // The run gets a scope of its own so that it has ended before the next start. No test here
        // keeps two runs alive at once.
        UpdaterRun run(sandbox);
        EXPECT_THAT(run.Proceed(), StartsWith("获取服务器版本失败"));
        fs::rename(Packaged("hidden"), Packaged("filelist.v"));
        EXPECT_EQ(run.Answer("btnOK"), kComplete);
    }
    EXPECT_TRUE(log.TakeError("filelist.v") && log.TakeError("lost.u") && log.TakeError("End With .Meta : a.meta"));
    EXPECT_EQ(ReadText(Installed("ui/packed.u")), "packed");

    // Of the length that the journal lists, so that it does not count as damaged.
    WriteAtomically(Installed("ui/packed.u"), "edited");
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    EXPECT_EQ(ReadText(Installed("ui/packed.u")), "edited");

    WriteAtomically(Packaged("salist"), "heading\nui/packed.u\n");
    // The packaged "vm" file tells one package from another. Changing it makes the next start copy
    // again, which puts "packed" back over the edit, while the start before this, with the same
    // package, left the edit alone.
    WriteAtomically(Packaged("vm"), "another package");
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    EXPECT_EQ(ReadText(Installed("ui/packed.u")), "packed");
}

TEST_F(Updating, SaysOnceThatThePackagesTablesAreInPlaceWhileTheRestIsCopiedAndBeforeADownload) {
    // Listed among the other files. A worker that opens the pipe waits there until something writes to it, and a copy
    // of the tables that waited for the rest would wait for the gate to open on its own.
    constexpr int kTables = 30;
    // The gate comes first in the list, so a worker meets it before the tables that the test wants
    // finished without it.
    std::string list = "heading\nui/gate.u\n";
    for (int i = 0; i < kTables; ++i) {
        WriteAtomically(Packaged(fmt::format("data/t{}.u", i)), std::to_string(i));
        WriteAtomically(Packaged(fmt::format("ui/small{}.u", i)), std::to_string(i));
        list += fmt::format("ui/small{0}.u\ndata/t{0}.u\n", i);
    }
    WriteAtomically(Packaged("salist"), list);
    ASSERT_EQ(mkfifo(Packaged("ui/gate.u").c_str(), 0600), 0);
    std::atomic<bool> said = false;
    std::atomic<bool> opened = false;
    bool saidWhileTheGateWasShut = false;
    // Opens the gate once the tables are announced or, failing that, after five seconds. The time
    // limit turns an updater that waits for everything into a failed expectation instead of a test
    // that hangs.
    std::thread gate([&, deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5)] {
        while (!said && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        opened = true;
        // Fails while the worker has not opened its end.
        int end = -1;
        while ((end = open(Packaged("ui/gate.u").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Closing the pipe with nothing written lets the worker's open return and its read meet
        // the end at once. The test then expects an error for gate.u, and the rest of the copy
        // goes on.
        close(end);
    });

    site.Publish("1_0_1", {{"data/t0.u", "newer"}});
    // The newer table keeps failing to download, so when the callback reads t0.u it must find the
    // packaged "0". The failed download and its retry also give the updater two more chances to
    // repeat the announcement.
    sandbox.Web().Misbehave("t0.u", WebFault::ErrorPage, WebPort::kAlways);
    std::vector<std::string> seen;
    UpdaterRun run(sandbox, {}, [&] {
        // Looks at the gate before setting the flag that opens it; in the other order the gate
        // could open in between and a correct run would look late.
        saidWhileTheGateWasShut = !opened;
        for (int i = 0; i < kTables; ++i)
            seen.push_back(ReadText(Installed(fmt::format("data/t{}.u", i))).value_or("-"));
        said = true;
    });
    EXPECT_THAT(run.Proceed(), kOffersDownload);
    gate.join();
    EXPECT_TRUE(log.TakeError("gate.u"));
    EXPECT_EQ(run.Answer("btnOK"), kUpdateFailed);
    EXPECT_TRUE(log.TakeError("something error begin"));
    sandbox.Web().Behave();
    EXPECT_THAT(run.Answer("btnOK"), kOffersDownload);
    EXPECT_EQ(run.Answer("btnOK"), kComplete);

    std::vector<std::string> packaged;
    for (int i = 0; i < kTables; ++i) packaged.push_back(std::to_string(i));
    // The callback appends 30 entries each time it is called, so equality also proves that it was
    // called once: a second call would make 60.
    EXPECT_EQ(seen, packaged);
    EXPECT_TRUE(saidWhileTheGateWasShut);
    EXPECT_EQ(ReadText(Installed("data/t0.u")), "newer");
}

TEST_F(Updating, TheFirstRunCopiesAPackageOfManyFilesInAFewFrames) {
    // At a file a frame for each of the ten workers, the package's thousand files took a hundred frames, ten seconds in
    // a window in the background, which is drawn ten times a second, before the login window and its music; at sixteen
    // files a request they still took a dozen drawn frames.
    constexpr int kFiles = 400;
    std::string list = "heading\n";
    for (int i = 0; i < kFiles; ++i) {
        const std::string path = fmt::format("ui/small{}.u", i);
        WriteAtomically(Packaged(path), std::to_string(i));
        list += path + "\n";
    }
    WriteAtomically(Packaged("salist"), list);
    // So that the copy starts in the frame of its own step, and not while the patch is fetched.
    fs::create_directories(Platform::DataFolder() / "p");
    fs::copy_file(site.Folder() / "server/sample/patch/android/welcome", Platform::DataFolder() / "p/welcome");
    UpdaterRun run(sandbox);
    // Between two frames the workers copy every file, however long the disk takes for them on a loaded machine, so the
    // count of frames depends on whether the copy waits for frames and not on the clock.
    const auto installedFiles = [&] {
        // With an error code, a folder that does not exist yet counts as no files instead of
        // throwing.
        std::error_code error;
        const auto files = fs::directory_iterator(Installed("ui"), error);
        return error ? 0 : std::distance(fs::begin(files), fs::end(files));
    };
    const auto waitForTheDisk = [&] {
        // Returns when two looks 50 ms apart both find all 400 files; the second look gives the
        // last file, which may have its name before its bytes, some time to fill. It gives up
        // after 200 waits, about ten seconds, so a copy that does wait for frames shows in the
        // count below and does not hang the test.
        for (long seen = installedFiles(), waits = 0; waits < 200; ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const auto now = installedFiles();
            if (now == seen && now == kFiles) return;
            seen = now;
        }
    };
    int copyingFrames = 0;
    ASSERT_TRUE(Testing::Eventually([&] {
        run.Step();
        const bool copying = run.GetUpdater().GetStep() == Updater::Step::CheckDecompress;
        // Adds one for each frame that ends in the copying step. The frame that starts the workers
        // counts, the next should find them done and move on, so the total stays at one; a copy
        // that handed out work frame by frame would raise it.
        copyingFrames += copying;
        if (copying) waitForTheDisk();
        return run.IsComplete();
    }));
    EXPECT_LE(copyingFrames, 1) << "the frame after the one that started the workers sees them done and goes on";
    for (int i = 0; i < kFiles; ++i) EXPECT_EQ(ReadText(Installed(fmt::format("ui/small{}.u", i))), std::to_string(i));
}

TEST_F(Updating, ThePackageIsCopiedWhileThePatchIsFetchedAndARetryTakesThatCopy) {
    sandbox.Web().Misbehave("welcome", WebFault::ErrorPage);
    UpdaterRun run(sandbox);
    EXPECT_EQ(run.Proceed(), kNoNetwork);
    EXPECT_TRUE(log.TakeError("HTTP 503"));
    // No frame is stepped while this waits, so the copy has to be finished by its workers alone
    // while the box for the failed patch is still up.
    EXPECT_TRUE(Testing::Eventually([&] { return ReadText(Installed("ui/packed.u")) == "packed"; }));
    // A marker that the package does not list. A second copy would replace the folder and take it
    // away.
    WriteAtomically(Installed("ui/left.u"), "left");
    EXPECT_EQ(run.Answer("btnOK"), kComplete);
    EXPECT_EQ(ReadText(Installed("ui/left.u")), "left") << "the download folder was not replaced again";
    EXPECT_TRUE(log.Contains("patch is in force"));
}

TEST_F(Updating, AFileArrivesWholeHoweverTheServerMisbehaves) {
    using enum WebFault;
    constexpr int64_t kSize = 40'000;
    // Each case pairs the faults, in the order of the requests, with the range starts expected. Of
    // 40,000 bytes a first cut leaves 20,000, and a second cut halves the rest, so the third
    // request starts at 30,000. An ignored range brings the whole file in one answer and needs no
    // further request, an error page adds nothing and the same start is asked for again, and
    // surplus bytes make the file start over at 0.
    const std::pair<std::vector<WebFault>, std::vector<int64_t>> cases[] = {
        {{CutHalfway, CutHalfway}, {0, kSize / 2, kSize * 3 / 4}},
        {{CutHalfway, IgnoreRange}, {0, kSize / 2}},
        {{CutHalfway, ErrorPage}, {0, kSize / 2, kSize / 2}},
        {{StallHalfway}, {0, kSize / 2}},
        {{CutHalfway, Surplus}, {0, kSize / 2, 0}},
    };
    for (int version = 1; const auto& [faults, rangeStarts] : cases) {
        // The leading digit makes each version's contents differ, so each case has something to
        // download; it replaces one byte of the 40,000, hence the size less one. The name holds a
        // space, "#" and "?", which mean something else in a web address unless escaped.
        const std::string contents = std::to_string(version) + Numbered(kSize - 1);
        site.Publish(fmt::format("1_0_{}", version++), {{"music/a #1?.u", contents}});
        for (const WebFault fault : faults) sandbox.Web().Misbehave("?.u", fault);

        UpdaterRun run(sandbox);
        // Short only where the stall is what is tested. In the other cases a low limit could add a
        // request of its own on a slow machine and spoil the expected starts.
        run.GetUpdater().GetNode().GetComponent<Downloader>()->stallTime = faults[0] == StallHalfway ? 1 : 30;
        // 40,000 / 1024 is 39.06, so the text shows whole kilobytes with the fraction cut off.
        EXPECT_EQ(run.Proceed(), "发现内容更新，总计需要下载 39.00KB 内容");
        EXPECT_EQ(run.Answer("btnOK"), kComplete);
        // Compared inside EXPECT_TRUE so that a failure does not print 40,000 bytes twice.
        EXPECT_TRUE(ReadText(Installed("music/a #1?.u")) == contents);
        EXPECT_EQ(RequestsFor("?.u"), rangeStarts);
    }
}

TEST_F(Updating, OneFailingFileCostsOnlyItself) {
    // Three of the files have the same contents, so the same digest and the same temporary name in
    // one folder. Each still has to be installed.
    site.Publish("1_0_1", {{"a.u", "same"}, {"b.u", "same"}, {"bad.u", "12345"}, {"c.u", "same"}, {"d.u", "other"}});
    sandbox.Web().Misbehave("bad.u", WebFault::ErrorPage, WebPort::kAlways);
    UpdaterRun run(sandbox);
    EXPECT_THAT(run.Proceed(), kOffersDownload);
    EXPECT_EQ(run.Answer("btnOK"), kUpdateFailed);
    EXPECT_TRUE(log.TakeError("something error begin"));
    // A file that fails each time is asked for seven times before the run gives up on it, and the
    // other files are installed meanwhile. The retry then offers only the 5 bytes of "12345".
    EXPECT_EQ(RequestsFor("bad.u").size(), 7u);
    for (const char* twin : {"a.u", "b.u", "c.u"}) EXPECT_EQ(ReadText(Installed(twin)), "same");

    sandbox.Web().Behave();
    EXPECT_EQ(run.Answer("btnOK"), "发现内容更新，总计需要下载 5.00B 内容");
    EXPECT_EQ(run.Answer("btnOK"), kComplete);
    EXPECT_EQ(ReadText(Installed("bad.u")), "12345");
}

TEST_F(Updating, FilesThatNeedNoBytesAreInstalledWithoutAsking) {
    // Copies the package first. A copy replaces the download folder, and would take the temporary
    // file prepared below with it.
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    const std::string empty = fmt::format("empty.u,{},0,\n", HashOf(""));
    const std::string whole = fmt::format("whole.u,{},5,\n", HashOf("whole"));
    site.PublishList("1_0_1", "v>1_0_1\n" + empty + whole);
    // All the listed bytes are already under the temporary name, so nothing remains to download
    // and no box is shown. The file only has to be checked and renamed.
    WriteAtomically(Installed(HashOf("whole")), "whole");
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    EXPECT_EQ(ReadText(Installed("empty.u")), "");
    EXPECT_EQ(ReadText(Installed("whole.u")), "whole");
    // The two are checked at once, and the journal lists them as they end.
    EXPECT_THAT(*ReadText(Installed("filelocal.v")),
                testing::AllOf(testing::HasSubstr(empty), testing::HasSubstr(whole)));
}

TEST_F(Updating, AFileOfOtherBytesThanListedIsFetchedAgainAndNeverInstalled) {
    site.Publish("1_0_1", {{"a.u", "12345"}});
    sandbox.Web().Misbehave("a.u", WebFault::Garbled);
    {
        UpdaterRun run(sandbox);
        EXPECT_THAT(run.Proceed(), kOffersDownload);
        EXPECT_EQ(run.Answer("btnOK"), kComplete);
    }
    EXPECT_EQ(ReadText(Installed("a.u")), "12345");
    // Bytes with the wrong digest are dropped as a whole, so the second request starts at 0 and
    // not where the first one ended.
    EXPECT_EQ(RequestsFor("a.u"), (std::vector<int64_t>{0, 0}));

    site.Publish("1_0_2", {{"a.u", "67890"}});
    sandbox.Web().Misbehave("a.u", WebFault::Garbled, WebPort::kAlways);
    UpdaterRun run(sandbox);
    EXPECT_THAT(run.Proceed(), kOffersDownload);
    EXPECT_EQ(run.Answer("btnOK"), kUpdateFailed);
    EXPECT_TRUE(log.TakeError("something error begin"));
    EXPECT_EQ(RequestsFor("a.u").size(), 7u);
    EXPECT_EQ(ReadText(Installed("a.u")), "12345");
    EXPECT_FALSE(fs::exists(Installed(HashOf("67890"))));

    // A whole temporary file of other bytes, left by an earlier run, is fetched again from the start.
    sandbox.Web().Behave();
    // As long as "67890", so its length gives nothing away and no bytes seem to be missing. That
    // is why the retry shows no offer; the digest then fails and the file is fetched from 0.
    WriteAtomically(Installed(HashOf("67890")), "abcde");
    EXPECT_EQ(run.Answer("btnOK"), kComplete);
    EXPECT_EQ(ReadText(Installed("a.u")), "67890");
    EXPECT_EQ(RequestsFor("a.u"), std::vector<int64_t>{0});
}

TEST_F(Updating, AFileIsOnTheDiskBeforeTheJournalListsIt) {
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    site.Publish("1_0_1", {{"ui/a.u", "12345"}});
    // Begun after the first start, so that the syncs of the package's copy are not among those
    // recorded.
    Testing::SyncLog syncs;
    UpdaterRun run(sandbox);
    EXPECT_THAT(run.Proceed(), kOffersDownload);
    EXPECT_EQ(run.Answer("btnOK"), kComplete);

    // By the download folder, without the cached file lists, which are only fetched again when lost.
    const std::string folder = fs::canonical(Installed("")).string() + "/";
    std::vector<std::string> flushed;
    for (const std::string& path : syncs.Take()) {
        if (path.starts_with(folder) && !path.starts_with(folder + "config/"))
            flushed.push_back(path.substr(folder.size()));
    }
    // The order is the rule to keep: were the journal's line on the disk before the bytes and the
    // name, a loss of power between them would leave a file listed that is not there. The empty
    // string is the download folder itself, whose path is just the prefix removed above, and its
    // sync makes the journal's rename last.
    EXPECT_THAT(flushed, ElementsAre("ui/" + HashOf("12345"), "ui/", "filelocal.v", "filelocal.v.cache", ""))
        << "the file, its name, the journal's new line, and the journal rewritten and renamed";
}

TEST_F(Updating, FilesThatEndInOneFrameShareTheSyncsOfTheirFolderAndOfTheJournal) {
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    const Testing::UpdateSite::Files files = {{"ui/a.u", "aaaa"}, {"ui/b.u", "bbbbb"}, {"scene/c.u", "cccccc"}};
    site.Publish("1_0_1", files);
    UpdaterRun run(sandbox);
    EXPECT_THAT(run.Proceed(), kOffersDownload);
    Testing::SyncLog syncs;
    run.Press("btnOK");
    // The three start in one frame, and the next frame comes only once each has its file whole and on the disk.
    run.Step();
    const auto& downloads = run.GetUpdater().GetNode().GetComponent<Downloader>()->downloads();
    ASSERT_EQ(downloads.size(), 3u);
    // Waits without stepping, so no file can be finished alone in an earlier frame. The single
    // step after this has to install all three.
    ASSERT_TRUE(Testing::Eventually([&] {
        return std::ranges::all_of(downloads, [](const auto& download) { return download->HasAttemptEnded(); });
    }));
    run.Step();
    EXPECT_TRUE(run.IsComplete());

    const std::string folder = fs::canonical(Installed("")).string() + "/";
    std::vector<std::string> flushed;
    for (const std::string& path : syncs.Take()) {
        if (path.starts_with(folder) && !path.starts_with(folder + "config/"))
            flushed.push_back(path.substr(folder.size()));
    }
    // Three files, two folders and three syncs for the journal. Finishing each file by itself
    // would sync ui/ twice and the journal once for each file. Within the first two groups the
    // order is free; between the groups it is not.
    ASSERT_EQ(flushed.size(), 8u) << testing::PrintToString(flushed);
    EXPECT_THAT(
        std::vector(flushed.begin(), flushed.begin() + 3),
        testing::UnorderedElementsAre("ui/" + HashOf("aaaa"), "ui/" + HashOf("bbbbb"), "scene/" + HashOf("cccccc")));
    EXPECT_THAT(std::vector(flushed.begin() + 3, flushed.begin() + 5), testing::UnorderedElementsAre("ui/", "scene/"))
        << "each folder once, for the names of its files";
    EXPECT_THAT(std::vector(flushed.begin() + 5, flushed.end()), ElementsAre("filelocal.v", "filelocal.v.cache", ""))
        << "the journal once, for the three lines, and then rewritten and renamed at the end";
    const auto journal = ReadText(Installed("filelocal.v"));
    for (const auto& [path, contents] : files) {
        EXPECT_EQ(ReadText(Installed(path)), contents);
        // A line holds the bare name, for example "a.u,<digest>,4," for ui/a.u, because the folder
        // has a line of its own.
        EXPECT_THAT(*journal, testing::HasSubstr(fmt::format("{},{},{},", fs::path(path).filename().string(),
                                                             HashOf(contents), contents.size())));
    }
}

TEST_F(Updating, AFileThatIsPutOnTheDiskNoLongerKeepsTheNextFromArriving) {
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    Testing::UpdateSite::Files files;
    for (int i = 1; i <= 4; ++i) files[fmt::format("ui/{}.u", i)] = Numbered(i * 1000);
    site.Publish("1_0_1", files);
    UpdaterRun run(sandbox);
    EXPECT_THAT(run.Proceed(), kOffersDownload);
    sandbox.Web().TakeVisits();
    // The disk takes its time over the files fetched at a time, whose bytes are all in.
    Testing::SyncLog syncs;
    // Holds just the temporary files, whose names are digests with no ending; folders and the
    // journal's files pass. With three transfers at a time, the fourth file can be asked for only
    // if a file that waits for its sync has given up its place.
    syncs.Hold([](const std::string& path) { return !path.ends_with("/") && !path.ends_with(".v"); });
    run.Press("btnOK");

    std::set<std::string> fetched;
    // The time limit ends the loop if the fourth request never comes, so the expectation below
    // reports it.
    const auto deadline = std::chrono::steady_clock::now() + Testing::Patience(std::chrono::seconds(10));
    while (fetched.size() < files.size() && std::chrono::steady_clock::now() < deadline) {
        run.Step();
        for (const WebPort::Visit& visit : sandbox.Web().TakeVisits()) {
            if (visit.path.ends_with(".u")) fetched.insert(visit.path);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(fetched.size(), files.size()) << "the fourth file waited for the disk to take the first three";
    EXPECT_FALSE(run.IsComplete());

    syncs.Release();
    EXPECT_EQ(run.Proceed(), kComplete);
    for (const auto& [path, contents] : files) EXPECT_EQ(ReadText(Installed(path)), contents);
}

TEST_F(Updating, FilesGoOnArrivingThreeAtATimeWhileAFrameWaitsForTheDisk) {
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    // The first ends long before the others have their bytes.
    Testing::UpdateSite::Files files = {{"ui/0.u", "first"}};
    for (int i = 1; i <= 7; ++i) files[fmt::format("ui/{}.u", i)] = Numbered((1 << 20) + i);
    site.Publish("1_0_1", files);
    // Gathers the distinct paths asked for across calls, so a file that is requested twice counts
    // once. Each call uses up the visits.
    const auto fetched = [&](std::set<std::string>& paths) {
        for (const WebPort::Visit& visit : sandbox.Web().TakeVisits()) {
            if (visit.path.ends_with(".u")) paths.insert(visit.path);
        }
        return paths.size();
    };
    {
        // Transfers that stall keep their places.
        sandbox.Web().Misbehave(".u", WebFault::StallHalfway, WebPort::kAlways);
        UpdaterRun run(sandbox);
        // Long enough that no stalled transfer gives up during the 200 ms below, which would free
        // its place and let a fourth file start correctly.
        run.GetUpdater().GetNode().GetComponent<Downloader>()->stallTime = 30;
        EXPECT_THAT(run.Proceed(), kOffersDownload);
        sandbox.Web().TakeVisits();
        run.Press("btnOK");
        std::set<std::string> requested;
        EXPECT_TRUE(Testing::Eventually([&] {
            run.Step();
            return fetched(requested) >= 3;
        }));
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        while (std::chrono::steady_clock::now() < until) run.Step();
        EXPECT_EQ(fetched(requested), 3u) << "more than three transfers at a time";
    }
    // Only now, so that none of the files that waited gets its bytes as the run ends.
    sandbox.Web().Behave();

    // The first frame to sync the download folder waits for the disk until every file has been asked for.
    UpdaterRun run(sandbox);
    EXPECT_THAT(run.Proceed(), kOffersDownload);
    sandbox.Web().TakeVisits();
    Testing::SyncLog syncs;
    // Holds the sync of the folder, which the run's own frame waits for, so the thread in Proceed
    // is stuck until the release. The other files can then be asked for only if transfers start
    // without a frame.
    syncs.Hold([](const std::string& path) { return path.ends_with("/ui/"); });
    bool allAskedFor = false;
    // Has to be another thread, since this one is about to block. It releases the disk whether or
    // not all the files were asked for, so a failure does not hang, and the join below makes its
    // result safe to read.
    std::jthread disk([&] {
        std::set<std::string> requested;
        allAskedFor = Testing::Eventually([&] { return fetched(requested) == files.size(); });
        syncs.Release();
    });
    run.Press("btnOK");
    EXPECT_EQ(run.Proceed(), kComplete);
    disk.join();
    EXPECT_TRUE(allAskedFor) << "the files after the first few waited for the frame";
    for (const auto& [path, contents] : files) EXPECT_EQ(ReadText(Installed(path)), contents);
}

TEST_F(Updating, ALargeFileReachesTheDiskAsItArrivesSoThatItsLastSyncFindsLittleLeft) {
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    constexpr int64_t kMegabyte = 1 << 20;
    const std::string contents = Numbered(24 * kMegabyte);
    site.Publish("1_0_1", {{"ui/large.u", contents}});
    UpdaterRun run(sandbox);
    EXPECT_THAT(run.Proceed(), kOffersDownload);
    Testing::SyncLog syncs;
    EXPECT_EQ(run.Answer("btnOK"), kComplete);

    const std::string temporary = fs::canonical(Installed("ui")).string() + "/" + HashOf(contents);
    const auto flushes = syncs.TakeFlushes();
    // The file is synced several times as it arrives. Searching backwards finds the final sync,
    // the one that a frame or an installation has to wait for, and what it still had to write is
    // the measure.
    const auto last = std::ranges::find(flushes | std::views::reverse, temporary, &Testing::SyncLog::Flush::path);
    ASSERT_NE(last, flushes.rend());
    if (!last->unwritten) GTEST_SKIP() << "this kernel does not tell what a file has left to write";
    EXPECT_LE(*last->unwritten, 4 * kMegabyte) << "of the file's 24 MB, when its bytes were all in";
    EXPECT_EQ(ReadText(Installed("ui/large.u")), contents);
}

TEST_F(Updating, ALargeFileIsCommittedAsItArrivesWhileItsBytesGoOnArriving) {
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    const std::string contents = Numbered(24 << 20);
    site.Publish("1_0_1", {{"ui/large.u", contents}});
    // Half of the file, then nothing until the transfer gives up and the rest is asked for.
    sandbox.Web().Misbehave("large.u", WebFault::StallHalfway);
    UpdaterRun run(sandbox);
    run.GetUpdater().GetNode().GetComponent<Downloader>()->stallTime = 1;
    EXPECT_THAT(run.Proceed(), kOffersDownload);
    const std::string temporary = fs::canonical(Installed("ui")).string() + "/" + HashOf(contents);
    // A disk that is slow to commit.
    Testing::SyncLog syncs;
    syncs.Hold([&](const std::string& path) { return path == temporary; });
    run.Press("btnOK");
    run.Step();
    const auto& downloads = run.GetUpdater().GetNode().GetComponent<Downloader>()->downloads();
    ASSERT_EQ(downloads.size(), 1u);
    // The server stops after 12 of the 24 MB, so this is as far as the transfer can get. It gets
    // there only if receiving goes on while a sync of the same file is held.
    EXPECT_TRUE(Testing::Eventually([&] { return downloads[0]->Position() == std::ssize(contents) / 2; }))
        << "the bytes that arrived waited for the disk";
    std::vector<std::string> flushed;
    EXPECT_TRUE(Testing::Eventually([&] {
        // Taking empties the record, so the paths are collected over the repeated looks.
        std::ranges::move(syncs.Take(), std::back_inserter(flushed));
        return std::ranges::find(flushed, temporary) != flushed.end();
    })) << "nothing was committed before the file was whole";

    syncs.Release();
    EXPECT_EQ(run.Proceed(), kComplete);
    EXPECT_EQ(ReadText(Installed("ui/large.u")), contents);
}

TEST_F(Updating, AFileWhoseBytesTheDiskLostAsTheyArrivedIsNeverInstalled) {
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    const std::string contents = Numbered(24 << 20);
    site.Publish("1_0_1", {{"ui/large.u", contents}});
    UpdaterRun run(sandbox);
    EXPECT_THAT(run.Proceed(), kOffersDownload);
    sandbox.Web().TakeVisits();
    // The system tells of the loss to the first sync after it, while the file still arrives, and never again.
    Testing::SyncLog syncs;
    const std::string temporary = HashOf(contents);
    // Only the first sync of the file fails, and the one after its last byte succeeds. The early
    // failure therefore has to be remembered until the end, or a damaged file would be installed.
    syncs.FailNext([&](const std::string& path) { return path.ends_with(temporary); });
    EXPECT_EQ(run.Answer("btnOK"), kUpdateFailed);
    EXPECT_TRUE(log.TakeError("something error begin"));
    EXPECT_FALSE(fs::exists(Installed("ui/large.u")));
    EXPECT_FALSE(fs::exists(Installed("ui/" + temporary))) << "a later attempt would resume from its bytes";

    EXPECT_THAT(run.Answer("btnOK"), kOffersDownload);
    EXPECT_EQ(run.Answer("btnOK"), kComplete);
    EXPECT_EQ(ReadText(Installed("ui/large.u")), contents);
    // One request for each of the two downloads, both from 0: the failed one was not resumed,
    // because its temporary file was deleted.
    EXPECT_EQ(RequestsFor("large.u"), (std::vector<int64_t>{0, 0}));
}

TEST_F(Updating, AnInstalledFileOfAnotherLengthIsDownloadedAgainAndALostOneIsLeftToThePackage) {
    const Testing::UpdateSite::Files files = {{"ui/a.u", Numbered(3000)}, {"ui/b.u", "bbbb"}, {"ui/c.u", "cccc"}};
    site.Publish("1_0_1", files);
    {
        UpdaterRun run(sandbox);
        EXPECT_THAT(run.Proceed(), kOffersDownload);
        EXPECT_EQ(run.Answer("btnOK"), kComplete);
    }
    // Cut from 3000 bytes to 1000, while the journal still lists 3000.
    fs::resize_file(Installed("ui/a.u"), 1000);
    fs::remove(Installed("ui/b.u"));
    sandbox.Web().TakeVisits();

    UpdaterRun run(sandbox);
    // The whole file is offered, not the 2000 bytes missing from it: 3000 / 1024 is 2.9, shown as
    // 2.00, where 2000 bytes would give 1.00. The 4 bytes of the removed file are not counted.
    EXPECT_EQ(run.Proceed(), "发现内容更新，总计需要下载 2.00KB 内容");
    EXPECT_EQ(run.Answer("btnOK"), kComplete);
    EXPECT_TRUE(log.TakeWarning("ui/a.u"));
    EXPECT_TRUE(ReadText(Installed("ui/a.u")) == files.at("ui/a.u"));
    EXPECT_EQ(RequestsFor(".u"), std::vector<int64_t>{0})
        << "only the file cut short: a lost one is left to the package, as after a copy of it that failed";
}

TEST_F(Updating, TheCheckAfterTheCopyTakesTheLengthsThatTheCopyLeftAndARetryLooksAtTheDisk) {
    // The package's journal lists its files at the lengths of the server's, but one packaged file is shorter and one
    // is missing.
    const Testing::UpdateSite::Files server = {
        {"ui/packed.u", "packed"}, {"ui/cut.u", "12345"}, {"ui/lost.u", "lost!"}};
    std::string list = "v>1_0_0\nd>ui\n";
    for (const auto& [path, contents] : server) {
        list += fmt::format("{},{},{},\n", fs::path(path).filename().string(), HashOf(contents), contents.size());
        WriteAtomically(site.ContentFile("1_0_0/" + path), contents);
    }
    WriteAtomically(site.ContentFile("1_0_0/filelist.v"), list);
    WriteAtomically(Packaged("filelist.v"), list);
    WriteAtomically(Packaged("ui/cut.u"), "123");
    WriteAtomically(Packaged("salist"), "heading\nui/packed.u\nui/cut.u\nui/lost.u\n");

    // Only ui/cut.u counts, with its listed 5 bytes, since the 3 bytes copied do not match that
    // length. The missing file is logged but not offered.
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), "发现内容更新，总计需要下载 5.00B 内容");
    EXPECT_TRUE(log.TakeError("lost.u") && log.TakeWarning("ui/cut.u is damaged"));
    EXPECT_FALSE(log.Contains("ui/packed.u is damaged"));

    // Another package is copied, and the check after it fails. By the retry a copied file has been cut short.
    WriteAtomically(Packaged("vm"), "another package");
    sandbox.Web().Misbehave("versionlist.v", WebFault::ErrorPage);
    UpdaterRun run(sandbox);
    EXPECT_EQ(run.Proceed(), kUpdateFailed);
    EXPECT_TRUE(log.TakeError("Load Main Config Fail") && log.TakeError("lost.u"));
    // Happens after the copy noted a length of 6, so only a fresh look at the disk can notice it.
    // The retry offers 6 bytes for this file and 5 for ui/cut.u, 11 in all.
    fs::resize_file(Installed("ui/packed.u"), 2);
    EXPECT_EQ(run.Answer("btnOK"), "发现内容更新，总计需要下载 11.00B 内容");
    EXPECT_TRUE(log.TakeWarning("ui/packed.u is damaged"));
    EXPECT_EQ(run.Answer("btnOK"), kComplete);
    EXPECT_EQ(ReadText(Installed("ui/packed.u")), "packed");
    EXPECT_EQ(ReadText(Installed("ui/cut.u")), "12345");
    EXPECT_FALSE(fs::exists(Installed("ui/lost.u"))) << "a lost file is left to the package";
}

TEST_F(Updating, ATemporaryFileLongerThanListedFailsOnceAndIsThenFetchedWhole) {
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    site.Publish("1_0_1", {{"long.u", "12345"}});
    const Platform::Path temporary = Installed(HashOf("12345"));
    // Seven bytes where five are listed. With nothing left to ask for, the run goes to the check
    // without an offer or a request, fails there and deletes the file. The retry then starts clean
    // with the full 5 bytes.
    WriteAtomically(temporary, "1234567");
    UpdaterRun run(sandbox);
    EXPECT_EQ(run.Proceed(), kUpdateFailed);
    EXPECT_TRUE(log.TakeError("something error begin"));
    EXPECT_FALSE(fs::exists(temporary) || fs::exists(Installed("long.u")));
    EXPECT_THAT(RequestsFor("long.u"), IsEmpty());

    EXPECT_EQ(run.Answer("btnOK"), "发现内容更新，总计需要下载 5.00B 内容");
    EXPECT_EQ(run.Answer("btnOK"), kComplete);
    EXPECT_EQ(ReadText(Installed("long.u")), "12345");
    EXPECT_EQ(RequestsFor("long.u"), std::vector<int64_t>{0});
}

TEST_F(Updating, AHostileListWritesNothing) {
    const std::string outside = Platform::DataFolder() / "escaped";
    // Five ways to point outside the download folder: a parent in the name, in the folder line and
    // with a backslash, an absolute path, and a parent in the digest field, which becomes a
    // temporary file's name. Each follows a harmless line for fine.u, which must not be installed
    // either: the list is refused as a whole before anything is written.
    for (const std::string& lines : std::vector<std::string>{"../escaped,h,0", "d>..\nescaped,h,0", "..\\escaped,h,0",
                                                             outside + ",h,0", "a.u,../escaped,0"}) {
        WriteAtomically(site.ContentFile("1_0_0/filelist.v"), "v>1_0_0\nfine.u,h,0\n" + lines);
        // A later start keeps the file lists it has cached, so they are removed to make each run
        // fetch the new one.
        fs::remove_all(Installed("config"));
        EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kUpdateFailed) << lines;
        EXPECT_TRUE(log.TakeError("would leave the download folder"));
        EXPECT_FALSE(fs::exists(outside) || fs::exists(Installed("fine.u")));
    }

    // Here the second field of the version list carries the path. A real list waits at the place
    // it leads to, so the request can succeed, and the point is that no cached copy appears
    // outside the cache under a name made from that field.
    WriteAtomically(site.ContentFile("versionlist.v"), "1_0_0,../../escaped\n");
    WriteAtomically(site.Folder() / "server/escaped/filelist.v", "v>1_0_0\n");
    EXPECT_EQ(UpdaterRun(sandbox).Proceed(), kComplete);
    EXPECT_FALSE(fs::exists(outside + "_filelist.v"));
}

TEST_F(Updating, StoppedAtAnyFrameItStillEndsWithTheServersFiles) {
    Testing::UpdateSite::Files files = {{"ui/packed.u", "newer"}};
    for (int i = 1; i <= 8; ++i) files[fmt::format("scene/{}.u", i)] = Numbered(i * 50'000);
    site.Publish("1_0_1", files);
    sandbox.Web().Misbehave(".u", WebFault::CutHalfway, 5);

    std::set<std::string> finished;
    bool complete = false;
    // Each pass is a start that is cut off after a given number of frames: none in the first pass,
    // one in the second, and so on until a run completes. What an earlier pass left on the disk is
    // what the next has to go on from.
    for (int frames = 0; !complete; ++frames) {
        UpdaterRun run(sandbox);
        // A start may complete with no box when the earlier ones already left all the bytes on the
        // disk, so the button is pressed only if there is one.
        if (run.Proceed() != kComplete) run.Press("btnOK");
        for (int frame = 0; frame < frames; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            run.Step();
        }
        complete = run.IsComplete();
        for (const WebPort::Visit& visit : sandbox.Web().TakeVisits()) {
            // Checked before this pass adds its own files to the set, so it speaks of files that
            // were installed when an earlier pass ended. Those must not be asked for again.
            EXPECT_FALSE(finished.contains(visit.path)) << visit.path << " was fetched again";
        }
        for (const auto& [path, contents] : files) {
            const auto installed = ReadText(Installed(path));
            // Whatever the frame of the stop, a file is absent, whole in its new contents, or
            // still the packaged one. Part of a file under its final name would be damage.
            EXPECT_TRUE(!installed || installed == contents || installed == "packed") << path << " is damaged";
            if (installed == contents) finished.insert("/content/android/1_0_1/" + path);
        }
    }
    EXPECT_EQ(finished.size(), files.size());
    // Exactly the eight files published there; a temporary file left under its digest would make
    // it more.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(Installed("scene"))), 8) << "no temporary file is left";
}

}  // namespace
