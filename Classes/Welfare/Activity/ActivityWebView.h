#pragma once

#include "Engine/Widgets/WebView.h"
#include "Shared/Records/ActivityRecords.h"
#include "UI/Overlays/ModalLayer.h"

// A web page under a title bar, sliding in over the whole screen. When the page hands over an in-app link, the view
// slides away and the link is followed.
class ActivityWebView : public util::ModalLayer {
public:
    explicit ActivityWebView(WebPage page);

protected:
    bool onKeyReleased(Key key) override;
    void onExit() override;

private:
    void addBackground();
    void addTitleBar();
    void addShareRow(Node* bar);
    void toggleShareRow();
    void showContent();
    void onLoadEnded();
    void onLoadFailed();
    // Only the first call counts.
    void leave(const QYINNERLINK& link = {.type = InnerLinkType::None});

    WebPage m_page;
    Node* m_placeholder = nullptr;
    Node* m_shareRow = nullptr;
    Node* m_failureNotice = nullptr;
    engine::WebView* m_webView = nullptr;
    bool m_isShareRowOpen = false;
    bool m_isLeaving = false;
};
