#include "core/pool/ReferencePool.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "core/pool/CachedLinkedList.h"

namespace Common {
namespace {

struct ReferenceCollection {
    CachedLinkedList<std::unique_ptr<IReference>> m_References;
    ReferencePool::Counts counts;
};

/// Free objects are cleared and refer to nothing, so the pool may outlive every world. It is never destroyed, since
/// anything may hold a pooled object until the process ends.
struct Collections {
    static Collections& Instance() {
        static Collections* instance = new Collections;
        return *instance;
    }

    std::mutex mutex;
    std::unordered_map<std::type_index, ReferenceCollection> s_ReferenceCollections;
};

}  // namespace

void ReturnToPool::operator()(IReference* reference) const {
    reference->Clear();

    Collections& all = Collections::Instance();
    std::scoped_lock lock(all.mutex);
    ReferenceCollection& collection = all.s_ReferenceCollections[typeid(*reference)];
    collection.m_References.AddLast(std::unique_ptr<IReference>(reference));
    ++collection.counts.m_ReleaseReferenceCount;
    --collection.counts.m_UsingReferenceCount;
}

void ReferencePool::Release(Pooled<IReference> reference) {
    if (!reference) Fail("Reference is invalid.");
    reference.reset();
}

ReferencePool::Counts ReferencePool::CountsOf(const std::type_info& type) {
    Collections& all = Collections::Instance();
    std::scoped_lock lock(all.mutex);
    return all.s_ReferenceCollections[type].counts;
}

IReference* ReferencePool::TakeFree(const std::type_info& type) {
    Collections& all = Collections::Instance();
    std::scoped_lock lock(all.mutex);
    ReferenceCollection& collection = all.s_ReferenceCollections[type];
    ++collection.counts.m_UsingReferenceCount;
    ++collection.counts.m_AcquireReferenceCount;
    if (collection.m_References.Count() > 0) return collection.m_References.RemoveFirst().release();
    ++collection.counts.m_AddReferenceCount;
    // The object about to be made comes back one day, and then needs a node.
    collection.m_References.AddCachedNode();
    return nullptr;
}

}  // namespace Common
