#include "Engine/Services/DecodingMeter.h"

#include <SDL.h>

#if ZOZI_METERS_EVERY_ALLOCATION
#include <malloc.h>

#include <cerrno>
#endif

#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Read on every allocation of every thread, so it is the plainest of thread-local words: no constructor to run, and
// found at a fixed place beside the thread.
constinit thread_local DecodingMeter* t_meter [[gnu::tls_model("initial-exec")]] = nullptr;

bool overflows(std::size_t count, std::size_t size) {
    return size != 0 && count > std::numeric_limits<std::size_t>::max() / size;
}

// While the meter keeps its books, what it allocates for them is its own and not the decoder's: the thread is
// unmetered until the allocation that it counts has been counted.
class Counting {
public:
    explicit Counting(DecodingMeter* meter) : m_meter(meter) { t_meter = nullptr; }
    ~Counting() { t_meter = m_meter; }
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;

    DecodingMeter& meter() const { return *m_meter; }

private:
    DecodingMeter* m_meter;
};

}  // namespace

#if ZOZI_METERS_EVERY_ALLOCATION

}  // namespace engine

// The C library's allocator under the names that it keeps for whoever stands in front of it.
extern "C" {
void* __libc_malloc(std::size_t bytes) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* block, std::size_t bytes) noexcept;
void __libc_free(void* block) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t bytes) noexcept;
void* __libc_valloc(std::size_t bytes) noexcept;
void* __libc_pvalloc(std::size_t bytes) noexcept;
}

namespace engine {
namespace {

// What a block of the heap costs the meter.
std::size_t costOf(void* block) {
    return malloc_usable_size(block) + DecodingMeter::kBlockOverhead;
}

// Whether a block of `bytes` may be held more; the allocation refused fails as one that finds no memory.
bool admits(DecodingMeter& meter, std::size_t bytes) {
    if (bytes <= std::numeric_limits<std::size_t>::max() - DecodingMeter::kBlockOverhead &&
        meter.admits(bytes + DecodingMeter::kBlockOverhead))
        return true;
    errno = ENOMEM;
    return false;
}

// Gives the block that `allocate` makes of `bytes` where the meter admits them, counted by what it then holds.
template <class Allocate>
void* metered(DecodingMeter* meter, std::size_t bytes, Allocate allocate) {
    const Counting counting(meter);
    if (!admits(*meter, bytes)) return nullptr;
    void* block = allocate();
    if (block) meter->gave(block, costOf(block));
    return block;
}

void* meteredRealloc(DecodingMeter* meter, void* block, std::size_t bytes) {
    const Counting counting(meter);
    // A block from before the meter, or from another thread, counts whole once it is moved or grown.
    const std::size_t before = meter->took(block);
    const auto keep = [&] {
        if (before > 0) meter->gave(block, before);
    };
    // Resized to nothing, it is freed.
    if (bytes > 0 && !admits(*meter, bytes)) {
        keep();
        return nullptr;
    }
    void* moved = __libc_realloc(block, bytes);
    if (moved) {
        meter->gave(moved, costOf(moved));
    } else if (bytes > 0) {
        // Not moved: the block stays as it was. One resized to nothing is gone.
        keep();
    }
    return moved;
}

}  // namespace
}  // namespace engine

// The one place where every allocation of the process meets, whichever library makes it. A thread without a meter
// reads one thread-local word more than the C library's allocator would.
extern "C" {

void* malloc(std::size_t bytes) noexcept {
    engine::DecodingMeter* meter = engine::t_meter;
    if (!meter) [[likely]]
        return __libc_malloc(bytes);
    return engine::metered(meter, bytes, [bytes] { return __libc_malloc(bytes); });
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    engine::DecodingMeter* meter = engine::t_meter;
    if (!meter) [[likely]]
        return __libc_calloc(count, size);
    if (engine::overflows(count, size)) {
        errno = ENOMEM;
        return nullptr;
    }
    return engine::metered(meter, count * size, [count, size] { return __libc_calloc(count, size); });
}

void* realloc(void* block, std::size_t bytes) noexcept {
    engine::DecodingMeter* meter = engine::t_meter;
    if (!meter) [[likely]]
        return __libc_realloc(block, bytes);
    return engine::meteredRealloc(meter, block, bytes);
}

void free(void* block) noexcept {
    if (engine::DecodingMeter* meter = engine::t_meter; meter && block) [[unlikely]] {
        const engine::Counting counting(meter);
        meter->took(block);
    }
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t bytes) noexcept {
    engine::DecodingMeter* meter = engine::t_meter;
    if (!meter) [[likely]]
        return __libc_memalign(alignment, bytes);
    // What is given may start anywhere within the alignment of what is taken from the heap.
    const std::size_t most = bytes > SIZE_MAX - alignment ? SIZE_MAX : bytes + alignment;
    return engine::metered(meter, most, [alignment, bytes] { return __libc_memalign(alignment, bytes); });
}

void* aligned_alloc(std::size_t alignment, std::size_t bytes) noexcept {
    return memalign(alignment, bytes);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t bytes) noexcept {
    // A power of two, and a multiple of the size of a pointer.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0 || alignment == 0) return EINVAL;
    void* given = memalign(alignment, bytes);
    if (!given) return ENOMEM;
    *block = given;
    return 0;
}

void* valloc(std::size_t bytes) noexcept {
    engine::DecodingMeter* meter = engine::t_meter;
    if (!meter) [[likely]]
        return __libc_valloc(bytes);
    return engine::metered(meter, bytes, [bytes] { return __libc_valloc(bytes); });
}

void* pvalloc(std::size_t bytes) noexcept {
    engine::DecodingMeter* meter = engine::t_meter;
    if (!meter) [[likely]]
        return __libc_pvalloc(bytes);
    return engine::metered(meter, bytes, [bytes] { return __libc_pvalloc(bytes); });
}

}  // extern "C"

namespace engine {

void DecodingMeter::install() {
    // Nothing to put in place: the allocator's calls above are the process's own.
}

#else

namespace {

// The allocator that SDL had before the meter came between: every block goes to it and comes back to it.
struct Allocator {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
};
Allocator g_allocator;

void* SDLCALL meteredMalloc(size_t bytes) {
    DecodingMeter* meter = t_meter;
    if (!meter) return g_allocator.malloc(bytes);
    const Counting counting(meter);
    if (!meter->admits(bytes)) return nullptr;
    void* block = g_allocator.malloc(bytes);
    if (block) meter->gave(block, bytes);
    return block;
}

void* SDLCALL meteredCalloc(size_t count, size_t size) {
    DecodingMeter* meter = t_meter;
    if (!meter) return g_allocator.calloc(count, size);
    if (overflows(count, size)) return nullptr;
    const Counting counting(meter);
    if (!meter->admits(count * size)) return nullptr;
    void* block = g_allocator.calloc(count, size);
    if (block) meter->gave(block, count * size);
    return block;
}

void* SDLCALL meteredRealloc(void* block, size_t bytes) {
    DecodingMeter* meter = t_meter;
    if (!meter) return g_allocator.realloc(block, bytes);
    const Counting counting(meter);
    // A block from before the meter counts whole once it is moved or grown.
    const std::size_t before = block ? meter->took(block) : 0;
    const auto keep = [&] {
        if (before > 0) meter->gave(block, before);
    };
    if (bytes > before && !meter->admits(bytes)) {
        keep();
        return nullptr;
    }
    void* moved = g_allocator.realloc(block, bytes);
    if (moved) {
        meter->gave(moved, bytes);
    } else if (bytes > 0) {
        // Not moved: the block stays as it was. One resized to nothing is gone.
        keep();
    }
    return moved;
}

void SDLCALL meteredFree(void* block) {
    if (DecodingMeter* meter = t_meter; meter && block) {
        const Counting counting(meter);
        meter->took(block);
    }
    g_allocator.free(block);
}

}  // namespace

void DecodingMeter::install() {
    static std::once_flag once;
    std::call_once(once, [] {
        Allocator before;
        SDL_GetMemoryFunctions(&before.malloc, &before.calloc, &before.realloc, &before.free);
        g_allocator = before;
        SDL_SetMemoryFunctions(meteredMalloc, meteredCalloc, meteredRealloc, meteredFree);
    });
}

#endif

DecodingMeter::DecodingMeter(std::size_t ceiling) : m_ceiling(ceiling), m_isThreads(true), m_outer(t_meter) {
    install();
    t_meter = this;
}

DecodingMeter::DecodingMeter(std::size_t ceiling, Apart) : m_ceiling(ceiling), m_isThreads(false), m_outer(nullptr) {
    install();
}

DecodingMeter::~DecodingMeter() {
    if (m_isThreads) t_meter = m_outer;
}

DecodingMeter* DecodingMeter::takeUp(DecodingMeter* meter) {
    return std::exchange(t_meter, meter);
}

bool DecodingMeter::admits(std::size_t bytes) {
    const std::size_t held = m_held.load(std::memory_order_relaxed);
    if (bytes <= m_ceiling - std::min(held, m_ceiling)) return true;
    m_wasRefused = true;
    // Some libraries end the process when a small block is refused them, as a thread pool does for its own records:
    // past the ceiling they are given small blocks from a reserve, while the large ones that decoding grows by are
    // refused, which stops the decoder.
    return bytes < kSmallBlock && held + bytes <= m_ceiling + std::min(kReserve, SIZE_MAX - m_ceiling);
}

void DecodingMeter::gave(void* block, std::size_t bytes) {
    // A block freed on another thread may come back here at the same place: it is held once.
    std::size_t held = m_held.load(std::memory_order_relaxed);
    auto [found, isNew] = m_blocks.try_emplace(block, bytes);
    if (!isNew) {
        held -= found->second;
        found->second = bytes;
    }
    held += bytes;
    m_held.store(held, std::memory_order_relaxed);
    if (held > m_peak.load(std::memory_order_relaxed)) m_peak.store(held, std::memory_order_relaxed);
}

std::size_t DecodingMeter::took(void* block) {
    const auto found = m_blocks.find(block);
    if (found == m_blocks.end()) return 0;
    const std::size_t bytes = found->second;
    m_held.store(m_held.load(std::memory_order_relaxed) - bytes, std::memory_order_relaxed);
    m_blocks.erase(found);
    return bytes;
}

}  // namespace engine
