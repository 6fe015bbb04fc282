#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Net/Socket/MsgId.h"

class CRoundDataBuff;

// What precedes every body on the wire: three little-endian numbers, with no magic, version or checksum.
struct tagMSGHEADER {
    MsgId id = MsgId::None;
    std::uint32_t bodyLength = 0;
    std::uint32_t seq = 0;
};

// One message on the wire. The body is its protobuf encoding.
struct Frame {
    static constexpr std::size_t kHeaderSize = 12;
    static constexpr std::size_t kMaxSize = 65536;
    static constexpr std::size_t kMaxBodySize = kMaxSize - kHeaderSize;

    tagMSGHEADER header;
    std::string body;
};

std::string encodeFrame(MsgId id, std::string_view body = {}, std::uint32_t seq = 0);

// The header at the front of the buffer, once all of it is there, when it declares more than a frame may hold. Such a
// header cannot be trusted to say where the next frame starts, nor can anything after it.
std::optional<tagMSGHEADER> overLongHeader(const CRoundDataBuff& buffer);

// Takes the first frame out of the buffer once all of it is there. After an over-long header everything that is
// buffered is dropped with it.
std::optional<Frame> takeFrame(CRoundDataBuff& buffer);
