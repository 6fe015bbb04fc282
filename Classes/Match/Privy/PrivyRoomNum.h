#pragma once

#include "UI/Dialogs/BaseDialog.h"

// The keypad on which the player types the number of a private room.
class PrivyRoomNum : public BaseDialog {
public:
    PrivyRoomNum();

    int getId() const;

private:
    struct MENU_ITEM_INFO {
        const char* text;
        int tag;  // A digit, or one of the two commands.
    };

    void initContent();
    RefPtr<Button> createMenuItem(const MENU_ITEM_INFO& info);
    void onClick(int tag);
    void updateNum();

    Node* m_numberBox = nullptr;
    std::vector<int> m_digits;
};
