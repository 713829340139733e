/// A file format for a `REFLECTED` asset that is plain data: a JSON object of its fields.
#pragma once

#include "engine/assets/Bundle.h"

namespace Engine {

/// Fields that hold other assets name them as `Bundle::Resolve` does.
void ReadRecord(Asset& record, AssetSource& source);

template <std::derived_from<Asset> T>
AssetFormat RecordFormat(std::string_view extension) {
    return AssetFormat::Of<T>(extension, [](AssetSource& source) {
        auto record = std::make_shared<T>();
        ReadRecord(*record, source);
        return record;
    });
}

}  // namespace Engine
