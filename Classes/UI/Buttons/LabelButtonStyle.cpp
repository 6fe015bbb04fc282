/*
 * Holds the constant table behind the button styles and looks rows up by the number of the style.
 * A row gives the skin first (picture, size, cap insets, text offset) and then the text (system
 * font size, bitmap font, bitmap scale). A row that leaves out the offset or the scale gets zero
 * or 1.
 */
#include "UI/Buttons/LabelButtonStyle.h"

#include <array>

namespace {

// The bitmap fonts are shared between rows; this one also serves the red skin.
constexpr auto kOnYellow = "fonts/common_fnt_7.fnt";
constexpr auto kOnPlainYellow = "fonts/common_fnt_5.fnt";
constexpr auto kOnGreen = "fonts/common_fnt_6.fnt";

// In the order of LabelButtonStyle.
constexpr std::array<LabelButtonDefinition, 20> kDefinitions{{
    {{"button/btn_border_green.png", {223, 87}, {108, 0, 3, 87}}, {36, kOnGreen}},
    {{"button/btn_border_green_m.png", {200, 81}, {85, 0, 1, 81}}, {36, kOnGreen}},
    {{"button/btn_border_yellow.png", {223, 87}, {108, 0, 3, 87}}, {36, kOnYellow}},
    {{"button/btn_border_yellow_m.png", {200, 81}, {85, 0, 1, 81}}, {36, kOnYellow}},
    {{"button/btn_border_red_m.png", {200, 81}, {85, 0, 1, 81}}, {36, kOnYellow}},
    {{"button/btn_yellow_l.png", {90, 91}, {42, 36, 6, 29}}, {28, kOnPlainYellow}},
    {{"button/btn_yellow_m.png", {91, 76}, {40, 0, 1, 76}}, {28, kOnPlainYellow}},
    {{"button/btn_yellow_s.png", {87, 70}, {40, 0, 1, 70}}, {28, kOnPlainYellow, 0.7f}},
    {{"button/btn_yellow_light_l.png", {90, 91}, {40, 0, 1, 91}}, {28, kOnPlainYellow}},
    {{"button/btn_yellow_light_m.png", {91, 76}, {40, 0, 1, 76}}, {28, kOnPlainYellow}},
    {{"button/btn_yellow_light_s.png", {87, 70}, {40, 0, 1, 70}}, {28, kOnPlainYellow, 0.7f}},
    {{"button/btn_yellow_m_deep.png", {91, 76}, {40, 0, 1, 76}}, {28, kOnYellow}},
    {{"button/btn_special_yellow.png", {298, 117}, {111, 47, 78, 10}, {0, 10}}, {36, kOnYellow, 1.1f}},
    {{"button/btn_special_green.png", {298, 117}, {111, 47, 78, 10}, {0, 10}}, {36, kOnGreen, 1.1f}},
    {{"button/btn_special_yellow_s.png", {262, 117}, {111, 47, 78, 10}, {0, 10}}, {36, kOnYellow, 1.1f}},
    {{"button/btn_special_green_s.png", {262, 117}, {111, 47, 78, 10}, {0, 10}}, {36, kOnGreen, 1.1f}},
    {{"button/btn_green_m.png", {91, 76}, {24, 25, 43, 26}}, {28, kOnGreen}},
    {{"button/btn_green_s.png", {87, 70}, {40, 0, 1, 70}}, {26, kOnGreen}},
    {{"button/btn_yellow_xl.png", {130, 107}, {64, 0, 1, 107}}, {42, kOnYellow, 1.3f}},
    {{"button/btn_green_xl.png", {130, 107}, {64, 0, 1, 107}}, {42, kOnGreen, 1.3f}},
}};

}  // namespace

// The enum value is the row index: YellowS is 7 and yields the eighth row, with a bitmap scale of
// 0.7. A value outside 0 to 19 makes at() throw std::out_of_range. The reference points into
// static data, so it may be kept.
const LabelButtonDefinition& definitionOf(LabelButtonStyle style) {
    return kDefinitions.at(static_cast<std::size_t>(style));
}
