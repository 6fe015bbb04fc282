#pragma once

#include <memory>
#include <string>
#include <vector>

#include "App/Framework/App.h"

// The running game. It brings every registry and service up in a fixed order, owns the services behind `app`, and
// follows the platform into the background and back. There is one at a time; destroying it shuts everything down.
class Application {
public:
    explicit Application(HostServices& host);
    ~Application();

    void launch();
    void enterBackground();
    void enterForeground();

private:
    void initialize();
    void initConnect();

    // Creates a service that lives until the shutdown, which ends the latest first.
    template <class Service, class... Arguments>
    Service* own(Arguments&&... arguments) {
        const auto service = std::make_shared<Service>(std::forward<Arguments>(arguments)...);
        m_services.push_back(service);
        return service.get();
    }

    std::vector<std::shared_ptr<void>> m_services;
};
