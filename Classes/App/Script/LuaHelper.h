#pragma once

#include <optional>
#include <string>
#include <vector>

#include "App/Framework/Prelude.h"
#include "App/Script/Bindings.h"
#include "App/Script/ClientScreen.h"
#include "App/Script/LuaEngine.h"
#include "Engine/Services/Audio.h"
#include "SideGames/Model/AttachedGameScript.h"

// Sent to the scripts when the application leaves the screen and comes back.
inline constexpr Event<> APP_ENTER_BACKGROUND_EVENT{"APP_ENTER_BACKGROUND_EVENT"};
inline constexpr Event<> APP_ENTER_FOREGROUND_EVENT{"APP_ENTER_FOREGROUND_EVENT"};

namespace luahelper {

// What a game's sound counts against its memory: what it holds decoded, for as long as it is held and the game's
// interpreter lives.
engine::Audio::GuestCharge soundChargeOf(LuaEngine& scripts);

// The native functions that scripts may call, as globals.
class ToLuaDataHelper {
public:
    explicit ToLuaDataHelper(LuaEngine& engine) : m_engine(engine) {}
    void registerFunction();

    // The client's screens that the functions open.
    ClientScreen recharge;
    ClientScreen payment;

private:
    LuaEngine& m_engine;
};

// The native side's reads of script variables and calls of script functions. A file that is named is loaded and run
// first; an empty one leaves the interpreter as it is.
class GetLuaDataHelper {
public:
    using Texts = std::vector<std::string>;

    explicit GetLuaDataHelper(LuaEngine& engine) : m_engine(engine) {}

    // Also lets `require` look in the file's folder.
    std::string GetFileFullPath(const std::string& file);
    // Each gives the empty text when the file fails or the variable is not what is asked for.
    std::string GetLuaVarString(const std::string& file, const std::string& name);
    std::string GetLuaVarOneOfTable(const std::string& file, const std::string& table, const std::string& key);
    // "key:value\t" for every entry, in the interpreter's order.
    std::string GetLuaVarTable(const std::string& file, const std::string& table);

    // Pushes each value as its type says ("string", "int", "llu" or "bool"), but only when the lists are of one
    // non-zero length; a value of another type is left out. Returns how many it pushed.
    static int pushVal(lua_State* state, const Texts& values, const Texts& types);
    void CallLuaFuncPar(const std::string& name, const Texts& values, const Texts& types);
    // A result that is no string gives the empty text.
    std::string CallLuaFuncParReturn(const std::string& name, const Texts& values, const Texts& types);

private:
    bool loadGlobal(const std::string& file, const std::string& name);
    bool callGlobal(const std::string& name, const Texts& values, const Texts& types, int results);

    LuaEngine& m_engine;
};

// The script host: runs an attached game's scripts from its folder, unloads them again, and tells them when the
// application goes to the background and back.
class LuaHelper : public AttachedGameScript, public Singleton<LuaHelper> {
public:
    LuaHelper();
    ~LuaHelper() override;

    // Once, at the end of start-up.
    void initialize();
    bool isInitialized() const { return m_isInitialized; }

    bool executeScriptFile(const std::string& rootPath, const std::string& scriptFile) override;
    // Forgets all that the game loaded: its modules, its globals (the callbacks among them), its listeners, the script
    // functions that native objects hold, its pictures on their way from the web, and its folders; and puts back all
    // that it changed in the tables that were there before it (globals, modules, preloads, libraries, the metatables of
    // these and of strings). The music that it played stops with it.
    void clearScriptFile() override;
    // The game has asked for a track of background music.
    void noteMusicPlayed() { m_hasPlayedMusic = true; }

    void ReceiveTcpMsg(int msgId, const std::string& body) override;
    void ReceiveMoneyChange(Money money) override;
    void ReceiveDestroyGame() override;

    void onEnterBackGround();
    void onEnterForeGround();

    GetLuaDataHelper& getLuaDataHelper() { return m_getData; }
    LuaEngine& getEngine() { return m_engine; }
    const std::string& getScriptFile() const { return m_scriptFile; }

private:
    // What was there before the game came, so that its going leaves nothing of it.
    struct Earlier {
        std::vector<std::string> searchPaths;
        std::vector<std::string> scriptFolders;
        int tables = LUA_NOREF;  // what the shared tables held, in the registry
        std::uint64_t firstHeldFunction = 0;
    };

    // A game whose scripts went past their limits is ended; any other stopped call just fails.
    void onScriptsStopped(ScriptStop why);
    // A game that leaves from inside a call of its own is stopped there; what that call still holds is cleared once it
    // has returned, and at the latest before the next game starts.
    void clearWhatWasLeftRunning();
    void giveBackWhatTheGameHeld();
    void forgetAShareOfWhatTheGameHeld();

    LuaEngine m_engine;
    Bindings m_bindings{m_engine};
    ToLuaDataHelper m_toData{m_engine};
    GetLuaDataHelper m_getData{m_engine};
    std::string m_scriptFile;
    std::optional<Earlier> m_earlier;
    bool m_leftRunning = false;
    // Whether the game has left while its main script ran.
    bool m_hasLeft = false;
    bool m_hasPlayedMusic = false;
    bool m_isInitialized = false;
    bool m_isGivingBack = false;
};

}  // namespace luahelper
