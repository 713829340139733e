/// Setting any reflected value from JSON.
///
/// | value                  | JSON                                                                      |
/// |------------------------|---------------------------------------------------------------------------|
/// | enumeration            | its name or its number                                                    |
/// | record, vector, colour | an object of fields, an array of the first fields, or its text form       |
/// | handle, asset          | a name, which the resolver looks up                                       |
/// | owned or shared object | an object of fields; "type" names its class unless that is the link's own |
/// | callback list          | a name or an array of names, which the resolver looks up                  |
#pragma once

#include "engine/base/CallbackList.h"
#include "engine/base/Json.h"
#include "engine/reflect/Type.h"

namespace Engine {

/// Looks up what JSON only names. Each operation throws when there is no such thing.
class NameResolver {
public:
    virtual ~NameResolver() = default;

    virtual Object& FindObject(std::string_view name, const ObjectType& type) = 0;
    /// May give null to leave the field empty.
    virtual std::shared_ptr<Object> FindAsset(std::string_view name, const ObjectType& type) = 0;
    virtual NamedCall FindCall(std::string_view name) = 0;
};

/// Fields that `json` does not mention keep their values. Throws an `Error` that names the offending field.
void ReadJson(Ref target, const Json& json, NameResolver* resolver = nullptr);

/// Parses a JSON text; throws an `Error` when it is malformed.
Json ParseJson(std::string_view text);

}  // namespace Engine
