/*
 * Tells whether a message has its required fields, and logs the type name of one that lacks any.
 */
#include "Net/Socket/Services/CommonService.h"

#include <google/protobuf/message.h>

bool CommonService::isComplete(const google::protobuf::Message& message) {
    if (message.IsInitialized()) return true;
    engine::log("CommonService::isComplete >>> Incomplete message dropped[%s]", message.GetTypeName());
    return false;
}
