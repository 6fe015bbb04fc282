/*
 * Reads the fields that replies share; a document without a code gets kNoCode, which is negative
 * and so counts as a failure.
 */
#include "Net/Web/WebResult.h"

#include "Net/Web/JsonReader.h"

void WebResult::parseFromJson(const util::Json& document) {
    code = readJsonValueInt32(document, "code", kNoCode);
    reason = readJsonValueString(document, "reason");
    for (const auto& [name, value] : document["erroptions"].members()) erroptions.emplace(name, value.asString());
}
