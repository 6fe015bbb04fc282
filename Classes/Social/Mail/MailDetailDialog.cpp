/*
 * Shows one mail from its own copy: the scrolling text, a row of attached props and a single
 * button whose meaning depends on the mail. Text and props are laid out once in the constructor;
 * updateData replaces the copy and rebuilds only the button, for instance after a claim. Closing
 * normally asks for the mail list again, while following an inner link skips that.
 */
#include "Social/Mail/MailDetailDialog.h"

#include "App/Framework/AppModel.h"
#include "App/Util/Base64.h"
#include "App/Util/PlatformFunction.h"
#include "Engine/Widgets/ScrollView.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/MailEvents.h"
#include "Shop/Model/PropModel.h"
#include "UI/Widgets/PropIcon.h"

namespace {

constexpr float kPanelWidth = 816;

// The icon stands on the measured top of the count label, so the label has to be added first. A
// count of zero or less is shown as a bare X.
struct MailAttachCell : Node {
    static constexpr Size kSize{150, 130};

    explicit MailAttachCell(const KAWARDPROPINFO& prop) : Node(kSize) {
        const std::string text = prop.num > 0 ? engine::format("X%d", prop.num) : "X";
        const Node* count =
            add(bitmapLabel(text, "fonts/common_fnt_9.fnt"), {.at = {75, 5}, .anchor = Anchor::Bottom, .scale = 0.5f});
        add(make<PropIcon>(model<PropModel>().getPropInfo(prop.id)),
            {.at = {75, count->getBoundingBox().top() + 5}, .anchor = Anchor::Bottom, .scale = 0.8f});
    }
};

// The attached props in a row, which scrolls when they do not fit.
struct MailAttachList : Node {
    explicit MailAttachList(const std::vector<KAWARDPROPINFO>& props) {
        // At 150 per cell, five props take 750 and fit into 816; six need 900, so the list is cut
        // to 816 and scrolling is enabled.
        const float width = MailAttachCell::kSize.width * static_cast<float>(props.size());
        setSize({std::min(width, kPanelWidth), MailAttachCell::kSize.height});
        auto* row = add(make<engine::ListView>(getSize(), engine::Axis::Horizontal));
        row->setTouchEnabled(width > kPanelWidth);
        for (const KAWARDPROPINFO& prop : props) row->append(make<MailAttachCell>(prop));
    }
};

// The text is Base64 around a serialized InnerLink. Undecodable text is parsed as empty, and a
// failed parse is cleared so that half-read fields are not used. The partial parse also accepts a
// message whose required fields are missing.
QYINNERLINK readInnerLink(const std::string& extra) {
    InnerLink link;
    if (!link.ParsePartialFromString(util::base64::decodeStrict(extra).value_or(""))) link.Clear();
    return {InnerLinkType{link.type()}, link.fst_level(), link.snd_level(), ""};
}

// The range test relies on the order in which InnerLinkType declares its values from QA to Share.
// Types that fail here are turned away by followInnerLink.
bool isOpenToMail(InnerLinkType type) {
    using enum InnerLinkType;
    return type == Shop || type == Task || type == Bet || type == Sign || (type >= QA && type <= Share);
}

}  // namespace

MailDetailDialog::MailDetailDialog(QYMAIL mail) : m_mail(std::move(mail)) {
    initWidgetBg({887, 583});
    initWidgetTitle("邮件详情", "fonts/common_fnt_8.fnt");
    setTouchBlankEnable(false);
    addBody();
    if (m_mail.hasattach && !m_mail.attach.empty()) {
        container()->add(make<MailAttachList>(m_mail.attach),
                         {.at = {containerWidth() / 2, 120}, .anchor = Anchor::Bottom});
    }
    m_menu = container()->add(make<Node>());
    updateMenu();
}

void MailDetailDialog::addBody() {
    // A mail with attachments gives up 120 of the panel's height to leave room for the row below.
    const float height = m_mail.hasattach ? 270 : 390;
    auto* panel = container()->add(nineSlice("bg/bg_brown_light_round.png", Size{kPanelWidth, height}, {18, 18, 1, 1}),
                                   {.at = {containerWidth() / 2, containerHeight() - 55}, .anchor = Anchor::Top});
    auto* view = panel->add(make<engine::ScrollView>(Size{800, height - 20}), {.at = {8, 10}});
    auto* text =
        view->content()->add(label(m_mail.content, 28, Palette::Brown), {.at = {5, 0}, .anchor = Anchor::BottomLeft});
    text->setDimensions(790);
    text->setAlignment(TextAlign::Left);
    // Wrapping at 790 decides the height, so the content size can be taken only after
    // setDimensions.
    view->setContentSize({800, text->getHeight()});
}

void MailDetailDialog::updateData(QYMAIL mail) {
    m_mail = std::move(mail);
    updateMenu();
}

void MailDetailDialog::updateMenu() {
    m_menu->removeAllChildren();
    m_menu->add(createActionButton(), {.at = {containerWidth() / 2, 38}, .anchor = Anchor::Bottom});
}

// The order of the tests is the priority: a link mail with an unclaimed attachment offers the
// claim first, and its link once updateData brings a claimed copy. The grey button is left for
// mails without a link whose attachment has been claimed.
RefPtr<Button> MailDetailDialog::createActionButton() {
    const auto button = [](const std::string& text, Button::Callback action) {
        return labelButton(LabelButtonStyle::BorderGreenM, text, 220, std::move(action));
    };
    if (m_mail.hasUnclaimedAttach())
        return button("领取奖励", withClick([this] { dispatchEvent(EVT_MAIL_ATTACH, m_mail.id); }));
    if (m_mail.type == MAIL_TYPE::WebLink)
        return button("立即前往", withClick([this] { PlatformFunction::openURL(m_mail.extra); }));
    if (m_mail.type == MAIL_TYPE::InnerLink)
        return button(m_mail.btntxt.empty() ? "立即前往" : m_mail.btntxt, [this] { followInnerLink(); });
    if (!m_mail.hasattach) return button("我知道了", [this] { onClose(); });

    const auto claimed = button("已领取", {});
    claimed->setEnabled(false);
    claimed->setGray(true);
    return claimed;
}

void MailDetailDialog::followInnerLink() {
    const QYINNERLINK link = readInnerLink(m_mail.extra);
    if (!isOpenToMail(link.type)) return tip("您的游戏版本过低，请更新后再来吧");
    // Calls the base version so that the mail list is not requested again on the way to the link's
    // target. The link is a local copy, so it stays valid after the dialog has closed.
    BaseDialog::onClose();
    dispatchEvent(EVT_INNER_LINK, link);
}

void MailDetailDialog::onClose() {
    dispatchEvent(EVT_MAIL_UPDATE_LIST);
    BaseDialog::onClose();
}
