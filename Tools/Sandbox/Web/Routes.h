#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Tools/Sandbox/Text.h"
#include "Tools/Sandbox/Web/Request.h"
#include "Tools/Sandbox/World.h"

namespace sandbox {

// What a route works with; the world is locked meanwhile.
struct Call {
    const Request& request;
    World& world;
    Player* player;  // by the session cookie; null only on an open route. Set it to log somebody in.

    Player& me() const { return *player; }
    std::string text(const std::string& key) const { return request.text(key); }
    int64_t number(const std::string& key) const { return request.number(key); }
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
    std::string cookie;
};

// The web server's paths. A handler gives the reply's members; "code" is 0 unless it says otherwise, and "$SITE" in
// any text becomes the server's own address. Without a session a route answers -101, unless it is open.
class Routes {
public:
    using Handler = std::function<Json(Call&)>;

    void get(const std::string& path, Handler handler) { m_routes[path] = {"GET", false, std::move(handler)}; }
    void post(const std::string& path, Handler handler) { m_routes[path] = {"POST", false, std::move(handler)}; }
    void openGet(const std::string& path, Handler handler) { m_routes[path] = {"GET", true, std::move(handler)}; }
    void openPost(const std::string& path, Handler handler) { m_routes[path] = {"POST", true, std::move(handler)}; }
    // Serves bytes that are made on demand, such as an archive.
    void download(const std::string& path, std::function<std::string()> make) { m_downloads[path] = std::move(make); }
    // Serves the files of a folder under a prefix such as "/res/".
    void folder(const std::string& prefix, const std::string& folder) { m_folders[prefix] = folder; }

    Response answer(const Request& request, World& world, const std::string& site) const;

private:
    struct Route {
        std::string method;
        bool isOpen = false;
        Handler handler;
    };

    static Response run(const Route& route, const Request& request, World& world, const std::string& site);
    std::optional<std::string> findFile(const std::string& path) const;

    std::map<std::string, Route> m_routes;
    std::map<std::string, std::function<std::string()>> m_downloads;
    std::map<std::string, std::string> m_folders;
};

// A handler that always answers with Replies/<name>.json.
Routes::Handler fixedReply(std::string name);

// A refusal whose code the client gives no meaning to; it shows the reason.
Json refusal(const std::string& reason);
Json refusal(int code, const std::string& reason);
// A refusal on which the client offers the missing beans.
Json tooFewBeans(int code, const Player& player, int64_t needed);

// Grants a list of {"propid", <countKey>}.
void grant(Player& player, const Json& props, const char* countKey = "propnum");

// One function, and one file under Routes/, for each feature.
void addAccountRoutes(Routes& routes);
void addActivityRoutes(Routes& routes);
void addExchangeRoutes(Routes& routes);
void addInviteRoutes(Routes& routes);
void addMailRoutes(Routes& routes);
void addMatchRoutes(Routes& routes);
void addRoomRoutes(Routes& routes);
void addSecurityRoutes(Routes& routes);
void addShopRoutes(Routes& routes);
void addSideGameRoutes(Routes& routes);
void addSignRoutes(Routes& routes);
void addWelfareRoutes(Routes& routes);

// What one feature's replies tell about another's state.
Json realNameOf(const Player& player);
int64_t secondsUntil(const Call& call, const char* noteKey);
bool hasSignedToday(Call& call);
bool isFreeSpinReady(const Call& call);

}  // namespace sandbox
