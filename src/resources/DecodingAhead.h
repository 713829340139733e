/// Holds a bundle open while its pictures or sounds decode on other threads, so that the loads that follow take the
/// results instead of holding up their frame:
///
///     const DecodingAhead song(item.FullPath(), typeid(AudioClip), name);
///     co_await Until([&] { return song.IsDone(); });
///     item.Load(...);  // takes the decoded clip
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/base/Object.h"

class BundleLoader;

class DecodingAhead {
public:
    /// Opens the bundle at `path` as any load does, and starts decoding its asset `name` of that type, or every asset
    /// of that type without a name. A bundle that cannot be opened, and an asset that it lacks, that is decoded already
    /// or that decodes only with the rest of its bundle, leave nothing to wait for.
    DecodingAhead(const std::string& path, const std::type_info& type, std::string_view name = {});
    /// The pictures of the atlas bundle at `path` that its load reads at once: its atlases' pages that are read when
    /// drawn are left alone, since a result that no load takes would be held for as long as the bundle is open.
    static std::unique_ptr<DecodingAhead> AtlasPictures(const std::string& path);
    /// Lets the bundle go, and with it the results that no load has taken.
    ~DecodingAhead();
    DecodingAhead(const DecodingAhead&) = delete;
    DecodingAhead& operator=(const DecodingAhead&) = delete;

    bool IsDone() const;

private:
    explicit DecodingAhead(const std::string& path);
    std::shared_ptr<Engine::Bundle> Open();

    std::string m_path;
    Engine::Handle<BundleLoader> m_loader;
    std::vector<Engine::DecodeAhead> m_decodes;
};
