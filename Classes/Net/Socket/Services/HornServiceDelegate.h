#pragma once

class ACKUseHorn;
class NTFUseHorn;

// Hears what the server says about the loudspeaker. The calls come on the main thread, and a message lasts only as
// long as its call.
class HornServiceDelegate {
public:
    virtual void OnNTFUseHorn(const NTFUseHorn&) {}
    virtual void OnACKUseHorn(const ACKUseHorn&) {}

protected:
    ~HornServiceDelegate() = default;
};
