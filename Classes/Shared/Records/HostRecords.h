#pragma once

#include <string>

enum class SocialPlatform { WECHAT_SESSION = 0, WECHAT_TIMELINE = 1, QQ_FRIEND = 2, QQ_ZONE = 3, SINA_WEIBO = 4 };

// Passed to the host unchanged with a shared page.
enum class SocialPageCategory { Common = 0, Activity = 2 };

// A newer client that the host found.
struct ClientUpdate {
    std::string description;
    std::string version;
    std::string link;
};

// What WeChat needs to collect the payment of an order.
struct WeChatPayRequest {
    std::string partnerId;
    std::string nonceStr;
    std::string package;
    std::string prepayId;
    std::string timestamp;
    std::string sign;
};
