#pragma once

class ACKMatchTable;
class NTFMatchTable;

// Hears what the server says about the search for a table. The calls come on the main thread, and a message lasts only
// as long as its call.
class MatchServiceDelegate {
public:
    virtual void OnNTFMatchTable(const NTFMatchTable&) {}
    virtual void OnMatchTableAck(const ACKMatchTable&) {}

protected:
    ~MatchServiceDelegate() = default;
};
