/*
 * Shows one rule picture at a time in a scroll view, chosen by a column of play types and a row of
 * topics. The constructor builds the view and the buttons and shows the first picture directly.
 * Later clicks go through showWhenDecoded, which gets the picture ready and then calls show. Only
 * show changes the current play type and topic, so until a picture is in, the buttons still match
 * what is on screen.
 */
#include "Hall/Help/RulePannel.h"

#include "Engine/Graphics/ImageCache.h"
#include "Hall/Navigation/TabbedPage.h"
#include "UI/Widgets/SlideModule.h"

namespace {

// The order is that of RULE_SHOW_TYPE: a name's index becomes the topic, and the same number picks
// the picture in a RuleBook. A new topic needs its place in all three.
constexpr std::array kTopicNames{"基本规则", "特色规则", "牌型介绍", "结算规则"};

struct RuleBook {
    PLAY_TYPE playType;
    const char* name;
    std::array<const char*, kTopicNames.size()> pictures;
};

constexpr RuleBook kRuleBooks[] = {
    {PLAY_TYPE::ChangSha,
     "zozi",
     {"changsha/txt/txt_rule_changsha_base.png", "changsha/txt/txt_rule_changsha_special.png",
      "changsha/txt/txt_rule_changsha_handtype.png", "changsha/txt/txt_rule_changsha_result.png"}},
};

struct ChoiceSkin {
    const char* plain;
    const char* chosen;
    Size size;
    Rect capInsets;
};

constexpr ChoiceSkin kPlayTypeSkin{
    "button/btn_yellow_light_l.png", "button/btn_yellow_l.png", {220, 91}, {40, 0, 1, 91}};
constexpr ChoiceSkin kTopicSkin{
    "button/btn_rule_light_brown.png", "button/btn_rule_deep_brown.png", {204, 54}, {32, 0, 1, 54}};

// `caption` is called once for each of the three looks, before this returns, so it may refer to
// the caller's locals. `onChoose` is kept by the button and runs later, so it must copy whatever
// does not outlive the caller.
RefPtr<Button> choiceButton(const ChoiceSkin& skin, const std::function<RefPtr<Node>(bool isChosen)>& caption,
                            std::function<void()> onChoose) {
    const auto look = [&](bool isChosen, Color tint) {
        const auto plate = nineSlice(isChosen ? skin.chosen : skin.plain, skin.size, skin.capInsets);
        plate->add(caption(isChosen), {.at = skin.size.center(), .scale = 0.85f});
        plate->setColor(tint);
        return plate;
    };
    // The looks are plain, pressed and disabled, in this order. The disabled one is drawn as
    // chosen, since show disables the button of the current choice.
    return make<ImageButton>(look(false, Colors::White), look(true, Palette::Pressed), withClick(std::move(onChoose)),
                             look(true, Colors::White));
}

}  // namespace

RulePannel::RulePannel() {
    add(nineSlice("bg/bg_change_brown_line.png", Size{400, tall(562)}), {.at = {-372, 0}, .anchor = Anchor::Left});
    const Size size{978, tall(485)};
    const Vec2 middle{125, tall(-50)};
    m_view =
        addWithSlideBar(this, make<engine::ScrollView>(size), middle - size.center(), middle + Vec2{size.width / 2, 0});
    // The buttons must exist before show is called, as it goes through both maps to enable and
    // disable them.
    addPlayTypes();
    addDecorations();
    addTopics();
    // The dialog that holds the panel shows once the first picture is in.
    show(m_playType, m_topic, sprite(pictureOf(m_playType, m_topic)));
}

void RulePannel::addDecorations() {
    const float y = tall(252) - 26;
    for (const int x : {-85, 125, 335})
        add(sprite("bg/bg_rule_brown_decorate.png"), {.at = {x, y}, .anchor = Anchor::Bottom});
    for (const int x : {-289, 546}) {
        add(sprite("bg/bg_rule_brown_decorate_1.png"), {.at = {x, y}, .anchor = Anchor::Bottom})->setFlippedX(x < 0);
    }
    add(nineSlice("bg/bg_brief_cloud.png", Size{950, 31}, {110, 0, 2, 2}), {.at = {75, tall(224)}});
}

void RulePannel::addPlayTypes() {
    Vec2 at{-500, tall(240)};
    for (const RuleBook& book : kRuleBooks) {
        const auto caption = [&](bool) { return bitmapLabel(book.name, "changsha/fonts/fnt_5.fnt"); };
        // The handler may keep a reference to the book, because the table lives as long as the
        // program.
        m_playTypeButtons[book.playType] =
            add(choiceButton(kPlayTypeSkin, caption, [this, &book] { onPlayMenuClick(book.playType); }), {.at = at});
        at.y -= 100;
    }
}

void RulePannel::addTopics() {
    for (int index = 0; index < std::ssize(kTopicNames); ++index) {
        const RULE_SHOW_TYPE topic{index};
        const auto caption = [&](bool isChosen) {
            return label(kTopicNames[index], 32, isChosen ? Colors::White : Palette::Brown);
        };
        // The topics sit at x = -187, 23, 233 and 443, measured from the panel's own position.
        m_topicButtons[topic] = add(choiceButton(kTopicSkin, caption, [this, topic] { onRuleMenuClick(topic); }),
                                    {.at = {210 * index - 187, tall(252)}});
    }
}

void RulePannel::onPlayMenuClick(PLAY_TYPE playType) {
    // Another play type starts at its basics; the topic is kept only for the play type already
    // shown.
    showWhenDecoded(playType, playType == m_playType ? m_topic : RULE_SHOW_TYPE::Basics);
}

void RulePannel::onRuleMenuClick(RULE_SHOW_TYPE topic) {
    showWhenDecoded(m_playType, topic);
}

// The play type must have an entry in kRuleBooks, as the search result is used directly. The
// callers pass the default or the type of a button, and the buttons are made from the same table.
const char* RulePannel::pictureOf(PLAY_TYPE playType, RULE_SHOW_TYPE topic) {
    const RuleBook& book = *std::ranges::find(kRuleBooks, playType, &RuleBook::playType);
    return book.pictures[static_cast<int>(topic)];
}

// A topic's picture is large enough to take a few frames to decode: it is decoded off the game's thread, and the
// choice shows, buttons and picture together, once it is in. Only the last choice made shows.
void RulePannel::showWhenDecoded(PLAY_TYPE playType, RULE_SHOW_TYPE topic) {
    RefPtr<Sprite> picture;
    {
        // The deferral lasts for this block only, so the sprite has to be made inside it.
        const engine::ImageCache::Deferral decodedElsewhere;
        picture = sprite(pictureOf(playType, topic));
    }
    // After two quick choices, numbered 1 and 2, m_choices is 2 when the first callback runs, so
    // that one does nothing. Each callback holds its own picture, which keeps it alive until then.
    const int choice = ++m_choices;
    engine::ImageCache::getInstance()->whenDecoded(guarded([this, playType, topic, picture, choice] {
        if (choice == m_choices) show(playType, topic, picture);
    }));
}

void RulePannel::show(PLAY_TYPE playType, RULE_SHOW_TYPE topic, const RefPtr<Sprite>& picture) {
    m_playType = playType;
    m_topic = topic;
    for (const auto& [type, button] : m_playTypeButtons) button->setEnabled(type != m_playType);
    for (const auto& [shown, button] : m_topicButtons) button->setEnabled(shown != m_topic);

    // The old picture is removed first, so the view holds one at a time. The content then takes
    // the new picture's size, which sets how far it can scroll.
    m_view->content()->removeAllChildren();
    m_view->content()->add(picture, {.anchor = Anchor::BottomLeft});
    m_view->setContentSize(picture->getSize());
}
