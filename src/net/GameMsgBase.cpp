/*
 * Recycles the memory of messages and writes their frames. Allocation and release both derive the
 * same free list from the object's size, and one mutex guards all the lists, so a message made on
 * one thread may be dropped on another. Kept blocks are reused but not returned to the heap.
 */
#include "net/GameMsgBase.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>

#include "net/WriteBuffer.h"

namespace Modules::Network {
namespace {

// The sanitizers must see each message's memory come and go.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepsMemory = false;
#elif defined(__has_feature)
constexpr bool kKeepsMemory = !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer);
#else
constexpr bool kKeepsMemory = true;
#endif

constexpr size_t kStep = 64;
constexpr size_t kLargestKept = 2048;

/// Freed blocks of each size, linked through their first bytes. Larger messages go to the heap as usual.
class MessageMemory {
public:
    static MessageMemory& Instance() {
        // Never destroyed, since messages may outlive any static object.
        static auto* memory = new MessageMemory;
        return *memory;
    }

    static bool Keeps(size_t size) { return kKeepsMemory && size <= kLargestKept; }

    void* Take(size_t size) {
        const size_t kind = KindOf(size);
        {
            const std::scoped_lock lock(m_mutex);
            if (FreeBlock* block = m_free[kind]) {
                m_free[kind] = block->next;
                return block;
            }
        }
        // Allocates the full step rather than `size`, because the block may later serve a larger
        // message of the same kind.
        return ::operator new((kind + 1) * kStep);
    }

    void Keep(void* memory, size_t size) {
        const size_t kind = KindOf(size);
        const std::scoped_lock lock(m_mutex);
        m_free[kind] = new (memory) FreeBlock{m_free[kind]};
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    // Rounds up to steps of 64: sizes 1 to 64 give kind 0, 100 gives 1 and so a block of 128
    // bytes, and 2048 gives 31, the last list.
    static size_t KindOf(size_t size) { return (std::max<size_t>(size, 1) - 1) / kStep; }

    std::mutex m_mutex;
    std::array<FreeBlock*, kLargestKept / kStep> m_free{};
};

}  // namespace

void* GameMsgBase::operator new(std::size_t size) {
    return MessageMemory::Keeps(size) ? MessageMemory::Instance().Take(size) : ::operator new(size);
}

void GameMsgBase::operator delete(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (MessageMemory::Keeps(size)) return MessageMemory::Instance().Keep(memory, size);
    ::operator delete(memory);
}

bool GameMsgBase::encodeMessage(WriteBuffer& DataOut) const {
    const int frameStart = DataOut.GetPostion();
    // Holds the place of the size, which is known only once the body is written. A 6-byte body in
    // a frame starting at 10 ends at 20, so 10 is written back at position 10.
    DataOut.PutUShort(0);
    DataOut.PutUShort(m_msgId);
    doEncode(DataOut);

    const int frameEnd = DataOut.GetPostion();
    DataOut.SetPostion(frameStart);
    DataOut.PutCount<uint16_t>(frameEnd - frameStart);
    DataOut.SetPostion(DataOut.IsOverFlow() ? frameStart : frameEnd);
    return !DataOut.IsOverFlow();
}

}  // namespace Modules::Network
