#include "net/WebServer.h"

#include "engine/base/Log.h"
#include "platform/Environment.h"
#include "platform/Http.h"
#include "resources/update/PackageConfig.h"

namespace Common {
namespace {

using Platform::HttpResponse;
using Platform::Path;

constexpr std::chrono::seconds kTimeLimit(30);

std::string WithScheme(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? url : "http://" + url;
}

/// Words such as "same" and "none" arrive where a picture might, so a body that is no picture is no error.
std::shared_ptr<Texture> PictureIn(const HttpResponse& response) try {
    return Texture::Decode(response.body, "the photo server's reply");
} catch (const std::exception&) {
    return nullptr;
}

std::optional<Path> StoredFile(const Path& folder, const std::string& name) {
    const Path root = Platform::DataFolder().lexically_normal();
    const Path file = (root / folder / name).lexically_normal();
    if (Platform::IsSafeRelativePath(file.lexically_relative(root).string())) return file;
    Log::Error("WebServer, the path leaves the data folder : {}", file.string());
    return std::nullopt;
}

}  // namespace

std::string WebServer::AddressPhotoUrl() {
    return PackageConfig::Current().photoServer;
}

void WebServer::Post(std::string_view page, std::string_view method, const Form& data, Callback callback) {
    PostForm(page, method, data, DownloadHandleType::Txt, std::move(callback));
}

void WebServer::PostDownLoadTexture(std::string_view page, std::string_view method, const Form& data,
                                    Callback callback) {
    PostForm(page, method, data, DownloadHandleType::Texture, std::move(callback));
}

void WebServer::PostForm(std::string_view page, std::string_view method, const Form& data, DownloadHandleType type,
                         Callback callback) {
    const Platform::HttpCallback finish = Bind(this, [type, callback](const HttpResponse& response) {
        if (!response.Succeeded()) Log::Warning("Request Error: {0}", response.error);
        const bool wantsPicture = type == DownloadHandleType::Texture && response.Succeeded();
        callback(Reply{response, wantsPicture ? PictureIn(response) : nullptr});
    });
    const std::string url = WithScheme(fmt::format("{0}/{1}/{2}", AddressPhotoUrl(), page, method));
    Platform::SendHttp({.url = url, .form = {data.begin(), data.end()}, .timeout = kTimeLimit}, finish, finish);
}

void WebServer::GetDataByUrl(const std::string& url, Callback result) {
    const Platform::HttpCallback finish = Bind(this, [url, result](const HttpResponse& response) {
        result(Reply{response, nullptr});
        if (!response.Succeeded()) Log::Warning("Get error: {0}, url: {1}", response.error, url);
    });
    Platform::SendHttp({.url = url, .timeout = kTimeLimit}, finish, finish);
}

bool WebServer::Save(Platform::ByteView bytes, const Path& folder, const std::string& name) {
    const std::optional<Path> file = StoredFile(folder, name);
    if (!file) return false;
    try {
        Platform::WriteAtomically(*file, bytes);
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("WebServer Save, {}", error.what());
        return false;
    }
}

std::optional<Platform::Bytes> WebServer::Load(const Path& folder, const std::string& name) {
    const std::optional<Path> file = StoredFile(folder, name);
    return file ? Platform::ReadBytes(*file) : std::nullopt;
}

}  // namespace Common
