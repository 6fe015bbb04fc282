#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/AttachedGameRecords.h"

#include <string>
#include <string_view>
#include <vector>

class AttachedGameScript;

// The attached games that the server offers, the versions installed on this device, and the game that is running.
class AttachedGameModel : public Model {
public:
    static constexpr auto NAME = "AttachedGameModel";

    AttachedGameModel() : Model(NAME) {}

    using GameList = std::vector<QYATTACHEDGAMEINFO>;

    void init() override;
    // Forgets the server's list. The installed games stay, and a running game runs on.
    void reset() override;

    // Handed in at start-up; without it no game starts.
    void setScript(AttachedGameScript* script) { m_script = script; }
    // Null unless a game is running.
    AttachedGameScript* getRunningScript() const { return m_running ? m_script : nullptr; }

    void setAttachedGameConfig(GameList games) { m_offered = std::move(games); }
    const GameList& getAttachedGameList() const { return m_offered; }
    bool hasAttachedInfo() const { return !m_offered.empty(); }
    bool isValidGameId(int id) const;
    // An unknown id gives an empty record.
    QYATTACHEDGAMEINFO getAttachedGameInfo(int id) const { return getGameInfo(id, m_offered); }
    static QYATTACHEDGAMEINFO getGameInfo(int id, const GameList& games);

    bool isHaveDownloaded(int id) const;
    // Makes the game the current one, and tells whether it must be downloaded before it can start.
    bool isNeedUpdate(int id);
    const QYATTACHEDGAMEINFO& getCurAttachedGame() const { return m_current; }
    // Records a finished download with the version it began with; the server's list may have moved on since.
    void saveLocalConfig(int id, int version);

    // The folder that holds the folders of all games, with a closing slash.
    static std::string getPackageRoot();
    // A name of one folder, which cannot lead out of the folder that holds it.
    static bool isPlainName(std::string_view name);
    // Whether the game names one plain folder and a main script inside it. Both names come from the server.
    static bool hasSafePaths(const QYATTACHEDGAMEINFO& game);

    // Starts the current game. When that fails, nothing is left running and the result is false.
    [[nodiscard]] bool createAttachedGame();
    void destroyAttachedGame();
    bool isGameRunning() const { return m_running; }
    const std::string& getScriptPath() const { return m_scriptPath; }

    // The running game asks for the quick purchase of beans.
    void onRecharge();

private:
    void initLocalConfig();

    AttachedGameScript* m_script = nullptr;
    GameList m_offered;
    GameList m_installed;  // only ids and versions
    QYATTACHEDGAMEINFO m_current;
    std::string m_scriptPath;
    bool m_running = false;
};
