/*
 * Supplies names and icons for robot players by index. System names are composed rather than
 * stored: the index is split by remainder and quotient into a surname and a given name. Offline
 * names come from a short list, whose length also limits the icon number.
 */
#include "App/Config/RobotNames.h"

#include "App/Config/ClampedAt.h"

namespace config {
namespace {

constexpr int kTotalSysNames = 1041;

// Each system name is a different pair from these two lists.
constexpr const char* kSurnames[]{"王", "李", "张", "刘", "陈", "杨", "黄", "赵", "周", "吴",   "徐",
                                  "孙", "胡", "朱", "高", "林", "何", "郭", "马", "罗", "梁",   "宋",
                                  "郑", "谢", "韩", "唐", "冯", "董", "萧", "程", "曹", "欧阳", "上官"};
constexpr const char* kGivenNames[]{"伟",   "芳",   "敏",   "静",   "磊",   "洋",   "勇",   "艳",
                                    "杰",   "娟",   "涛",   "霞",   "子涵", "雨桐", "浩然", "思远",
                                    "嘉怡", "文博", "晓燕", "志强", "春梅", "建华", "秀英", "海波",
                                    "丽君", "国庆", "玉兰", "家豪", "欣悦", "明轩", "若曦", "天佑"};
// 33 surnames by 32 given names make 1056 pairs. With fewer pairs than names, the quotient in
// getSysName would run past kGivenNames.
static_assert(std::ssize(kSurnames) * std::ssize(kGivenNames) >= kTotalSysNames);

constexpr const char* kOfflineNicks[]{"zozi",     "四川麻将", "广东麻将", "武汉麻将", "杭州麻将",
                                      "南京麻将", "东北麻将", "红中麻将", "转转麻将", "斗地主",
                                      "跑得快",   "跑胡子",   "掼蛋",     "升级",     "双扣"};

}  // namespace

int getTotalSysNames() {
    return kTotalSysNames;
}

std::string getSysName(int index) {
    const auto entry = static_cast<size_t>(std::clamp(index, 0, kTotalSysNames - 1));
    // The surname changes fastest: index 40 gives 40 % 33 = 7 and 40 / 33 = 1, which is 赵芳. No two
    // indexes below 1056 share a pair.
    return std::string(kSurnames[entry % std::size(kSurnames)]) + kGivenNames[entry / std::size(kSurnames)];
}

int getTotalOfflineNick() {
    return std::ssize(kOfflineNicks);
}

std::string getOfflineNick(int index) {
    return clampedAt(kOfflineNicks, index);
}

std::string getOfflineIconRes(int index) {
    return "face/icon_" + std::to_string(std::clamp(index, 0, getTotalOfflineNick() - 1)) + ".png";
}

}  // namespace config
