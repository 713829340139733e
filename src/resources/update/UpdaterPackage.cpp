/// The updater's first two steps: the package information, and the script patch that it names.
#include "core/script/ScriptPatchHost.h"
#include "engine/app/Host.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "platform/Browser.h"
#include "platform/Crypto.h"
#include "platform/Environment.h"
#include "platform/FileWriter.h"
#include "platform/HttpTransfer.h"
#include "platform/Reachability.h"
#include "platform/Url.h"
#include "resources/update/PackageConfig.h"
#include "resources/update/ScriptPatchFile.h"
#include "resources/update/UI_Updater.h"
#include "resources/update/Updater.h"

namespace Log = Engine::Log;
using Engine::Localize;
using Engine::Routine;

namespace {

Platform::Path PatchCacheFolder() {
    return Platform::DataFolder() / "p";
}

std::string PatchUrl(const PackageInfo& package, const std::string& name) {
    return package.ftpUrl + "/" + Platform::EscapeUrlPath(package.versionDay + "/patch" + "/android/" + name);
}

std::unique_ptr<Platform::HttpTransfer> AskForPackage(const PackageInfo& package, int32_t timeoutSeconds) {
    return std::make_unique<Platform::HttpTransfer>(
        Platform::HttpRequest{.url = package.PackageInfoUrl(), .timeout = std::chrono::seconds(timeoutSeconds)});
}

}  // namespace

Updater::Updater() : m_patchKept(std::make_unique<Platform::FileWriter>()) {}
Updater::~Updater() = default;

void Updater::OpenStoreAndQuit() {
    Platform::OpenLink(PackageInfo::Unquoted(PackageConfig::Current().GetUpdatePlatformUrl()));
    Engine::Host::Current().Quit();
}

// The start-up sequence takes some frames before the check begins, and the answer comes in meanwhile.
void Updater::AskForPackageAhead() {
    const PackageInfo& package = PackageConfig::Current();
    if (Platform::IsNetworkReachable(package.txtFtpServer)) m_packageAhead = AskForPackage(package, m_nNetTimeOut);
}

// Only the first check takes the request sent ahead: a retry asks again.
Routine Updater::RequestPackage() {
    OnMessage(Localize("正在检查版本信息..."));
    std::unique_ptr<Platform::HttpTransfer> transfer = std::exchange(m_packageAhead, nullptr);
    if (!CheckNetwork()) co_return;

    PackageInfo& package = PackageConfig::Current();
    if (!transfer) transfer = AskForPackage(package, m_nNetTimeOut);
    co_await Engine::Until([&] { return transfer->IsDone(); });
    const Platform::HttpResponse response = transfer->TakeResponse();
    if (!response.Succeeded()) co_return RequestFailedMsg(response.error);
    if (!package.InitWebPackageInfo(response.Text())) co_return RequestFailedMsg("invalid package information");

    if (package.SameVersion()) {
        _step = Step::ScriptPatch;
    } else {
        Ask(Localize("当前版本过低，点击确定前往更新。请下载完成以后重新安装！"), Localize("更新"), &OpenStoreAndQuit);
    }
}

Routine Updater::RequestScriptPatch() {
    const std::optional<std::string> name = PackageConfig::Current().GetScriptPatchPath();
    if (!name || !Platform::IsPlainFileName(*name)) {
        if (name) Log::Error("Updater RequestScriptPatch, not a plain file name : {}", *name);
        Log::Info("Updater RequestScriptPatch, no patch");
        _step = Step::CheckDecompress;
        co_return;
    }

    const Platform::Path file = PatchCacheFolder() / *name;
    // A patch being kept is complete or not there at all, but the folder is not emptied under it.
    m_patchKept->Wait();
    std::error_code ignored;
    if (const auto cached = Platform::ReadBytes(file)) {
        if (!RunScriptPatch(*cached)) std::filesystem::remove(file, ignored);
        co_return;
    }

    std::filesystem::remove_all(PatchCacheFolder(), ignored);
    const std::string url = PatchUrl(PackageConfig::Current(), *name);
    Platform::HttpTransfer transfer({.url = url, .stallTimeout = std::chrono::seconds(m_nNetTimeOut)});
    co_await Engine::Until([&] { return transfer.IsDone(); });
    Platform::HttpResponse response = transfer.TakeResponse();
    if (!response.Succeeded()) {
        Log::Error("Updater RequestScriptPatch, {} : {}", response.error, url);
        co_return WebRequestErrorMsg(Localize("请检查网络连接状态"));
    }
    if (RunScriptPatch(response.body)) KeepScriptPatch(file, std::move(response.body));
}

// On a first start the package's copy keeps the disk busy while the patch arrives, and waiting there for the file to
// reach the disk held up the frame by tens of milliseconds. The next start finds the file either whole or missing.
void Updater::KeepScriptPatch(const Platform::Path& file, Platform::Bytes patch) {
    m_patchKept->Write(file, std::string(Platform::AsText(patch)), Platform::FileAccess::Shared,
                       [](const Platform::Path&, const std::exception* error) {
                           if (error) Log::Error("Updater RequestScriptPatch, {}", error->what());
                       });
}

bool Updater::RunScriptPatch(Platform::ByteView patch) {
    _step = Step::CheckDecompress;
    const PackageInfo& package = PackageConfig::Current();
    const Platform::Bytes publicKey = Platform::FromBase64(package.patchPublicKey).value_or(Platform::Bytes());
    const std::optional<std::string> source = ScriptPatchFile::Open(patch, package.patchKey, publicKey);
    if (!source) {
        Log::Warning("Updater RequestScriptPatch, patch discarded, its signature does not hold");
        return false;
    }

    if (source->empty()) {
        Log::Warning("Updater RequestScriptPatch, patch data is empty");
    } else {
        Common::ScriptPatchHost::Instance()->FixByString(*source);
    }
    if (listener) listener->testpatch();
    return true;
}
