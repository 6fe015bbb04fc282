#pragma once

class AttachedMsg;

// Hears what the server says about the running attached game. The calls come on the main thread, and a message lasts
// only as long as its call.
class AttachedServiceDelegate {
public:
    virtual void OnAttachedMsg(const AttachedMsg&) {}

protected:
    ~AttachedServiceDelegate() = default;
};
