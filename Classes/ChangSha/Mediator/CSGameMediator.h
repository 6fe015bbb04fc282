/*
 * Declares the table mediator that the online and offline variants derive from; they pass their
 * own name and kind of play and add components on registration.
 */
#pragma once

#include "Game/Mediator/TableMediator.h"
#include "Game/View/Menus/TableMenu.h"

class CSCatchBirdLayer;

// The Changsha table, online or offline.
class CSGameMediator : public TableMediator {
public:
    static constexpr auto NAME = "CSGameMediator";

    explicit CSGameMediator(std::string name = NAME, TableMenu::Play play = TableMenu::Play::Online);

    void onRegister() override;

protected:
    Views createViews() override;
    void onTableClear() override;
    void showStep(const ProcessStep& process) override;
    void onStart() override;
    void playHuEffect() override;
    void showCatch() override;
    float getResultDelay(RESULT_TYPE type) const override;
    void showResult(RESULT_TYPE type) override;

private:
    void onKongYaoDice();
    void onOtherOptTip();
    // Gives tickOnce a member of this class to call; the clearing itself is done by the base.
    void onClearTip() { onTableTipClear(); }
    static void playResultEffect();

    // Set once at construction and handed to the menu in createViews.
    const TableMenu::Play m_play;
    // Empty until createViews fills it.
    RefPtr<CSCatchBirdLayer> m_birds;
};
