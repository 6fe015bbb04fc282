#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/SignRecords.h"

// The bubble that lists a milestone's gift. Its position is the root of its pointer.
class SignGiftAward : public Node {
public:
    explicit SignGiftAward(const QYAWARDINFO& gift);

private:
    void addItem(const RefPtr<Node>& icon, float scale, const std::string& amount);

    float m_nextX = 70;
};
