#pragma once

#include <map>
#include <string>

#include "App/Framework/Prelude.h"

class Mediator;

// The one scene of the run with its fourteen layers, and the registry of mediators.
class AppView : public Singleton<AppView> {
public:
    using MediatorFactory = std::function<RefPtr<Mediator>(const std::string& name)>;

    AppView();
    ~AppView();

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
    MediatorFactory m_createMediator;
    std::map<std::string, RefPtr<Mediator>> m_mediators;
};

extern AppView* appView;
