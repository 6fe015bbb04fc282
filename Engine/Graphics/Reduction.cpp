#include "Engine/Graphics/Reduction.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

#include "Engine/Graphics/ReductionRows.h"

namespace engine {
namespace {

// Each smaller row weighs the rows that it covers to this much in all, and each smaller pixel the pixels.
constexpr std::uint64_t kRowWhole = 1 << 15;
constexpr std::uint64_t kPixelWhole = 1 << 14;
// The sums are in 128ths of a level, each pixel's weights in 16384ths: what a pixel comes to is shifted down by both.
using reduction::kLevelShift;

// The weight that a part of a whole of `whole` parts has from its `from`th part to its `to`th, out of `of`, rounded so
// that the parts of a whole always weigh `of` in all.
std::uint32_t weightOf(std::uint64_t from, std::uint64_t to, std::uint64_t whole, std::uint64_t of) {
    const auto rounded = [&](std::uint64_t at) { return (at * of + whole / 2) / whole; };
    return static_cast<std::uint32_t>(rounded(to) - rounded(from));
}

// The most rows that a smaller row sums straight in 128ths of a level.
constexpr std::uint32_t kMostRowsSummedStraight = 4;

// Adds a row, each of its channels times `weight` / 65536 and shifted up to 128ths of a level, to the sums: in all,
// what the row's weights of 32768 make, in 128ths. Where `nextSums` is given, the row lies in two smaller rows, and is
// also set there times `nextWeight` in the same pass. Four pixels at a time, their eight channels in each half.
void addStraight(std::int16_t* sums, std::int16_t* nextSums, const std::uint32_t* row, RowReduction::Span columns,
                 std::uint16_t weight, std::uint16_t nextWeight, bool isWide) {
    const __m128i weights = _mm_set1_epi16(static_cast<short>(weight)), zero = _mm_setzero_si128();
    const __m128i nextWeights = _mm_set1_epi16(static_cast<short>(nextWeight));
    const std::uint32_t width = columns.to;
    std::uint32_t x = columns.from;
    if (isWide) {
        if (nextSums) {
            reduction::splitStraightByEight(sums, nextSums, row, x, width, weight, nextWeight);
        } else {
            reduction::addStraightByEight(sums, row, x, width, weight);
        }
        x += (width - x) / 8 * 8;
    }
    for (; x + 4 <= width; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i low = _mm_unpacklo_epi8(zero, pixels), high = _mm_unpackhi_epi8(zero, pixels);
        auto* at = reinterpret_cast<__m128i*>(sums + static_cast<std::size_t>(x) * 4);
        _mm_storeu_si128(at, _mm_add_epi16(_mm_loadu_si128(at), _mm_mulhi_epu16(low, weights)));
        _mm_storeu_si128(at + 1, _mm_add_epi16(_mm_loadu_si128(at + 1), _mm_mulhi_epu16(high, weights)));
        if (nextSums) {
            auto* next = reinterpret_cast<__m128i*>(nextSums + static_cast<std::size_t>(x) * 4);
            _mm_storeu_si128(next, _mm_mulhi_epu16(low, nextWeights));
            _mm_storeu_si128(next + 1, _mm_mulhi_epu16(high, nextWeights));
        }
    }
    for (; x < width; ++x) {
        for (int channel = 0; channel < 4; ++channel) {
            const std::uint32_t level = row[x] >> (channel * 8) & 0xff;
            const std::size_t at = static_cast<std::size_t>(x) * 4 + channel;
            sums[at] += static_cast<std::int16_t>((level << 8) * weight >> 16);
            if (nextSums) nextSums[at] = static_cast<std::int16_t>((level << 8) * nextWeight >> 16);
        }
    }
}

// Adds a row, each of its channels times `weight`, to the sums. Four pixels at a time, each channel widened to a 32-bit
// lane as two 16-bit halves, of which the upper is nought, and so multiplied by the weight in one step.
void addExactly(std::int32_t* sums, const std::uint32_t* row, RowReduction::Span columns, std::uint32_t weight) {
    const __m128i weights = _mm_set1_epi32(static_cast<int>(weight)), zero = _mm_setzero_si128();
    const std::uint32_t width = columns.to;
    std::uint32_t x = columns.from;
    for (; x + 4 <= width; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        auto* at = reinterpret_cast<__m128i*>(sums + static_cast<std::size_t>(x) * 4);
        const __m128i halves[] = {_mm_unpacklo_epi8(pixels, zero), _mm_unpackhi_epi8(pixels, zero)};
        for (int half = 0; half < 2; ++half) {
            const __m128i low = _mm_madd_epi16(_mm_unpacklo_epi16(halves[half], zero), weights);
            const __m128i high = _mm_madd_epi16(_mm_unpackhi_epi16(halves[half], zero), weights);
            _mm_storeu_si128(at + 2 * half, _mm_add_epi32(_mm_loadu_si128(at + 2 * half), low));
            _mm_storeu_si128(at + 2 * half + 1, _mm_add_epi32(_mm_loadu_si128(at + 2 * half + 1), high));
        }
    }
    for (; x < width; ++x) {
        for (int channel = 0; channel < 4; ++channel) {
            sums[static_cast<std::size_t>(x) * 4 + channel] +=
                static_cast<std::int32_t>((row[x] >> (channel * 8) & 0xff) * weight);
        }
    }
}

}  // namespace

std::span<const RowReduction::Vectors> RowReduction::vectorsOffered() {
    static const std::vector<Vectors> offered = [] {
        std::vector vectors{Vectors::Narrow};
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx2")) vectors.push_back(Vectors::Wide);
        return vectors;
    }();
    return offered;
}

RowReduction::RowReduction(Size larger, Size smaller, Vectors vectors)
    : RowReduction(larger, smaller,
                   {0, 0, static_cast<std::uint32_t>(smaller.width), static_cast<std::uint32_t>(smaller.height)},
                   vectors) {}

RowReduction::RowReduction(Size larger, Size smaller, Image::Part part, Vectors vectors)
    : m_isWide(vectors == Vectors::Wide),
      m_width(static_cast<std::uint32_t>(larger.width)),
      m_height(static_cast<std::uint32_t>(larger.height)),
      m_part(part),
      // Each of its pixels is written once, as its row is finished.
      m_image(std::make_shared<Image>(static_cast<int>(part.width), static_cast<int>(part.height), Image::Unset{})),
      m_rows(m_height) {
    // A row of the larger picture is `smallerHeight` parts high and one of the smaller `m_height`; across alike.
    const auto smallerHeight = static_cast<std::uint64_t>(smaller.height);
    m_rowsTaken.resize(smallerHeight);
    for (std::uint32_t y = 0; y < m_height; ++y) {
        const std::uint64_t begin = y * smallerHeight, end = begin + smallerHeight;
        const std::uint64_t first = begin / m_height, firstBegins = first * m_height;
        const std::uint64_t inFirst = std::min(end, firstBegins + m_height) - begin;
        ++m_rowsTaken[first];
        if (inFirst < smallerHeight) ++m_rowsTaken[first + 1];
        m_rows[y] = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(inFirst),
                     static_cast<std::uint32_t>(smallerHeight - inFirst)};
    }
    // The part's rows are summed from the first row that lies in its first, to the last that lies in its last.
    m_rowsRead = {0, m_height};
    while (m_rowsRead.from < m_height &&
           m_rows[m_rowsRead.from].first + (m_rows[m_rowsRead.from].inNext > 0 ? 1 : 0) < m_part.y) {
        ++m_rowsRead.from;
    }
    while (m_rowsRead.to > m_rowsRead.from && m_rows[m_rowsRead.to - 1].first >= m_part.y + m_part.height) {
        --m_rowsRead.to;
    }
    m_isSummedExactly = std::ranges::max(m_rowsTaken) > kMostRowsSummedStraight;
    if (m_isSummedExactly) {
        m_wholeSums.resize(static_cast<std::size_t>(m_width) * 4);
    } else {
        for (std::uint32_t y = 0; y < m_height; ++y) {
            RowWeights& row = m_rows[y];
            const std::uint64_t begin = y * smallerHeight - std::uint64_t{row.first} * m_height;
            row.inFirst = weightOf(begin, begin + row.inFirst, m_height, kRowWhole);
            row.inNext = weightOf(0, row.inNext, m_height, kRowWhole);
        }
    }

    const auto smallerWidth = static_cast<std::uint64_t>(smaller.width);
    std::uint64_t mostTaken = 1;
    for (std::uint64_t x = 0; x < smallerWidth; ++x) {
        const std::uint64_t first = x * m_width / smallerWidth, last = ((x + 1) * m_width - 1) / smallerWidth;
        mostTaken = std::max(mostTaken, last - first + 1);
    }
    m_pairs = static_cast<int>((mostTaken + 1) / 2);
    // Across, from the first pixel that the part's left pixel covers to the last that its right one covers.
    const std::uint64_t partEnd = std::uint64_t{m_part.x} + m_part.width;
    m_columnsRead = {static_cast<std::uint32_t>(m_part.x * std::uint64_t{m_width} / smallerWidth),
                     static_cast<std::uint32_t>((partEnd * m_width - 1) / smallerWidth + 1)};
    m_firsts.resize(smallerWidth);
    m_pairWeights.resize(smallerWidth * m_pairs);
    for (std::uint64_t x = 0; x < smallerWidth; ++x) {
        const std::uint64_t begins = x * m_width, first = begins / smallerWidth;
        m_firsts[x] = static_cast<std::uint32_t>(first);
        for (int pair = 0; pair < m_pairs; ++pair) {
            std::uint32_t weights[2] = {};
            for (int side = 0; side < 2; ++side) {
                const std::uint64_t column = first + 2 * pair + side;
                const std::uint64_t from = std::max(column * smallerWidth, begins);
                const std::uint64_t to = std::min((column + 1) * smallerWidth, begins + m_width);
                if (to > from) weights[side] = weightOf(from - begins, to - begins, m_width, kPixelWhole);
            }
            m_pairWeights[x * m_pairs + pair] = static_cast<std::int32_t>(weights[0] | weights[1] << 16);
        }
    }
    // Four are read from each smaller pixel's first where it takes no more.
    m_sums.resize((static_cast<std::size_t>(m_width) + 2 * std::max(m_pairs, 2)) * 4);
    if (!m_isSummedExactly) m_nextSums.resize(m_sums.size());
    if (m_isWide && m_pairs <= 2) {
        m_spreadWeights.resize(smallerWidth * 4 * m_pairs);
        for (std::size_t x = 0; x < smallerWidth; ++x) {
            for (int pair = 0; pair < m_pairs; ++pair) {
                std::fill_n(m_spreadWeights.begin() + static_cast<std::ptrdiff_t>((x * m_pairs + pair) * 4), 4,
                            m_pairWeights[x * m_pairs + pair]);
            }
        }
    }
}

void RowReduction::add(const std::uint32_t* row) {
    if (m_rowsIn < m_rowsRead.from) {
        // It lies in no row of the part.
        m_rowsOut = m_rows[++m_rowsIn].first;
        return;
    }
    const RowWeights weights = m_rows[m_rowsIn];
    if (m_isSummedExactly) {
        addExactly(m_wholeSums.data(), row, m_columnsRead, weights.inFirst);
        if (weights.inNext > 0) {
            finishRow();
            addExactly(m_wholeSums.data(), row, m_columnsRead, weights.inNext);
        }
    } else if (weights.inNext > 0) {
        // The row is read once for both smaller rows: the next one's sums are set aside as the first is finished.
        addStraight(m_sums.data(), m_nextSums.data(), row, m_columnsRead, static_cast<std::uint16_t>(weights.inFirst),
                    static_cast<std::uint16_t>(weights.inNext), m_isWide);
        finishRow(false);
        std::swap(m_sums, m_nextSums);
    } else {
        addStraight(m_sums.data(), nullptr, row, m_columnsRead, static_cast<std::uint16_t>(weights.inFirst), 0,
                    m_isWide);
    }
    ++m_rowsIn;
    if (m_rowsIn == m_height || m_rows[m_rowsIn].first != m_rowsOut) finishRow();
}

// Nothing has been summed yet: the sums are as they began.
void RowReduction::skipRowsAbove() {
    if (m_rowsIn >= m_rowsRead.from) return;
    m_rowsIn = m_rowsRead.from;
    m_rowsOut = m_rows[m_rowsIn].first;
}

// Each smaller pixel from the pixels that it covers, two of them at a time: their channels side by side in pairs, each
// pair multiplied by the two weights and added in one step.
void RowReduction::finishRow(bool isEmptied) {
    if (m_rowsOut >= m_part.y + m_part.height) return;
    const auto columnsFrom = static_cast<std::ptrdiff_t>(m_columnsRead.from) * 4;
    const auto columnsTo = static_cast<std::ptrdiff_t>(m_columnsRead.to) * 4;
    const auto emptied = [&](auto& sums) { std::fill(sums.begin() + columnsFrom, sums.begin() + columnsTo, 0); };
    if (m_rowsOut < m_part.y) {
        // Above the part: summed only for the rows that it shares with the part's first.
        if (m_isSummedExactly) emptied(m_wholeSums);
        if (isEmptied) emptied(m_sums);
        ++m_rowsOut;
        return;
    }
    // Its pixels across are those from the part's left side to its right.
    const int from = static_cast<int>(m_part.x), to = static_cast<int>(m_part.x + m_part.width);
    std::uint32_t* out = m_image->pixels.data() + static_cast<std::size_t>(m_rowsOut - m_part.y) * m_image->width;
    std::int32_t halfLevel = 1 << (kLevelShift - 1);
    if (m_isSummedExactly) {
        // In 128ths of a level, rounded.
        const float toLevels = 128.0f / static_cast<float>(m_height);
        for (auto at = columnsFrom; at < columnsTo; ++at) {
            m_sums[at] = static_cast<std::int16_t>(static_cast<float>(m_wholeSums[at]) * toLevels + 0.5f);
        }
        emptied(m_wholeSums);
    } else {
        // Each row summed lost half a 128th, on average, to its weight's rounding down.
        halfLevel += static_cast<std::int32_t>(m_rowsTaken[m_rowsOut] * kPixelWhole / 2);
    }
    const __m128i rounding = _mm_set1_epi32(halfLevel);
    int x = from;
    if (m_isWide) {
        const std::int32_t* spread = m_spreadWeights.empty() ? nullptr : m_spreadWeights.data();
        x = reduction::weighByTwo(
            {m_sums.data(), m_firsts.data(), m_pairWeights.data(), m_pairs, spread, halfLevel, out}, from, to);
    }
    const std::int32_t* pairWeights = m_pairWeights.data() + static_cast<std::ptrdiff_t>(x) * m_pairs;
    for (; x < to; ++x, pairWeights += m_pairs) {
        const std::int16_t* at = m_sums.data() + static_cast<std::size_t>(m_firsts[x]) * 4;
        __m128i sum = rounding;
        for (int pair = 0; pair < m_pairs; ++pair, at += 8) {
            const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i sideBySide = _mm_unpacklo_epi16(two, _mm_srli_si128(two, 8));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(sideBySide, _mm_set1_epi32(pairWeights[pair])));
        }
        const __m128i levels = _mm_packs_epi32(_mm_srai_epi32(sum, kLevelShift), _mm_setzero_si128());
        out[x - from] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(levels, levels)));
    }
    if (isEmptied) emptied(m_sums);
    ++m_rowsOut;
}

// channel * alpha / 255, rounded down, is (t + 1 + (t >> 8)) >> 8 for t = channel * alpha. Four pixels at a time.
void premultiplyInPlace(std::uint32_t* pixels, std::size_t count) {
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    // The alpha of each pixel for its colours, and 255 for itself, which keeps it.
    const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1),
                  itself = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const auto times = [&](__m128i two) {
        const __m128i alpha =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(two, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i product = _mm_mullo_epi16(two, _mm_or_si128(_mm_and_si128(alpha, colours), itself));
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
    };
    std::size_t at = 0;
    for (; at + 4 <= count; at += 4) {
        auto* four = reinterpret_cast<__m128i*>(pixels + at);
        const __m128i bytes = _mm_loadu_si128(four);
        _mm_storeu_si128(
            four, _mm_packus_epi16(times(_mm_unpacklo_epi8(bytes, zero)), times(_mm_unpackhi_epi8(bytes, zero))));
    }
    for (; at < count; ++at) {
        std::uint8_t bytes[4];
        std::memcpy(bytes, &pixels[at], sizeof bytes);
        for (int channel = 0; channel < 3; ++channel)
            bytes[channel] = static_cast<std::uint8_t>(bytes[channel] * bytes[3] / 255);
        std::memcpy(&pixels[at], bytes, sizeof bytes);
    }
}

}  // namespace engine
