/*
 * Sorts a reply by its code, choosing between error dialog, toast and silence, and returns true
 * only for 0.
 */
#include "UI/Flow/Replies.h"

#include "App/Framework/Prelude.h"
#include "App/Util/WindowUtil.h"
#include "Net/Web/WebResult.h"
#include "Shared/Events/ErrorEvents.h"

bool acceptReply(int code, const std::string& reason, const ReplyOptions& options) {
    if (options.mode == RequestMode::Silent) return code == 0;
    // Tested before the sign of the code, so that an incomplete reply raises neither the dialog
    // nor a toast.
    if (code == WebResult::kIncomplete) {
        if (options.showedWaiting) hideWaiting();
        return false;
    }

    if (code < 0) {
        dispatchEvent(EVT_COMMON_ERROR, CommonError{code, reason});
    } else if (code > 0) {
        if (options.showedWaiting) hideWaiting();
        toastAt(options.toastY.value_or(util::WindowUtil::sizeDesign.height / 2), reason, options.toastSeconds);
    } else if (options.showedWaiting && !options.keepsWaiting) {
        hideWaiting();
    }
    return code == 0;
}
