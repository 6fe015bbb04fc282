// The stand-in server's way of writing messages as a server does that leaves out every field at its default.

#include <gtest/gtest.h>

#include "Net/Socket/MsgId.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Protocol/rulesProtocol.pb.h"
#include "Tools/Sandbox/Socket/Wire.h"

namespace {

using sandbox::Wire;
using sandbox::written;

// Reads bytes back into a message. The partial parse is needed because trimmed bytes may lack
// required fields, which ParseFromString would report as a failure.
template <class Message>
Message read(const std::string& bytes) {
    Message message;
    message.ParsePartialFromString(bytes);
    return message;
}

// Messages go through written() and are read back, and the has_ calls then show what crossed the
// wire, since a getter gives 0 both for a missing field and for a sent 0.
TEST(SandboxWire, LeavesOutEveryValueAtItsDefaultInsideCarriedMessagesTooButWhatIsReadByPresence) {
    ACKReady ready;
    ready.set_result_id(0);
    // One byte of field tag and one byte for the value 0.
    EXPECT_EQ(written(ready, Wire::Whole).size(), 2u);
    EXPECT_EQ(written(ready, Wire::LeavingOutDefaults), "") << "a required field at 0";

    TableInfo seating;
    TableInfoItem& atSeatZero = *seating.add_info_list();
    atSeatZero.set_user_id(7);
    atSeatZero.set_seat_id(0);
    atSeatZero.set_state_type(2);
    NTFTableEvent events;
    TableEventItem& event = *events.add_event_list();
    event.set_event_type(16);
    event.set_user_id(7);
    event.set_kick_reason(0);
    // The bytes still hold seat_id, as a field set to 0 counts as present here, so its absence
    // later is the work of written(). To protobuf pb_buffer is plain bytes, so trimming has to
    // open it.
    event.set_pb_buffer(seating.SerializePartialAsString());
    const auto sent = read<NTFTableEvent>(written(events, Wire::LeavingOutDefaults));
    ASSERT_EQ(sent.event_list_size(), 1);
    EXPECT_FALSE(sent.event_list(0).has_kick_reason());
    EXPECT_EQ(sent.event_list(0).user_id(), 7);
    const auto carried = read<TableInfo>(sent.event_list(0).pb_buffer());
    ASSERT_EQ(carried.info_list_size(), 1) << "an element of a list";
    EXPECT_FALSE(carried.info_list(0).has_seat_id()) << "inside the carried seating";
    EXPECT_EQ(carried.info_list(0).state_type(), 2);
    EXPECT_TRUE(read<NTFTableEvent>(written(events, Wire::Whole)).event_list(0).has_kick_reason());

    NTFCSResult result;
    // The element's one set field is at 0, so it shrinks to nothing inside, yet must still count
    // as an element.
    result.add_result_list()->set_score_chg(0);
    SpecialRulePackage envelope;
    envelope.set_msgtype(static_cast<int>(SpecialRuleType::NTFCSResult));
    envelope.set_msgcontent(result.SerializePartialAsString());
    const auto opened =
        read<NTFCSResult>(read<SpecialRulePackage>(written(envelope, Wire::LeavingOutDefaults)).msgcontent());
    ASSERT_EQ(opened.result_list_size(), 1);
    EXPECT_FALSE(opened.result_list(0).has_score_chg()) << "inside the envelope";

    NTFGuessCardsList guesses;
    guesses.set_guesstype(0);
    guesses.set_freecntleft(0);
    const auto pending = read<NTFGuessCardsList>(written(guesses, Wire::LeavingOutDefaults));
    EXPECT_TRUE(pending.has_guesstype()) << "a pending guess is told by its type being there";
    EXPECT_FALSE(pending.has_freecntleft());
}

}  // namespace
