#pragma once

#include <atomic>
#include <cstddef>
#include <unordered_map>

// Whether the meter stands between the whole process and its allocator. The address and thread sanitizers put their
// own allocator in the same place, so under them, and on a C library whose allocator cannot be reached by another
// name, the meter sees only what SDL allocates.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ZOZI_ALLOCATOR_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZOZI_ALLOCATOR_SANITIZED 1
#endif
#if defined(__GLIBC__) && !defined(ZOZI_ALLOCATOR_SANITIZED)
#define ZOZI_METERS_EVERY_ALLOCATION 1
#else
#define ZOZI_METERS_EVERY_ALLOCATION 0
#endif

namespace engine {

// Counts what this thread allocates while it lives, whichever library allocates it, and refuses any allocation that
// would take it past its ceiling: a decoder refused its memory gives up, and frees what it had. So a sound decoded
// under a meter holds little more than the ceiling, whatever its file's headers told, its comments and tags included;
// one whose decoding went past it is to be let go of.
// Other threads, and blocks allocated before the meter or elsewhere, are freed as they would have been.
class DecodingMeter {
public:
    // Counts this thread's allocations from now on, until it is destroyed on this thread.
    explicit DecodingMeter(std::size_t ceiling);
    // A meter that no thread counts against until one takes it up: a track that one thread opens and the mixer's
    // thread decodes as it plays counts against one meter on both. Threads take their turns at it one at a time, and
    // it must outlive every turn.
    struct Apart {};
    DecodingMeter(std::size_t ceiling, Apart);
    ~DecodingMeter();
    DecodingMeter(const DecodingMeter&) = delete;
    DecodingMeter& operator=(const DecodingMeter&) = delete;

    // Whether every allocation of the thread is counted, and not only SDL's.
    static constexpr bool seesEveryAllocation = ZOZI_METERS_EVERY_ALLOCATION;
    // What a block costs beside the bytes that it gives: the heap's own header and the meter's record of it.
    static constexpr std::size_t kBlockOverhead = 48;

    // Past the ceiling, blocks smaller than this are given from a reserve of that many bytes, though the meter has
    // then refused.
    static constexpr std::size_t kSmallBlock = 64 << 10;
    static constexpr std::size_t kReserve = 1 << 20;

    // What is held now, and the most that was held at once; read from any thread, though only the one whose turn it
    // is changes them.
    std::size_t held() const { return m_held.load(std::memory_order_relaxed); }
    std::size_t peak() const { return m_peak.load(std::memory_order_relaxed); }
    // From now on, on whichever thread's turn it is.
    void setCeiling(std::size_t ceiling) { m_ceiling = ceiling; }
    // Whether the ceiling was reached: an allocation refused, or given from the reserve.
    bool wasRefused() const { return m_wasRefused; }

    // Readies the meter; once, before the first meter, on any thread. Blocks allocated before are freed as they would
    // have been.
    static void install();

    // Makes this thread count against `meter`, one apart, or against none; gives the meter that it counted against
    // until now.
    static DecodingMeter* takeUp(DecodingMeter* meter);
    // This thread's turn at a meter apart, while it lives.
    class Turn {
    public:
        explicit Turn(DecodingMeter& meter) : m_before(takeUp(&meter)) {}
        ~Turn() { takeUp(m_before); }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        DecodingMeter* m_before;
    };

    // For the allocator's calls: whether `bytes` more may be held, and the blocks given and taken back.
    bool admits(std::size_t bytes);
    void gave(void* block, std::size_t bytes);
    std::size_t took(void* block);

private:
    std::size_t m_ceiling;
    std::atomic<std::size_t> m_held = 0;
    std::atomic<std::size_t> m_peak = 0;
    bool m_wasRefused = false;
    std::unordered_map<void*, std::size_t> m_blocks;
    // Whether it counts the allocations of the thread that made it, and the meter that they counted against before.
    bool m_isThreads;
    DecodingMeter* m_outer;
};

}  // namespace engine
