/*
 * Fills a reflected asset from a JSON object, finding the assets that its fields name through the
 * bundle the file came from; a field that names a node or a call is an error.
 */
#include "engine/assets/RecordFormat.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/Class.h"
#include "engine/reflect/ReadJson.h"

namespace Engine {
namespace {

class AssetsOf final : public NameResolver {
public:
    explicit AssetsOf(Bundle& bundle) : m_bundle(bundle) {}

    std::shared_ptr<Object> FindAsset(std::string_view name, const ObjectType& type) override {
        return m_bundle.Resolve(name, type.Info());
    }
    Object& FindObject(std::string_view name, const ObjectType&) override { Fail("a record has no node '{}'", name); }
    NamedCall FindCall(std::string_view name) override { Fail("a record cannot call '{}'", name); }

private:
    Bundle& m_bundle;
};

}  // namespace

void ReadRecord(Asset& record, AssetSource& source) {
    // The source must have a bundle, so records cannot decode alone.
    AssetsOf assets(*source.bundle);
    ReadJson(RefTo(record), ParseJson(source.bytes), &assets);
}

}  // namespace Engine
