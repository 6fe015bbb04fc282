/*
 * Shows a JSON document as a titled dialog whose text scrolls only where it is too tall. The
 * constructor collects the title and the lines before it builds anything, textStack wraps the
 * lines into one node, and showText chooses how to place that node. Text that cannot be parsed
 * counts as an empty document, so the dialog still opens, with a fixed title and no lines.
 */
#include "Hall/Help/CommonProblemDialog.h"

#include "App/Util/Json.h"
#include "UI/Widgets/SlideModule.h"

using util::Json;

namespace {

// Whatever the element is, it makes a line: one that is no object, or lacks its text, an empty one.
Paragraph paragraphOf(const Json& line) {
    return {line["text"].asString(), line["highlight"].asInt() != 0 ? Palette::Red : Palette::Brown};
}

}  // namespace

CommonProblemDialog::CommonProblemDialog(const std::string& json) {
    const Json document = Json::parse(json).value_or(Json());
    const auto title = document.has("title") ? paragraphOf(document["title"]) : Paragraph{"暂无内容", Palette::DarkRed};
    std::vector<Paragraph> lines;
    for (const Json& line : document["content"].elements()) lines.push_back(paragraphOf(line));

    initBg(kBigBg, {925, 663});
    // The title's own colour goes to the outline only, while the letters stay dark red: a
    // highlight other than 0 gives a red edge, 0 a brown one.
    initTitle(title.text, 50, 36, Palette::DarkRed)->setOutline(title.color, 1);
    initLine({containerWidth() - 80, 10}, 100, "bg/bg_brown_line.png");
    showText(textStack(lines, 26, 760));
}

std::vector<Paragraph> CommonProblemDialog::builtInProblems() {
    return {{"1、如何联系人工客服？", Palette::Red},
            {"　　点击大厅下方的“客服”，留下您的问题即可。", Palette::Brown},
            {"2、游戏规则查看与反馈", Palette::Red},
            {"　　规则在“帮助”的“玩法说明”中，意见请通过“用户反馈”告诉我们。", Palette::Brown},
            {"3、账号忘记、密码忘记怎么办？", Palette::Red},
            {"　　绑定过手机或邮箱的账号可点击“忘记密码”重设，其他情况请联系客服。", Palette::Brown},
            {"4、游戏中哪些行为属于违规？", Palette::Red},
            {"　　使用外挂、串通作弊、买卖游戏豆和辱骂他人都属于违规。", Palette::Brown},
            {"5、为什么充值没有到账？", Palette::Red},
            {"　　到账可能稍有延迟，请重新登录查看；仍未到账请联系客服。", Palette::Brown},
            {"6、打牌的过程中遇到作弊如何举报？", Palette::Red},
            {"　　请记下对方的蓝橙号和牌局时间，并告知客服。", Palette::Brown}};
}

void CommonProblemDialog::showText(const RefPtr<Node>& text) {
    constexpr Size kView{800, 543};
    constexpr float kIndent = 20;
    // A text 400 high is centred as it is; one 900 high goes into the 543 high view with a slide
    // bar. The text's width of 760 plus the indent of 20 stays within the view's 800.
    if (text->getHeight() <= kView.height) {
        container()->add(text, {.at = {10 + kIndent, containerHeight() / 2 - 47.5f}, .anchor = Anchor::Left});
        return;
    }
    auto* view = addWithSlideBar(container(), make<engine::ScrollView>(kView), {60, 20}, {908, kView.height / 2 + 20});
    view->content()->add(text, {.at = {kIndent, 0}});
    view->setContentSize({kView.width, text->getHeight()});
}
