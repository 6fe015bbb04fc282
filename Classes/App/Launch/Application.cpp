#include "App/Launch/Application.h"

#include "App/Framework/ControllerManager.h"
#include "App/Launch/Catalog.h"
#include "App/Launch/Registries.h"
#include "LocalStorage/ReaderWriter.h"
#include "Net/Web/WebManager.h"

namespace {

// The factories of the named things, in the order of the names.
template <class Result, class Factory>
std::vector<Result> inOrder(const std::map<std::string, Factory>& factories, std::span<const char* const> names) {
    std::vector<Result> ordered;
    for (const auto* name : names) {
        if (const auto found = factories.find(name); found != factories.end()) ordered.push_back(found->second);
    }
    return ordered;
}

RefPtr<Mediator> createMediator(const std::string& name) {
    const auto found = catalog().mediators.find(name);
    return found == catalog().mediators.end() ? nullptr : found->second();
}

}  // namespace

Application::Application(HostServices& host) {
    app->host = &host;
}

Application::~Application() {
    SceneStage::getInstance()->clearScene();
    Ref::collect();
    while (!m_services.empty()) {
        m_services.pop_back();
        Ref::collect();
    }
    engine::destroySingletons();
    *app = {};
}

void Application::launch() {
    initialize();
    changeScene(SCENE::Splash);
}

void Application::initialize() {
    AppModel::getInstance()->initialize(inOrder<void (*)(AppModel&)>(catalog().models, modelOrder()));
    AppView::getInstance()->setMediatorFactory(createMediator);

    app->web = own<WebManager>();
    app->web->initialize(util::ReaderWriter::LoadStringFromXML("DeviceID"));
    initConnect();

    app->controllers = own<ControllerManager>();
    app->controllers->initialize(
        inOrder<std::function<RefPtr<Controller>()>>(catalog().controllers, controllerOrder()));
}

void Application::initConnect() {}

void Application::enterBackground() {}

void Application::enterForeground() {}
