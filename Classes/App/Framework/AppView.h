#pragma once

#include <map>
#include <string>
#include <vector>

#include "App/Framework/Prelude.h"

namespace engine {
class Node;
}
class Mediator;

// The layers of the scene, from the bottom up. Those without a name are not used.
enum class LAYER : int {
    Main = 1,
    TableParts = 2,
    Results = 5,
    Navigation = 6,
    Pages = 7,
    Dialogs = 9,
    OverDialogs = 10,
    RealName = 11,
    Errors = 14,
};

// The one scene of the run with its fourteen layers, and the registry of mediators.
class AppView : public Singleton<AppView> {
public:
    using MediatorFactory = std::function<RefPtr<Mediator>(const std::string& name)>;

    AppView();
    ~AppView();

    // Null for a number without a layer.
    engine::Node* getLayer(LAYER layer) const;
    void addTo(LAYER layer, engine::Node* node);
    // Empties the layers. What hangs on the scene itself, such as a toast, stays.
    void clear();

    void setMediatorFactory(MediatorFactory factory) { m_createMediator = std::move(factory); }
    // Does nothing when the name is taken.
    void registerMediator(const RefPtr<Mediator>& mediator);
    // Has the launch's factory make the mediator, so that the caller need not know its class.
    void registerMediator(const std::string& name);
    Mediator* getMediator(const std::string& name) const;
    void removeMediator(const std::string& name);
    void clearMediator();

private:
    void initialize();

    std::vector<RefPtr<engine::Node>> m_layers;
    MediatorFactory m_createMediator;
    std::map<std::string, RefPtr<Mediator>> m_mediators;
};

extern AppView* appView;
