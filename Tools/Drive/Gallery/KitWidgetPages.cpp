/*
 * Lays out the reusable widgets on sample sheets, without a server. Each show function fills part
 * of a sheet, and page combines one or more of them into a gallery page, calling them in the order
 * listed. Functions that share a sheet must keep to their own area, since nothing arranges them:
 * showPlayers stays at y 380 and above, while showAmounts stays at 300 and below. The overlays are
 * the exception, as they ignore the sheet and use the window or the running scene.
 */
#include "Tools/Drive/Gallery.h"
#include "UI/Menus/CommonMenu.h"
#include "UI/Menus/ListMenu.h"
#include "UI/Overlays/ConnectingLayer.h"
#include "UI/Overlays/WaitingLayer.h"
#include "UI/RichText/RichTextScrollPanel.h"
#include "UI/RichText/SingleLine.h"
#include "UI/Widgets/Avatar.h"
#include "UI/Widgets/CountBar.h"
#include "UI/Widgets/MoneyBar.h"
#include "UI/Widgets/Nickname.h"
#include "UI/Widgets/PropIcon.h"
#include "UI/Widgets/StatusWidgets.h"

namespace {

void showButtons(Node* sheet) {
    // Relies on the styles being numbered from 0 without gaps and on GreenXL being the last. A
    // style added after it would not be drawn until this bound is changed.
    for (int style = 0; style <= static_cast<int>(LabelButtonStyle::GreenXL); ++style) {
        // Five buttons go in a row, filled from the top left. Style 7 is in column 2 of row 1, so
        // it lands at x = 640, y = 530. The grid has room for 20 styles, because a fifth row would
        // fall on y = 170, where the next buttons stand.
        sheet->add(labelButton(LabelButtonStyle{style}, "确 定", 230, {}),
                   {.at = {140 + style % 5 * 250, 650 - style / 5 * 120}});
    }
    const auto green = LabelButtonStyle::GreenM;
    sheet->add(labelButton(green, "系统字体", 200, {}, LabelButtonFontType::System), {.at = {140, 170}});
    // add returns the node it has just taken in, so a state such as selected or disabled can be
    // set in the same statement.
    sheet->add(labelButton(green, "确 定", 200, {}), {.at = {390, 170}})->setSelected(true);
    sheet->add(LabelButton::createDisabledButton(green, "确 定", 200, {}), {.at = {640, 170}})->setEnabled(false);
    sheet->add(LabelButton::createLabelButton("忘记密码", {}, Palette::Gold, 28, {.skewed = true}), {.at = {890, 170}});
    const IconButtonLook look{.background = "button/btn_green_m.png",
                              .icon = "icon/icon_money.png",
                              .size = {230, 76},
                              .text = "商 店",
                              .iconOffset = {-60, 0}};
    sheet->add(LabelButton::createTxtSpriteButton(look, {}), {.at = {1140, 170}});
    sheet->add(pictureButton("button/btn_x.png", {}), {.at = {140, 65}})->setSelected(true);
    sheet->add(make<CommonMenuItem>("button/btn_x.png", nullptr), {.at = {390, 65}})->setRedPointVisible(true);
}

void showPlayers(Node* sheet) {
    sheet->add(make<Avatar>(), {.at = {120, 600}, .scale = 0.4f})->updateOfflineName("face/face1.png");
    // This head is given no picture and shows how the widget looks before one arrives. The next
    // two have pictures, one with the default frame and one with the frame hidden.
    sheet->add(make<Head>(), {.at = {300, 600}});
    sheet->add(make<Head>(), {.at = {420, 600}})->update("face/face0.png");
    sheet->add(make<Head>(Head::Frame::Hidden), {.at = {540, 600}})->update("face/face1.png");
    sheet->add(make<Nickname>("湘江边上的雀神", 26), {.at = {640, 610}});
    sheet->add(make<Nickname>("小胡", 26, Nickname::Background::Gray), {.at = {640, 555}});
    sheet->add(make<IDBar>("ID:100001"), {.at = {850, 590}});
    sheet->add(make<Battery>(), {.at = {1080, 600}});
    sheet->add(make<CurrentTime>(24), {.at = {1190, 600}});
    sheet->add(make<PropIcon>(PropId::Beans), {.at = {60, 380}});
    sheet->add(make<PropIcon>(PropId::Horn), {.at = {260, 380}});
}

void showAmounts(Node* sheet) {
    // The three kinds stand in columns 320 apart, at x = 60, 380 and 700. The single bars after
    // the loop use x = 1020, which would be the fourth column.
    float x = 60;
    for (const auto kind : {CurrencyKind::Beans, CurrencyKind::Coins, CurrencyKind::Prop}) {
        MoneyBar::QYBARINFO info{.type = kind,
                                 .amount = 128000,
                                 .background = "bg/bg_gray_round.png",
                                 .capInsets = {25, 20, 1, 1},
                                 .width = 180,
                                 .autoWiden = true,
                                 .propId = PropId::BeanTicket};
        sheet->add(make<MoneyBar>(info), {.at = {x, 280}});
        // The same bar is updated after it was built. The amount has twelve digits and does not
        // fit in 32 bits, so it tries both the 64-bit path and the widening from the base width of
        // 180.
        sheet->add(make<MoneyBar>(info), {.at = {x, 200}})->update(123456789012, false);
        sheet->add(make<MoneyInfo>(kind, 128000, PropId::Ticket), {.at = {x, 120}});
        x += 320;
    }
    sheet->add(make<MoneyBar>("icon/icon_money_small.png", "12.8万"), {.at = {1020, 300}});
    const COUNTBARINFO count{"bg/bg_gray_round.png", "props/2010.png", "icon/icon_add_money.png", 150};
    sheet->add(make<CountBar>(count), {.at = {1020, 140}})->update(42);
}

void showListMenu(Node* sheet) {
    auto* list = sheet->add(make<ListMenuNode>(), {.at = {1080, 200}});
    const auto panel = make<ListMenuPanel>(ListMenuPanel::Look{{170, 203},
                                                               {150, 55},
                                                               "bg/bg_brown_deep_round.png",
                                                               "button/btn_flat_green.png",
                                                               "button/btn_flat_yellow.png",
                                                               6,
                                                               13},
                                           nullptr);
    // The entries must be in place before the mark is set further down, as the mark refers to an
    // entry by its index; index 0 is the first one.
    panel->updateListInfo({"猜3局", "猜5局", "猜8局"}, 32);
    list->setListPanel(panel, 63);
    const Size size{165, 70};
    const ListMenu::Look title{nineSlice("button/btn_green_s.png", size, {40, 0, 1, 70}),
                               size,
                               32,
                               {26, 120, 77},
                               -2,
                               "bg/bg_deep_green_triangle.png"};
    // The callback holds list as a plain pointer because the menu is handed to list itself. A
    // counted reference would make the two keep each other alive.
    list->setMenu(make<ListMenu>("猜3局", title, [list] { list->doPanelAnimation(); }));
    list->updatePanelTipMark(true, 0, ListMenuPanel::MarkSide::Right);
    // Makes the same call as a tap on the menu, so the page shows the list without needing a tap.
    // It comes last because it needs the panel and the menu to be set.
    list->doPanelAnimation();
}

void showRichTexts(Node* sheet) {
    // One message mixes the kinds of element a line can hold: a player's name, plain text, a
    // picture and a custom picture. Both widgets below get this same message, so the single line
    // can be compared with the scrolling panel at the same width of 700.
    const std::vector<QYRICHTEXT> message{
        {Palette::Cyan, "湘江雀神", RICH_ELEMENT_TYPE::Custom, "", RICH_CUSTOM_TYPE::Player},
        {Colors::White, "：三缺一，长沙麻将八局，等你来，输了的请吃臭豆腐 "},
        {.type = RICH_ELEMENT_TYPE::Picture, .image = "icon/icon_money_small.png"},
        {.type = RICH_ELEMENT_TYPE::Custom, .image = "txt/txt_click_join.png", .customType = RICH_CUSTOM_TYPE::Privy},
    };
    sheet->add(make<SingleLine>(700, 26), {.at = {450, 660}})->showText(message);
    auto* history = sheet->add(make<RichTextScrollPanel>(Size{700, 400}, 20), {.at = {450, 150}});
    for (int i = 0; i < 6; ++i) history->append(message);
    // The tip is asked for after the six messages are in, so there is a history for it to refer
    // to.
    history->showNewTip();
}

void showOverlays(Node*) {
    // The prompts are placed in window coordinates, so the middle is half the real width: 800 in a
    // window 1600 wide, not the sheet's 640.
    const float x = windowSize().width / 2;
    ConnectingLayer::getInstance()->show("正在连接服务器…");
    showWaiting();
    toastAt(620, "用户名必须以字母开头");
    promptBlackText(runningScene(), 500, "黑色的提示", 3, x);
    promptGreenText(runningScene(), 130, "对手已经离开", 36, Palette::Gold, true, 3, x);
}

// The parts are plain function pointers, so they cannot capture anything and get what they need
// from the sheet they are passed.
GalleryPage page(const std::string& name, std::vector<void (*)(Node*)> parts) {
    const auto open = [=](Driver&) {
        Node* main = appView->getLayer(LAYER::Main);
        // The colour goes on the main layer before the sheet and outside it, so it lies behind the
        // widgets and is not scaled with them.
        main->add(make<ColorLayer>(Color{22, 96, 76}));
        // The sheet is laid out at 1280 x 720 and scaled whole, so that every widget shows at any window size.
        Node* sheet = main->add(make<Node>(Size{1280, 720}),
                                {.at = windowSize().center(), .anchor = Anchor::Center, .scale = WindowUtil::scaleFit});
        for (const auto show : parts) show(sheet);
    };
    return {"kit-" + name, open, GalleryPage::Start::NoServer};
}

const GalleryPages pages{
    page("buttons", {showButtons}),
    page("widgets", {showPlayers, showAmounts}),
    page("texts-and-list", {showRichTexts, showListMenu}),
    page("overlays", {showOverlays}),
};

}  // namespace
