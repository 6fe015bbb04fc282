#include "Hall/PlayerCard/UserInfoDialog.h"

#include "App/Framework/AppModel.h"
#include "App/Util/NumberText.h"
#include "Engine/Widgets/ScrollView.h"
#include "Hall/PlayerCard/CIExpItem.h"
#include "Hall/PlayerCard/PlayerFacts.h"
#include "Shared/Events/ChatEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Shop/Model/PropModel.h"
#include "UI/Kit.h"
#include "UI/Widgets/Avatar.h"
#include "UI/Widgets/LabelRow.h"
#include "UI/Widgets/Nickname.h"

namespace {

constexpr int kVolley = 10;
constexpr float kColumnX = 212;
constexpr Money kPlainMoneyLimit = 1'000'000;

RefPtr<Node> smallIcon(const std::string& image) {
    constexpr Size kIcon{36, 36};
    if (image.empty()) return make<Node>(kIcon);
    const auto icon = sprite(image);
    icon->setScale(kIcon.width / icon->getWidth(), kIcon.height / icon->getHeight());
    return icon;
}

RefPtr<Label> fact(std::string text) {
    return label(std::move(text), 26, Palette::Mint);
}

}  // namespace

UserInfoDialog::UserInfoDialog(const QYDISPLAYEDINFO& info, bool showExpressions, std::vector<QYPROPINFO> props)
    : Node({590, showExpressions ? 450 : 286}), m_userId(info.userId), m_props(std::move(props)) {
    setAnchor(Anchor::Center);
    m_container = add(make<Node>(getSize()), {.at = getCenter(), .anchor = Anchor::Center});
    m_container->add(nineSlice("bg/bg_dialog_green.png", getSize()), {.anchor = Anchor::BottomLeft});
    addIdentity(info);
    addResults(info);
    if (showExpressions) initExpMenu();
    setTouchEnabled(true);
    setKeyEnabled(true);
}

void UserInfoDialog::addIdentity(const QYDISPLAYEDINFO& info) {
    auto* head = m_container->add(make<Head>(), {.at = {21, getHeight() - 21}, .anchor = Anchor::TopLeft});
    head->setScale(151 / head->getWidth());
    head->updateAvatar(info.avatar, info.faceUrl);
    const Rect headBox = head->getBoundingBox();
    m_container->add(label(std::to_string(info.userId), 26), {.at = {headBox.center().x, headBox.y - 24}});

    const auto nickname = make<Nickname>("", 28);
    nickname->update(info.nickName, 9);
    LabelRow(m_container, {kColumnX, getHeight() - 45}).add(smallIcon(genderIcon(info.gender))).add(nickname, 13);

    const auto money = info.money < kPlainMoneyLimit ? std::to_string(info.money) : util::getCalculateMoney(info.money);
    m_charm = label(std::to_string(info.charm), 26, Palette::Gold);
    LabelRow(m_container, {kColumnX, getHeight() - 96})
        .add(smallIcon("icon/icon_money_middle.png"))
        .add(label(money, 28, Palette::Gold), 12)
        .add(smallIcon("icon/icon_charm.png"), 25)
        .add(m_charm, 5);
}

void UserInfoDialog::addResults(const QYDISPLAYEDINFO& info) {
    constexpr RecordColors kRecord{Palette::Mint, {255, 90, 0}, {0, 72, 255}, {0, 255, 54}};
    const auto row = [this](int line, float indent = 0) {
        return LabelRow(m_container, {kColumnX - 8 + indent, getHeight() - 142 - 46 * line});
    };
    row(0).add(fact("等级:  ")).add(fact(std::to_string(info.degreeLevel)));
    row(1).add(fact("战绩:  ")).add(recordRow(info, kRecord), 10);
    row(2).add(fact("积分:  ")).add(fact(std::to_string(info.score)));
    row(2, 185).add(fact("逃跑: ")).add(fact(std::to_string(info.escapes)), 10);
}

void UserInfoDialog::initExpMenu() {
    auto* panel = m_container->add(nineSlice("bg/bg_light_green_rect.png", Size{getWidth() - 10, 180}),
                                   {.at = {getWidth() / 2, 5}, .anchor = Anchor::Bottom});
    addRepeatSwitch(panel);

    // The counts overhang their cells, so the view reaches beyond the first one.
    constexpr float kOverhang = 10;
    constexpr float kGap = 10;
    auto* list = panel->add(make<engine::ScrollView>(Size{panel->getWidth() - 20 + kOverhang, panel->getHeight()},
                                                     engine::Axis::Horizontal),
                            {.at = {10 - kOverhang, 55}});
    float x = kOverhang;
    for (const int propId : {PropId::Kiss, PropId::Brick, PropId::Rose, PropId::Bomb}) {
        const auto look = [&] { return m_items.emplace_back(make<CIExpItem>(propId, getPropNum(propId))); };
        auto* button = list->content()->add(lookButton(look, withClick([this, propId] { onExpClick(propId); })),
                                            {.at = {x, 0}, .anchor = Anchor::BottomLeft});
        x += button->getWidth() + kGap;
    }
    list->setContentSize({x - kGap, panel->getHeight()});
}

void UserInfoDialog::addRepeatSwitch(Node* panel) {
    auto& bag = model<PropModel>();
    if (bag.getContinousTime() == 0) bag.setContinousTime(1);
    const auto toggle = withClick([this] { onSelectState(); });

    auto* box = panel->add(make<Button>(toggle, Size{35, 35}), {.at = {100, 30}, .anchor = Anchor::Center});
    box->add(nineSlice("bg/bg_tip_deep_green.png", box->getSize()), {.at = box->getCenter(), .opacity = 153});
    m_checkMark =
        box->add(sprite("icon/icon_check_mark.png"), {.at = box->getCenter(), .visible = bag.getContinousTime() > 1});

    const Vec2 at{panel->getWidth() / 2 + 40, 30};
    auto* text = panel->add(label("10连发（勾选后连发10次互动表情）", 24, {22, 236, 204}), {.at = at});
    panel->add(make<Button>(toggle, text->getSize() + Size{10, 10}), {.at = at, .anchor = Anchor::Center});
}

int UserInfoDialog::getPropNum(int propId) const {
    const auto found = std::ranges::find(m_props, propId, &QYPROPINFO::id);
    return found == m_props.end() ? 0 : found->num;
}

void UserInfoDialog::updatePropNum(int propId, int count) {
    for (const auto& item : m_items) {
        if (item->getExpPropId() == propId) item->updatePropNum(count);
    }
}

void UserInfoDialog::onSelectState() {
    m_checkMark->setVisible(!m_checkMark->isVisible());
    model<PropModel>().setContinousTime(m_checkMark->isVisible() ? kVolley : 1);
}

void UserInfoDialog::onExpClick(int propId) const {
    const int count = model<PropModel>().getContinousTime();
    if (model<PropModel>().getPropNum(propId) < count) return dispatchEvent(NTF_BUY_PROP, propId);
    dispatchEvent(EVT_SEND_INTER_EXP, QYINTEREXPINFO{.toUserId = m_userId, .propId = propId, .count = count});
    dispatchEvent(NTF_REMOVE_USER_INFO);
}

void UserInfoDialog::onEnter() {
    m_shown.enter(*this, [this] {
        EffectUtil::setEnableRecursiveCascading(m_container, true);
        EffectUtil::doFadeInAndMoveAction(m_container, 0.3f, 255, 20);
    });
}

void UserInfoDialog::onTouchEnded(const Touch& touch) {
    if (containsWorldPoint(touch.start) || containsWorldPoint(touch.location)) return;
    playClick();
    dispatchEvent(NTF_REMOVE_USER_INFO);
}

bool UserInfoDialog::onKeyReleased(Key key) {
    if (key != Key::Back) return false;
    dispatchEvent(NTF_REMOVE_USER_INFO);
    return true;
}
