#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Geometry.h"

namespace engine {

// Leaves what it makes unset unless it is given a value: pixels that a decoder writes whole are then written once, and
// their pages are first touched where the decoder reaches them.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

// Pixels in memory: premultiplied ARGB, top row first. An image does not change once it has been drawn.
struct Image {
    using Pixels = std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>>;

    // Clear.
    Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, 0u) {}
    // Its pixels are left unset, for one who writes each of them before anything reads them.
    struct Unset {};
    Image(int width, int height, Unset)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}
    // Only its size is known; the pixels are filled in before anything draws it.
    struct Undecoded {};
    Image(Size size, Undecoded) : width(static_cast<int>(size.width)), height(static_cast<int>(size.height)) {}

    // No picture that the game shows is larger a side, so none is read that is: it caps a picture at 16 M pixels.
    static constexpr std::uint32_t kLargestSide = 4096;

    // Reads a PNG or a JPEG, told apart by their first bytes; null for any other format, for a picture that its header
    // makes larger than kLargestSide a side, which is refused before any of its pixels is made, and for one that does
    // not decode whole.
    static std::shared_ptr<Image> decode(std::string_view bytes);
    // How many pixels a picture is decoded at, at the most: one of more comes smaller, the same for both sides, to no
    // more than `pixels`, but never narrower than `leastWidth` (where it was as wide).
    struct Bound {
        std::size_t pixels;
        std::uint32_t leastWidth;
    };
    // The same, but a picture of more pixels than the bound comes smaller, each of its pixels the mean of the part of
    // the picture that it covers. It is reduced as its rows are decoded (a JPEG by its decoder first, to a half, a
    // quarter or an eighth), so that reading it takes little more than the smaller picture. Only an interlaced PNG is
    // read whole first, and a progressive JPEG's decoder holds the whole picture's coefficients. It refuses what
    // decode() refuses, and a picture within the bound comes as decode() gives it.
    static std::shared_ptr<Image> decode(std::string_view bytes, Bound bound);
    // Pixels from a corner, across and down, within a picture.
    struct Part {
        std::uint32_t x, y, width, height;
    };
    // The part of the picture that decode(bytes, bound) gives, as it gives it, made alone: its rows below the part are
    // not decoded where the format allows. Null where decode() would give null, and for a part that does not lie
    // within that picture.
    static std::shared_ptr<Image> decodePart(std::string_view bytes, Bound bound, Part part);
    // How many decodes have begun in the process, on every thread: what a picture costs to show is counted in them.
    static std::uint64_t decodesSoFar();
    // How many bytes of JPEGs have been handed to their decoder, on every thread: a progressive picture read at an
    // eighth is handed only what its pixels are made of.
    static std::uint64_t jpegBytesDecodedSoFar();
    // The size that a PNG's or a JPEG's header gives, without decoding it; nothing for anything else, and for a size
    // that decode() refuses.
    static std::optional<Size> sizeInHeader(std::string_view bytes);
    // The size that decode(bytes, bound) gives a picture that decodes, from its header alone.
    static std::optional<Size> sizeInHeader(std::string_view bytes, Bound bound);
    // The size that a picture of this size comes at within the bound.
    static Size sizeWithin(Size whole, Bound bound);
    // A decoder that must hold more than a few MB of a picture at once, besides the pixels that it gives (an interlaced
    // PNG's, a progressive JPEG's coefficients), waits for its turn: one at a time may hold up to this much. A picture
    // whose decoder would hold more is refused before it takes any of it.
    static constexpr std::size_t kMostHeldWhileDecoding = 64 << 20;
    enum class Format { Png, Jpeg };
    // A JPEG when the path ends in ".jpg" or ".jpeg", and a PNG otherwise.
    static Format formatOf(const std::string& path);
    // The bytes of the file that save() writes; nothing when the picture cannot be encoded. It only reads the pixels,
    // so it may run on any thread while nothing changes the image.
    std::optional<std::string> encode(Format format) const;
    // Writes the picture in the format that the path names, making the folders above it.
    bool save(const std::string& path) const;
    // Writes a picture's encoded bytes as save() writes them.
    static bool saveEncoded(const std::string& path, std::string_view bytes);
    // What the platform keeps for a thread that reads or writes pictures (its last error) is freed when the thread
    // ends. A thread that lives on between pictures, such as a decoding thread, may have it freed after each picture
    // instead, so that it holds none of it in between and leaves nothing to be run at its end.
    static void freeThreadStorageAfterEachPicture();

    Size size() const { return {width, height}; }
    // Canvases draw nothing of an image whose pixels are still on their way.
    bool isDecoded() const { return pixels.size() == static_cast<std::size_t>(width) * height; }
    // Counted from the bottom left, like everything on screen.
    Color colorAt(int x, int y) const;

    int width;
    int height;
    Pixels pixels;

    // What each kind of canvas has derived from the pixels.
    mutable std::shared_ptr<void> softwareCache;
    mutable std::shared_ptr<void> gpuCache;
    // Where the picture is clear, as the drawing list finds it.
    mutable std::shared_ptr<void> outlineCache;
};

using ImagePtr = std::shared_ptr<const Image>;

// Pixels compare with pixels held in a plain vector, as a test holds the pixels that it expects.
inline bool operator==(const Image::Pixels& pixels, const std::vector<std::uint32_t>& other) {
    return std::equal(pixels.begin(), pixels.end(), other.begin(), other.end());
}

// Sets `count` pixels from `first` on to one value, several at a store, as a picture is cleared before it is drawn.
void fillPixels(std::uint32_t* first, std::size_t count, std::uint32_t pixel);

// The name of a picture file, kept once for the whole run: copying one copies a pointer, and two are equal when they
// are the same name. Frames carry their names into every drawing list and action, and tiles compare them by the
// hundred.
class PictureName {
public:
    PictureName() = default;
    // Finds the name among those kept, or keeps it; any thread may name pictures.
    explicit PictureName(std::string_view name);

    const std::string& str() const { return m_name ? *m_name : kEmpty; }
    operator const std::string&() const { return str(); }
    bool empty() const { return !m_name; }

    friend bool operator==(const PictureName&, const PictureName&) = default;
    friend bool operator==(const PictureName& name, std::string_view text) { return name.str() == text; }

private:
    static inline const std::string kEmpty;
    const std::string* m_name = nullptr;  // none for the empty name
};

// A part of an image; `area` is in pixels from the image's top left.
struct SpriteFrame {
    SpriteFrame() = default;
    SpriteFrame(ImagePtr whole) : image(std::move(whole)), area({}, image ? image->size() : Size{}) {}
    SpriteFrame(ImagePtr image, Rect area, PictureName name = {})
        : image(std::move(image)), area(area), name(std::move(name)) {}

    explicit operator bool() const { return image != nullptr; }
    Size size() const { return area.size(); }

    ImagePtr image;
    Rect area;
    PictureName name;
};

}  // namespace engine
