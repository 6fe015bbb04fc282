#pragma once

#include <vector>

#include "App/Framework/HostServices.h"
#include "Platform/Desktop/BrowserOpener.h"

// Stands in for a phone. Shared and saved pictures go to a folder, a shared page to the clipboard, and a payment moves
// no money and says so.
class DesktopHost : public HostServices {
public:
    // A headless host leaves the desktop alone and notes what it was asked instead.
    enum class Mode { Interactive, Headless };

    explicit DesktopHost(Mode mode) : m_mode(mode) {}

    // One line per request to a headless host, such as "shareImage 1 /data/screenshot.jpg".
    const std::vector<std::string>& calls() const { return m_calls; }
    // How the next shares and saves end.
    void setSharesSucceed(bool succeed) { m_sharesSucceed = succeed; }
    // What the next update checks find.
    void offerUpdate(ClientUpdate update) { m_update = std::move(update); }
    // What opens the links of an interactive host.
    void useBrowserOpener(BrowserOpener opener) { m_browser = std::move(opener); }

    std::string getMobileID() override;
    float getBatteryLevel() override;
    void openURL(const std::string& url) override;
    void showFeedback() override;
    void copyText(const std::string& text) override;
    void sharePage(SocialPlatform platform, SocialPageCategory category, const std::string& title,
                   const std::string& text, const std::string& link, Finished finished) override;
    void shareImage(SocialPlatform platform, const std::string& path, Finished finished) override;
    void saveImage(const std::string& path, Finished finished) override;
    void payWithAlipay(const std::string& orderInfo, const std::string& sign, Done ended) override;
    void payWithWeChat(const WeChatPayRequest& request, Done ended) override;
    void checkUpdate(UpdateListener listener) override;
    void startCrashReports(const std::string& appId, const std::string& version, const std::string& channel) override;
    void reportScriptError(const std::string& message) override;
    void startAnalytics(const std::string& appKey, const std::string& channel) override;
    void countEvent(const std::string& name) override;
    void reportPayment(const PaymentReport& report) override;

private:
    bool isInteractive() const { return m_mode == Mode::Interactive; }
    void note(std::string call);
    void tell(const std::string& text) const;
    void keepPicture(const std::string& path, Finished finished);
    void pretendToPay(Done ended);

    Mode m_mode;
    std::vector<std::string> m_calls;
    bool m_sharesSucceed = true;
    ClientUpdate m_update;
    BrowserOpener m_browser;
    int m_picturesKept = 0;
};
