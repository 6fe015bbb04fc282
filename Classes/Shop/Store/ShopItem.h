#pragma once

#include "Shared/Records/ShopRecords.h"
#include "UI/Kit.h"

// One card of the shop. A pack's card starts its payment; a prop's opens the dialog that buys it. Anchored at (0, 0).
class ShopItem : public Node {
public:
    ShopItem(const QYSHOPITEMINFO& item, SHOP_TYPE tab);

private:
    void initIcon();
    void initTexts();
    void initPrice();
    void initBadges();
    void addTag(const std::string& text, float y, std::optional<float> width);
    void onMenuClick() const;

    QYSHOPITEMINFO m_item;
    bool m_isProp;
};
