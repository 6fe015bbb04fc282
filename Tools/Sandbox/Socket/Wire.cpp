#include "Tools/Sandbox/Socket/Wire.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "ChangSha/Net/Socket/Protocol/ChangShaProtocol.pb.h"
#include "Net/Socket/MsgId.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Protocol/rulesProtocol.pb.h"

namespace sandbox {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// A bytes field that carries another message, and the value of its chooser that picks it.
struct Carried {
    std::string_view field;
    std::string_view chooser;
    int choice;
    const Message& message;
};

template <class Inner>
Carried inEnvelope(SpecialRuleType type) {
    return {"SpecialRulePackage.msgcontent", "msgtype", static_cast<int>(type), Inner::default_instance()};
}

const Carried kCarried[] = {
    {"TableEventItem.pb_buffer", "event_type", 14, PlayerGameInfo::default_instance()},
    {"TableEventItem.pb_buffer", "event_type", 15, UserInfo::default_instance()},
    {"TableEventItem.pb_buffer", "event_type", 16, TableInfo::default_instance()},
    {"NTFUseHorn.horn_content", "horn_type", 1, PlayerHorn::default_instance()},
    {"NTFUseHorn.horn_content", "horn_type", 2, SystemHorn::default_instance()},
    {"NTFUseHorn.horn_content", "horn_type", 3, SystemHorn::default_instance()},
    {"NTFUseHorn.horn_content", "horn_type", 4, BetAnnounce::default_instance()},
    {"NTFUseHorn.horn_content", "horn_type", 8, ExchangeHorn::default_instance()},
    {"NTFUseHorn.horn_content", "horn_type", 9, TaskFinishAnnounce::default_instance()},
    {"NTFUseHorn.horn_content", "horn_type", 10, DuelMatchHorn::default_instance()},
    {"NTFUseHorn.horn_content", "horn_type", 11, DuelMatchStartHorn::default_instance()},
    {"PlayerHorn.player_horn_content", "player_horn_type", 1, PrivyPK::default_instance()},
    inEnvelope<NTFCSWinData>(SpecialRuleType::NTFCSWinData),
    inEnvelope<NTFCSResult>(SpecialRuleType::NTFCSResult),
    inEnvelope<NTFHandWin>(SpecialRuleType::NTFHandWin),
    inEnvelope<NTFKongYao>(SpecialRuleType::NTFKongYao),
    inEnvelope<NTFKongYaoDrawCard>(SpecialRuleType::NTFKongYaoDrawCard),
    inEnvelope<NTFHaiDiDrawCard>(SpecialRuleType::NTFHaiDiDrawCard),
    inEnvelope<NTFHandWinResult>(SpecialRuleType::NTFHandWinResult),
    inEnvelope<NTFCSBoardInfo>(SpecialRuleType::NTFCSBoardInfo),
    inEnvelope<N2MJNTFBoardInfo>(SpecialRuleType::N2MJNTFBoardInfo),
    inEnvelope<National2NTFResult>(SpecialRuleType::National2NTFResult),
    inEnvelope<N2MJNTFShowReady>(SpecialRuleType::N2MJNTFShowReady),
};

// The pending guess is told by its type being there.
constexpr std::string_view kReadByPresence[] = {"NTFGuessCardsList.guesstype"};

const Message* carriedIn(const Message& message, const FieldDescriptor& field) {
    for (const Carried& carried : kCarried) {
        if (field.full_name() != carried.field) continue;
        const FieldDescriptor* chooser = message.GetDescriptor()->FindFieldByName(std::string(carried.chooser));
        if (message.GetReflection()->GetInt32(message, chooser) == carried.choice) return &carried.message;
    }
    return nullptr;
}

bool isAtDefault(const Message& message, const FieldDescriptor& field) {
    const Reflection& fields = *message.GetReflection();
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return fields.GetInt32(message, &field) == 0;
        case FieldDescriptor::CPPTYPE_INT64: return fields.GetInt64(message, &field) == 0;
        case FieldDescriptor::CPPTYPE_UINT32: return fields.GetUInt32(message, &field) == 0;
        case FieldDescriptor::CPPTYPE_UINT64: return fields.GetUInt64(message, &field) == 0;
        case FieldDescriptor::CPPTYPE_DOUBLE: return fields.GetDouble(message, &field) == 0;
        case FieldDescriptor::CPPTYPE_FLOAT: return fields.GetFloat(message, &field) == 0;
        case FieldDescriptor::CPPTYPE_BOOL: return !fields.GetBool(message, &field);
        case FieldDescriptor::CPPTYPE_ENUM: return fields.GetEnumValue(message, &field) == 0;
        case FieldDescriptor::CPPTYPE_STRING: return fields.GetString(message, &field).empty();
        case FieldDescriptor::CPPTYPE_MESSAGE: return false;
    }
    return false;
}

void leaveOutDefaults(Message& message);

std::string withoutDefaults(const Message& prototype, const std::string& bytes) {
    const std::unique_ptr<Message> carried(prototype.New());
    carried->ParsePartialFromString(bytes);
    leaveOutDefaults(*carried);
    return carried->SerializePartialAsString();
}

void leaveOutDefaults(Message& message) {
    const Reflection& fields = *message.GetReflection();
    std::vector<const FieldDescriptor*> set;
    fields.ListFields(message, &set);
    // The choosers of carried messages are read before any of them is left out.
    for (const FieldDescriptor* field : set) {
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (!field->is_repeated()) leaveOutDefaults(*fields.MutableMessage(&message, field));
            for (int index = 0; field->is_repeated() && index < fields.FieldSize(message, field); ++index)
                leaveOutDefaults(*fields.MutableRepeatedMessage(&message, field, index));
        } else if (const Message* carried = carriedIn(message, *field)) {
            fields.SetString(&message, field, withoutDefaults(*carried, fields.GetString(message, field)));
        }
    }
    for (const FieldDescriptor* field : set) {
        if (field->is_repeated() || std::ranges::find(kReadByPresence, field->full_name()) != std::end(kReadByPresence))
            continue;
        if (isAtDefault(message, *field)) fields.ClearField(&message, field);
    }
}

}  // namespace

std::string written(const Message& message, Wire wire) {
    if (wire == Wire::Whole) return message.SerializePartialAsString();
    const std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    leaveOutDefaults(*copy);
    return copy->SerializePartialAsString();
}

}  // namespace sandbox
