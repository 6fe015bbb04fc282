#pragma once

#include <map>
#include <vector>

#include "App/Framework/View.h"
#include "Shared/Records/AttachedGameRecords.h"

class DownloadProgress;

// The attached games in a row of icons, which scrolls when they do not fit. A click starts, downloads or updates a
// game; from then until the result its icon is disabled, with the progress of a download on it.
class AttachedGameList : public Node {
public:
    static constexpr Size kSize{1060, 450};
    static constexpr float kGap = 80;

    explicit AttachedGameList(std::vector<QYATTACHEDGAMEINFO> games);

    // Each does nothing for an id that is not in the row.
    void setMenuItemEnable(int id, bool enabled);
    void setProcessVisible(int id, bool visible);
    void updatePercent(int id, int percent);

    void onExitAnimation();

    // The width of all icons with the gaps between them.
    float getContentWidth() const { return m_contentWidth; }

private:
    void initView();
    RefPtr<Button> createItem(const QYATTACHEDGAMEINFO& game);
    void onClick(int id, bool active);

    std::vector<QYATTACHEDGAMEINFO> m_games;
    std::map<int, Button*> m_items;
    std::map<int, DownloadProgress*> m_progress;
    float m_contentWidth = 0;
};
