#pragma once

#include <optional>
#include <string>

#include "Shared/Records/RequestMode.h"
#include "UI/Overlays/Toast.h"
#include "UI/Overlays/Waiting.h"

struct ReplyOptions {
    // A silent request shows no failure and leaves the waiting indicator alone.
    RequestMode mode = RequestMode::Visible;
    float toastSeconds = kToastSeconds;
    // In design points; the middle of the screen when left out.
    std::optional<float> toastY;
    // A success leaves the waiting indicator up, because another request follows.
    bool keepsWaiting = false;
    // A request that showed no waiting indicator reports its failure but leaves another request's indicator up.
    bool showedWaiting = true;
};

bool acceptReply(int code, const std::string& reason, const ReplyOptions& options = {});

// Deals with a web reply's code and tells whether it is a success:
//
//     if (!acceptReply(reply)) return;
//
// A negative code goes to the common error dialog, which takes the waiting indicator down. Any other code hides the
// indicator here, and a positive one, the server's refusal, shows its reason as a toast. A success that lacked what its
// reply must carry fails quietly.
template <class Reply>
bool acceptReply(const Reply& reply, const ReplyOptions& options = {}) {
    return acceptReply(reply.code, reply.reason, options);
}
