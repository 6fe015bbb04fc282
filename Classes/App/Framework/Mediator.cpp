#include "App/Framework/Mediator.h"

void Mediator::addObserver() {
    for (const auto& name : listEventNames()) {
        addEventListener(name, [this](const engine::EventData& data) { handleEventData(data); });
    }
}

void Mediator::removeObservser() {
    removeAllEventListeners();
}

void Mediator::retire() {
    removeObservser();
    onRemove();
    unTickAll();
}
