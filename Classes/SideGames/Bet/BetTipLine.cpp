/*
 * Shares one line between a tip and a marquee by showing one and hiding the other. Horns wait in a
 * queue, and `m_hornShowing` lets one through at a time until `onHornPopDisplayEnd` reports that
 * the line is free.
 */
#include "SideGames/Bet/BetTipLine.h"

#include "Shared/Events/BetEvents.h"
#include "Social/Model/HornModel.h"
#include "UI/RichText/SingleLine.h"

namespace {

constexpr float kWidth = 440;
constexpr float kFontSize = 30;
constexpr float kFadeTime = 0.5f;

}  // namespace

BetTipLine::BetTipLine() {
    m_marquee = add(make<SingleLine>(kWidth, kFontSize, [] { dispatchEvent(NTF_BET_HORN_DISPLAYED); }));
    m_tip = add(label("", kFontSize, Colors::Green));
    m_tip->setDimensions(kWidth);
    m_tip->setAlignment(TextAlign::Left);
}

void BetTipLine::displayTip(const std::string& text, std::optional<float> seconds) {
    m_marquee->setVisible(false);
    // An earlier timed tip would otherwise go on to fade out and bring back the marquee over the
    // new one.
    m_tip->stopAllActions();
    m_tip->setText(text);
    m_tip->place({.opacity = 0, .visible = true});
    if (!seconds) return m_tip->run(act::fadeIn(kFadeTime));
    m_tip->run(act::sequence(act::fadeIn(kFadeTime), act::delay(*seconds), act::fadeOut(kFadeTime),
                             act::call([this] { showMarquee(); })));
}

void BetTipLine::showMarquee() {
    m_tip->setVisible(false);
    m_marquee->setVisible(true);
}

void BetTipLine::onNewHorn(QYHORNINFO horn) {
    m_hornQueue.push_back(std::move(horn));
    if (!m_hornShowing) showNextHorn();
}

void BetTipLine::onHornPopDisplayEnd() {
    m_hornShowing = false;
    showNextHorn();
}

void BetTipLine::showNextHorn() {
    if (m_hornQueue.empty()) return;
    const auto text = HornModel::getHornRichText(m_hornQueue.front());
    m_hornQueue.pop_front();
    // Set before the text is handed over, so that an end reported from within `showText` would not
    // be overwritten.
    m_hornShowing = true;
    m_marquee->showText(text);
}
