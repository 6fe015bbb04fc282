#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/TileRecords.h"

// A bean that counts a seat's kongs of one kind.
class BeanInfoSprite : public Sprite {
public:
    explicit BeanInfoSprite(KONG_TYPE kind);

    void updateNumber(int count);

private:
    KONG_TYPE m_kind;
    Sprite* m_number;
};

// A seat's score in a tournament.
class CompetitionScoreBar : public Node {
public:
    CompetitionScoreBar();

    void updateScore(int score) { m_score->setText(std::to_string(score)); }

private:
    Label* m_score;
};
