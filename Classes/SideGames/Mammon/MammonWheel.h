#pragma once

#include <array>

#include "Shared/Records/MammonRecords.h"
#include "UI/Kit.h"

// What a grade looks like. Of two grades the second looks like the highest.
struct MammonGradeLook {
    const char* name;
    const char* title;
    const char* cell;

    static const MammonGradeLook& of(MAMMON_TYPE grade, std::size_t gradeCount);
};

// One cell of the wheel, centred on its position. A group of several props shows as one gift.
class MammonItem : public Node {
public:
    MammonItem(const QYMAMMONITEMS& group, const MammonGradeLook& look);
};

// Seven prizes around the grade's title, centred on its position, and the highlight that runs over them.
class MammonWheel : public Node {
public:
    MammonWheel();

    void updateItems(const QYMAMMONCONFIG& grade, const MammonAwards& groups, const MammonGradeLook& look);
    void startSmear();
    // The cell follows from the number alone, so the server lists a grade's groups in that order.
    void landOn(int seq);

private:
    void onUpdateSmear();

    Node* m_itemLayer;
    Node* m_head;
    std::array<Node*, 3> m_trail;
    Sprite* m_title;
    int m_headIndex = 0;
};
