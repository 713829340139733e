/*
 * Walks a destination and a source in parallel and branches on the destination's kind: plain
 * values are assigned, while records, objects, lists, maps and solely owned targets recurse
 * through CopyValue. `copies` is passed down unchanged and nothing here adds to it, so the caller
 * has to enter the copied objects before their links are copied.
 */
#include "engine/reflect/Copy.h"

#include "engine/reflect/Class.h"

namespace Engine {
namespace {

Object* Remapped(Object* object, const ObjectMap& copies) {
    const auto copy = copies.find(object);
    return copy == copies.end() ? object : copy->second;
}

void CopyEach(const FieldList& to, const FieldList& from, const ObjectMap& copies) {
    // Fields pair up by position, not by name, so lists of 3 and 5 fields copy the first 3 and
    // leave the rest alone.
    for (size_t i = 0; i < std::min(to.size(), from.size()); ++i) CopyValue(to[i].ref, from[i].ref, copies);
}

void CopyList(const ListType& type, void* to, void* from, const ObjectMap& copies) {
    const size_t size = type.Size(from);
    if (!type.Resize(to, size)) Fail("a {} cannot be copied", type.Name());
    for (size_t i = 0; i < size; ++i) CopyValue(type.At(to, i), type.At(from, i), copies);
}

void CopyMap(const MapType& type, void* to, void* from, const ObjectMap& copies) {
    // Drops the keys that `from` lacks, since the loop below just adds or overwrites.
    type.Clear(to);
    for (const Ref& key : type.Keys(from))
        CopyValue(type.Insert(to, key.address), type.Find(from, key.address), copies);
}

void CopyLink(const LinkType& type, void* to, void* from, const ObjectMap& copies) {
    const Value target = type.Get(from);
    if (!target.ref) return type.Reset(to);

    Object* object = ObjectOf(target.ref);
    if (type.GetOwnership() == Ownership::Sole) {
        // The new object has the source's run-time class, so a derived object behind a base
        // pointer is not cut down to its base.
        const Ref copy = type.Emplace(to, object ? object->GetClass().Create() : nullptr);
        if (!copy) Fail("a {} cannot be copied", type.Name());
        return CopyValue(copy, target.ref, copies);
    }
    // Objects go through FromObject because the link needs an address of its target type, not of
    // Object; other targets keep the source's address.
    void* address =
        object ? target.ref.type->As<ObjectType>().FromObject(Remapped(object, copies)) : target.ref.address;
    type.Point(to, address, target.keeper);
}

void CopyNamedCalls(const CallbackListType& type, void* to, void* from, const ObjectMap& copies) {
    type.NamedCalls(to) = type.NamedCalls(from);
    // Works on the copied list, so the source's calls keep their targets.
    for (NamedCall& call : type.NamedCalls(to)) call.target = Remapped(call.target.Get(), copies);
}

}  // namespace

void CopyValue(Ref to, Ref from, const ObjectMap& copies) {
    // Copying a value onto itself would lose data without this: CopyMap clears `to` before it
    // reads the keys of `from`.
    if (to.address == from.address) return;
    const Type& type = *to.type;
    switch (type.GetKind()) {
        case Kind::Bool: to.As<bool>() = from.As<bool>(); return;
        case Kind::Integer: type.As<IntegerType>().Set(to.address, type.As<IntegerType>().Get(from.address)); return;
        case Kind::Real: type.As<RealType>().Set(to.address, type.As<RealType>().Get(from.address)); return;
        case Kind::Text: to.As<std::string>() = from.As<std::string>(); return;
        case Kind::TextView: to.As<std::string_view>() = from.As<std::string_view>(); return;
        case Kind::Record:
        case Kind::Object: return CopyEach(FieldsOf(to), FieldsOf(from), copies);
        case Kind::List: return CopyList(type.As<ListType>(), to.address, from.address, copies);
        case Kind::Map: return CopyMap(type.As<MapType>(), to.address, from.address, copies);
        case Kind::Link: return CopyLink(type.As<LinkType>(), to.address, from.address, copies);
        case Kind::CallbackList: return CopyNamedCalls(type.As<CallbackListType>(), to.address, from.address, copies);
        case Kind::Opaque: type.As<OpaqueType>().Copy(to.address, from.address); return;
        case Kind::Callback: return;
    }
}

void CopyFields(Object& to, Object& from, const ObjectMap& copies) {
    CopyEach(to.GetClass().Fields(to), from.GetClass().Fields(from), copies);
}

}  // namespace Engine
