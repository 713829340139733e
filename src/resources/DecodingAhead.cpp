/*
 * Takes a reference on a bundle through the shared `BundleLoader` and starts its decodes, whose
 * handles are kept in `m_decodes` for `IsDone` to poll. Both ways of making one go through `Open`,
 * which sets `m_loader` when it takes the reference; the destructor gives it back.
 */
#include "resources/DecodingAhead.h"

#include <algorithm>

#include "core/utility/Strings.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"
#include "platform/Files.h"
#include "resources/BundleLoader.h"

namespace {

/// A bundle that is missing, or whose path is refused, is left to the load that follows, which says so once.
bool CanOpen(const std::string& path) {
    const std::string key = Common::ToLower(path);
    // The path is checked in lower case because `LoadAssetBundle` makes its requests with the
    // lowered path.
    return Platform::IsSafeRelativePath(key) && Platform::FileExists(BundleLoader::GetAssetPathBySyncLoad(key));
}

}  // namespace

DecodingAhead::DecodingAhead(const std::string& path) : m_path(path) {}

std::shared_ptr<Engine::Bundle> DecodingAhead::Open() {
    if (!CanOpen(m_path)) return nullptr;
    // Set only past the check, so that the destructor releases nothing when no reference was
    // taken.
    m_loader = BundleLoader::Instance();
    return m_loader->LoadAssetBundle(m_path)->Bundle();
}

DecodingAhead::DecodingAhead(const std::string& path, const std::type_info& type, std::string_view name)
    : m_path(path) {
    const std::shared_ptr<Engine::Bundle> bundle = Open();
    if (!bundle) return;
    if (!name.empty()) {
        m_decodes.push_back(bundle->StartDecoding(name, type));
        return;
    }
    for (const std::string& entry : bundle->Entries()) m_decodes.push_back(bundle->StartDecoding(entry, type));
}

std::unique_ptr<DecodingAhead> DecodingAhead::AtlasPictures(const std::string& path) {
    // The constructor is private, which `std::make_unique` could not call.
    std::unique_ptr<DecodingAhead> ahead(new DecodingAhead(path));
    const std::shared_ptr<Engine::Bundle> bundle = ahead->Open();
    if (!bundle) return ahead;
    for (const std::string& picture : Engine::PicturesReadAsAtlasesLoad(*bundle)) {
        ahead->m_decodes.push_back(bundle->StartDecoding<Engine::Texture>(picture));
    }
    return ahead;
}

DecodingAhead::~DecodingAhead() {
    if (m_loader) m_loader->DeleteAssetBundle(m_path);
}

bool DecodingAhead::IsDone() const {
    // True for an empty list, so a bundle that did not open never blocks a waiting routine.
    return std::ranges::all_of(m_decodes, &Engine::DecodeAhead::IsDone);
}
