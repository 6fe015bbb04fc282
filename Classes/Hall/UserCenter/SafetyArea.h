#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/UserRecords.h"

// Five stars, of which so many are lit.
class SafetyStar : public Node {
public:
    static constexpr int kMostStars = 5;

    explicit SafetyStar(int count) { updateCount(count); }

    void updateCount(int count);

    // A rating that leaves the certification out. The page shows the user model's level instead.
    static int getStarCount(const QYUSERINFO& user);
};

// The button that leads to the account's security, with its rating and a word of advice. Its position is the middle of
// the button's left end.
class SafetyArea : public Node {
public:
    SafetyArea();

    void updateSafeLevel(int level);

private:
    RefPtr<Node> makeLook();

    std::vector<SafetyStar*> m_stars;
    Node* m_advice;
};
