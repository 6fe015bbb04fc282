// Pictures are read by the decoder of their own format, chosen by their first bytes. Each decoder reads the header
// first, and a picture larger than the game ever shows is refused there, before any of its pixels is made.

// The JPEG library's header needs these before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Reduction.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::string_view kJpegSignature{"\xff\xd8\xff", 3};

// What a decoder may hold of a picture at once, besides the pixels that it gives, while others decode beside it. More
// waits for the turn, and takes up to Image::kMostHeldWhileDecoding: so that a picture shown small costs little
// however large it is, and only one large one at a time costs more.
constexpr std::size_t kMostHeldBeside = 16 << 20;
// What a decoder takes for itself, besides what it holds of the picture.
constexpr std::size_t kDecoderOwn = 1 << 20;

// Only one decoder at a time holds more than kMostHeldBeside.
std::mutex largeDecoding;

std::atomic<std::uint64_t> decodesBegun{0};
std::atomic<std::uint64_t> jpegBytesHanded{0};

// The turn to hold much of a picture at once, taken only by a decoder that needs it and held until it ends.
class DecodingTurn {
public:
    explicit DecodingTurn(std::size_t held) {
        if (held + kDecoderOwn > kMostHeldBeside) m_turn = std::unique_lock(largeDecoding);
    }
    bool isTaken() const { return m_turn.owns_lock(); }

private:
    std::unique_lock<std::mutex> m_turn;
};

bool isWithinBounds(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= Image::kLargestSide && height <= Image::kLargestSide;
}

std::uint32_t dividedUp(std::uint32_t value, std::uint32_t by) {
    return (value + by - 1) / by;
}

struct PngSource {
    std::string_view bytes;
    bool isInterlaced = false;
    // Some of its pixels may be less than opaque, and are premultiplied as they are read.
    bool isTranslucent = false;
    std::uint32_t height = 0;
    // Every row of the picture has been read, and reading stopped there.
    bool isWhole = false;
};

bool hasReadEveryRow(png_structp png, const PngSource& source) {
    if (source.height == 0) return false;
    constexpr png_byte kPastTheLastPass = 7;
    return source.isInterlaced ? png_get_current_pass_number(png) >= kPastTheLastPass
                               : png_get_current_row_number(png) >= source.height;
}

// Once the last row is read, the decoder would go on to inflate whatever the compressed data still holds, which a
// few KB can make gigabytes of: reading stops there instead, with the picture whole.
void readPngBytes(png_structp png, png_bytep into, png_size_t length) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (hasReadEveryRow(png, source)) {
        source.isWhole = true;
        png_error(png, "the picture is whole");
    }
    if (length > source.bytes.size()) png_error(png, "the picture ends early");
    std::memcpy(into, source.bytes.data(), length);
    source.bytes.remove_prefix(length);
}

void ignorePngWarning(png_structp, png_const_charp) {}

// A fault is no news: the picture is refused, and the caller says so where it matters.
[[noreturn]] void leavePng(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

// The decoder's reading state, let go of whichever way reading ends.
class PngReading {
public:
    PngReading() : m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leavePng, ignorePngWarning)) {
        if (m_png) m_info = png_create_info_struct(m_png);
    }
    ~PngReading() { png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    explicit operator bool() const { return m_png && m_info; }
    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }

private:
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

// Texts and suggested palettes are no part of the picture. A chunk of them can inflate to megabytes, which the decoder
// would keep, and there may be a thousand of them: they are skipped unread.
constexpr png_byte kUnreadChunks[] = "tEXt\0zTXt\0iTXt\0sPLT";

// The decoder jumps back here from a fault, so these functions hold nothing that has to be destroyed.
bool readPngHeader(png_structp png, png_infop info, std::uint32_t& width, std::uint32_t& height, bool& isTranslucent) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, Image::kLargestSide, Image::kLargestSide);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kUnreadChunks, sizeof kUnreadChunks / 5);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    if (!isWithinBounds(width, height)) return false;
    isTranslucent =
        (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    // Every layout is read as eight bits of blue, green, red and alpha, the pixels as they lie in memory.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == static_cast<png_size_t>(width) * 4;
}

bool readPngRows(png_structp png, png_bytepp rows, const PngSource& source) {
    if (setjmp(png_jmpbuf(png))) return source.isWhole;
    png_read_image(png, rows);
    return true;
}

// Only what the reduction reads of a row is premultiplied, and the rows above those that it reads are inflated and
// passed over.
void addPngRow(std::uint32_t* row, RowReduction& resampling, const PngSource& source) {
    const RowReduction::Span columns = resampling.columnsRead();
    if (source.isTranslucent && resampling.isReading()) {
        premultiplyInPlace(row + columns.from, columns.to - columns.from);
    }
    resampling.add(row);
}

// Reading stops inside the last row once its pixels are out, and that row is then added here.
bool readPngRows(png_structp png, std::uint32_t* row, RowReduction& resampling, const PngSource& source) {
    if (setjmp(png_jmpbuf(png))) {
        if (!source.isWhole) return false;
        if (!resampling.isWhole()) addPngRow(row, resampling, source);
        return true;
    }
    while (!resampling.isWhole()) {
        png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
        addPngRow(row, resampling, source);
    }
    return true;
}

bool liesWithin(const Image::Part& part, Size size) {
    return part.width > 0 && part.height > 0 && part.x + part.width <= static_cast<std::uint32_t>(size.width) &&
           part.y + part.height <= static_cast<std::uint32_t>(size.height);
}

std::shared_ptr<Image> decodePng(std::string_view bytes, std::optional<Image::Bound> bound,
                                 std::optional<Image::Part> part) {
    PngReading reading;
    if (!reading) return nullptr;
    PngSource source{bytes};
    png_set_read_fn(reading.png(), &source, readPngBytes);
    std::uint32_t width = 0, height = 0;
    if (!readPngHeader(reading.png(), reading.info(), width, height, source.isTranslucent)) return nullptr;
    source.isInterlaced = png_get_interlace_type(reading.png(), reading.info()) != PNG_INTERLACE_NONE;
    source.height = height;

    const Size whole(width, height);
    const Size smaller = bound ? Image::sizeWithin(whole, *bound) : whole;
    if (part && !liesWithin(*part, smaller)) return nullptr;
    const Image::Part shown = part.value_or(
        Image::Part{0, 0, static_cast<std::uint32_t>(smaller.width), static_cast<std::uint32_t>(smaller.height)});
    const bool isReduced = smaller != whole || part;
    if (isReduced && !source.isInterlaced) {
        RowReduction resampling(Size(width, height), smaller, shown);
        std::vector<std::uint32_t> row(width);
        if (!readPngRows(reading.png(), row.data(), resampling, source)) return nullptr;
        return resampling.take();
    }

    // The rows of an interlaced picture come in seven passes over the whole of it, so it is read whole first; when it
    // is to come smaller, that is held besides the smaller picture.
    const DecodingTurn turn(isReduced ? static_cast<std::size_t>(width) * height * sizeof(std::uint32_t) : 0);
    // Rows read in order are written whole, each once; an interlaced picture's passes leave pixels for the later ones.
    auto image = source.isInterlaced
                     ? std::make_shared<Image>(static_cast<int>(width), static_cast<int>(height))
                     : std::make_shared<Image>(static_cast<int>(width), static_cast<int>(height), Image::Unset{});
    std::vector<png_bytep> rows(height);
    for (std::uint32_t y = 0; y < height; ++y) {
        rows[y] = reinterpret_cast<png_bytep>(image->pixels.data() + static_cast<std::size_t>(y) * width);
    }
    if (!readPngRows(reading.png(), rows.data(), source)) return nullptr;
    if (!isReduced) {
        if (source.isTranslucent) premultiplyInPlace(image->pixels.data(), image->pixels.size());
        return image;
    }
    RowReduction resampling(Size(width, height), smaller, shown);
    for (std::uint32_t y = 0; !resampling.isWhole(); ++y) {
        addPngRow(image->pixels.data() + static_cast<std::size_t>(y) * width, resampling, source);
    }
    return resampling.take();
}

// A progressive JPEG takes a pass over the whole picture for each of its scans, and an encoder makes about ten: 50 KB
// of empty scans would keep a decoder busy for several seconds.
constexpr int kMostScans = 1000;
// What a JPEG decoder is given to work in, besides what it holds of the picture, and before that is known.
constexpr long kJpegMemoryBeside = static_cast<long>(kMostHeldBeside);

constexpr char kMarker = '\xff';
constexpr std::uint8_t kStartOfScan = 0xda, kEndOfPicture = 0xd9, kFirstRestart = 0xd0, kLastRestart = 0xd7,
                       kTemporary = 0x01, kFirstFrame = 0xc0;

// A marker of a JPEG: where its 0xff stands, and where its segment ends, past the length that it gives.
struct JpegMarker {
    std::uint8_t type;
    std::size_t at;
    std::size_t end;
};

// The markers of a JPEG after its first, found as the decoder finds them: past whatever bytes lie before one, its
// padding of 0xff bytes, and the coded data of a scan, in which a 0xff is followed by a zero; every segment but the
// restart marks and the end has a length. Each is handed to `visit` until it returns false, or the picture or its bytes
// end; nothing is allocated.
template <typename Visit>
void forEachMarker(std::string_view bytes, Visit visit) {
    const auto byteAt = [&bytes](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    std::size_t at = 2;
    for (;;) {
        at = bytes.find(kMarker, at);
        while (at != std::string_view::npos && at + 1 < bytes.size() && bytes[at + 1] == kMarker) ++at;
        if (at == std::string_view::npos || at + 1 >= bytes.size()) return;
        JpegMarker marker{byteAt(at + 1), at, 0};
        at += 2;
        if (marker.type == 0) continue;
        const bool hasLength =
            marker.type != kTemporary && (marker.type < kFirstRestart || marker.type > kEndOfPicture);
        if (hasLength) {
            if (at + 2 > bytes.size()) return;
            at += std::size_t{byteAt(at)} << 8 | byteAt(at + 1);
        }
        marker.end = at;
        if (!visit(marker) || marker.type == kEndOfPicture) return;
    }
}

// The scans of a JPEG, counted by their markers without decoding any. Counting stops once there are more than the
// decoder would read: a picture of too many scans is refused before the decoder takes any of its working memory.
bool hasTooManyScans(std::string_view bytes) {
    int scans = 0;
    forEachMarker(bytes,
                  [&scans](const JpegMarker& marker) { return marker.type != kStartOfScan || ++scans <= kMostScans; });
    return scans > kMostScans;
}

// The colours of a picture, by the ids that its scans name them by.
using ColourIds = std::bitset<256>;

// The colours of a picture read at an eighth, and those of them that the decoder reads through the first coefficient
// of each block alone.
struct ColoursAtAnEighth {
    ColourIds all;
    ColourIds firstOnly;
};

// A scan's header as the decoder reads it: the colours that it brings, the coefficients from `first` to `last` of each,
// and the bit down to which it brings them, the last when zero.
struct ScanHeader {
    std::size_t colours;
    std::array<std::uint8_t, 4> ids;
    std::uint8_t first;
    std::uint8_t last;
    std::uint8_t bit;
};

std::optional<ScanHeader> scanHeaderAt(std::string_view bytes, const JpegMarker& scan) {
    constexpr std::size_t kMostColours = 4, kLastCoefficient = 63;
    const auto byteAt = [&bytes](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    if (scan.end > bytes.size() || scan.end < scan.at + 5) return std::nullopt;
    ScanHeader header{byteAt(scan.at + 4), {}, 0, 0, 0};
    if (header.colours == 0 || header.colours > kMostColours || scan.end != scan.at + 8 + 2 * header.colours) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < header.colours; ++index) header.ids[index] = byteAt(scan.at + 5 + 2 * index);
    const std::size_t tail = scan.at + 5 + 2 * header.colours;
    header.first = byteAt(tail);
    header.last = byteAt(tail + 1);
    header.bit = byteAt(tail + 2) & 0x0f;
    if (header.first > header.last || header.last > kLastCoefficient) return std::nullopt;
    return header;
}

// Where the coded data of a scan lies, from the end of its header to the marker after it.
struct CodedData {
    std::size_t begin;
    std::size_t end;
};

// The coded data of each scan that brings only later coefficients of one colour that the decoder reads through the
// first coefficient of each block alone. The scan's header stays, so that the decoder checks it and counts what it
// brings just as it would. Only data that holds nothing but coded bytes and restart marks, and ends at a marker that
// the decoder reads between scans, is taken: whatever else it holds, the decoder meets as it did. Nothing is taken
// unless the scans bring every coefficient of every colour down to its last bit: the decoder smooths the blocks of a
// picture that comes short of that, from what it has of their later coefficients.
std::vector<CodedData> codedDataUnread(std::string_view bytes, const ColoursAtAnEighth& colours) {
    std::array<std::bitset<64>, 256> whole;
    bool isEveryScanRead = true;
    std::vector<CodedData> unread;
    std::optional<std::size_t> unreadFrom;
    forEachMarker(bytes, [&](const JpegMarker& marker) {
        const bool isRestart = marker.type >= kFirstRestart && marker.type <= kLastRestart;
        if (unreadFrom && isRestart) return true;
        if (unreadFrom && marker.type >= kFirstFrame) unread.push_back({*unreadFrom, marker.at});
        unreadFrom.reset();
        if (marker.type != kStartOfScan) return true;
        const auto scan = scanHeaderAt(bytes, marker);
        isEveryScanRead = scan.has_value();
        for (std::size_t index = 0; scan && index < scan->colours; ++index) {
            if (!colours.all.test(scan->ids[index])) isEveryScanRead = false;
            for (int coefficient = scan->first; coefficient <= scan->last; ++coefficient) {
                whole[scan->ids[index]].set(coefficient, scan->bit == 0);
            }
        }
        if (isEveryScanRead && scan->colours == 1 && scan->first > 0 && colours.firstOnly.test(scan->ids[0])) {
            unreadFrom = marker.end;
        }
        return isEveryScanRead;
    });
    for (std::size_t id = 0; id < whole.size(); ++id) {
        if (colours.all.test(id) && !whole[id].all()) isEveryScanRead = false;
    }
    return isEveryScanRead ? unread : std::vector<CodedData>{};
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf fault;
};

[[noreturn]] void leaveJpeg(j_common_ptr reading) {
    std::longjmp(reinterpret_cast<JpegErrors*>(reading->err)->fault, 1);
}

// Called as the decoder reads, at least once for each row of blocks of each scan.
void countScans(j_common_ptr reading) {
    if (reinterpret_cast<j_decompress_ptr>(reading)->input_scan_number > kMostScans) leaveJpeg(reading);
}

void ignoreJpegMessage(j_common_ptr) {}

// The decoder's reading state, let go of whichever way reading ends.
class JpegReading {
public:
    explicit JpegReading(std::string_view bytes) {
        m_reading.err = jpeg_std_error(&m_errors.manager);
        m_errors.manager.error_exit = leaveJpeg;
        m_errors.manager.output_message = ignoreJpegMessage;
        jpeg_create_decompress(&m_reading);
        m_reading.mem->max_memory_to_use = kJpegMemoryBeside;
        m_progress.progress_monitor = countScans;
        m_reading.progress = &m_progress;
        jpeg_mem_src(&m_reading, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<unsigned long>(bytes.size()));
    }
    ~JpegReading() { jpeg_destroy_decompress(&m_reading); }
    JpegReading(const JpegReading&) = delete;
    JpegReading& operator=(const JpegReading&) = delete;

    jpeg_decompress_struct* get() { return &m_reading; }
    std::jmp_buf& fault() { return m_errors.fault; }

private:
    JpegErrors m_errors{};
    jpeg_progress_mgr m_progress{};
    jpeg_decompress_struct m_reading{};
};

// How much the decoder holds of the whole picture: the coefficients of every block of each colour, when the picture
// comes in several scans, which it reads through before it gives the first row. Known once the header is read.
std::size_t coefficientsHeld(const jpeg_decompress_struct& jpeg) {
    if (!jpeg_has_multiple_scans(const_cast<j_decompress_ptr>(&jpeg))) return 0;
    constexpr std::size_t kBlockBytes = DCTSIZE2 * sizeof(JCOEF);
    std::size_t held = 0;
    for (int index = 0; index < jpeg.num_components; ++index) {
        const jpeg_component_info& colour = jpeg.comp_info[index];
        const auto roundedUp = [](std::size_t blocks, int by) { return dividedUp(blocks, by) * by; };
        held += roundedUp(colour.width_in_blocks, colour.h_samp_factor) *
                roundedUp(colour.height_in_blocks, colour.v_samp_factor) * kBlockBytes;
    }
    return held;
}

// The decoder jumps back here from a fault, so these functions hold nothing that has to be destroyed.
bool readJpegHeader(JpegReading& reading) {
    if (setjmp(reading.fault())) return false;
    jpeg_decompress_struct* jpeg = reading.get();
    if (jpeg_read_header(jpeg, TRUE) != JPEG_HEADER_OK) return false;
    return isWithinBounds(jpeg->image_width, jpeg->image_height);
}

// The least number of eighths at which the decoder gives a picture that covers the smaller one: it reads them from its
// coefficients at a fraction of the work. Only halvings are taken: the decoder's transforms of one, two and four
// eighths are as quick as its whole one, and those of three, five, six and seven take up to twice as long as the
// whole, which then costs less even with the rest of the reduction after it.
std::uint32_t eighthsFor(std::uint32_t width, std::uint32_t height, Size smaller) {
    std::uint32_t eighths = 1;
    while (eighths < 8 && (dividedUp(width * eighths, 8) < static_cast<std::uint32_t>(smaller.width) ||
                           dividedUp(height * eighths, 8) < static_cast<std::uint32_t>(smaller.height))) {
        eighths *= 2;
    }
    return eighths;
}

void askForEighths(jpeg_decompress_struct* jpeg, std::uint32_t eighths) {
    jpeg->scale_num = eighths;
    jpeg->scale_denom = 8;
    // Blue, green, red and alpha bytes are the pixels of an opaque picture as they lie in memory.
    jpeg->out_color_space = JCS_EXT_BGRA;
    jpeg->quantize_colors = FALSE;
}

// The colours of a picture read at an eighth. Those that the decoder's smallest transform gives take only the first
// coefficient of each block; a colour shared between pixels comes by a larger one, which takes later coefficients too.
// False for a picture that the decoder would not start.
bool findColoursAtAnEighth(JpegReading& reading, ColoursAtAnEighth& colours) {
    if (setjmp(reading.fault())) return false;
    jpeg_decompress_struct* jpeg = reading.get();
    askForEighths(jpeg, 1);
    jpeg_calc_output_dimensions(jpeg);
    for (int index = 0; index < jpeg->num_components; ++index) {
        const jpeg_component_info& colour = jpeg->comp_info[index];
        // Two colours of one id could not be told apart by the scans that name them.
        if (colours.all.test(colour.component_id)) {
            colours.firstOnly.reset();
            return true;
        }
        colours.all.set(colour.component_id);
        if (colour.DCT_scaled_size == 1) colours.firstOnly.set(colour.component_id);
    }
    return true;
}

// What follows the header of a progressive picture read at an eighth, less the coded data that the eighth does not
// read; nothing where all of it is read.
std::string restReadAtAnEighth(std::string_view bytes, std::size_t headerEnd, const ColoursAtAnEighth& colours) {
    const auto unread = codedDataUnread(bytes, colours);
    if (unread.empty() || unread.front().begin < headerEnd) return {};
    std::size_t length = bytes.size() - headerEnd;
    for (const CodedData& data : unread) length -= data.end - data.begin;
    std::string rest;
    rest.reserve(length);
    std::size_t from = headerEnd;
    for (const CodedData& data : unread) {
        rest.append(bytes.substr(from, data.begin - from));
        from = data.end;
    }
    rest.append(bytes.substr(from));
    return rest;
}

bool readOnIn(JpegReading& reading, const std::string& rest) {
    if (setjmp(reading.fault())) return false;
    jpeg_mem_src(reading.get(), reinterpret_cast<const unsigned char*>(rest.data()),
                 static_cast<unsigned long>(rest.size()));
    return true;
}

bool startJpeg(JpegReading& reading, std::uint32_t eighths, std::uint32_t& width, std::uint32_t& height) {
    if (setjmp(reading.fault())) return false;
    jpeg_decompress_struct* jpeg = reading.get();
    askForEighths(jpeg, eighths);
    width = dividedUp(jpeg->image_width * eighths, 8);
    height = dividedUp(jpeg->image_height * eighths, 8);
    jpeg_start_decompress(jpeg);
    return jpeg->output_width == width && jpeg->output_height == height && jpeg->output_components == 4;
}

// The decoder's rows begin at a column where a block of every colour begins, and the pixels by a row's ends come out
// otherwise than inside it: a block of an unfinished progressive picture is smoothed from the blocks up to two away,
// which past the ends are taken to be like the last, and a colour shared between pixels is blended with the next
// block's. So the columns that a part is decoded from reach this many such blocks past the part on each side.
constexpr std::uint32_t kBlocksBesideAPart = 3;

// Only the columns that the reduction reads are decoded, and the rows above those that it reads are passed over: their
// coded data is read, but no pixel of them is made.
bool readJpegRows(JpegReading& reading, std::uint32_t* row, RowReduction& resampling) {
    if (setjmp(reading.fault())) return false;
    jpeg_decompress_struct* jpeg = reading.get();
    const RowReduction::Span columns = resampling.columnsRead(), rows = resampling.rowsRead();
    const std::uint32_t beside =
        kBlocksBesideAPart * static_cast<std::uint32_t>(jpeg->max_h_samp_factor * jpeg->min_DCT_scaled_size);
    JDIMENSION from = columns.from > beside ? columns.from - beside : 0;
    JDIMENSION across = std::min<JDIMENSION>(columns.to + beside, jpeg->output_width) - from;
    if (across < jpeg->output_width) jpeg_crop_scanline(jpeg, &from, &across);
    if (rows.from > 0) {
        if (jpeg_skip_scanlines(jpeg, rows.from) != rows.from) return false;
        resampling.skipRowsAbove();
    }
    while (!resampling.isWhole()) {
        JSAMPROW decoded[] = {reinterpret_cast<JSAMPROW>(row + from)};
        if (jpeg_read_scanlines(jpeg, decoded, 1) != 1) return false;
        resampling.add(row);
    }
    // A part is whole before the picture's last rows, which are left unread.
    if (jpeg->output_scanline == jpeg->output_height) jpeg_finish_decompress(jpeg);
    return true;
}

bool readJpegRows(JpegReading& reading, Image& image) {
    if (setjmp(reading.fault())) return false;
    jpeg_decompress_struct* jpeg = reading.get();
    while (jpeg->output_scanline < jpeg->output_height) {
        JSAMPROW row[] = {reinterpret_cast<JSAMPROW>(image.pixels.data() +
                                                     static_cast<std::size_t>(jpeg->output_scanline) * image.width)};
        if (jpeg_read_scanlines(jpeg, row, 1) != 1) return false;
    }
    jpeg_finish_decompress(jpeg);
    return true;
}

std::shared_ptr<Image> decodeJpeg(std::string_view bytes, std::optional<Image::Bound> bound,
                                  std::optional<Image::Part> part) {
    if (hasTooManyScans(bytes)) return nullptr;
    JpegReading reading(bytes);
    if (!readJpegHeader(reading)) return nullptr;
    jpeg_decompress_struct* jpeg = reading.get();
    const Size whole(jpeg->image_width, jpeg->image_height);
    const Size smaller = bound ? Image::sizeWithin(whole, *bound) : whole;
    if (part && !liesWithin(*part, smaller)) return nullptr;

    // The coefficients are taken as the decoding starts, and a picture that needs more than the turn allows is refused
    // before.
    const std::size_t held = coefficientsHeld(*jpeg);
    if (held + kDecoderOwn > Image::kMostHeldWhileDecoding) return nullptr;
    const DecodingTurn turn(held);
    if (turn.isTaken()) jpeg->mem->max_memory_to_use = static_cast<long>(Image::kMostHeldWhileDecoding);

    // At an eighth, a progressive picture's decoder goes on past the header in a copy of the rest that leaves out what
    // it would decode and not read: the later coefficients of most colours, which are most of the work.
    const std::uint32_t eighths = eighthsFor(jpeg->image_width, jpeg->image_height, smaller);
    const std::size_t headerEnd = bytes.size() - jpeg->src->bytes_in_buffer;
    std::string rest;
    if (eighths == 1 && jpeg->progressive_mode && !jpeg->arith_code) {
        ColoursAtAnEighth colours;
        if (!findColoursAtAnEighth(reading, colours)) return nullptr;
        if (colours.firstOnly.any()) rest = restReadAtAnEighth(bytes, headerEnd, colours);
        if (!rest.empty() && !readOnIn(reading, rest)) return nullptr;
    }
    jpegBytesHanded += rest.empty() ? bytes.size() : headerEnd + rest.size();

    std::uint32_t width = 0, height = 0;
    if (!startJpeg(reading, eighths, width, height)) return nullptr;
    if (Size(width, height) != smaller || part) {
        RowReduction resampling(Size(width, height), smaller,
                                part.value_or(Image::Part{0, 0, static_cast<std::uint32_t>(smaller.width),
                                                          static_cast<std::uint32_t>(smaller.height)}));
        std::vector<std::uint32_t> row(width);
        if (!readJpegRows(reading, row.data(), resampling)) return nullptr;
        return resampling.take();
    }
    // Each row is written whole, once.
    auto image = std::make_shared<Image>(static_cast<int>(width), static_cast<int>(height), Image::Unset{});
    if (!readJpegRows(reading, *image)) return nullptr;
    return image;
}

}  // namespace

std::shared_ptr<Image> Image::decode(std::string_view bytes) {
    ++decodesBegun;
    if (bytes.starts_with(kPngSignature)) return decodePng(bytes, std::nullopt, std::nullopt);
    if (bytes.starts_with(kJpegSignature)) return decodeJpeg(bytes, std::nullopt, std::nullopt);
    return nullptr;
}

std::shared_ptr<Image> Image::decode(std::string_view bytes, Bound bound) {
    ++decodesBegun;
    if (bytes.starts_with(kPngSignature)) return decodePng(bytes, bound, std::nullopt);
    if (bytes.starts_with(kJpegSignature)) return decodeJpeg(bytes, bound, std::nullopt);
    return nullptr;
}

std::shared_ptr<Image> Image::decodePart(std::string_view bytes, Bound bound, Part part) {
    ++decodesBegun;
    if (bytes.starts_with(kPngSignature)) return decodePng(bytes, bound, part);
    if (bytes.starts_with(kJpegSignature)) return decodeJpeg(bytes, bound, part);
    return nullptr;
}

std::uint64_t Image::decodesSoFar() {
    return decodesBegun.load();
}

std::uint64_t Image::jpegBytesDecodedSoFar() {
    return jpegBytesHanded.load();
}

std::optional<Size> Image::sizeInHeader(std::string_view bytes, Bound bound) {
    const auto whole = sizeInHeader(bytes);
    if (!whole) return std::nullopt;
    return sizeWithin(*whole, bound);
}

Size Image::sizeWithin(Size whole, Bound bound) {
    const auto width = static_cast<std::uint64_t>(whole.width), height = static_cast<std::uint64_t>(whole.height);
    const std::uint64_t most = std::max<std::uint64_t>(bound.pixels, 1);
    if (width * height <= most) return whole;
    const double scale = std::sqrt(static_cast<double>(most) / static_cast<double>(width * height));
    const auto side = [scale](std::uint64_t length) {
        return std::max<std::uint64_t>(1, std::llround(static_cast<double>(length) * scale));
    };
    std::uint64_t smallerWidth = side(width), smallerHeight = side(height);
    while (smallerWidth * smallerHeight > most && smallerWidth > 1 && smallerHeight > 1) {
        smallerWidth* height > smallerHeight* width ? --smallerWidth : --smallerHeight;
    }
    // Never narrower than the window, where it was as wide: its height follows.
    const std::uint64_t leastWidth = std::min<std::uint64_t>(width, bound.leastWidth);
    if (smallerWidth < leastWidth) {
        smallerWidth = leastWidth;
        smallerHeight = std::max<std::uint64_t>(1, (height * leastWidth + width / 2) / width);
    }
    return {smallerWidth, smallerHeight};
}

}  // namespace engine
