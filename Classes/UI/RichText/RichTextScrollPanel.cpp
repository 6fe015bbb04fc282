/*
 * Stacks text blocks from the bottom up in a scroll view whose offset is 0 or more at the newest
 * text and negative further back. append() builds a block, trims the oldest, restacks the rest and
 * then sets the offset. Scrolling to the bottom again hides the tip.
 */
#include "UI/RichText/RichTextScrollPanel.h"

#include "UI/Kit.h"
#include "UI/Widgets/SlideModule.h"

namespace {

constexpr float kBlockGap = 20;
constexpr float kFontSize = 26;

}  // namespace

RichTextScrollPanel::RichTextScrollPanel(Size size, int maxLines) : m_maxLines(maxLines) {
    auto* area = add(make<engine::TouchArea>(size), {.anchor = Anchor::Bottom});
    m_view = addWithSlideBar(area, make<engine::ScrollView>(size), {0, 10}, {size.width - 10, size.height / 2 + 10},
                             "bg/bg_func_drop_bar_green.png");
    m_view->setTouchEnabled(false);
    m_newTip = area->add(pictureButton("icon/icon_tip_new.png", [this] { onTipCall(); }),
                         {.at = {size.width - 35, 35}, .visible = false});
    m_view->onScroll = [this] {
        if (isAtNewest()) hideNewTip();
    };
}

void RichTextScrollPanel::append(const std::vector<QYRICHTEXT>& elements) {
    if (std::ranges::all_of(elements, [](const auto& element) { return element.text.empty(); })) return;

    const auto block = make<MultipleLine>(m_view->getWidth() - 20, kFontSize, elements);
    m_blocks.push_back(m_view->content()->add(block, {.anchor = Anchor::BottomLeft}));
    while (m_maxLines > 0 && std::ssize(m_blocks) > m_maxLines) {
        m_blocks.front()->removeFromParent();
        m_blocks.pop_front();
    }

    // For a reader further back the offset drops by what the new block adds below: at -100, a
    // block 60 high gives -100 - 60 - 20 = -180. The clamp below covers dropped old blocks that
    // leave less to scroll.
    const float offset = isAtNewest() ? 0 : m_view->getOffset().y - block->getHeight() - kBlockGap;
    stackBlocks();
    m_view->setOffset({0, std::max(offset, m_view->getMinOffset().y)});
    if (!isAtNewest()) showNewTip();
}

// The content is never shorter than the view, so that a short history rests at the bottom.
void RichTextScrollPanel::stackBlocks() {
    // Starting one gap below zero puts the newest block at 0; with heights 30 and 50 the blocks
    // lie at 0 and 50, and the top is 100.
    float top = -kBlockGap;
    for (const auto& block : m_blocks | std::views::reverse) {
        block->setY(top + kBlockGap);
        top = block->getY() + block->getHeight();
    }
    m_view->setContentSize({m_view->getWidth(), std::max(top, m_view->getHeight())});
    m_view->setTouchEnabled(top > m_view->getHeight());
}

bool RichTextScrollPanel::isAtNewest() const {
    return m_view->getOffset().y >= 0;
}

void RichTextScrollPanel::onTipCall() {
    playClick();
    m_view->scrollToEnd();
}
