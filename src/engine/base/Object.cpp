/*
 * Tracks whether objects and spans are alive through numbered cells, and delays the freeing of
 * retired objects. Beginning a life takes a cell and records its number; ending it advances the
 * number, so lifelines copied earlier read as dead even after the cell is reused. The cell pool is
 * shared by all threads, while each thread has its own list of graves.
 */
#include "engine/base/Object.h"

#include <cxxabi.h>

#include <deque>
#include <mutex>
#include <vector>

#include "engine/base/Error.h"

namespace Engine {
namespace {

// Objects may be made on any thread (assets in the content builder, for one), so the pool is locked.
class CellPool {
public:
    // Never destroyed: handles may be tested from static destructors.
    static CellPool& Instance() {
        static CellPool* pool = new CellPool;
        return *pool;
    }

    const uint64_t* Take() {
        std::scoped_lock lock(m_mutex);
        // A deque keeps its elements in place as it grows at the end, so pointers to cells stay
        // valid.
        if (m_free.empty()) return &m_cells.emplace_back(1);
        const uint64_t* cell = m_free.back();
        m_free.pop_back();
        return cell;
    }

    void Expire(const uint64_t* cell) {
        std::scoped_lock lock(m_mutex);
        // A cell at 1 becomes 2: lifelines holding 1 are dead, and the next taker records 2.
        ++*const_cast<uint64_t*>(cell);
        m_free.push_back(cell);
    }

private:
    std::mutex m_mutex;
    std::deque<uint64_t> m_cells;
    std::vector<const uint64_t*> m_free;
};

thread_local std::vector<std::unique_ptr<Object>>* graves = nullptr;

}  // namespace

Object::Object() {
    const uint64_t* cell = CellPool::Instance().Take();
    m_lifeline = {cell, *cell};
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // Keeps the destructor of an already retired object from returning its cell twice, which would
    // let two objects share it.
    if (!IsAlive()) return;
    CellPool::Instance().Expire(m_lifeline.m_cell);
    m_lifeline = {};
}

Lifespan::~Lifespan() {
    End();
}

Lifeline Lifespan::Begin() {
    End();
    const uint64_t* cell = CellPool::Instance().Take();
    return m_lifeline = {cell, *cell};
}

void Lifespan::End() {
    if (!IsRunning()) return;
    CellPool::Instance().Expire(m_lifeline.m_cell);
    m_lifeline = {};
}

std::string ShortName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (size_t scope = name.find("::"); scope != std::string::npos; scope = name.find("::")) {
        // Cuts back to the nearest `<` or comma: `std::vector<Engine::Foo>` becomes
        // `vector<Engine::Foo>`, then `vector<Foo>`.
        const size_t start = name.find_last_of("<,", scope) + 1;  // npos + 1 is the start of the text
        name.erase(start, scope + 2 - start);
    }
    return name;
}

void Detail::FailEmptyHandle(const std::type_info& type) {
    Engine::Fail("an empty {} was used", ShortName(type));
}

void DestroyLater(std::unique_ptr<Object> object) {
    if (!object) return;
    object->Retire();
    // Without a graveyard on this thread, `object` is freed on return.
    if (graves) graves->push_back(std::move(object));
}

Graveyard::Graveyard() {
    if (graves) Fail("there is already a world on this thread");
    graves = new std::vector<std::unique_ptr<Object>>;
}

Graveyard::~Graveyard() {
    FreeAll();
    delete std::exchange(graves, nullptr);
}

// Each grave leaves its slot before it is destroyed, because a destructor that adds another may
// reallocate the vector.
void Graveyard::FreeAll() {
    // A destructor may add further graves.
    for (size_t i = 0; i < graves->size(); ++i) std::unique_ptr<Object>(std::move((*graves)[i])).reset();
    graves->clear();
}

}  // namespace Engine
