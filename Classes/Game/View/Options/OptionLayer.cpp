/*
 * Turns an offer into a row of buttons and a click into an OptionChoice that leaves as NTF_OPTION.
 * updateOption stores the offer because a later click reads its tiles from m_offer. selectOption
 * then either answers at once or opens a SelectTilePanel above the button, whose entries send the
 * event themselves. showSelectMissing needs no offer: it puts its suit buttons into the same row,
 * so clear() removes them too.
 */
#include "Game/View/Options/OptionLayer.h"

#include <algorithm>

#include "ChangSha/Rules/RuleChow.h"
#include "Game/View/Screen.h"
#include "Shared/Events/TableEvents.h"

namespace {

// The index in this list is the suit number that showSelectMissing sends, so the order is part of
// the answer.
constexpr std::array kMissingSuitButtons{"button/btn_miss_character.png", "button/btn_miss_bamboo.png",
                                         "button/btn_miss_dot.png"};

// The button must already have a parent, because the blinking circle is added there as a sibling,
// behind the button.
void markSuggested(Node* button) {
    const auto flag = sprite("txt/txt_miss_invite.png");
    button->add(flag, {.at = {flag->getWidth(), button->getHeight() - flag->getHeight()}});
    button->getParent()
        ->add(sprite("bg/bg_miss_yellow_circle.png"), {.at = button->getPosition(), .anchor = Anchor::Left, .z = -1})
        ->run(act::forever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f))));
}

}  // namespace

OptionLayerBase::OptionLayerBase() : m_buttonRow(add(make<Node>())), m_choiceHolder(add(make<Node>())) {}

void OptionLayerBase::updateOption(const QYTOKENOPTION& offer) {
    clear();
    m_offer = offer;

    Vec2 at{screen::width() - screen::fit(220), screen::y(235)};
    for (const OPT_TYPE option : arrange(offer.options)) {
        const std::string picture = getOptionRes(option);
        // This check comes before the step to the left, so an option without a picture leaves no
        // gap.
        if (picture.empty()) continue;
        m_buttonRow->add(pictureButton(picture, withClick([this, option, at] { selectOption(option, at); })),
                         {.at = at, .scale = screen::fit()});
        at.x -= screen::x(155);
    }
}

void OptionLayerBase::clear() {
    m_buttonRow->removeAllChildren();
    m_choiceHolder->removeAllChildren();
}

std::string OptionLayerBase::getOptionRes(OPT_TYPE option) const {
    switch (option) {
        case OPT_TYPE::Pass: return "button/btn_pass.png";
        case OPT_TYPE::Pong: return "button/btn_pong.png";
        case OPT_TYPE::Kong: return "button/btn_kong.png";
        case OPT_TYPE::Hu: return "button/btn_hu.png";
        case OPT_TYPE::Chow: return "button/btn_chow.png";
        case OPT_TYPE::Ready:
        case OPT_TYPE::N2Ready: return "button/btn_hand_ready.png";
        // HandHu and SelectMissing end here as well, so updateOption draws no button for them
        // unless a subclass supplies a picture.
        default: return {};
    }
}

void OptionLayerBase::answer(const OptionChoice& choice) {
    dispatchEvent(NTF_OPTION, choice);
}

void OptionLayerBase::selectOption(OPT_TYPE option, Vec2 buttonAt) {
    if (option == OPT_TYPE::Pass) return answer({{kNoTile}, option});

    const std::vector<int> tiles = m_offer.option_tiles[option];
    if (tiles.empty()) return;
    if (option == OPT_TYPE::Chow) return selectChow(tiles, buttonAt);
    // HandHu sends its whole list without a choice. Otherwise one tile answers at once, while two,
    // say 5 and 9, open the panel.
    if (option == OPT_TYPE::HandHu || tiles.size() == 1) return answer({tiles, option});
    openPanel(createTilePanel(option, tiles), buttonAt);
}

void OptionLayerBase::selectChow(const std::vector<int>& claimable, Vec2 buttonAt) {
    if (m_offer.aux_tiles.empty()) return;

    std::vector<ChowRun> runs;
    // Runs of all claimable tiles share one list: two tiles with one and two runs give three
    // entries.
    for (const int tile : claimable) {
        for (const auto& run : RuleChow::getChowTileSets(m_offer.aux_tiles, tile)) runs.push_back({run, tile});
    }
    if (runs.size() == 1) return answer(runs.front().toChoice());
    openPanel(make<SelectTilePanel>(runs), buttonAt);
}

void OptionLayerBase::openPanel(const RefPtr<SelectTilePanel>& panel, Vec2 buttonAt) {
    m_choiceHolder->add(panel,
                        {.at = buttonAt + Vec2{0, screen::y(75)}, .anchor = Anchor::Bottom, .scale = screen::fit()});
}

OptionLayer::Options OptionLayer::arrange(Options options) const {
    // Erasing before appending leaves exactly one Pass, whether or not the offer held it. {Pong,
    // Pass, Kong} becomes {Pass, Kong, Pong}, with Pass rightmost.
    std::erase(options, OPT_TYPE::Pass);
    options.push_back(OPT_TYPE::Pass);
    std::ranges::reverse(options);
    return options;
}

void OptionLayer::showSelectMissing(int suggestedSuit) {
    auto* row = buttonRow()->add(
        make<Node>(Size{524, 162}),
        {.at = {screen::width() / 2, screen::y(205)}, .anchor = Anchor::Center, .scale = screen::fit()});
    for (int suit = 0; suit < std::ssize(kMissingSuitButtons); ++suit) {
        const auto choose = withClick([suit] { answer({{suit}, OPT_TYPE::SelectMissing}); });
        auto* button = row->add(pictureButton(kMissingSuitButtons[suit], choose),
                                {.at = {187 * suit, 81}, .anchor = Anchor::Left});
        // A suggestion outside 0 to 2 marks no button.
        if (suit == suggestedSuit) markSuggested(button);
    }
}
