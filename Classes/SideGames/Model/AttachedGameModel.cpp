/*
 * Keeps two lists, the games on offer and those installed, and runs one game at a time.
 * `isNeedUpdate` picks the current game, `saveLocalConfig` records a finished download in local
 * storage, and `createAttachedGame` checks the names of the current game, opens its channel and
 * runs its main script. `destroyAttachedGame` undoes the start, and also serves as the way back
 * when the script fails to load.
 */
#include "SideGames/Model/AttachedGameModel.h"

#include "App/Framework/AppModel.h"
#include "App/Util/Url.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"
#include "Game/Model/OnlineModel.h"
#include "LocalStorage/Protocol/localProtocol.pb.h"
#include "LocalStorage/ReaderWriter.h"
#include "Shared/Events/ShopEvents.h"
#include "SideGames/Model/AttachedGameScript.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr auto kInstalledKey = "AttachedGameConfig";

bool lists(const AttachedGameModel::GameList& games, int id) {
    return std::ranges::find(games, id, &QYATTACHEDGAMEINFO::id) != games.end();
}

QYATTACHEDGAMEINFO installedGame(int id, int version) {
    QYATTACHEDGAMEINFO game;
    game.id = id;
    game.version = version;
    return game;
}

// Checks a path part by part: "a/b.lua" passes as "a" and then "b.lua". A leading, doubled or
// closing slash leaves an empty part, which fails, as does "..".
bool isPathInside(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return AttachedGameModel::isPlainName(path);
    return AttachedGameModel::isPlainName(path.substr(0, slash)) && isPathInside(path.substr(slash + 1));
}

}  // namespace

bool AttachedGameModel::isPlainName(std::string_view name) {
    // The bytes are compared as unsigned, so those of UTF-8 text above 127 do not count as
    // negative and fall below the space.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

void AttachedGameModel::reset() {
    m_offered.clear();
    // A running game still needs its record and script path, so only the offers go.
    if (m_running) return;
    m_current = {};
    m_scriptPath.clear();
}

bool AttachedGameModel::isValidGameId(int id) const {
    return lists(m_offered, id);
}

QYATTACHEDGAMEINFO AttachedGameModel::getGameInfo(int id, const GameList& games) {
    const auto found = std::ranges::find(games, id, &QYATTACHEDGAMEINFO::id);
    return found != games.end() ? *found : QYATTACHEDGAMEINFO{};
}

bool AttachedGameModel::isHaveDownloaded(int id) const {
    return lists(m_installed, id);
}

bool AttachedGameModel::isNeedUpdate(int id) {
    // This is where `createAttachedGame` gets its game from, so call it first. An id that is not
    // on offer makes the current game an empty record.
    m_current = getAttachedGameInfo(id);
    // Installed version 3 against offered 4 means a download; an equal or newer installed version
    // does not.
    return !isHaveDownloaded(id) || getGameInfo(id, m_installed).version < m_current.version;
}

void AttachedGameModel::init() {
    initLocalConfig();
    // A download whose saving a stop cut short leaves the draft of its archive.
    engine::Files::removeDrafts(getPackageRoot(), util::url::isDigestFileName);
}

void AttachedGameModel::initLocalConfig() {
    const std::string value = util::ReaderWriter::LoadStringFromXML(kInstalledKey);
    if (value.empty()) return;

    // A damaged list keeps the entries that could be read, so that those games are not fetched again.
    AttachedGameInfoList stored;
    stored.ParsePartialFromString(value);
    m_installed.clear();
    for (const AttachedGameInfo& game : stored.game_info_list()) {
        m_installed.push_back(installedGame(game.game_id(), game.version_id()));
    }
}

// Keeps one entry per id, replacing the version of a known game, and then writes the whole list
// back to storage.
void AttachedGameModel::saveLocalConfig(int id, int version) {
    const auto found = std::ranges::find(m_installed, id, &QYATTACHEDGAMEINFO::id);
    if (found != m_installed.end()) {
        found->version = version;
    } else {
        m_installed.push_back(installedGame(id, version));
    }

    AttachedGameInfoList stored;
    for (const QYATTACHEDGAMEINFO& game : m_installed) {
        AttachedGameInfo* entry = stored.add_game_info_list();
        entry->set_game_id(game.id);
        entry->set_version_id(game.version);
    }
    util::ReaderWriter::SaveStringToXML(kInstalledKey, stored.SerializeAsString());
}

std::string AttachedGameModel::getPackageRoot() {
    return engine::Files::dataPath("package/");
}

bool AttachedGameModel::hasSafePaths(const QYATTACHEDGAMEINFO& game) {
    constexpr std::size_t kMaxPathBytes = 512;
    // The limit is for both names together: 500 and 11 bytes pass, 500 and 12 do not.
    return game.packageName.size() + game.main.size() < kMaxPathBytes && isPlainName(game.packageName) &&
           isPathInside(game.main);
}

bool AttachedGameModel::createAttachedGame() {
    if (!m_script || !hasSafePaths(m_current)) {
        engine::log("AttachedGameModel::createAttachedGame >>> refused game %d", m_current.id);
        return false;
    }
    // The flag and the channel come before the script, so that `getRunningScript` and the channel
    // already work while the main script executes.
    m_running = true;
    model<OnlineModel>().createAttachedChannel();
    m_scriptPath = getPackageRoot() + m_current.packageName;
    if (m_script->executeScriptFile(m_scriptPath, m_current.main)) return true;

    destroyAttachedGame();
    return false;
}

void AttachedGameModel::destroyAttachedGame() {
    // Cleared first, so `getRunningScript` gives null during the rest of the teardown.
    m_running = false;
    model<OnlineModel>().destroyAttachedChannel();
    if (m_script) m_script->clearScriptFile();
}

void AttachedGameModel::onRecharge() {
    QYCURRENCYLACKDATA offer;
    offer.isBuy = true;
    offer.goods = GoodsName::Beans50;
    offer.canChange = true;
    offer.includeSmallest = true;
    dispatchEvent(NTF_CURRENCY_LACK_BUY, offer);
}
