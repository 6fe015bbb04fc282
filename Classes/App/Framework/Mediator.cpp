/*
 * Connects a mediator's rows to events and retires it, cancelling even timers started in
 * onRemove().
 */
#include "App/Framework/Mediator.h"

void Mediator::addObserver() {
    m_observers = listenToRows();
}

void Mediator::removeObservser() {
    m_observers.clear();
    removeAllEventListeners();
}

void Mediator::retire() {
    removeObservser();
    onRemove();
    unTickAll();
}
