#pragma once

#include "App/Framework/Mediator.h"
#include "Game/Mediator/TableComponent.h"
#include "Shared/Records/ResultRecords.h"
#include "UI/Overlays/ShownWhenDecoded.h"

class DirectionCountTime;
class GameLayer;
class GameTipLayer;
class OptionLayerBase;
class ResultScreen;
class RoomInfoLayer;
class TableMenu;
class UserInfoDialog;

// What every table does around its tiles: it builds the views, follows the steps of a hand and shows the result. A
// subclass gives it the views and sounds of one family of rules; a kind of room adds TableComponents to either.
class TableMediator : public Mediator {
public:
    // Plays while a table is open.
    static constexpr auto kTableMusic = "music/sfx_back_game.mp3";
    void onRegister() override;
    void onRemove() override;

    // Makes a T(table, arguments...); not before onRegister() has built the views.
    template <class T, class... Arguments>
    T* addComponent(Arguments&&... arguments) {
        const auto component = make<T>(*this, std::forward<Arguments>(arguments)...);
        m_components.push_back(component);
        return component;
    }
    // Null when the table has no such component.
    template <class T>
    T* getComponent() const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    GameLayer& gameLayer() const { return *m_gameLayer; }
    RoomInfoLayer& roomInfo() const { return *m_roomInfo; }
    TableMenu& menu() const { return *m_views.menu; }
    OptionLayerBase& options() const { return *m_views.options; }
    GameTipLayer& tips() const { return *m_views.tips; }
    // For more buttons beside the menu, and for small things above the table.
    engine::Node& menuHolder() const { return *m_menuHolder; }
    engine::Node& topHolder() const { return *m_topHolder; }
    // The card of a player, which the result and NTF_REMOVE_USER_INFO take away.
    ViewSlot<UserInfoDialog>& userInfo() { return m_userInfo; }
    // Both are null while they are not on screen.
    FunctionMenuSet* functionMenu() const;
    ResultScreen* resultLayer() const;
    // The last hand's detailed result, on screen or not, at a table that has one beside the brief.
    virtual ResultScreen* resultDetail() const { return nullptr; }

    // True from the result of a hand until the start of the next.
    bool isSettled() const { return m_isSettled; }

    virtual void onFuncMenuSetVisible(FUNC_MENU request);
    // Takes the result away, or calls it off. Only the first tells the components.
    virtual void onRemoveResult();
    virtual void onRemoveResultPure();

protected:
    // The views and mediators in which the families of rules differ. The compass is made only when it is first needed
    // or a few frames after the table opens, as nobody sees it before a hand starts.
    struct Views {
        std::function<RefPtr<DirectionCountTime>()> compass;
        RefPtr<OptionLayerBase> options;
        RefPtr<TableMenu> menu;
        RefPtr<GameTipLayer> tips;
        std::vector<RefPtr<engine::Node>> overlays;
        std::vector<std::string> seatMediators;
    };

    static constexpr auto kWinSound = "music/sfx_game_win.mp3";
    static constexpr auto kLoseSound = "music/sfx_game_lose.mp3";

    explicit TableMediator(std::string name);

    static PLAY_TYPE playType();
    virtual Views createViews() = 0;

    virtual void onMenuClick(MENU menu);
    virtual void onUpdateProcess(const ProcessStep& process);
    virtual void onOption(const OptionChoice& choice);
    virtual void onTableClear();
    void onTableTipClear();

    // The steps of a hand. An override of showStep() adds those that only its rules have.
    virtual void showStep(const ProcessStep& process);
    void showTurn(const ProcessStep& process);
    void lockHand();
    virtual void onStart() = 0;
    virtual void onHandReady() { lockHand(); }
    virtual void playHuEffect() = 0;
    virtual void showCatch() = 0;
    // Whether the player may still switch automatic play on.
    virtual bool offersAutoPlay() const;

    // The result; `type` is RESULT_TYPE::None when the last one is asked for again.
    virtual float getResultDelay(RESULT_TYPE type) const = 0;
    virtual void showResult(RESULT_TYPE type) = 0;
    ViewSlot<ResultScreen>& resultSlot() { return m_result; }

private:
    void listenToHints();
    void registerChild(const std::string& name);
    template <class T>
    T* addView(LAYER layer, const RefPtr<T>& view);
    template <class... Parameters, class... Arguments>
    void tellComponents(void (TableComponent::*hook)(Parameters...), Arguments&&... arguments);

    DirectionCountTime& compass();
    void prepareCompass() { compass(); }

    void onCharmChange(UserId userId);
    void onOptionAuto(bool isOn);
    void onShowBankerFirstTip(int seat);
    void onHandEnd();
    void hideCompass();
    void onDiceBegin();
    void onDiceEnd();
    void onReadyHandTile();
    void onReadyHandPanel();
    void onResult(RESULT_TYPE type);
    void onDelayResult();

    LayersShownWhenDecoded m_shown;
    Views m_views;
    RefPtr<GameLayer> m_gameLayer;
    RefPtr<RoomInfoLayer> m_roomInfo;
    RefPtr<engine::Node> m_compassPlace;
    RefPtr<DirectionCountTime> m_compass;
    RefPtr<engine::Node> m_menuHolder;
    RefPtr<engine::Node> m_topHolder;
    std::vector<RefPtr<engine::Node>> m_addedViews;
    ViewSlot<FunctionMenuSet> m_functionMenu;
    ViewSlot<UserInfoDialog> m_userInfo;
    ViewSlot<ResultScreen> m_result;

    std::vector<std::string> m_children;
    std::vector<RefPtr<TableComponent>> m_components;
    RESULT_TYPE m_resultType = RESULT_TYPE::None;
    bool m_isSettled = false;
};
