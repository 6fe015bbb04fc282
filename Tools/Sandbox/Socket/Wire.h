#pragma once

#include <string>

namespace google::protobuf {
class Message;
}

namespace sandbox {

// How the server writes the messages that it sends.
enum class Wire {
    // Every field that has been set, whatever its value.
    Whole,
    // As an encoder that writes no value equal to its default: every field at 0, false or empty is left out, required
    // ones too, and so inside the messages that others carry in their bytes. Only what the game reads by whether it is
    // there is written all the same. Embedded messages and the elements of lists are always written.
    LeavingOutDefaults,
};

// The body of a frame, which may lack required fields.
std::string written(const google::protobuf::Message& message, Wire wire);

}  // namespace sandbox
