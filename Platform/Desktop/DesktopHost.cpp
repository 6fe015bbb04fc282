#include "Platform/Desktop/DesktopHost.h"

#include <SDL.h>

#include <filesystem>
#include <random>
#include <thread>

#include "App/Config/Deployment.h"
#include "App/Util/Url.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Services/Files.h"
#include "UI/Overlays/Toast.h"

using engine::Files;
using engine::MainQueue;

// The launch stores the id, so it is asked for once. It is a guest's only credential and must not be guessable.
std::string DesktopHost::getMobileID() {
    std::random_device entropy;
    return engine::format("%08x%08x%08x%08x", entropy(), entropy(), entropy(), entropy());
}

float DesktopHost::getBatteryLevel() {
    int percent = -1;
    if (isInteractive()) SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? 100 : percent;
}

// The library's own opener reports success where no browser can be started, so the desktop's opener is run and heard.
void DesktopHost::openURL(const std::string& url) {
    note("openURL " + url);
    if (!isInteractive() || !util::url::isWebLink(url)) return;
    m_browser.open(url, [](bool opened) {
        if (!opened) toast("无法打开浏览器");
    });
}

void DesktopHost::showFeedback() {
    note("showFeedback");
    tell("请加入QQ群反馈：" + config::deployment().qqGroupNumber);
}

void DesktopHost::copyText(const std::string& text) {
    note("copyText " + text);
    if (isInteractive()) SDL_SetClipboardText(text.c_str());
}

void DesktopHost::sharePage(SocialPlatform platform, SocialPageCategory category, const std::string& title,
                            const std::string& text, const std::string& link, Finished finished) {
    note(engine::format("sharePage %d %d %s|%s|%s", platform, category, title, text, link));
    const bool succeeded =
        m_sharesSucceed && (!isInteractive() || SDL_SetClipboardText((title + "\n" + text + "\n" + link).c_str()) == 0);
    if (succeeded) tell("分享内容已复制到剪贴板");
    MainQueue::post([=] { finished(succeeded); });
}

void DesktopHost::shareImage(SocialPlatform platform, const std::string& path, Finished finished) {
    note(engine::format("shareImage %d %s", platform, path));
    keepPicture(path, std::move(finished));
}

void DesktopHost::saveImage(const std::string& path, Finished finished) {
    note("saveImage " + path);
    keepPicture(path, std::move(finished));
}

void DesktopHost::payWithAlipay(const std::string& orderInfo, const std::string& sign, Done ended) {
    note("payWithAlipay " + orderInfo + " " + sign);
    pretendToPay(std::move(ended));
}

void DesktopHost::payWithWeChat(const WeChatPayRequest& r, Done ended) {
    note(engine::format("payWithWeChat %s %s %s %s %s %s", r.partnerId, r.nonceStr, r.package, r.prepayId, r.timestamp,
                        r.sign));
    pretendToPay(std::move(ended));
}

void DesktopHost::checkUpdate(UpdateListener listener) {
    note("checkUpdate");
    MainQueue::post([listener = std::move(listener), update = m_update] {
        listener.onBegan();
        update.version.empty() ? listener.onNoUpdate() : listener.onUpdate(update);
    });
}

void DesktopHost::startCrashReports(const std::string&, const std::string& version, const std::string& channel) {
    engine::log("CrashReport >>> version=%s channel=%s", version, channel);
}

void DesktopHost::reportScriptError(const std::string& message) {
    engine::log("CrashReport >>> %s", message);
}

void DesktopHost::startAnalytics(const std::string&, const std::string& channel) {
    engine::log("Analytics >>> channel=%s", channel);
}

void DesktopHost::countEvent(const std::string& name) {
    note("countEvent " + name);
    engine::log("Analytics >>> %s", name);
}

void DesktopHost::reportPayment(const PaymentReport& r) {
    const auto line = engine::format("reportPayment %.2f %d %s %d %.2f", r.cash, r.source, r.item, r.amount, r.price);
    note(line);
    engine::log("Analytics >>> %s", line);
}

void DesktopHost::note(std::string call) {
    if (!isInteractive()) m_calls.push_back(std::move(call));
}

void DesktopHost::tell(const std::string& text) const {
    if (isInteractive()) toast(text);
}

void DesktopHost::keepPicture(const std::string& path, Finished finished) {
    const auto copy = Files::dataPath(engine::format("pictures/%d-%d%s", engine::Clock::wallTime(), ++m_picturesKept,
                                                     std::filesystem::path(path).extension().string()));
    const auto bytes = Files::read(path);
    const bool succeeded = m_sharesSucceed && bytes && Files::write(copy, *bytes);
    if (succeeded) {
        engine::log("DesktopHost >>> the picture is in %s", copy);
        tell("图片已保存到数据目录的 pictures 文件夹");
    }
    MainQueue::post([=] { finished(succeeded); });
}

void DesktopHost::pretendToPay(Done ended) {
    engine::log("DesktopHost >>> payments on the desktop move no money");
    tell("桌面版不会实际扣款");
    // A payment service answers from a thread of its own.
    std::jthread([&ended] { MainQueue::post(std::move(ended)); }).join();
}
