#pragma once

#include <cstddef>
#include <unordered_map>

namespace engine {

// Counts what SDL allocates on this thread while it lives, and refuses any allocation that would take it past its
// ceiling. The mixer decodes a sound into SDL's allocations, so a sound decoded under a meter holds no more than the
// ceiling, whatever its file's headers told: a decoder refused its memory gives up, and frees what it had.
class DecodingMeter {
public:
    explicit DecodingMeter(std::size_t ceiling);
    ~DecodingMeter();
    DecodingMeter(const DecodingMeter&) = delete;
    DecodingMeter& operator=(const DecodingMeter&) = delete;

    // What is held now, and the most that was held at once.
    std::size_t held() const { return m_held; }
    std::size_t peak() const { return m_peak; }
    // Whether an allocation was refused for the ceiling.
    bool wasRefused() const { return m_wasRefused; }

    // Puts the meter between SDL and its allocator; once, before the first meter, on any thread. Blocks allocated
    // before are freed as they would have been.
    static void install();

    // For the allocator's calls: whether `bytes` more may be held, and the blocks given and taken back.
    bool admits(std::size_t bytes);
    void gave(void* block, std::size_t bytes);
    std::size_t took(void* block);

private:
    std::size_t m_ceiling;
    std::size_t m_held = 0;
    std::size_t m_peak = 0;
    bool m_wasRefused = false;
    std::unordered_map<void*, std::size_t> m_blocks;
    DecodingMeter* m_outer;
};

}  // namespace engine
