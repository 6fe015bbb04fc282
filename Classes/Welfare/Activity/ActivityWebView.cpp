/*
 * Slides a page frame in from the right, creates the web view when the slide has ended, and shows
 * it once the page has loaded. Until then the player sees a placeholder text. A failed load puts a
 * notice with a way back in its place. The back button, the back key and in-app links all go
 * through leave, which slides the frame out and removes it. The loading indicator is a shared one,
 * so onExit takes it down.
 */
#include "Welfare/Activity/ActivityWebView.h"

#include "App/Util/PlatformFunction.h"
#include "Shared/Events/ActivityEvents.h"
#include "UI/Overlays/WaitingLayer.h"
#include "Welfare/Links/PageLink.h"

namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kShareFadeTime = 0.5f;

struct ShareTarget {
    SocialPlatform platform;
    const char* icon;
    // Distance from the right end of the bar to the button's right edge. The button that opens the
    // row sits at 40, so the row begins at 120 and goes on in steps of 90.
    float fromRight;
};
constexpr ShareTarget kShareTargets[] = {
    {SocialPlatform::WECHAT_TIMELINE, "icon/share/wechattimeline.png", 120},
    {SocialPlatform::SINA_WEIBO, "icon/share/sina.png", 210},
    {SocialPlatform::WECHAT_SESSION, "icon/share/wechatsession.png", 300},
    {SocialPlatform::QQ_FRIEND, "icon/share/qq.png", 390},
    {SocialPlatform::QQ_ZONE, "icon/share/qzone.png", 480},
};

// A border that runs up from its bottom left corner.
RefPtr<Node> border(float length) {
    constexpr auto kImage = "activity/bg_shop_frame.png";
    // The length is divided by the scale that place applies next, so the strip ends up exactly as
    // long as asked. At a scale of 1.2, a length of 960 gives a strip of 800, drawn 960 long.
    const auto strip = nineSlice(kImage, Size{imageSize(kImage).width, length / WindowUtil::scaleFit});
    strip->place({.anchor = Anchor::BottomLeft, .scale = WindowUtil::scaleFit});
    return strip;
}

}  // namespace

ActivityWebView::ActivityWebView(WebPage page) : ModalLayer(Colors::Transparent), m_page(std::move(page)) {
    addBackground();
    addTitleBar();
    setKeyEnabled(true);
    setX(getWidth());
    // Loading waits for the end of the slide. If the player leaves earlier, leave stops this
    // sequence and no web view is ever made.
    run(act::sequence(act::moveTo(kSlideTime, {0, 0}), act::call([this] { showContent(); })));
}

void ActivityWebView::addBackground() {
    add(nineSlice("bg/bg_dialog_big.png", getSize()), {.at = getCenter()})->setHidesWhatLiesBelow(Hides::ItsBox);
    add(border(getHeight()));
    // The negative scale mirrors the strip, so it reaches inwards from the right edge. The next
    // one is turned a quarter about the bottom right corner to run along the bottom.
    add(border(getHeight()), {.at = {getWidth(), 0}})->setScaleX(-WindowUtil::scaleFit);
    add(border(getWidth()), {.at = {getWidth(), 0}, .rotation = -90});
    m_placeholder = add(label("客官稍等，精彩内容马上就来...", 26, Palette::Brown),
                        {.at = getCenter(), .scale = WindowUtil::scaleFit});
}

void ActivityWebView::addTitleBar() {
    constexpr auto kImage = "activity/bg_activity_web.png";
    Node* bar = add(nineSlice(kImage, Size{getWidth() / WindowUtil::scaleFit, imageSize(kImage).height}),
                    {.at = {0, getHeight()}, .anchor = Anchor::TopLeft, .scale = WindowUtil::scaleFit, .z = 1});
    const float y = bar->getHeight() / 2 + 8;
    const Node* back = bar->add(pictureButton("button/btn_arrow_back.png", withClick([this] { leave(); })),
                                {.at = {30, y}, .anchor = Anchor::Left, .scale = 0.9f});
    // The divider and the title are each placed from the right edge of what stands before them, so
    // a wider back button pushes both along.
    const Node* divider = bar->add(nineSlice("activity/bg_div_line.png", Size{4, 42}),
                                   {.at = {back->getBoundingBox().right() + 20, y}, .anchor = Anchor::Left});
    bar->add(label(m_page.title, 30, Palette::Brown),
             {.at = {divider->getBoundingBox().right() + 20, y}, .anchor = Anchor::Left});
    addShareRow(bar);
}

// No page is offered for sharing at present, so the button that opens the row stays hidden.
void ActivityWebView::addShareRow(Node* bar) {
    const Vec2 right{bar->getWidth(), bar->getHeight() / 2 + 8};
    bar->add(pictureButton("activity/btn_web_share.png", withClick([this] { toggleShareRow(); })),
             {.at = right - Vec2{40, 0}, .anchor = Anchor::Right, .visible = false});
    m_shareRow = bar->add(make<Node>(), {.at = right, .opacity = 0, .visible = false});
    // The row is an empty node, so its fades show only if its opacity is passed down to the
    // buttons.
    m_shareRow->setCascadeOpacity(true);
    for (const ShareTarget& target : kShareTargets) {
        const auto share = withClick([this, platform = target.platform] {
            PlatformFunction::sharePage(platform, SocialPageCategory::Activity, m_page.title, "蓝橙zozi", m_page.url);
        });
        m_shareRow->add(pictureButton(target.icon, share),
                        {.at = {-target.fromRight, 0}, .anchor = Anchor::Right, .scale = 0.55f});
    }
}

void ActivityWebView::toggleShareRow() {
    m_isShareRowOpen = !m_isShareRowOpen;
    // Without this, a tap during a fade-out would leave the old sequence running, and its final
    // hide would take away the row that is just opening. The row is shown before it fades in and
    // hidden after it has faded out.
    m_shareRow->stopAllActions();
    m_shareRow->run(m_isShareRowOpen ? act::sequence(act::show(), act::fadeIn(kShareFadeTime))
                                     : act::sequence(act::fadeOut(kShareFadeTime), act::hide()));
}

void ActivityWebView::showContent() {
    const float fit = WindowUtil::scaleFit;
    // Before scaling, this leaves 20 free on either side, 18 below and 69 above for the title bar,
    // since 87 - 18 = 69.
    m_webView = add(make<engine::WebView>(Size{getWidth() - 40 * fit, getHeight() - 87 * fit}),
                    {.at = Vec2{20, 18} * fit, .anchor = Anchor::BottomLeft, .visible = false});
    m_webView->setScheme(kPageLinkScheme);
    m_webView->onSchemeLink = [this](const std::string& url) { leave(readPageLink(url)); };
    m_webView->onLoadStarted = [fit](const std::string&) { LoadingLayer::sharedInstance()->show(-110 * fit); };
    m_webView->onLoaded = [this](const std::string&) { onLoadEnded(); };
    m_webView->onFailed = [this](const std::string&) { onLoadFailed(); };
    // Loading starts last, when all handlers are set, so that none of its events is missed.
    m_webView->load(m_page.url);
}

void ActivityWebView::onLoadEnded() {
    LoadingLayer::sharedInstance()->hide();
    m_webView->setVisible(true);
}

// An empty page would leave the player before a blank screen, so the frame says what happened and offers the way back.
// A link of the page that fails ends there too, in place of the page it left.
void ActivityWebView::onLoadFailed() {
    LoadingLayer::sharedInstance()->hide();
    m_placeholder->setVisible(false);
    m_webView->setVisible(false);
    // Later failures still hide the indicator and the web view, but the notice is built only once.
    if (m_failureNotice) return;
    const float fit = WindowUtil::scaleFit;
    m_failureNotice = add(make<Node>());
    m_failureNotice->add(label("页面没能打开，请稍后再试", 26, Palette::Brown),
                         {.at = getCenter() + Vec2{0, 40 * fit}, .scale = fit});
    m_failureNotice->add(labelButton(LabelButtonStyle::BorderGreenM, "返 回", 200, withClick([this] { leave(); })),
                         {.at = getCenter() - Vec2{0, 40 * fit}, .scale = fit});
}

bool ActivityWebView::onKeyReleased(Key key) {
    if (key == Key::Back) leave();
    // The back key is claimed even when the view is already sliding away. Other keys are passed
    // over.
    return key == Key::Back;
}

void ActivityWebView::leave(const QYINNERLINK& link) {
    // exchange sets the flag and returns its old value, so a second call during the slide neither
    // restarts it nor sends another link.
    if (std::exchange(m_isLeaving, true)) return;
    stopAllActions();
    // The link is captured by value because the reference may be to a temporary, such as the
    // default argument, which is gone when the slide ends. The event is sent before
    // removeFromParent, which may release the view.
    run(act::sequence(act::moveTo(kSlideTime, {getWidth(), 0}), act::call([this, link] {
                          if (link.type != InnerLinkType::None) dispatchEvent(EVT_INNER_LINK, link);
                          removeFromParent();
                      })));
}

void ActivityWebView::onExit() {
    // There is no web view if the player left before the slide-in ended. The indicator is hidden
    // in any case, so that it does not outlive a page still loading.
    if (m_webView) m_webView->stopLoading();
    LoadingLayer::sharedInstance()->hide();
}
