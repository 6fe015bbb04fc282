/*
 * Defines how a frame lies on the wire: id, body length and sequence number as three little-endian
 * words, then the body. `encodeFrame` writes that layout and `takeFrame` reads it back from the
 * receive queue, so a change to one has to be made in the other.
 */
#include "Net/Socket/Transport/Frame.h"

#include "Net/Socket/Transport/CRoundDataBuff.h"

namespace {

constexpr std::size_t kWordSize = 4;

void appendWord(std::string& bytes, std::uint32_t word) {
    // Lowest byte first, whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
    for (std::size_t i = 0; i < kWordSize; ++i) bytes.push_back(static_cast<char>(word >> (8 * i)));
}

std::uint32_t readWord(std::string_view bytes, std::size_t index) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < kWordSize; ++i) {
        // Through unsigned char, since a byte such as 0xF0 is negative where char is signed and
        // would spoil the higher bits.
        word |= std::uint32_t{static_cast<unsigned char>(bytes[index * kWordSize + i])} << (8 * i);
    }
    return word;
}

// Reads 12 bytes without a check, so callers first make sure that a whole header is there.
tagMSGHEADER readHeader(std::string_view bytes) {
    return {.id = MsgId{readWord(bytes, 0)}, .bodyLength = readWord(bytes, 1), .seq = readWord(bytes, 2)};
}

}  // namespace

std::string encodeFrame(MsgId id, std::string_view body, std::uint32_t seq) {
    std::string bytes;
    bytes.reserve(Frame::kHeaderSize + body.size());
    appendWord(bytes, toNumber(id));
    appendWord(bytes, static_cast<std::uint32_t>(body.size()));
    appendWord(bytes, seq);
    bytes.append(body);
    return bytes;
}

std::optional<tagMSGHEADER> overLongHeader(const CRoundDataBuff& buffer) {
    if (buffer.GetCount() < Frame::kHeaderSize) return std::nullopt;
    const tagMSGHEADER header = readHeader(buffer.PeekData(Frame::kHeaderSize));
    if (header.bodyLength <= Frame::kMaxBodySize) return std::nullopt;
    return header;
}

std::optional<Frame> takeFrame(CRoundDataBuff& buffer) {
    if (buffer.GetCount() < Frame::kHeaderSize) return std::nullopt;
    // Comes before the wait for the body, or an over-long length would keep the queue growing
    // towards it.
    if (overLongHeader(buffer)) {
        buffer.Empty();
        return std::nullopt;
    }

    const tagMSGHEADER header = readHeader(buffer.PeekData(Frame::kHeaderSize));
    // Nothing has left the queue yet, so a partial frame is looked at afresh next time. With a
    // body of 5, 16 bytes still wait and 17 make the frame.
    if (buffer.GetCount() < Frame::kHeaderSize + header.bodyLength) return std::nullopt;

    buffer.GetData(Frame::kHeaderSize);
    return Frame{header, buffer.GetData(header.bodyLength)};
}
