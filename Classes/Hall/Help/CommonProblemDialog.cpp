#include "Hall/Help/CommonProblemDialog.h"

#include "App/Util/Json.h"
#include "Hall/Help/TextStack.h"
#include "UI/Widgets/SlideModule.h"

using util::Json;

namespace {

Paragraph paragraphOf(const Json& line) {
    return {line["text"].asString(), line["highlight"].asInt() != 0 ? Palette::Red : Palette::Brown};
}

}  // namespace

CommonProblemDialog::CommonProblemDialog(const std::string& json) {
    const Json document = Json::parse(json).value_or(Json());
    const auto title =
        document["title"].isObject() ? paragraphOf(document["title"]) : Paragraph{"暂无内容", Palette::DarkRed};
    std::vector<Paragraph> lines;
    for (const Json& line : document["content"].elements()) {
        if (line.isObject()) lines.push_back(paragraphOf(line));
    }

    initBg(kBigBg, {925, 663});
    initTitle(title.text, 50, 36, Palette::DarkRed)->setOutline(title.color, 1);
    initLine({containerWidth() - 80, 10}, 100, "bg/bg_brown_line.png");
    showText(textStack(lines, 26, 760));
}

void CommonProblemDialog::showText(const RefPtr<Node>& text) {
    constexpr Size kView{800, 543};
    constexpr float kIndent = 20;
    if (text->getHeight() <= kView.height) {
        container()->add(text, {.at = {10 + kIndent, containerHeight() / 2 - 47.5f}, .anchor = Anchor::Left});
        return;
    }
    auto* view = addWithSlideBar(container(), make<engine::ScrollView>(kView), {60, 20}, {908, kView.height / 2 + 20});
    view->content()->add(text, {.at = {kIndent, 0}});
    view->setContentSize({kView.width, text->getHeight()});
}
