/*
 * Passes the events about start-of-hand wins, bean changes, hai-di and kong-yao tiles straight to
 * the layer of the seats' tiles. The two tile displays have separate events to show and to clear
 * them.
 */
#include "ChangSha/Mediator/CSRoleTilesMediator.h"

#include "Game/Model/OnlineModel.h"
#include "Shared/Events/TableEvents.h"

CSRoleTilesMediator::CSRoleTilesMediator() : RoleTilesMediatorBase(NAME) {
    on(NTF_HANDHU_ACTION, [this](const QYVIEWHANDTILES& hand) { m_layer->handHuAction(hand); });
    on(NTF_BEAN_CHANGE_ACTION, [this](const QYCSBEANRESULTACTION& change) { m_layer->showBeanChangeAction(change); });
    on(NTF_HAIDI_ACTION, [this](int tile) { m_layer->haiDiAction(tile); });
    on(NTF_HAIDI_ACTION_CLEAR, [this] { m_layer->removeHaidiAction(); });
    on(NTF_KONGYAO_GET_TILED, [this](const QYKONGYAOINFO& info) { m_layer->KangYaoAction(info); });
    on(NTF_KONGYAO_GET_TILED_CLEAR, [this] { m_layer->removeKangYaoAction(); });
}

void CSRoleTilesMediator::onRegister() {
    // The layer gets the play type as it is now, so OnlineModel must hold the right one before
    // registration.
    m_layer.show(LAYER::TableParts, make<CSRoleTilesLayer>(model<OnlineModel>().getPlayType()));
}
