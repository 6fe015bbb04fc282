#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/PropRecords.h"

// A prop and its amount in a burst of light, as an offer or a prize shows it. Anchored at (0, 0).
class PropItemBroken : public Node {
public:
    // The id that stands for a gift of experience.
    static constexpr int kExperienceGift = -65535;

    PropItemBroken(const QYPROPINFO& prop, bool isBonus);

    // Beans now show as a larger heap, unless they are those of the smallest pack.
    void updateView(const QYPROPINFO& prop, bool isBonus);
    void setLightVisible(bool visible) { m_light->setVisible(visible); }

private:
    void show(const QYPROPINFO& prop, bool isBonus, const char* beansIcon);

    Node* m_light;
    Sprite* m_icon;
    Label* m_amount;
    Node* m_bonusBadge;
};
