#include "Engine/Graphics/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_set>

#include "Engine/Services/Files.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 92;
constexpr int kBytesPerPixel = 4;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Color unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(alpha ? std::min(255u, (pixel >> shift & 0xff) * 255 / alpha) : 0);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// Set on threads that free SDL's storage after each picture. (A plain value, which leaves nothing to run at the
// thread's end.)
thread_local bool t_freesSdlStorageItself = false;

// SDL keeps a thread's last error in storage of that thread, which it frees by itself only for threads it started.
// Pictures are read and written on threads of ours too: each one that does lets go of that storage when it ends, or,
// when it frees the storage itself, as soon as the picture is done.
class SdlThreadStorage {
public:
    SdlThreadStorage() {
        if (!t_freesSdlStorageItself) freeAtThreadEnd();
    }
    ~SdlThreadStorage() {
        if (t_freesSdlStorageItself) SDL_TLSCleanup();
    }
    SdlThreadStorage(const SdlThreadStorage&) = delete;
    SdlThreadStorage& operator=(const SdlThreadStorage&) = delete;

private:
    static void freeAtThreadEnd() {
        struct Storage {
            ~Storage() { SDL_TLSCleanup(); }
        };
        [[maybe_unused]] static thread_local const Storage storage;
    }
};

}  // namespace

PictureName::PictureName(std::string_view name) {
    if (name.empty()) return;
    // A program names a few thousand pictures at most; they are kept until it ends, where nodes never move.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    static std::mutex guard;
    static std::unordered_set<std::string, Hash, std::equal_to<>> names;
    const std::lock_guard lock(guard);
    auto found = names.find(name);
    if (found == names.end()) found = names.emplace(name).first;
    m_name = &*found;
}

void Image::freeThreadStorageAfterEachPicture() {
    t_freesSdlStorageItself = true;
}

namespace {

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + length; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

std::optional<Size> sizeIfSensible(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > Image::kLargestSide || height > Image::kLargestSide) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

// The signature, then the header chunk's length and type, then its width and height.
std::optional<Size> sizeOfPng(std::string_view bytes) {
    constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    constexpr std::size_t kSizeEnds = 24;
    if (bytes.size() < kSizeEnds || !bytes.starts_with(kSignature)) return std::nullopt;
    return sizeIfSensible(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

// The segments after the start mark, each a marker and its length, up to the first frame header, which holds the
// precision, then the height and the width.
std::optional<Size> sizeOfJpeg(std::string_view bytes) {
    constexpr std::uint8_t kMarker = 0xff, kStartOfScan = 0xda;
    if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<std::uint8_t>(bytes[at]) != kMarker) return std::nullopt;
        const auto type = static_cast<std::uint8_t>(bytes[at + 1]);
        if (type == kMarker) {  // padding
            ++at;
            continue;
        }
        const bool isFrame = type >= 0xc0 && type <= 0xcf && type != 0xc4 && type != 0xc8 && type != 0xcc;
        if (isFrame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            return sizeIfSensible(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
        if (type == kStartOfScan) return std::nullopt;
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> Image::sizeInHeader(std::string_view bytes) {
    if (auto size = sizeOfPng(bytes)) return size;
    return sizeOfJpeg(bytes);
}

Image::Format Image::formatOf(const std::string& path) {
    return path.ends_with(".jpg") || path.ends_with(".jpeg") ? Format::Jpeg : Format::Png;
}

namespace {

std::string& bytesOf(SDL_RWops* stream) {
    return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

// A stream that appends whatever is written to it to a string.
SDL_RWops* appendingTo(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(bytesOf(self).size()); };
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 { return static_cast<Sint64>(bytesOf(self).size()); };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        bytesOf(self).append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

std::optional<std::string> Image::encode(Format format) const {
    const SdlThreadStorage storage;
    std::vector<Color> colors(pixels.size());
    std::ranges::transform(pixels, colors.begin(), unpremultiplied);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(colors.data(), width, height, 32, width * kBytesPerPixel,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    // Closed here: the library leaves a stream that it was to close open when it fails part way.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(surface ? appendingTo(bytes) : nullptr, SDL_RWclose);
    if (!stream) return std::nullopt;
    const int failed = format == Format::Jpeg ? IMG_SaveJPG_RW(surface.get(), stream.get(), 0, kJpegQuality)
                                              : IMG_SavePNG_RW(surface.get(), stream.get(), 0);
    if (failed != 0 || bytes.empty()) return std::nullopt;
    return bytes;
}

bool Image::save(const std::string& path) const {
    const auto bytes = encode(formatOf(path));
    return bytes && saveEncoded(path, *bytes);
}

bool Image::saveEncoded(const std::string& path, std::string_view bytes) {
    if (!Files::makeFolders(std::filesystem::path(path).parent_path())) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    return file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && file.flush();
}

void fillPixels(std::uint32_t* first, std::size_t count, std::uint32_t pixel) {
    // A loop of a fixed length is turned into wide stores where one of unknown length is left a pixel at a time.
    constexpr std::size_t kAtOnce = 16;
    std::size_t done = 0;
    for (; done + kAtOnce <= count; done += kAtOnce) {
        for (std::size_t k = 0; k < kAtOnce; ++k) first[done + k] = pixel;
    }
    for (; done < count; ++done) first[done] = pixel;
}

Color Image::colorAt(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height || !isDecoded()) return Colors::Transparent;
    return unpremultiplied(pixels[static_cast<std::size_t>(height - 1 - y) * width + x]);
}

}  // namespace engine
