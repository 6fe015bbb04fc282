#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace config {

// Pins the archive of one version of an attached game.
struct AttachedGamePin {
    int gameId = 0;
    int version = 0;
    std::string sha256;  // Lower-case hexadecimal.
};

// The settings of one deployment: hosts, keys and the operator's texts. They are read from deployment.json, which
// stays outside version control; docs/deployment.md describes each. What the file leaves out keeps its default.
struct Deployment {
    // A host may carry a port and a scheme ("https://example.com:8443"), and has no trailing slash.
    std::string serverHost;
    std::string updateHost;

    std::string redirectLinkTemplate = "https://example.com/zozi/download?%s";
    std::string contractLink = "https://example.com/zozi/contract.html";
    std::string storeId;
    std::string storeDownloadLinkTemplate = "https://example.com/store/app/%s";
    std::string storeLookupLinkTemplate = "https://example.com/store/lookup?id=%s";

    std::string alipayIconUrl;
    std::string wechatIconUrl;
    std::string mobileFeePictureUrl;

    std::string umengAppKey;
    std::string buglyAppId;
    std::string wxAppId;
    std::string wxAppSecret;
    std::string qqAppId;
    std::string qqAppKey;
    std::string sinaAppId;
    std::string sinaAppSecret;

    std::string scriptKey;
    std::string scriptSign;
    int scrambleMask = 0x5A;

    std::string qqGroupNumber = "暂无";
    std::string agentContact = "暂无";
    std::string lotteryDisclaimer = "本活动最终解释权归运营方所有，如有疑问请联系客服";

    std::string productName = "zozi";
    std::vector<std::string> legalNotice{"抵制不良游戏 拒绝盗版游戏", "适度游戏益脑 沉迷游戏伤身"};
    // The names behind design, development, art, testing and operations, in this order.
    std::vector<std::string> teamMembers{"zozi 策划组", "zozi 开发组", "zozi 美术组", "zozi 测试组", "zozi 运营组"};

    // Where attached games may come from, besides the web server's host.
    std::vector<std::string> attachedGameOrigins;
    std::vector<AttachedGamePin> attachedGamePins;

    // The pinned SHA-256 of that archive, or nothing.
    std::optional<std::string> findPin(int gameId, int version) const;
};

const Deployment& deployment();
void setDeployment(Deployment settings);

// Replaces the settings with those of a JSON text or file. Gives one line saying what is wrong, and then changes
// nothing. A file that does not exist is no error: it leaves the defaults, which name no server.
[[nodiscard]] std::optional<std::string> parseDeployment(std::string_view json);
[[nodiscard]] std::optional<std::string> loadDeployment(const std::string& path);

// Points both the web server and the update server at one host.
void overrideServerHosts(const std::string& host);

}  // namespace config
