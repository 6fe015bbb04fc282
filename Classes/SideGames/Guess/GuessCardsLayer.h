#pragma once

#include "Shared/Records/GuessCardsRecords.h"
#include "UI/Kit.h"

class ListMenuNode;

// The panel at the bottom of the table on which the player steps through the patterns, picks a number of games and a
// stake, and follows a running guess. It lets every touch through to the table.
class GuessCardsLayer : public Layer {
public:
    GuessCardsLayer();

    // Shows the panel, or hides a shown one.
    void onBegin();
    // Hides it at once.
    void clearAll();
    void onGuessCommited(GUESS_RESULT result);
    void onUpdateProp();
    void onClose();
    // Opens the panel on sample offers, for trying it without a server.
    void test();

    // A look for a button: a stretched picture with a text, darkened when `pressed`.
    static RefPtr<Node> getMenuItem(Size size, const std::string& image, const std::string& text, bool pressed);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void showGuessCardView();
    void hideGuessCardView();
    void clearView();
    void showFrame();
    void addHelpButton(float y);
    void onHelp();

    void onNext();
    void updateView(const QYGUESSCARDS& offer);
    void guessContent();
    void guessGameNum();
    void guessNums();
    void updateFreeMarks();
    bool marksFreeChoice() const;
    int gameCount() const;

    void onSetSelectPanel(int amount);
    void showNextGuessInfo();
    void tip(const std::string& message, const std::string& buttonText, const std::function<void()>& action = {});

    Node* m_panel;
    Node* m_content;
    Node* m_badge;
    Node* m_tip;
    Node* m_helpHost;
    Node* m_toastHost;
    // Both live only while an offer is shown.
    ListMenuNode* m_games = nullptr;
    ListMenuNode* m_stakes = nullptr;

    QYGUESSCARDS m_offer;
    // The choice outlasts the offer that it was made for.
    std::optional<int> m_gameCount;
    bool m_touchBeganInside = false;
};
