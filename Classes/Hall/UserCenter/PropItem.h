#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/PropRecords.h"

// A cell of the bag: a prop's picture with its count, or with the time that it has left.
class PropItem : public Button {
public:
    PropItem(const QYPROPINFO& prop, Callback onClick);

    int getPropItemId() const { return m_propId; }
    void setChosen(bool isChosen) { m_selection->setVisible(isChosen); }
    void updateRamindInfo(const QYPROPINFO& prop);
    // Reads a timed prop's time from the bag again.
    void updateTimeProp();

private:
    void showTime(int seconds);

    int m_propId;
    Node* m_selection;
    Node* m_corner;
    Label* m_time = nullptr;
};
