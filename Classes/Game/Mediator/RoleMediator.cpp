/*
 * Passes seat and user events on to the Role views of one RoleLayer. An event that names a seat
 * reaches that role through tellSeat(); a change of user info goes to every role, and a tournament
 * score has its user's seat looked up first. The layer is created in onRegister(), and the
 * handlers rely on it being there.
 */
#include "Game/Mediator/RoleMediator.h"

#include "App/Config/PlayTypes.h"
#include "App/Model/UserModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Game/View/Seats/RoleLayer.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Shared/Events/UserEvents.h"

namespace {

bool isCompetition() {
    // The offline scene does not count as a tournament, even if the session's room type says so.
    return model<OnlineModel>().getRoomType() == RoomType::Competition && currentScene() != SCENE::OfflineGame;
}

bool countsKongs(ROLE_MARK kind) {
    return kind == ROLE_MARK::ExposedKong || kind == ROLE_MARK::ConcealedKong || kind == ROLE_MARK::AddedKong;
}

}  // namespace

// Calls a Role method on the role at the given seat and does nothing if there is none. Parameters
// and arguments are deduced separately, so an argument need not have exactly the parameter's type.
template <class... Parameters, class... Arguments>
void RoleMediator::tellSeat(int seat, void (Role::*method)(Parameters...), const Arguments&... arguments) {
    if (auto* role = m_layer->getRole(seat)) (role->*method)(arguments...);
}

RoleMediator::RoleMediator(std::string name) : Mediator(std::move(name)) {
    on(NTF_SEAT_UPDATE, [this](const QYSEAT& seat) { tellSeat(seat.seat, &Role::updateSeat, seat); });
    on(NTF_SEAT_CLEAR, &RoleMediator::onSeatClear);
    on(NTF_INFO_UPDATE, &RoleMediator::onInfoUpdate);
    on(NTF_MY_INFO_UPDATE, &RoleMediator::onInfoUpdate);
    on(NTF_INFO_UPDATE_OFFLINE, &RoleMediator::onInfoUpdateOffline);
    on(NTF_SHOW_ACTION, [this](const QYACTIONTYPE& action) { tellSeat(action.seat, &Role::showAction, action); });
    on(NTF_ROLE_MARK, &RoleMediator::onRoleMark);
    on(NTF_ROLE_MARK_CLEAR, &RoleMediator::onRoleMarkClear);
    on(NTF_KONG_MARK_CLEAR, [this](int seat) { tellSeat(seat, &Role::clearKongMarks); });
    on(NTF_WAIT_MISSING_SUIT, &RoleMediator::onWaitMissingSuit);
    on(NTF_UPDATE_COMPETITION_SCORE, [this](const QYGAMEINFO& info) {
        engine::log("RoleMediator::onUpdateCompetitionScore userid=%llu competescore=%d", info.userId,
                    info.competeScore);
        tellSeat(model<TableModel>().getUserTopoSeat(info.userId), &Role::updateCompetitionScore, info.competeScore);
    });
}

RefPtr<RoleLayer> RoleMediator::createLayer() const {
    return make<RoleLayer>(config::getSeatTotal(model<OnlineModel>().getPlayType()));
}

void RoleMediator::onRegister() {
    // Called here and not in the constructor, where a subclass's override of createLayer() would
    // not be reached.
    m_layer = createLayer();
    appView->addTo(LAYER::TableParts, m_layer);
    initSelfRoleInfo();
}

void RoleMediator::onRemove() {
    m_layer->removeFromParent();
}

void RoleMediator::initSelfRoleInfo() {
    const auto& users = model<UserModel>();
    // Seats the player from the user model without waiting for a seat event. This comes before the
    // info, so that the role already has its user when updateView() runs.
    tellSeat(SEAT::Self, &Role::updateSeat, QYSEAT{.userId = users.getMyUserId(), .state = SEAT_STATE::Seated});
    tellSeat(SEAT::Self, &Role::updateView, users.getMyDisplayedInfo(), isCompetition());
}

void RoleMediator::onSeatClear(int seat) {
    tellSeat(seat, &Role::initDefault);
}

void RoleMediator::onInfoUpdate(UserId userId) {
    const QYDISPLAYEDINFO info = model<UserModel>().getDisplayedInfo(userId);
    // No role is singled out here, so it is left to updateView() to tell whether the info concerns
    // its seat.
    for (auto* role : m_layer->getRoles()) role->updateView(info, isCompetition());
}

void RoleMediator::onInfoUpdateOffline(UserId userId) {
    const QYDISPLAYEDINFO info = model<UserModel>().getDisplayedInfo(userId);
    for (auto* role : m_layer->getRoles()) role->updateViewOffline(info);
}

// In a tournament the score stands where the beans would.
void RoleMediator::onRoleMark(const QYROLEMARK& mark) {
    // In a tournament an exposed kong's mark is dropped, while a mark of a kind that countsKongs()
    // rejects still reaches its seat. Elsewhere all marks pass.
    if (!isCompetition() || !countsKongs(mark.kind)) tellSeat(mark.seat, &Role::updateMarks, mark);
}

void RoleMediator::onRoleMarkClear() {
    for (auto* role : m_layer->getRoles()) role->clearMarks();
}

void RoleMediator::onWaitMissingSuit(bool waiting) {
    for (auto* role : m_layer->getRoles()) {
        // The player's own seat is left out; GameMediator::showStep() prompts the player with a
        // tip and the options instead.
        if (role->getUserSeat() != SEAT::Self) role->missingSuitTip(waiting);
    }
}
