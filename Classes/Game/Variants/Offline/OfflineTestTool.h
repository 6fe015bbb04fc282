#pragma once

#include "Shared/Records/GameRuleRecords.h"
#include "UI/Dialogs/BaseEditDialog.h"

// Lets a developer type the hands and the wall of an offline hand.
class OfflineTestTool : public BaseEditDialog {
public:
    OfflineTestTool();

private:
    void addField(int tag, const std::string& title, int maxLength);
    void finishEditBoxInput(int tag, const std::string& text) override;
    void onStart();

    TestDeal m_deal;
};
