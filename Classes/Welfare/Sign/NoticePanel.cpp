/*
 * Turns the notice's JSON into labels in a scroll view, or into one placeholder label when there
 * are no lines. update drops what was drawn before and builds anew, so it can be called again with
 * a new text.
 */
#include "Welfare/Sign/NoticePanel.h"

#include "App/Util/Json.h"
#include "Engine/Widgets/ScrollView.h"
#include "UI/Palette.h"

namespace {

constexpr float kViewHeight = 520;
constexpr float kLineWidth = 805;
constexpr float kLineIndent = 20;
constexpr float kLineGap = 5;

}  // namespace

void NoticePanel::update(const std::string& text) {
    removeAllChildren();
    const std::vector<QYNOTICEINFO> lines = parseJsonString(text);
    if (lines.empty()) {
        add(label("当前没有公告内容", 28, Palette::DarkRed), {.at = getCenter()});
    } else {
        createViewTTF(lines);
    }
}

std::vector<QYNOTICEINFO> NoticePanel::parseJsonString(const std::string& text) {
    std::vector<QYNOTICEINFO> lines;
    for (const util::Json& line : util::Json::parse(text).value_or(util::Json())["content"].elements()) {
        lines.push_back({line["text"].asString(), line["highlight"].asInt() != 0 ? Palette::DarkRed : Palette::Brown});
    }
    return lines;
}

void NoticePanel::createViewTTF(const std::vector<QYNOTICEINFO>& lines) {
    // The indent pushes a full line past the view's width, so the view reaches that much further.
    auto* view = add(make<engine::ScrollView>(Size{kLineIndent + kLineWidth, kViewHeight}), {.at = {20, 50}});
    Node* column = view->content()->add(make<Node>());
    float height = 0;
    // The column grows upwards from 0 and each label stands on its bottom left corner, so the last
    // line is placed first and the first line ends up on top.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const auto text = label(line->text, 28, line->color);
        // Must be set before the height is read: the width makes long text wrap, and the wrapped
        // height decides where the next label stands.
        text->setDimensions(kLineWidth);
        text->setAlignment(TextAlign::Left);
        column->add(text, {.at = {kLineIndent, height}, .anchor = Anchor::BottomLeft});
        height += text->getHeight() + kLineGap;
    }
    // A short notice sits in the middle.
    column->setY(std::max(0.0f, kViewHeight - height) / 2);
    // The content is at least as high as the view, to match the centring: a column of 300 is
    // raised by (520 - 300) / 2 = 110 within 520, while one of 700 stays at 0 within 700.
    view->setContentSize({kLineWidth, std::max(height, kViewHeight)});
}
