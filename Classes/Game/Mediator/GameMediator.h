#pragma once

#include "Game/Mediator/TableMediator.h"

class AnimateLayer;
class CatchChickLayer;
class GameMenu;
class OptionLayer;

// The table of the two-player and RoreDi-family games. It comes with a TrusteeshipComponent and a SideFeatureComponent.
class GameMediator : public TableMediator {
public:
    static constexpr auto NAME = "GameMediator";

    explicit GameMediator(std::string name = NAME);

    void onRegister() override;
    void onRemove() override;
    void onRemoveResultPure() override;

    ResultScreen* resultDetail() const override { return m_resultDetail; }
    GameMenu& gameMenu() const { return *m_menu; }

protected:
    // What the result screens are told besides the result in the model.
    struct ResultOptions {
        bool offersDuel = false;
        // The seconds in which the loser of a duel may ask for another.
        std::optional<int> duelCountdown;
    };
    // The brief result goes on screen and leads to the detailed one.
    struct ResultLayers {
        RefPtr<ResultScreen> brief;
        RefPtr<ResultScreen> detail;
    };

    virtual ResultLayers createResultLayers(const ResultOptions& options);

    Views createViews() override;
    void onOption(const OptionChoice& choice) override;
    void showStep(const ProcessStep& process) override;
    void onStart() override;
    void onHandReady() override;
    void playHuEffect() override;
    void showCatch() override;
    bool offersAutoPlay() const override;
    float getResultDelay(RESULT_TYPE type) const override;
    void showResult(RESULT_TYPE type) override;

private:
    void onShowAction(const QYACTIONTYPE& action);
    void removeResultDetail();
    static void playVoice(const char* name);
    static bool resultDuelMatchVisible();

    RefPtr<GameMenu> m_menu;
    RefPtr<OptionLayer> m_options;
    RefPtr<CatchChickLayer> m_chicks;
    RefPtr<AnimateLayer> m_animations;
    RefPtr<ResultScreen> m_resultDetail;
};
