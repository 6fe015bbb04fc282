#include "Account/Model/RealNameModel.h"

#include "App/Model/Profile.h"
#include "Shared/Events/SecurityEvents.h"

bool RealNameModel::isRealNameAuthed() const {
    return !profile::isRealNameVersion() || isRealName() || getStatus() == RealNameStatus::UnderReview;
}

void RealNameModel::notifyRealNameAuth(const QYEVENTINFO& resume) {
    dispatchEvent(NTF_REAL_NAME_TIP, resume);
}
