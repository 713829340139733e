/// Brings the downloadable content up to date before the rest of the game loads.
#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "platform/Files.h"
#include "resources/update/Downloader.h"
#include "resources/update/IUpdater.h"

class VFileEx;
namespace Platform {
class FileWriter;
class HttpTransfer;
}  // namespace Platform
class VersionManager;

namespace Modules::UI {
class UI_Updater;
}

/// It works with a `Downloader` and a `VersionManager` on its node, and adds them when they are missing. A step that
/// fails stays the current one and raises a box, whose retry button resumes the run there.
class Updater final : public Engine::Component, public IUpdater {
    REFLECTED(Updater, Component)

    enum class Step : int32_t {
        Wait,
        CheckPackage,
        CheckDecompress,
        ScriptPatch,
        Versions,
        Prepared,
        Download,
        DownloadComplete,
        None
    };

    /// The preference that is set once the package's files have been copied.
    static constexpr const char* AppVersionKey = "Merrow.Stagefold.Version";
    /// The file whose text identifies the package's content.
    static constexpr const char* VersionName = "vm";
    /// The package's list of the files to copy, after one line of heading.
    static constexpr const char* kCopyListName = "salist";
    /// Where the tables lie, which a copy puts in place before the package's other files.
    static constexpr std::string_view kTablesFolder = "data/";

    Updater();
    ~Updater() override;

    static Platform::Path GetBaseFilePath(std::string_view path);
    static Platform::Path GetSaveFilePath(std::string_view path);
    /// The way out for an app that the server no longer accepts.
    static void OpenStoreAndQuit();

    /// `None` until the component's first frame; `Begin` must wait for that.
    Step GetStep() const { return _step; }

    /// `onComplete` runs once, when the content is current. Before it, `onInPlace` runs once the package's tables are
    /// where the game reads them: as soon as the copy has put them there, while it copies the rest, or as the check
    /// goes on to the versions when nothing is copied. After it only a download replaces any.
    void Begin(Engine::Action<> onComplete, Engine::Action<> onInPlace = {});
    /// Runs, or resumes at the current step.
    void StartUpdate();

    void OnStart() override;
    void OnMessage(const std::string& message) override;
    void OnProgress(float progress) override;
    /// Forgets the run and deletes the download folder.
    void OnClear() override;
    void OnMessageBox(const std::string& content, const std::string& ok, const std::string& no,
                      BoxCallback complete) override;

    /// Seconds, for the package information.
    int32_t m_nNetTimeOut = 10;
    FIELDS(m_nNetTimeOut)

private:
    struct Copy;

    void OnFirstFrame() override;

    // Updater.cpp: the run, the version request and the download.
    Engine::Routine Checking();
    Engine::Routine RequestVersions();
    bool QueueDownloads(const std::vector<std::string>& paths);
    void OfferDownload();
    void StartDownload();
    void OnDownLoaderUpdate(int64_t position, int64_t size, float speed);
    /// Journals the files that the frame put in place.
    void OnDownLoaderSomeFinish(const std::vector<Downloader::Ended>& ended);
    void OnDownLoaderAllFinish();
    void OnComplete();

    /// Raises the error box when there is none.
    bool CheckNetwork();
    /// A box whose other button quits.
    void Ask(const std::string& content, const std::string& ok, Engine::Action<> onOk);
    void WebRequestErrorMsg(const std::string& content);
    void RequestFailedMsg(std::string_view error);

    // UpdaterPackage.cpp: the package information and the script patch.
    /// Sent as the updater starts, so that the answer is in by the time the check begins.
    void AskForPackageAhead();
    Engine::Routine RequestPackage();
    Engine::Routine RequestScriptPatch();
    /// Whether the patch's signature held, which runs it.
    bool RunScriptPatch(Platform::ByteView patch);
    /// Writes the patch for the next start on a thread of its own.
    void KeepScriptPatch(const Platform::Path& file, Platform::Bytes patch);

    // UpdaterFirstRun.cpp: the copy of the package's files.
    static bool CheckNeedDecompress();
    /// Starts the copy on threads of its own, which the copy step then waits for.
    void StartCopy();
    /// Runs the in-place callback as soon as the copy has put the tables in place, unless the copy is let go first.
    Engine::Routine SayWhenTheTablesAreInPlace(std::weak_ptr<Copy> copy);
    Engine::Routine RequestDecompress();

    Engine::Handle<Modules::UI::UI_Updater> listener;
    Engine::Handle<Downloader> m_downloader;
    Engine::Handle<VersionManager> m_VersionManage;
    Step _step = Step::None;
    Engine::RoutineHandle _checking;
    Engine::Action<> completeCallback;
    Engine::Action<> inPlaceCallback;
    /// The package request sent ahead, until the first check takes it.
    std::unique_ptr<Platform::HttpTransfer> m_packageAhead;
    /// From the copy's start until the copy step takes it.
    std::shared_ptr<Copy> m_copy;
    /// By URL, the files that are queued and have not arrived.
    std::unordered_map<std::string, const VFileEx*> m_dicDownLoading;
    /// Writes the patch for the next start; the updater's end waits for it.
    std::unique_ptr<Platform::FileWriter> m_patchKept;
};
