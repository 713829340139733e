/*
 * Drives the update as a resumable sequence of steps kept in _step: package information, script
 * patch, copy of the package's files, version lists, download. StartUpdate starts Checking, which
 * walks through the steps; a step that fails leaves _step alone and raises a box whose retry calls
 * StartUpdate again. RequestVersions queues the files to fetch in the downloader and in
 * m_dicDownLoading, and the downloader's callbacks take out those that arrive. Whatever is left at
 * the end sends the run back to the versions; otherwise OnComplete closes the window and runs the
 * caller's callback.
 */
#include "resources/update/Updater.h"

#include "core/GameConfig.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/utility/Format.h"
#include "engine/app/Host.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "platform/Reachability.h"
#include "resources/AssetBundleDependencies.h"
#include "resources/AssetFolders.h"
#include "resources/update/Downloader.h"
#include "resources/update/PackageConfig.h"
#include "resources/update/UI_TextNotice.h"
#include "resources/update/UI_Updater.h"
#include "resources/update/VersionManager.h"

namespace Log = Engine::Log;
using Common::Utility::Text::Format;
using Engine::Bind;
using Engine::Localize;
using Engine::Routine;
using Modules::UI::UI_Updater;

REFLECT(Updater);

namespace {

/// The path becomes a file below the download folder, and the hash a file beside it.
bool StaysInDownloadFolder(const VFileEx& item) {
    return Platform::IsSafeRelativePath(item.LocalPath()) && Platform::IsPlainFileName(item.m_strHash);
}

}  // namespace

Platform::Path Updater::GetBaseFilePath(std::string_view path) {
    return AssetFolders::GetBaseFilePath(path);
}

Platform::Path Updater::GetSaveFilePath(std::string_view path) {
    return AssetFolders::GetSaveFilePath(path);
}

void Updater::OnFirstFrame() {
    listener = UI_Updater::Create();
    m_downloader = GetNode().GetOrAddComponent<Downloader>();
    m_downloader->onUpdate.Add(Bind(this, &Updater::OnDownLoaderUpdate));
    m_downloader->onFinished.Add(Bind(this, &Updater::OnDownLoaderAllFinish));
    m_downloader->onFinishedSome.Add(Bind(this, &Updater::OnDownLoaderSomeFinish));
    m_VersionManage = GetNode().GetOrAddComponent<VersionManager>();
    // Leaves None only now that the downloader and the version manager exist, because a run uses
    // them without checking for null.
    _step = Step::Wait;
    AskForPackageAhead();
}

void Updater::Begin(Engine::Action<> onComplete, Engine::Action<> onInPlace) {
    completeCallback = std::move(onComplete);
    inPlaceCallback = std::move(onInPlace);
    StartUpdate();
}

void Updater::StartUpdate() {
    OnStart();
    // Ends a check that is still going on, so that two routines do not advance _step side by side.
    _checking.Stop();
    _checking = StartRoutine(Checking());
}

Routine Updater::Checking() {
    // Each test reads _step afresh after the awaited step may have moved it on. A retry at
    // Versions, for example, passes over the package, the patch and the copy, and a step that
    // failed matches none of the later tests.
    if (_step == Step::Wait) _step = Step::CheckPackage;
    if (_step == Step::CheckPackage) co_await RequestPackage();
    // Even after a failed check: the login window checks the package again.
    if (!GameConfig::HotPatching()) co_return OnComplete();
    // So that the lists are in by the time the package's files have been copied. The copy replaces the download folder,
    // and with it the file lists that it keeps. It needs nothing of the script patch, so it goes on while the patch is
    // fetched.
    if (_step == Step::ScriptPatch || _step == Step::CheckDecompress) {
        // A retry can find the copy already under way; it then counts as copying but is not
        // started twice.
        const bool copies = m_copy || CheckNeedDecompress();
        m_VersionManage->AskForListsAhead(copies);
        if (copies && !m_copy) StartCopy();
    }

    if (_step == Step::ScriptPatch) co_await RequestScriptPatch();
    if (_step == Step::CheckDecompress) co_await RequestDecompress();
    if (_step == Step::Versions) {
        // Taken out before the call, so that a retry passing here again does not run it twice. It
        // is already empty if the copy has run it.
        if (inPlaceCallback) std::exchange(inPlaceCallback, nullptr)();
        AnalyticsManager::Instance().Send_LoginProgress(AnalyticsManager::LoginProgress::Decompress);
        co_await RequestVersions();
    }
    if (_step == Step::Prepared) OfferDownload();
}

Routine Updater::RequestVersions() {
    using ErrorInfo = VersionManager::ErrorInfo;
    // Entries left from a failed attempt would make OnDownLoaderAllFinish report missing files.
    m_dicDownLoading.clear();
    OnProgress(0);
    OnMessage(Localize("正在获取版本信息..."));
    if (!CheckNetwork()) co_return;

    const auto onFinish = [this](ErrorInfo error, const VersionManager::Paths& paths) {
        if (error == ErrorInfo::LocalFileConfigFail) return WebRequestErrorMsg(Localize("版本文件加载失败"));
        if (error != ErrorInfo::None || !QueueDownloads(paths)) return WebRequestErrorMsg(Localize("检测更新失败"));
        OnProgress(100);
        _step = Step::Prepared;
    };
    co_await m_VersionManage->ItorRunpipeline(GetSaveFilePath(""), Bind(this, &Updater::OnProgress),
                                              Bind(this, onFinish));
}

bool Updater::QueueDownloads(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const VFileEx* item = m_VersionManage->GetItemInfo(path);
        if (!item) {
            Log::Error("Updater RequestVersions, VFileEx can not be null. {}", path);
            continue;
        }
        if (!StaysInDownloadFolder(*item)) {
            Log::Error("Updater RequestVersions, entry would leave the download folder : {} , {}", path,
                       item->m_strHash);
            // Refuses the whole update, not just this entry. What was queued before it is dropped
            // on the retry, as OnStart clears the downloader and RequestVersions the map.
            return false;
        }
        const std::string url =
            VersionManager::FileUrl(m_VersionManage->GetVersionFolderPath(item->Version()).value_or(""), path);
        m_downloader->AddDownload(url, GetSaveFilePath(path), item->m_strHash, item->m_nSize);
        // The key has to be the URL given to the downloader, by which OnDownLoaderSomeFinish looks
        // the file up.
        m_dicDownLoading[url] = item;
    }
    return true;
}

void Updater::OfferDownload() {
    OnMessage(Localize("正在检查版本信息..."));
    if (m_downloader->downloads().empty()) return OnComplete();
    // Empty files, and temporary files that are whole, cost nothing but must still be installed.
    if (m_downloader->size() < 1) return StartDownload();

    const std::string size = Downloader::GetDisplaySize(m_downloader->size());
    // The notice goes up only after the player agrees, because Ask takes down one that is shown.
    Ask(Format(Localize("发现内容更新，总计需要下载 {0} 内容"), size), Localize("下载"), Bind(this, [this] {
            StartDownload();
            Modules::UI::UI_TextNotice::Create();
        }));
}

void Updater::StartDownload() {
    OnProgress(0);
    m_downloader->StartDownload();
    _step = Step::Download;
}

void Updater::OnDownLoaderUpdate(int64_t position, int64_t size, float speed) {
    OnMessage(Format(Localize("下载中...{0}/{1}, 速度：{2}"), Downloader::GetDisplaySize(position),
                     Downloader::GetDisplaySize(size), Downloader::GetDisplaySpeed(speed)));
    // The cast comes before the division, so 50 of 200 bytes gives 0.25 rather than 0; a size of
    // zero counts as done.
    OnProgress(size > 0 ? static_cast<float>(position) / size : 1);
}

void Updater::OnDownLoaderSomeFinish(const std::vector<Downloader::Ended>& ended) {
    std::vector<const VFileEx*> installed;
    for (const Downloader::Ended& download : ended) {
        if (!download.success) {
            Log::Error("Updater OnDownLoaderSomeFinish, something error begin : {}", download.url);
            // The file stays in m_dicDownLoading, which is how OnDownLoaderAllFinish learns of the
            // failure.
            continue;
        }
        // Removes the entry and hands over its value in one step, so that a URL reported twice is
        // journalled once.
        const auto queued = m_dicDownLoading.extract(download.url);
        if (!queued) {
            Log::Error("Updater OnDownLoaderSomeFinish, m_dicDownLoading not contain key : {}", download.url);
            continue;
        }
        installed.push_back(queued.mapped());
    }
    m_VersionManage->Save(installed);
}

void Updater::OnDownLoaderAllFinish() {
    m_VersionManage->ReSave();
    if (!m_dicDownLoading.empty()) {
        // Checking has no branch for Download, so the retry must start from Versions, which works
        // out anew what is still to be fetched.
        _step = Step::Versions;
        return WebRequestErrorMsg(Localize("检测更新失败"));
    }
    OnComplete();
    Modules::UI::UI_TextNotice::Destroy();
}

void Updater::OnComplete() {
    UI_Updater::Destroy();
    // The run may have replaced the list, or changed which folder it is read from.
    AssetBundleDependencies::LoadAndParse();
    // Taken out before the call, so that it runs once for each Begin.
    std::exchange(completeCallback, nullptr)();
}

bool Updater::CheckNetwork() {
    if (Platform::IsNetworkReachable(PackageConfig::Current().txtFtpServer)) return true;
    WebRequestErrorMsg(Localize("请检查网络连接状态"));
    return false;
}

void Updater::Ask(const std::string& content, const std::string& ok, Engine::Action<> onOk) {
    // The notice would cover the box.
    Modules::UI::UI_TextNotice::Destroy();
    // Copies onOk into the callback, because the reference need not outlast this call while the
    // button is pressed later.
    OnMessageBox(content, ok, Localize("退出"), Bind(this, [onOk](MsgEventId button) {
                     if (button == MsgEventId::Ok) return onOk();
                     Engine::Host::Current().Quit();
                 }));
}

void Updater::WebRequestErrorMsg(const std::string& content) {
    // The retry asks for the lists again. What this attempt asked for ahead would otherwise still go on asking while
    // the box is up.
    m_VersionManage->DropListsAhead();
    Ask(content, Localize("重试"), Bind(this, &Updater::StartUpdate));
}

void Updater::RequestFailedMsg(std::string_view error) {
    WebRequestErrorMsg(Format(Localize("获取服务器版本失败：{0}"), Engine::Literal(error)));
}

void Updater::OnStart() {
    // A retry queues its files anew; those left from the last attempt would otherwise be queued
    // twice.
    m_downloader->Clear();
    if (listener) listener->OnStart();
}

void Updater::OnMessage(const std::string& message) {
    if (listener) listener->OnMessage(message);
}

void Updater::OnProgress(float progress) {
    if (listener) listener->OnProgress(progress);
}

void Updater::OnClear() {
    m_downloader->Clear();
    // Waits for a copy that is still going on, which would otherwise fill the folder again.
    m_copy = nullptr;
    _step = Step::Wait;
    if (listener) listener->OnClear();
    // This too must precede the deletion, which comes last so that pending writes do not refill
    // the folder.
    VersionManager::AwaitKeptLists();
    std::filesystem::remove_all(GetSaveFilePath(""));
}

void Updater::OnMessageBox(const std::string& content, const std::string& ok, const std::string& no,
                           BoxCallback complete) {
    if (listener) listener->OnMessageBox(content, ok, no, std::move(complete));
}
