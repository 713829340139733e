/*
 * Posts forms to the photo server, fetches pages by address, decodes pictures on other threads and
 * keeps files under the data folder. Both posting methods go through PostForm, which answers text
 * directly but passes a picture's body on to DecodePicture. That starts a routine which checks the
 * size in the header if there is a limit, decodes on a thread of its own and polls until the
 * result is there. Save and Load share StoredFile, so a path must pass the same check in either
 * direction.
 */
#include "net/WebServer.h"

#include <future>

#include "engine/base/Log.h"
#include "engine/scene/Routine.h"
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

struct Decoding {
    std::shared_ptr<Texture> picture;
    std::string error;
};

// Turns a standard exception into text, so that a failed decode comes back through the future as
// an ordinary value with a null picture.
Decoding Decode(const Platform::Bytes& bytes, const std::string& name) try {
    return {Texture::Decode(bytes, name), {}};
} catch (const std::exception& error) {
    return {nullptr, error.what()};
}

std::optional<Path> StoredFile(const Path& folder, const std::string& name) {
    const Path root = Platform::DataFolder().lexically_normal();
    // An absolute folder replaces the root when joined, which is how a folder already inside the
    // data folder is accepted. Dots are resolved before the check, so the folder photo with the
    // name ../../x is judged as the ../x it amounts to.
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

void WebServer::PostDownLoadTexture(std::string_view page, std::string_view method, const Form& data, Callback callback,
                                    uint32_t largestSide) {
    PostForm(page, method, data, DownloadHandleType::Texture, std::move(callback), largestSide);
}

// A picture is only fetched, for whoever asked: once the asker has gone, its download is abandoned and its decode is
// not begun. A form that only sends text may change what the server keeps, and is carried through.
void WebServer::PostForm(std::string_view page, std::string_view method, const Form& data, DownloadHandleType type,
                         Callback callback, uint32_t largestSide) {
    const std::string url = WithScheme(fmt::format("{0}/{1}/{2}", AddressPhotoUrl(), page, method));
    Platform::HttpRequest request{.url = url, .form = {data.begin(), data.end()}, .timeout = kTimeLimit};
    if (type != DownloadHandleType::Texture) {
        // One function serves as both the success and the failure handler, so the caller gets a
        // Reply either way and must test Succeeded.
        const Platform::HttpCallback finish = Bind(this, [callback](const HttpResponse& response) {
            if (!response.Succeeded()) Log::Warning("Request Error: {0}", response.error);
            callback(Reply{response, nullptr});
        });
        return Platform::SendHttp(std::move(request), finish, finish);
    }
    // Taken from the callback and used for both bindings below, so the download and the decode
    // depend on the same owner.
    const Engine::Lifeline asker = callback.Owner();
    const auto answer = [asker, callback, largestSide](const HttpResponse& response) {
        if (!response.Succeeded()) {
            Log::Warning("Request Error: {0}", response.error);
            return callback(Reply{response, nullptr});
        }
        // The decoder's reason is dropped here: the caller sees a reply that succeeded, with a
        // null texture.
        const auto decoded = [response, callback](const std::shared_ptr<Texture>& picture, const std::string&) {
            callback(Reply{response, picture});
        };
        // A body that is no picture, such as "same" or "none", is no error.
        Instance()->DecodePicture(response.body, "the photo server's reply",
                                  Engine::Binding<decltype(decoded)>{asker, decoded}, largestSide);
    };
    const Platform::HttpCallback finish = Engine::Binding<decltype(answer)>{asker, answer};
    Platform::FetchHttp(std::move(request), finish, finish);
}

void WebServer::DecodePicture(Platform::Bytes bytes, std::string name, Decoded done, uint32_t largestSide) {
    StartRoutine(DecodeThenAnswer(std::move(bytes), std::move(name), std::move(done), largestSide));
}

Engine::Routine WebServer::DecodeThenAnswer(Platform::Bytes bytes, std::string name, Decoded done,
                                            uint32_t largestSide) {
    if (!done) co_return;
    if (largestSide != kAnySide) {
        const std::optional<Engine::Image::Size> size = Engine::Image::ReadSize(bytes);
        // With a limit of 1024, 2000x500 is refused for its longer side and 1024x1024 passes. If
        // no size can be read from the header, the limit is not applied and the decode goes ahead.
        if (size && std::max(size->width, size->height) > largestSide) {
            // Answered in a later frame all the same, as a decode is.
            co_await Engine::NextFrame();
            done(nullptr, fmt::format("{}: the picture is {}x{}, larger than {} a side", name, size->width,
                                      size->height, largestSide));
            co_return;
        }
    }
    // The explicit launch policy matters: a deferred task never reports ready to a timed wait, and
    // the routine would then wait for ever.
    std::future<Decoding> decoding = std::async(std::launch::async, &Decode, std::move(bytes), std::move(name));
    // A wait of zero seconds only polls, so the frame is not held up, and the get that follows
    // returns at once.
    co_await Engine::Until([&] { return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    const Decoding decoded = decoding.get();
    done(decoded.picture, decoded.error);
}

void WebServer::GetDataByUrl(const std::string& url, Callback result) {
    // The address is used as given, without WithScheme.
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
