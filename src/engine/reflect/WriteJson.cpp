/*
 * Turns a described value into JSON by walking it depth first. `WriteJson` picks a writer by kind,
 * and those for records, lists, maps and links call it again for each part. Visited objects are
 * not remembered, so the data must not link back to itself.
 */
#include "engine/reflect/WriteJson.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace Engine {
namespace {

Json WriteRecord(Ref record) {
    Json json = Json::object();
    for (const Field& field : FieldsOf(record)) json[std::string(field.name)] = WriteJson(field.ref);
    return json;
}

Json WriteList(const ListType& type, void* list) {
    Json json = Json::array();
    for (size_t i = 0; i < type.Size(list); ++i) json.push_back(WriteJson(type.At(list, i)));
    return json;
}

Json WriteMap(const MapType& type, void* map) {
    Json json = Json::object();
    for (const Ref key : type.Keys(map)) {
        const Json name = WriteJson(key);
        // JSON names are texts, so any other key is written as its JSON text: the integer 7
        // becomes "7".
        json[name.is_string() ? name.get<std::string>() : name.dump()] = WriteJson(type.Find(map, key.address));
    }
    return json;
}

Json WriteLink(const LinkType& type, void* link) {
    const Ref target = type.Get(link).ref;
    // An empty link is written as null.
    return target ? WriteJson(target) : Json();
}

}  // namespace

Json WriteJson(Ref source) {
    const Type& type = *source.type;
    switch (type.GetKind()) {
        case Kind::Bool: return source.As<bool>();
        // Enums are written as their numbers, not their names.
        case Kind::Integer: return type.As<IntegerType>().Get(source.address);
        case Kind::Real: return type.As<RealType>().Get(source.address);
        case Kind::Text: return source.As<std::string>();
        case Kind::Record:
        case Kind::Object: return WriteRecord(source);
        case Kind::List: return WriteList(type.As<ListType>(), source.address);
        case Kind::Map: return WriteMap(type.As<MapType>(), source.address);
        case Kind::Link: return WriteLink(type.As<LinkType>(), source.address);
        default: Fail("a {} cannot be written as JSON", type.Name());
    }
}

}  // namespace Engine
