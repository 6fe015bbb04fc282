#include "Account/Model/RemoteModel.h"

#include "Shared/Events/AccountEvents.h"

void RemoteModel::clearMatchInfo() {
    m_state.matchInfo = {};
    m_state.onlineState = OnlineState::None;
}

void RemoteModel::checkLogin() {
    dispatchEvent(EVT_CHECK_LOGIN);
}
