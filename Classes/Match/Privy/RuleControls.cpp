/*
 * Implements the controls that show and change the rules of a room. A tap on an option or a box
 * ends in RuleControl::check, which stores the new id, has the subclass redraw itself through
 * showCheck and then tells the listener.
 */
#include "Match/Privy/RuleControls.h"

OptionCell::OptionCell(const std::string& text, Callback onClick) : Button(std::move(onClick), kSize) {
    setCascade(true);
    add(nineSlice("bg/bg_deep_brown.png", kSize), {.at = getCenter()});
    m_highlight = add(nineSlice("bg/bg_green_indent_round.png", kSize), {.at = getCenter()});
    m_label = add(label(text, 32), {.at = getCenter()});
    // Must follow the creation of the highlight and the label, since updateLook uses both.
    setChosen(false);
}

void OptionCell::setChosen(bool chosen) {
    m_isChosen = chosen;
    updateLook();
}

// A cell is also lit while it is pressed, before the choice is made.
void OptionCell::updateLook() {
    const bool isLit = m_isChosen || isSelected();
    m_highlight->setVisible(isLit);
    m_label->setColor(isLit ? Colors::White : Palette::Brown);
    setColor(isEnabled() ? Colors::White : Palette::Pressed);
}

// The id is stored first because showCheck reads it back. Tapping the option already chosen
// reports it again.
void RuleControl::check(int checkId) {
    playClick();
    m_checkId = checkId;
    showCheck();
    if (m_listener) m_listener(m_typeId, m_checkId);
}

RadioButton::RadioButton(int typeId, const std::vector<QYCHECKINFO>& options, int selectedId, bool enabled)
    : RuleControl(typeId, selectedId) {
    for (const QYCHECKINFO& option : options) {
        // The option id serves twice: the click passes it to check, and as the tag it lets
        // showCheck find the chosen cell.
        m_cells.push_back(add(make<OptionCell>(option.text, [this, id = option.id] { check(id); }),
                              {.anchor = Anchor::TopLeft, .tag = option.id}));
        m_cells.back()->setEnabled(enabled);
    }
    RadioButton::showCheck();
}

// Needs at least one column. Rows are counted from the bottom: with 5 options, 3 columns and a gap
// of 10, lastRow is 1 and rowStep 76, so option 0 gets y 86 and option 3 gets y 10. Without
// options the size is still that of one row.
void RadioButton::setSpacingConfig(float rowGap, float columnStep, int columns) {
    const int count = static_cast<int>(m_cells.size());
    const int lastRow = std::max(count - 1, 0) / columns;
    const float rowStep = OptionCell::kSize.height + rowGap;
    for (int i = 0; i < count; ++i) {
        m_cells[i]->setPosition({columnStep * (i % columns), rowGap + rowStep * (lastRow - i / columns)});
    }
    setSize({OptionCell::kSize.width + columnStep * (columns - 1), OptionCell::kSize.height + rowStep * lastRow});
}

void RadioButton::showCheck() {
    for (OptionCell* cell : m_cells) cell->setChosen(cell->getTag() == getCheckId());
}

CheckBox::CheckBox(int typeId, const std::string& text, int checkId, bool enabled) : RuleControl(typeId, checkId) {
    constexpr Size kBox{50, 50};
    const auto caption = label(text, 28, Palette::Brown);
    setSize({kBox.width + caption->getWidth(), kBox.height});

    // The caption is a child of the button, so a tap on the text toggles too. Any value but 1
    // counts as off and turns to 1.
    auto* button = add(make<Button>([this] { check(getCheckId() == 1 ? 0 : 1); }, getSize()),
                       {.anchor = Anchor::BottomLeft, .color = enabled ? Colors::White : Palette::Pressed});
    button->setCascade(true);
    button->setEnabled(enabled);
    button->add(nineSlice("bg/bg_deep_brown.png", kBox, {17, 17, 1, 1}), {.at = kBox.center()});
    button->add(caption, {.at = {60, 25}, .anchor = Anchor::Left});
    m_mark = button->add(sprite("icon/icon_check_mark.png"), {.at = kBox.center()});
    CheckBox::showCheck();
}
