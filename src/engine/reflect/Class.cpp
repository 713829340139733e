/*
 * Keeps the registries that find classes and operations by name, and runs named calls on objects.
 * Constructing a Class or an Operation enters its address, so both must stay where they are. A
 * call goes from Resolve, which picks the overloads of the nearest class, through FindNamedCall,
 * which picks one without parameters, to its invoke function.
 */
#include "engine/reflect/Class.h"

#include <unordered_map>

namespace Engine {
namespace {

// Both registries are filled by static initialisers and only read afterwards.
std::unordered_map<std::string_view, const Class*>& Classes() {
    // Made on first use, so registration works in whatever order the static initialisers of the
    // source files run.
    static std::unordered_map<std::string_view, const Class*> classes;
    return classes;
}

std::unordered_map<std::string_view, std::vector<Operation*>>& Operations() {
    static std::unordered_map<std::string_view, std::vector<Operation*>> operations;
    return operations;
}

/// How many classes lie between the object's own and `type`; the largest number for a base that is not reflected.
int Distance(const Object& object, const Type& type) {
    // Compared by typeid because an object's own class may not be reflected; GetClass then gives a
    // base, which counts as 1.
    if (typeid(object) == type.Info()) return 0;
    int distance = 1;
    for (const Class* current = &object.GetClass(); current; current = current->BaseClass(), ++distance) {
        if (&current->GetType() == &type) return distance;
    }
    return std::numeric_limits<int>::max();
}

}  // namespace

const Class& Object::StaticClass() {
    static const Class instance("Object", nullptr, TypeOf<Object>(), nullptr, nullptr);
    return instance;
}

const Class& Object::GetClass() const {
    return StaticClass();
}

Class::Class(std::string_view name, const Class* base, const Type& type, Factory factory, Describer describer)
    : m_name(name), m_base(base), m_type(type), m_factory(factory), m_describer(describer) {
    // The registry keeps the name as a view, so its characters must live as long as the registry
    // does.
    if (!Classes().emplace(name, this).second) Fail("two reflected classes are called {}", name);
}

const Class* Class::Find(std::string_view name) {
    const auto entry = Classes().find(name);
    return entry == Classes().end() ? nullptr : entry->second;
}

bool Class::IsA(const Class& other) const {
    return this == &other || (m_base && m_base->IsA(other));
}

FieldList Class::Fields(Object& object) const {
    FieldList fields;
    AppendFields(object, fields);
    return fields;
}

void Class::AppendFields(Object& object, FieldList& fields) const {
    if (m_base) m_base->AppendFields(object, fields);
    if (m_describer) m_describer(object, fields);
}

Operation::Operation(const char* qualifiedName, int line, const Type* self, Signature signature)
    : m_qualifiedName(qualifiedName), m_line(line), m_self(self), m_signature(signature) {
    std::vector<Operation*>& named = Operations()[Name()];
    // Kept sorted by line, whatever the order of registration: 20 goes between 10 and 30.
    named.insert(std::ranges::upper_bound(named, line, {}, &Operation::Line), this);
}

std::span<Operation* const> Operation::Named(std::string_view name) {
    const auto entry = Operations().find(name);
    return entry == Operations().end() ? std::span<Operation* const>() : entry->second;
}

std::vector<const Operation*> Operation::Resolve(Object& object, std::string_view name) {
    std::vector<const Operation*> nearest;
    int nearestDistance = std::numeric_limits<int>::max();
    for (const Operation* operation : Named(name)) {
        const Type* self = operation->m_self;
        if (!self || self->GetKind() != Kind::Object || !self->As<ObjectType>().FromObject(&object)) continue;

        const int distance = Distance(object, *self);
        // A nearer class throws out what was found so far, and an equally near one adds an
        // overload. Operations of bases that are not reflected, at the largest number, stay only
        // when nothing nearer turns up.
        if (distance < nearestDistance) nearest.clear();
        if (distance <= nearestDistance) nearest.push_back(operation);
        nearestDistance = std::min(nearestDistance, distance);
    }
    return nearest;
}

std::string_view Operation::ClassName() const {
    const std::string_view qualified = m_qualifiedName;
    return qualified.substr(0, qualified.rfind("::"));
}

std::string_view Operation::Name() const {
    const std::string_view qualified = m_qualifiedName;
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, which leaves the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

const Operation* FindNamedCall(Object& object, std::string_view name) {
    // A derived class whose overloads all take parameters hides a base's version without any.
    for (const Operation* operation : Operation::Resolve(object, name)) {
        if (operation->GetSignature().parameters.empty() && operation->GetSignature().invoke) return operation;
    }
    return nullptr;
}

void NamedCall::operator()() const {
    if (!target) return;
    const Operation* found = FindNamedCall(*target, operation);
    if (!found) Fail("{} has no operation {}", target->GetClass().Name(), operation);
    // An invoke function such as that of NAMED_OPERATION casts its void pointer to the class that
    // owns the operation, so the object is first converted to that class.
    found->GetSignature().invoke(found->SelfType()->As<ObjectType>().FromObject(target.Get()), nullptr);
}

}  // namespace Engine
