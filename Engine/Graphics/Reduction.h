#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Graphics/Image.h"

namespace engine {

// Makes a picture smaller as its rows come, top first, holding no more than the smaller picture and a row or two of
// sums: each of its pixels is the mean of the part of the larger picture that it covers, each pixel of that weighed by
// how much of it lies there. Every channel is treated alike, so the pixels may be premultiplied ARGB or any other order
// of four bytes. A smaller row is summed in 128ths of a level, and each smaller pixel is weighed from them in 16384ths,
// so that a channel comes within a few hundredths of a level of the exact mean before it is rounded. The rows are
// weighed four or eight pixels at a time, a row that lies in two smaller rows once for both, and each smaller pixel
// from two of the larger at a time, or from four; where each takes no more than two, four smaller pixels at a time.
class RowReduction {
public:
    // The vectors that it weighs with: of 128 bits, which every processor of the kind offers, or of 256. Each gives the
    // same pixels, and the widest that the processor offers is taken.
    enum class Vectors { Narrow, Wide };
    // Those that this processor offers, the narrowest first.
    static std::span<const Vectors> vectorsOffered();

    RowReduction(Size larger, Size smaller, Vectors vectors = vectorsOffered().back());
    // Only the part of the smaller picture that `part` covers, within it, is made: the picture that take() gives is of
    // the part's size, and it is whole once the part's last row is, before the larger picture's last rows come.
    RowReduction(Size larger, Size smaller, Image::Part part, Vectors vectors = vectorsOffered().back());

    // Rows or columns of the larger picture, from `from` up to `to`.
    struct Span {
        std::uint32_t from, to;
    };
    // The rows of the larger picture that the part is made from, and its columns. Rows above these need not be handed
    // (skipRowsAbove() passes them), rows below are never asked for, and only these columns of a row are read.
    Span rowsRead() const { return m_rowsRead; }
    Span columnsRead() const { return m_columnsRead; }
    // Whether the next row handed is read, or passed over as one above rowsRead().
    bool isReading() const { return m_rowsIn >= m_rowsRead.from; }
    // A row of the larger picture, `row[x]` its pixel in column x.
    void add(const std::uint32_t* row);
    // Counts the rows above rowsRead() as handed, unread; the next row handed is its first.
    void skipRowsAbove();
    bool isWhole() const { return m_rowsIn == m_height || m_rowsOut >= m_part.y + m_part.height; }
    std::shared_ptr<Image> take() { return isWhole() ? std::move(m_image) : nullptr; }

private:
    // Emptied for the next smaller row, unless its sums are set aside already.
    void finishRow(bool isEmptied = true);

    bool m_isWide;
    std::uint32_t m_width;
    std::uint32_t m_height;
    Image::Part m_part;
    Span m_rowsRead;
    Span m_columnsRead;
    std::shared_ptr<Image> m_image;
    // Down the picture: for each of its rows, the smaller row that it begins in, and its weights in that one and in
    // the next, of the 32768 that each smaller row has.
    struct RowWeights {
        std::uint32_t first;
        std::uint32_t inFirst, inNext;
    };
    std::vector<RowWeights> m_rows;
    // Where a smaller row takes more than a few rows, it is summed exactly in m_wholeSums, each row times its share of
    // the smaller row's `m_height` parts, and the weights above are those shares; otherwise straight in m_sums, where
    // each row loses less than a 128th of a level to the rounding down of its weighed channels, half of that on
    // average, which is given back as the smaller row is finished.
    bool m_isSummedExactly = false;
    std::vector<std::uint32_t> m_rowsTaken;  // of each smaller row
    std::vector<std::int32_t> m_wholeSums;
    // Across: for each smaller pixel, the first of the larger that it covers, and the weights of each pair from there,
    // of the 16384 that it has, as the vectors take them.
    int m_pairs = 0;
    std::vector<std::uint32_t> m_firsts;
    std::vector<std::int32_t> m_pairWeights;
    std::vector<std::int32_t> m_spreadWeights;
    // The row being summed, its channels in 128ths of a level, with room for the pairs read past its end; and the
    // next, where a row that lies in both is set aside while the first is finished.
    std::vector<std::int16_t> m_sums;
    std::vector<std::int16_t> m_nextSums;
    std::uint32_t m_rowsIn = 0;
    std::uint32_t m_rowsOut = 0;
};

// Premultiplies pixels whose last byte in memory is their alpha, where they lie: blue, green, red and alpha bytes
// become premultiplied ARGB.
void premultiplyInPlace(std::uint32_t* pixels, std::size_t count);

}  // namespace engine
