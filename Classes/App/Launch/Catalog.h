#pragma once

#include <map>
#include <string>

#include "App/Framework/AppModel.h"
#include "App/Framework/Controller.h"
#include "App/Framework/Mediator.h"

// The factories of every model, controller and mediator, by name. Each feature lists its own; the registries and scenes
// say in which order they are made.
struct Catalog {
    template <class T>
    void model() {
        models[T::NAME] = [](AppModel& registry) { registry.get<T>(); };
    }
    template <class T>
    void controller() {
        controllers[T::NAME] = []() -> RefPtr<Controller> { return make<T>(); };
    }
    template <class T>
    void mediator() {
        mediators[T::NAME] = []() -> RefPtr<Mediator> { return make<T>(); };
    }

    std::map<std::string, void (*)(AppModel&)> models;
    std::map<std::string, RefPtr<Controller> (*)()> controllers;
    std::map<std::string, RefPtr<Mediator> (*)()> mediators;
};

// The catalog of the whole game.
const Catalog& catalog();

void listCoreFeature(Catalog& catalog);
void listGameFeature(Catalog& catalog);
void listChangShaFeature(Catalog& catalog);
void listHallFeature(Catalog& catalog);
void listAccountFeature(Catalog& catalog);
void listShopFeature(Catalog& catalog);
void listWelfareFeature(Catalog& catalog);
void listMatchFeature(Catalog& catalog);
void listSocialFeature(Catalog& catalog);
void listSideGamesFeature(Catalog& catalog);
