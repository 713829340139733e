/*
 * Counts free places under a mutex; Take waits for one, and Give returns it and wakes one waiter.
 */
#include "resources/update/TransferPlaces.h"

void TransferPlaces::Place::Leave() {
    // Clears the pointer first, so that leaving twice gives back one place.
    if (m_places) std::exchange(m_places, nullptr)->Give();
}

TransferPlaces::Place TransferPlaces::Take(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    if (!m_freed.wait(lock, stop, [this] { return m_free > 0; })) return {};
    --m_free;
    return Place(*this);
}

void TransferPlaces::Give() {
    {
        const std::scoped_lock lock(m_mutex);
        ++m_free;
    }
    m_freed.notify_one();
}
