#pragma once

class AttachedService;
class CompetitionService;
class ConnectProxy;
class ControllerManager;
class CWorkQueue;
class GameService;
class HornService;
class HostServices;
class MatchService;
class OnlineParams;
class WebManager;

// The long-lived services, by role. The launch owns them and fills these in; a test may set only those it needs.
struct App {
    HostServices* host = nullptr;
    CWorkQueue* workQueue = nullptr;
    WebManager* web = nullptr;
    ConnectProxy* connectProxy = nullptr;
    HornService* hornService = nullptr;
    GameService* gameService = nullptr;
    MatchService* matchService = nullptr;
    AttachedService* attachedService = nullptr;
    CompetitionService* competitionService = nullptr;
    ControllerManager* controllers = nullptr;
    OnlineParams* onlineParams = nullptr;
};

extern App* const app;
