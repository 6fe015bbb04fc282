#pragma once

#include "Shared/Records/PaymentRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// One gift of an offer with its count, and a plus mark when it comes on top of the pack. Anchored at (0, 0).
class PropGiftItem : public Node {
public:
    PropGiftItem(const QYPROPINFO& gift, bool hasPlusMark);
};

// Presents the gifts that come with a first purchase, and starts that purchase.
class FirstPurchaseDialog : public BaseDialog {
public:
    explicit FirstPurchaseDialog(const QYFIRSTPURCHASE& offer);

private:
    void initHeadline(const QYFIRSTPURCHASE& offer);
    void initGifts(const QYFIRSTPURCHASE& offer);
    void initMenu(GoodsName goods);
    void initSideArt();
};
