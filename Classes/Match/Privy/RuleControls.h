#pragma once

#include "Shared/Records/PrivyRecords.h"
#include "UI/Kit.h"

// One of several exclusive choices: a text on a cell that is green while it is the chosen one.
class OptionCell : public Button {
public:
    static constexpr Size kSize{155, 66};

    OptionCell(const std::string& text, Callback onClick);

    void setText(const std::string& text) { m_label->setText(text); }
    void setChosen(bool chosen);

protected:
    void updateLook() override;

private:
    Node* m_highlight;
    Label* m_label;
    bool m_isChosen = false;
};

// What the controls of a rule share: the rule's id, its value, and who hears of a change.
class RuleControl : public Node {
public:
    using Listener = std::function<void(int typeId, int checkId)>;

    int getTypeId() const { return m_typeId; }
    int getCheckId() const { return m_checkId; }
    void setOnCheckChangeListener(Listener listener) { m_listener = std::move(listener); }

protected:
    RuleControl(int typeId, int checkId) : m_typeId(typeId), m_checkId(checkId) {}

    void check(int checkId);
    virtual void showCheck() = 0;

private:
    int m_typeId;
    int m_checkId;
    Listener m_listener;
};

// The exclusive options of one rule.
class RadioButton : public RuleControl {
public:
    RadioButton(int typeId, const std::vector<QYCHECKINFO>& options, int selectedId, bool enabled);

    void setSpacingConfig(float rowGap, float columnStep, int columns);

private:
    void showCheck() override;

    std::vector<OptionCell*> m_cells;
};

// A rule that is on (1) or off (0).
class CheckBox : public RuleControl {
public:
    CheckBox(int typeId, const std::string& text, int checkId, bool enabled);

private:
    void showCheck() override { m_mark->setVisible(getCheckId() == 1); }

    Node* m_mark;
};
