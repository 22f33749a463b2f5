#pragma once

// The header of the menu panel: the brand mark, the title "ULVENOR OMBRY"
// with the tagline under it, and the switch that turns the focus overlay on
// and off.

#include <QWidget>

class OmbryMark;
class OmbrySwitch;
class QLabel;

class OmbryMenuHeader : public QWidget {
    Q_OBJECT
public:
    explicit OmbryMenuHeader(QWidget* parent = nullptr);

    /// Re-reads the controller, the language and the appearance.
    void refresh();

    OmbrySwitch* enabledSwitch() const { return m_switch; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* taglineLabel() const { return m_tagline; }
    OmbryMark* mark() const { return m_mark; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitTitle();

    OmbryMark* m_mark;
    QLabel* m_title;
    QLabel* m_tagline;
    OmbrySwitch* m_switch;
};
