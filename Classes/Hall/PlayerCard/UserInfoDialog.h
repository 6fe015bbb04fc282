#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/PropRecords.h"
#include "Shared/Records/UserRecords.h"
#include "UI/Overlays/ShownWhenDecoded.h"

class CIExpItem;

// The card of a player, with the props that may be thrown at another one. It never removes itself: it asks its owner to
// with NTF_REMOVE_USER_INFO. Anchored in its middle. It fades in once its pictures are in.
class UserInfoDialog : public Node {
public:
    UserInfoDialog(const QYDISPLAYEDINFO& info, bool showExpressions, std::vector<QYPROPINFO> props = {});

    UserId getUserId() const { return m_userId; }
    // As it was when the card was made.
    int getPropNum(int propId) const;
    void updateCharmNum(int charm) { m_charm->setText(std::to_string(charm)); }
    void updatePropNum(int propId, int count);

protected:
    void onEnter() override;
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch& touch) override;
    bool onKeyReleased(Key key) override;

private:
    void addIdentity(const QYDISPLAYEDINFO& info);
    void addResults(const QYDISPLAYEDINFO& info);
    void initExpMenu();
    void addRepeatSwitch(Node* panel);
    void onSelectState();
    void onExpClick(int propId) const;

    ShownWhenDecoded m_shown;
    UserId m_userId;
    std::vector<QYPROPINFO> m_props;
    Node* m_container;
    RefPtr<Label> m_charm;
    Node* m_checkMark = nullptr;
    std::vector<RefPtr<CIExpItem>> m_items;
};
