/*
 * Edits one line of text, with the caret held as a byte offset into the UTF-8 string and a
 * composition that is shown at the caret but not stored in the text. A touch released inside takes
 * the input focus and starts editing; endEditing() only gives the focus up, while onFocusLost()
 * clears the editing state. Typing and deleting go through edit(), which reports to onChanged, and
 * refresh() then lays out label, placeholder and caret anew.
 */
#include "Engine/Widgets/EditBox.h"

#include <algorithm>
#include <utility>

#include "Engine/Scene/Stage.h"
#include "Engine/Text/Utf8.h"

namespace engine {
namespace {

constexpr float kPadding = 5;
constexpr float kCaretWidth = 2;
constexpr float kBlinkInterval = 0.5f;

}  // namespace

EditBox::EditBox(Size size, float fontSize, const RefPtr<Node>& background) : Node(size), m_fontSize(fontSize) {
    setAnchor(Anchor::Center);
    setTouchEnabled(true);
    if (background) background->setSize(size);
    add(background, {.at = Vec2{}, .anchor = Anchor::BottomLeft});
    m_window = add(make<ClipRect>(size));
    m_placeholder = m_window->add(label("", fontSize, Colors::Gray), {.anchor = Anchor::Left});
    m_label = m_window->add(label("", fontSize, Colors::Black), {.anchor = Anchor::Left});
    m_caret = m_window->add(make<DrawNode>());
    refresh();
}

void EditBox::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    // The old offset could lie past the new text or inside a character, so the caret goes to the
    // end. onChanged is not called from here.
    m_caretAt = m_text.size();
    refresh();
}

void EditBox::setFontSize(float size) {
    m_fontSize = size;
    m_label->setFontSize(size);
    refresh();
}

void EditBox::setTextColor(Color color) {
    m_label->setColor(color);
}

void EditBox::setPlaceholder(std::string text) {
    m_placeholder->setText(std::move(text));
}

void EditBox::setPlaceholderStyle(float fontSize, Color color) {
    m_placeholder->setFontSize(fontSize);
    m_placeholder->setColor(color);
}

void EditBox::setMasked(bool masked) {
    m_isMasked = masked;
    refresh();
}

void EditBox::setEnabled(bool enabled) {
    m_isEnabled = enabled;
    if (!enabled) endEditing();
}

void EditBox::beginEditing() {
    if (m_isEditing || !m_isEnabled || !isRunning()) return;
    Stage::getInstance()->input().setFocus(this);
    m_isEditing = true;
    m_caretAt = m_text.size();
    tick(&EditBox::blinkCaret, kBlinkInterval);
    refresh();
    if (onEditingBegan) onEditingBegan();
}

void EditBox::endEditing() {
    if (m_isEditing) Stage::getInstance()->input().setFocus(nullptr);
}

void EditBox::onFocusLost() {
    m_isEditing = false;
    m_composition.clear();
    unTick(&EditBox::blinkCaret);
    refresh();
    if (onEditingEnded && isRunning()) onEditingEnded();
}

void EditBox::onExit() {
    endEditing();
}

void EditBox::onResized() {
    m_window->setSize(getSize());
    refresh();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    return m_isEnabled && isShown() && containsWorldPoint(touch.location);
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (containsWorldPoint(touch.location)) beginEditing();
}

void EditBox::onText(const std::string& text) {
    std::string accepted;
    // The limit counts characters, not bytes, and 0 or less means none. With a limit of 5 and
    // "abc" in the box, typing "xyz" adds "xy"; characters that are refused use up no room.
    int length = characterCount(m_text);
    for (std::size_t at = 0; at < text.size() && (m_maxLength <= 0 || length < m_maxLength);) {
        const auto [code, bytes] = characterAt(text, at);
        if (m_isNumeric ? code >= U'0' && code <= U'9' : code >= U' ' && code != U'\uFFFD') {
            accepted += text.substr(at, bytes);
            ++length;
        }
        at += bytes;
    }
    // Cleared before edit(), whose refresh() would otherwise still draw it behind the accepted
    // text.
    m_composition.clear();
    edit(m_caretAt, m_caretAt, accepted);
}

void EditBox::onComposition(const std::string& text) {
    m_composition = text;
    refresh();
}

void EditBox::onEditKey(Key key) {
    // Both offsets fall on character boundaries: in "aé" with the caret at 3, before is 1, so
    // Backspace removes both bytes of the "é". At either end of the text the offset equals the
    // caret, and the edit is empty and goes unreported.
    const std::size_t before = characterBefore(m_text, m_caretAt);
    const std::size_t after = m_caretAt < m_text.size() ? m_caretAt + characterAt(m_text, m_caretAt).length : m_caretAt;
    switch (key) {
        case Key::Backspace: return edit(before, m_caretAt, "");
        case Key::Delete: return edit(m_caretAt, after, "");
        case Key::Enter: return endEditing();
        case Key::Left: m_caretAt = before; break;
        case Key::Right: m_caretAt = after; break;
        case Key::Home: m_caretAt = 0; break;
        case Key::End: m_caretAt = m_text.size(); break;
        default: return;
    }
    refresh();
}

void EditBox::edit(std::size_t from, std::size_t to, const std::string& replacement) {
    m_text.replace(from, to - from, replacement);
    m_caretAt = from + replacement.size();
    refresh();
    if (onChanged && (from != to || !replacement.empty())) onChanged(std::string(m_text));
}

std::string EditBox::shown(const std::string& text) const {
    return m_isMasked ? std::string(characterCount(text), '*') : text;
}

void EditBox::refresh() {
    const std::string head = m_text.substr(0, m_caretAt) + m_composition;
    // The label is set twice: first with the text up to the caret, whose width gives the caret's
    // place, then with the whole text.
    m_label->setText(shown(head));
    const float caretX = m_label->getWidth();
    m_label->setText(shown(head + m_text.substr(m_caretAt)));

    // A long text slides left to keep the caret in view.
    const float slide = m_isEditing ? std::max(0.0f, caretX + 2 * kPadding - getWidth()) : 0;
    const Vec2 start{kPadding - slide, getHeight() / 2};
    m_label->setPosition(start);
    // Asks the label and not m_text, so a composition hides the placeholder too.
    m_placeholder->place({.at = start, .visible = m_label->getText().empty()});
    m_caret->clear();
    m_caret->fillRect({start.x + caretX, start.y - m_fontSize / 2, kCaretWidth, m_fontSize}, m_label->getColor());
    m_caret->setVisible(m_isEditing);
}

void EditBox::blinkCaret() {
    m_caret->setVisible(!m_caret->isVisible());
}

}  // namespace engine
