/*
 * Orders and draws the option buttons of the Changsha table: arrange weighs each offered option
 * with priorityOf, and getOptionRes picks the image, leaving the options without a Changsha image
 * to the base class.
 */
#include "ChangSha/View/CSOptionLayer.h"

#include <algorithm>

namespace {

int priorityOf(OPT_TYPE option) {
    switch (option) {
        case OPT_TYPE::KongYao: return 6;
        case OPT_TYPE::Kong: return 5;
        case OPT_TYPE::Pong: return 4;
        case OPT_TYPE::Chow:
        case OPT_TYPE::HandHu:
        case OPT_TYPE::HaiDi: return 3;
        case OPT_TYPE::Hu: return 2;
        case OPT_TYPE::Pass: return 0;
        default: return 1;
    }
}

}  // namespace

// The list ends lightest first, and equal weights swap their incoming order: Pong, Chow, HandHu,
// Pass (4, 3, 3, 0) becomes Pass, HandHu, Chow, Pong.
CSOptionLayer::Options CSOptionLayer::arrange(Options options) const {
    std::ranges::stable_sort(options, std::greater{}, priorityOf);
    std::ranges::reverse(options);
    return options;
}

std::string CSOptionLayer::getOptionRes(OPT_TYPE option) const {
    switch (option) {
        case OPT_TYPE::Chow: return "changsha/button/btn_cs_chow.png";
        case OPT_TYPE::HandHu: return "changsha/button/btn_cs_handhu.png";
        case OPT_TYPE::KongYao: return "changsha/button/btn_cs_kongyao.png";
        case OPT_TYPE::HaiDi: return "changsha/button/btn_cs_need.png";
        default: return OptionLayerBase::getOptionRes(option);
    }
}
