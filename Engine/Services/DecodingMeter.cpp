#include "Engine/Services/DecodingMeter.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <mutex>

namespace engine {
namespace {

thread_local DecodingMeter* t_meter = nullptr;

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
    if (!meter->admits(bytes)) return nullptr;
    void* block = g_allocator.malloc(bytes);
    if (block) meter->gave(block, bytes);
    return block;
}

void* SDLCALL meteredCalloc(size_t count, size_t size) {
    DecodingMeter* meter = t_meter;
    if (!meter) return g_allocator.calloc(count, size);
    if (size != 0 && count > std::numeric_limits<size_t>::max() / size) return nullptr;
    if (!meter->admits(count * size)) return nullptr;
    void* block = g_allocator.calloc(count, size);
    if (block) meter->gave(block, count * size);
    return block;
}

void* SDLCALL meteredRealloc(void* block, size_t bytes) {
    DecodingMeter* meter = t_meter;
    if (!meter) return g_allocator.realloc(block, bytes);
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
    if (DecodingMeter* meter = t_meter; meter && block) meter->took(block);
    g_allocator.free(block);
}

}  // namespace

DecodingMeter::DecodingMeter(std::size_t ceiling) : m_ceiling(ceiling), m_outer(t_meter) {
    install();
    t_meter = this;
}

DecodingMeter::~DecodingMeter() {
    t_meter = m_outer;
}

void DecodingMeter::install() {
    static std::once_flag once;
    std::call_once(once, [] {
        Allocator before;
        SDL_GetMemoryFunctions(&before.malloc, &before.calloc, &before.realloc, &before.free);
        g_allocator = before;
        SDL_SetMemoryFunctions(meteredMalloc, meteredCalloc, meteredRealloc, meteredFree);
    });
}

bool DecodingMeter::admits(std::size_t bytes) {
    if (bytes > m_ceiling - std::min(m_held, m_ceiling)) {
        m_wasRefused = true;
        return false;
    }
    return true;
}

void DecodingMeter::gave(void* block, std::size_t bytes) {
    m_blocks[block] = bytes;
    m_held += bytes;
    m_peak = std::max(m_peak, m_held);
}

std::size_t DecodingMeter::took(void* block) {
    const auto found = m_blocks.find(block);
    if (found == m_blocks.end()) return 0;
    const std::size_t bytes = found->second;
    m_held -= bytes;
    m_blocks.erase(found);
    return bytes;
}

}  // namespace engine
