/*
 * Starts the game, ends it and takes it through the background. launch() has initialize() fill the
 * shared app with services and controllers, then opens the splash scene. Models and controllers
 * are made from the catalog's factories in a listed order, mediators later by name. The parts find
 * one another through app, so the order of creation matters, and the destructor begins with the
 * scene and ends with the singletons.
 */
#include "App/Launch/Application.h"

#include "Account/Model/RemoteModel.h"
#include "App/Config/Constants.h"
#include "App/Config/Deployment.h"
#include "App/Framework/ControllerManager.h"
#include "App/Framework/HostServices.h"
#include "App/Launch/Catalog.h"
#include "App/Launch/Channels.h"
#include "App/Launch/Registries.h"
#include "App/Launch/Scenes.h"
#include "App/Script/LuaHelper.h"
#include "App/Util/CSysUtil.h"
#include "App/Util/Digest.h"
#include "App/Util/MusicUtil.h"
#include "App/Util/PositionUtil.h"
#include "Engine/Core/Faults.h"
#include "Game/Mediator/TableMediator.h"
#include "Game/Model/OnlineModel.h"
#include "LocalStorage/Setting.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/Services/AttachedService.h"
#include "Net/Socket/Services/CompetitionService.h"
#include "Net/Socket/Services/GameService.h"
#include "Net/Socket/Services/HornService.h"
#include "Net/Socket/Services/MatchService.h"
#include "Net/Web/AppOnlineVars.h"
#include "Net/Web/ImageLoader.h"
#include "Net/Web/WebManager.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "UI/Overlays/ConnectingLayer.h"
#include "UI/Overlays/Waiting.h"

using util::MusicUtil;

namespace {

void reportUnlisted(const std::string& name) {
    engine::Faults::report("nothing is listed in the catalog under the name " + name);
}

// The factories of the named things, in the order of the names. A name without a class is a mistake of ours.
template <class Result, class Factory>
std::vector<Result> inOrder(const std::map<std::string, Factory>& factories, std::span<const char* const> names) {
    std::vector<Result> ordered;
    for (const auto* name : names) {
        if (const auto found = factories.find(name); found != factories.end()) {
            ordered.push_back(found->second);
        } else {
            // The name is skipped, so the result can be shorter than the list: three names with
            // one unlisted give two factories and one report.
            reportUnlisted(name);
        }
    }
    return ordered;
}

// Serves AppView as its factory; an unlisted name is reported and yields null.
RefPtr<Mediator> createMediator(const std::string& name) {
    const auto found = catalog().mediators.find(name);
    if (found != catalog().mediators.end()) return found->second();
    reportUnlisted(name);
    return nullptr;
}

// The id is a guest's only credential, so a device without one gets a random id and not a shared empty one.
std::string loadDeviceId() {
    constexpr std::size_t kRandomIdBytes = 16;
    const Setting<std::string> stored{"DeviceID"};
    if (std::string id = stored.get(); id.empty()) {
        // GetMobileID writes the device's id into id; when it returns false, 16 random bytes
        // become 32 hex digits instead. The result is stored, so later calls find it and return
        // the same id.
        stored.set(CSysUtil::GetMobileID(id) ? id : util::toHex(util::secureRandomBytes(kRandomIdBytes)));
    }
    return stored.get();
}

}  // namespace

Application::Application(HostServices& host) {
    app->host = &host;
}

Application::~Application() {
    // Comes while the models and services still exist, because the onRemove() of a leaving
    // mediator may use them.
    SceneStage::getInstance()->clearScene();
    // The receive thread and the channels call into the services, so they end first.
    if (app->connectProxy) app->connectProxy->Close();
    model<OnlineModel>().reset();
    Ref::collect();
    while (!m_services.empty()) {
        m_services.pop_back();
        Ref::collect();
    }
    *app = {.host = app->host};
    // The reset above keeps the host, so it can still be reached while the singletons are
    // destroyed; it is cleared only after them.
    engine::destroySingletons();
    app->host = nullptr;
}

void Application::launch() {
    app->host->startCrashReports(config::deployment().buglyAppId, CLIENT_VERSION, CHANNEL_TYPE);
    // The handler holds the host pointer itself, so it does not depend on app->host, which the
    // destructor clears.
    luahelper::LuaHelper::getInstance()->getEngine().setErrorReport(
        [host = app->host](const std::string& error) { host->reportScriptError(error); });
    // Has to precede the lines below: it creates app->onlineParams, which doInit receives, and
    // sets the scene factory that changeScene needs.
    initialize();
    AppOnlineVars::getInstance()->doInit(TARVO_GAME_ID, CHANNEL_TYPE, app->onlineParams);
    AppOnlineVars::getInstance()->doCheckVars(true);
    app->host->startAnalytics(config::deployment().umengAppKey, UMENG_CHANNEL_ID);
    engine::log("UMENG_CHANNEL_ID = %s", UMENG_CHANNEL_ID);
    luahelper::LuaHelper::getInstance()->initialize();
    changeScene(SCENE::Splash);
}

void Application::initialize() {
    // Models come first, in the order of modelOrder(), since a model's init() may use only those
    // created before it.
    AppModel::getInstance()->initialize(inOrder<void (*)(AppModel&)>(catalog().models, modelOrder()));
    AppView::getInstance()->setMediatorFactory(createMediator);
    model<AttachedGameModel>().setScript(luahelper::LuaHelper::getInstance());
    SceneStage::getInstance()->setSceneFactory(createScene);

    CSysUtil::CrashHandlerSetup();
    WindowUtil::initialize();
    MusicUtil::initialize();
    // The table's music loops for as long as a table is open.
    MusicUtil::PreloadBackgroundMusic(TableMediator::kTableMusic);
    util::PositionUtil::initialize();

    app->workQueue = own<CWorkQueue>();
    app->web = own<WebManager>();
    app->web->initialize(loadDeviceId());
    ImageLoader::removeDrafts();
    // Precedes the controllers, so that app already holds the proxy and its services when they are
    // constructed.
    initConnect();

    app->controllers = own<ControllerManager>();
    app->controllers->initialize(
        inOrder<std::function<RefPtr<Controller>()>>(catalog().controllers, controllerOrder()));
    app->onlineParams = own<OnlineParams>();
    app->onlineParams->initialize();
}

void Application::initConnect() {
    app->connectProxy = own<ConnectProxy>(ConnectProxy::Overlays{
        .showConnecting = [](const std::string& text) { ConnectingLayer::getInstance()->show(text); },
        .hideConnecting = [] { ConnectingLayer::getInstance()->hide(); },
        .hideWaiting = hideWaiting,
    });
    // The inner assignment fills the field in app and hands the same service to the proxy.
    app->connectProxy->Register(app->hornService = own<HornService>());
    app->connectProxy->Register(app->gameService = own<GameService>());
    app->connectProxy->Register(app->matchService = own<MatchService>());
    app->connectProxy->Register(app->attachedService = own<AttachedService>());
    app->connectProxy->Register(app->competitionService = own<CompetitionService>());
    // Follows the registration of all five services.
    app->connectProxy->Configure();
    installChannels();
}

void Application::enterBackground() {
    // The only flush of plain saves while the game runs: a device may run out of power with the game in the background.
    util::ReaderWriter::Flush();
    engine::Stage::getInstance()->setPaused(true);
    MusicUtil::PauseBackgroundMusic();
    MusicUtil::PauseEffect();
    luahelper::LuaHelper::getInstance()->onEnterBackGround();
}

void Application::enterForeground() {
    engine::Stage::getInstance()->setPaused(false);
    MusicUtil::ResumeBackgroundMusic();
    MusicUtil::ResumeEffect();
    // The argument is true at launch and false on a return from the background.
    AppOnlineVars::getInstance()->doCheckVars(false);
    model<RemoteModel>().checkLogin();
    luahelper::LuaHelper::getInstance()->onEnterForeGround();
}
