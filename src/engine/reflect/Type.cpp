/*
 * Finds fields by name, takes ownership of raw values and lists the fields of records and objects.
 * An object's fields come from its run-time class, not from the type of the Ref.
 */
#include "engine/reflect/Type.h"

#include "engine/reflect/Class.h"

namespace Engine {

Ref FindField(const FieldList& fields, std::string_view name) {
    for (const Field& field : fields | std::views::reverse) {
        if (field.name == name || (field.name.starts_with("m_") && field.name.substr(2) == name)) return field.ref;
    }
    return {};
}

Value Type::Own(void* address) const {
    if (!address) return {};
    // The deleter holds `this`, so the Type has to outlive the value and its keepers.
    return {{this, address}, std::shared_ptr<void>(address, [this](void* value) { Delete(value); })};
}

Object* ObjectOf(Ref ref) {
    return ref && ref.type->GetKind() == Kind::Object ? ref.type->As<ObjectType>().ToObject(ref.address) : nullptr;
}

FieldList FieldsOf(Ref ref) {
    if (Object* object = ObjectOf(ref)) return object->GetClass().Fields(*object);
    return ref && ref.type->GetKind() == Kind::Record ? ref.type->As<RecordType>().Fields(ref.address) : FieldList();
}

void Detail::AppendFields(FieldList& fields, std::string_view names, std::initializer_list<Ref> refs) {
    fields.reserve(fields.size() + refs.size());
    for (const Ref& ref : refs) {
        // With "m_a, m_b" and two refs the views are "m_a" and "m_b"; there have to be at least as
        // many names as refs.
        names.remove_prefix(names.find_first_not_of(", "));
        const size_t length = std::min(names.find_first_of(", "), names.size());
        fields.push_back({names.substr(0, length), ref});
        names.remove_prefix(length);
    }
}

}  // namespace Engine
