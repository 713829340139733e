/// Works out which of the server's files the client lacks, and keeps the journal of those that it has.
#pragma once

#include <set>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "resources/update/VersionFileHelper.h"
#include "resources/update/VersionListHelper.h"

namespace Platform {
class HttpTransfer;
}

class VersionManager final : public Engine::Component {
    REFLECTED(VersionManager, Component)

    VersionManager();
    ~VersionManager() override;

    enum class ErrorInfo : uint8_t { None, NetMainConfigFail, NetFileConfigFail, LocalFileConfigFail };

    using Paths = std::vector<std::string>;
    struct PathHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    /// By local path, the lengths of installed files, none for one that is missing.
    using Lengths = std::unordered_map<std::string, std::optional<int64_t>, PathHash, std::equal_to<>>;
    /// File lists by version number.
    using FileLists = std::map<int32_t, std::unique_ptr<VersionFileHelper>>;

    /// Fetches the version list and the file lists that are not cached, and compares them with the journal in
    /// `savePath`. Ends by calling `onFinish` with the local paths to download.
    Engine::Routine ItorRunpipeline(Platform::Path savePath, Engine::Action<float> onProgress,
                                    Engine::Action<ErrorInfo, const Paths&> onFinish);

    /// Asks for the version list now, for the next run of the pipeline to take in place of asking itself, as long as
    /// the list's address is still the same; with `fileLists`, once it has come, for every version's file list too, as
    /// the pipeline will when none is cached.
    void AskForListsAhead(bool fileLists);
    /// Lets go of what was asked for ahead, and asks for no file list that it was still waiting to ask for: after a
    /// failed step, whose retry asks again. Forgets the lengths known ahead too.
    void DropListsAhead();
    /// The lengths of files that have just been installed, which the next run of the pipeline takes in place of
    /// looking at those files on the disk. Others it still looks at.
    void KnowInstalledLengths(Lengths lengths);

    /// The newest entry of that path on the server; valid until the pipeline runs again.
    const VFileEx* GetItemInfo(std::string_view localPath) const;
    std::optional<std::string> GetVersionFolderPath(int32_t version) const;
    /// The address of a file in a version's folder on the file server.
    static std::string FileUrl(std::string_view versionFolder, std::string_view localPath);

    /// Returns once the file lists that are being kept for later runs are on the disk. Whatever deletes or replaces
    /// the download folder calls it first.
    static void AwaitKeptLists();

    /// Journals files that have been installed, in order, with one wait for the disk for them all.
    void Save(std::span<const VFileEx* const> items);
    void ReSave();

    /// The server view: the newest entry of each path. Null when there is no list.
    static std::unique_ptr<VersionFileHelper> Merge(FileLists lists);
    /// With `installedIn`, also the paths whose file there is of another length than the journal says: cut short, or
    /// damaged. A missing one is left to the packaged copy, as after a copy of the package that failed. The lengths in
    /// `known` are taken for those of the files there.
    static Paths FilterVersionDifference(const VersionFileHelper& server, const VersionFileHelper& journal,
                                         const Platform::Path* installedIn = nullptr, const Lengths* known = nullptr);

    /// Seconds, for each list request.
    int32_t m_nNetTimeOut = 10;
    FIELDS(m_nNetTimeOut)

private:
    struct Fetched {
        bool succeeded = false;
        /// The body, or else the error.
        std::string text;
    };

    void OnFirstFrame() override;
    std::unique_ptr<Platform::HttpTransfer> Ask(const std::string& url) const;

    // Each takes its results' addresses from the routine that awaits it.
    /// With `transfer`, awaits that request for `url` instead of making its own.
    Engine::Routine ItorLoadFile(std::string url, std::function<void(int64_t)> onBytes, Fetched* result,
                                 std::unique_ptr<Platform::HttpTransfer> transfer = nullptr);
    Engine::Routine LoadMainConfig(ErrorInfo* result);
    Engine::Routine LoadServerConfig(Engine::Action<float> onProgress, ErrorInfo* result);

    /// The versions whose file lists are cached. Lists that match no version are deleted.
    std::set<int32_t> FilterSingleConfigCache() const;
    bool LoadCachedLists(const std::set<int32_t>& versions, FileLists& lists) const;
    /// Writes the list on a thread of its own, after those kept before it.
    void SaveSingleVersion(const std::string& folder, std::string_view text) const;
    bool HasJournal() const;

    Platform::Path m_strConfigPath;
    /// What was asked for ahead, until the pipeline takes it.
    struct Ahead {
        std::string listUrl;
        /// The version list's request until it is taken, and then what it fetched.
        std::unique_ptr<Platform::HttpTransfer> listTransfer;
        std::optional<Fetched> list;
        /// By address.
        std::map<std::string, std::unique_ptr<Platform::HttpTransfer>> fileLists;
    };
    Engine::Routine AskForFileListsAhead(std::shared_ptr<Ahead> ahead);
    static Fetched FetchedFrom(Platform::HttpTransfer& transfer);
    std::shared_ptr<Ahead> m_ahead;
    std::optional<Lengths> m_knownLengths;
    std::optional<VersionListHelper> m_MainVersion;
    std::unique_ptr<VersionFileHelper> m_ServerVersion;
    std::unique_ptr<VersionFileHelper> m_ClientVersion;
};
