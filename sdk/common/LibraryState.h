// Small pieces every stand-in library keeps: its count of running threads, its last error
// and its tables of open handles.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace NorvaleSdk {

// For benches only, with NORVALE_SDK_ARRIVAL_STAMPS set in the environment: a video packet
// is handed on carrying the time it arrived from the recorder (steady clock, microseconds)
// in place of its own, and a picture decoded from it carries that time in its first eight
// luma bytes. The program copies pictures unchanged, so a bench reads at the video sink how
// long a picture took from arrival to the sink, and the program itself is none the wiser.
bool arrivalStamps();
// For benches only, with NORVALE_SDK_RECORDING_STAMPS set: a decoded picture carries its
// packet's own time (the recording's time in milliseconds for a replay) in its first eight
// luma bytes, so a bench sees at the sink which moment of a replay a picture shows.
bool recordingStamps();
uint64_t steadyMicroseconds();

class ThreadCounter
{
public:
    // Runs body on a new thread that counts as running until body has returned.
    std::thread start(std::function<void()> body);
    int count() const { return m_count.load(); }

private:
    std::atomic<int> m_count { 0 };
};

// The last error of a library, shared by all threads (an asynchronous result may be read
// later on another thread). Only failures write it.
class ErrorSlot
{
public:
    void set(uint32_t code);
    uint32_t code() const { return m_code.load(); }
    uint64_t stamp() const { return m_stamp.load(); }

private:
    std::atomic<uint32_t> m_code { 0 };
    std::atomic<uint64_t> m_stamp { 0 };
};

// Handles are the lowest free numbers from a first value on, as the vendors hand them out.
template <class T>
class HandleTable
{
public:
    explicit HandleTable(long long first)
        : m_first(first)
    {
    }

    long long add(std::shared_ptr<T> item)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        long long handle = m_first;
        while (m_items.count(handle))
            ++handle;
        m_items[handle] = std::move(item);
        return handle;
    }

    std::shared_ptr<T> get(long long handle) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto it = m_items.find(handle);
        return it == m_items.end() ? nullptr : it->second;
    }

    std::shared_ptr<T> take(long long handle)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto it = m_items.find(handle);
        if (it == m_items.end())
            return nullptr;
        auto item = it->second;
        m_items.erase(it);
        return item;
    }

    template <class Predicate>
    std::vector<std::shared_ptr<T>> takeIf(Predicate predicate)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        std::vector<std::shared_ptr<T>> taken;
        for (auto it = m_items.begin(); it != m_items.end();) {
            if (predicate(*it->second)) {
                taken.push_back(it->second);
                it = m_items.erase(it);
            } else {
                ++it;
            }
        }
        return taken;
    }

    template <class Visitor>
    void forEach(Visitor visitor) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const auto &[handle, item] : m_items)
            visitor(handle, *item);
    }

    int size() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return static_cast<int>(m_items.size());
    }

private:
    const long long m_first;
    mutable std::mutex m_lock;
    std::map<long long, std::shared_ptr<T>> m_items;
};

// Library state lives until the process ends: threads that finish late may still touch it.
template <class T>
T &leakedSingleton()
{
    static T *instance = new T;
    return *instance;
}

} // namespace NorvaleSdk
