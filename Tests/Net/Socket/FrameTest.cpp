#include "Net/Socket/Transport/Frame.h"

#include <gtest/gtest.h>

#include "Net/Socket/Transport/CRoundDataBuff.h"

namespace {

// The largest frame is 64 KiB with its header; a larger one, or a length that reads as negative, throws away all
// that is buffered, and the next bytes begin a new header.
TEST(Frames, TheSizeLimitKeepsTheLargestFrameAndDropsAnythingLarger) {
    struct Case {
        std::uint32_t declaredBody;
        bool taken;
    };
    for (const auto [declaredBody, taken] : {Case{65524, true}, Case{65525, false}, Case{0x80000000u, false}}) {
        CRoundDataBuff buffer;
        std::string frame = encodeFrame(MsgId{0x04010001}, std::string(std::min(declaredBody, 65525u), 'x'), 9);
        frame[4] = static_cast<char>(declaredBody & 0xff);
        frame[5] = static_cast<char>(declaredBody >> 8 & 0xff);
        frame[6] = static_cast<char>(declaredBody >> 16 & 0xff);
        frame[7] = static_cast<char>(declaredBody >> 24);
        buffer.AddData(frame);
        const auto found = takeFrame(buffer);
        ASSERT_EQ(found.has_value(), taken) << declaredBody;
        if (found) {
            EXPECT_EQ(found->body.size(), declaredBody);
        }
        EXPECT_TRUE(buffer.IsEmpty()) << declaredBody;
    }
}

TEST(Frames, AHeaderInPiecesWaitsUntilItIsWhole) {
    const std::string frame = encodeFrame(MsgId{0x04010001}, "ab", 7);
    CRoundDataBuff buffer;
    buffer.AddData(frame.substr(0, 5));
    EXPECT_FALSE(takeFrame(buffer));
    buffer.AddData(frame.substr(5, 7));
    EXPECT_FALSE(takeFrame(buffer));
    buffer.AddData(frame.substr(12) + frame);
    for (int i = 0; i < 2; ++i) {
        const auto found = takeFrame(buffer);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->header.seq, 7u);
        EXPECT_EQ(found->body, "ab");
    }
    EXPECT_TRUE(buffer.IsEmpty());
}

}  // namespace
