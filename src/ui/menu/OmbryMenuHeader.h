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

    OmbrySwitch* enabledSwitch() const { return switch_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* taglineLabel() const { return tagline_; }
    OmbryMark* mark() const { return mark_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitTitle();

    OmbryMark* mark_;
    QLabel* title_;
    QLabel* tagline_;
    OmbrySwitch* switch_;
};
