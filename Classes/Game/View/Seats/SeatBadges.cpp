/*
 * Builds two small seat badges from layered pictures, where the kong kind picks both the bean's
 * icon and the set its number comes from.
 */
#include "Game/View/Seats/SeatBadges.h"

namespace {

const char* beanName(KONG_TYPE kind) {
    if (kind == KONG_TYPE::Concealed) return "stuffy";
    return kind == KONG_TYPE::Added ? "climb" : "dot";
}

}  // namespace

BeanInfoSprite::BeanInfoSprite(KONG_TYPE kind)
    : Sprite(engine::format("icon/icon_%s_bean.png", beanName(kind))), m_kind(kind) {
    // Starts one unit inside the bean's right edge, so that the two pictures touch.
    m_number = add(make<Sprite>(), {.at = {getWidth() - 1, 0}, .anchor = Anchor::BottomLeft, .visible = false});
}

void BeanInfoSprite::updateNumber(int count) {
    // Zero or less only hides the number; the bean stays as it is.
    m_number->setVisible(count > 0);
    if (count > 0) m_number->setImage(engine::format("num/num_%s_bean_%d.png", beanName(m_kind), count));
}

CompetitionScoreBar::CompetitionScoreBar() {
    auto* frame = add(nineSlice("competition/bg_score_rect.png"));
    frame->setSize({72, frame->getHeight()});
    frame->add(sprite("competition/icon_competition_score.png"), {.at = {0, frame->getHeight() / 2}, .scale = 0.7f});
    m_score = add(bitmapLabel("", "fonts/roredi_fnt_1.fnt"), {.at = {9, 0}, .scale = 5.f / 7});
}
