#include "core/script/Patchable.h"

namespace Common {
namespace {

std::vector<PatchSlot*>& Slots() {
    static std::vector<PatchSlot*> slots;
    return slots;
}

}  // namespace

PatchSlot::PatchSlot(const char* qualifiedName, int line, const Type* self, Signature signature, const Type* result)
    : Operation(qualifiedName, line, self, signature), m_result(result) {
    Slots().push_back(this);
}

std::span<PatchSlot* const> PatchSlot::All() {
    return Slots();
}

std::optional<Value> PatchSlot::Replace(const void* self, std::initializer_list<const void*> arguments,
                                        bool givesReference) {
    std::vector<Ref> refs;
    for (const void* argument : arguments) {
        refs.push_back({GetSignature().parameters[refs.size()].type, const_cast<void*>(argument)});
    }
    return m_replacement->Call({SelfType(), const_cast<void*>(self)}, refs, givesReference);
}

}  // namespace Common
