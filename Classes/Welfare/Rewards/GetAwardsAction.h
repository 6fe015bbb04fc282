#pragma once

#include <deque>

#include "Shared/Records/PropRecords.h"
#include "UI/Overlays/ModalLayer.h"

namespace engine {
class Armature;
}

// One batch of granted items.
struct RewardActionInfo {
    std::vector<QYPROPINFO> props;
    std::string title;
    float delay = 0;  // How much longer than usual the batch stays.
    std::string closeEvent;
};

// The celebration of granted items, above whatever scene is running. Batches show one after the other, each until its
// time is up or the player taps. It only shows them: crediting is the caller's work.
class GetAwardsAction : public util::ModalLayer {
public:
    static GetAwardsAction* getInstance();

    GetAwardsAction();

    // `closeEvent` is sent when this batch closes.
    void runGetAwardAction(std::vector<QYPROPINFO> props, std::string title = {}, float delay = 0,
                           Event<> closeEvent = {});

protected:
    void onTouchEnded(const Touch&) override;

private:
    void showAwardAction();
    void showSuccessAction(engine::Armature& celebration, float delay);
    void showPropInfo(const std::vector<QYPROPINFO>& props, const std::string& title);
    void onCurActionComplete();
    void onClose() { removeFromParent(); }

    Node* m_content;
    // The first is the one on screen.
    std::deque<RewardActionInfo> m_queue;
    // Counts the batches put up, so that only the latest shows when its pictures come in.
    int m_batchesShown = 0;
};

// The short form of GetAwardsAction::runGetAwardAction.
inline void showAwards(std::vector<QYPROPINFO> props, std::string title = {}, float delay = 0,
                       Event<> closeEvent = {}) {
    GetAwardsAction::getInstance()->runGetAwardAction(std::move(props), std::move(title), delay, closeEvent);
}
