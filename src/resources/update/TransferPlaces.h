/// The transfers of a download queue that may fetch bytes at a time. A download takes a place before it asks for its
/// bytes and gives it back once they are all in, or once its attempt ends without them, so that one started ahead of
/// its turn begins the moment a place is free, however long the frame that would start it waits for the disk.
#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <utility>

class TransferPlaces {
public:
    explicit TransferPlaces(int count) : m_free(count) {}

    /// A place taken, until it goes or leaves.
    class Place {
    public:
        Place() = default;
        explicit Place(TransferPlaces& places) : m_places(&places) {}
        Place(Place&& other) noexcept : m_places(std::exchange(other.m_places, nullptr)) {}
        Place& operator=(Place&& other) noexcept {
            Leave();
            m_places = std::exchange(other.m_places, nullptr);
            return *this;
        }
        ~Place() { Leave(); }

        explicit operator bool() const { return m_places != nullptr; }
        void Leave();

    private:
        TransferPlaces* m_places = nullptr;
    };

    /// Waits for a free place. Empty when `stop` is requested first.
    Place Take(std::stop_token stop);

private:
    void Give();

    std::mutex m_mutex;
    std::condition_variable_any m_freed;
    int m_free;
};
