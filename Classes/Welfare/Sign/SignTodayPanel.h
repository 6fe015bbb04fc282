#pragma once

#include "Shared/Records/SignRecords.h"
#include "UI/Kit.h"

// What the player can do today: sign in, or afterwards buy re-sign cards and make up missed days.
class SignTodayPanel : public Node {
public:
    // `onCardButton` runs whenever the buy or the re-sign button is pressed.
    SignTodayPanel(const QYSIGNDATAINFO& sheet, std::function<void()> onCardButton);

private:
    void addSignOffer(std::uint64_t beans);
    void addCardLine();
    void addResignOffer(const QYSIGNDATAINFO& sheet);
    void addOutlook(const std::string& text, float width, std::uint64_t beansTomorrow);
    void onResign() const;
    void onBuyResignCard() const;

    std::function<void()> m_onCardButton;
};
