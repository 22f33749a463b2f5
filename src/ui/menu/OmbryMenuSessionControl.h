#pragma once

// The focus session row of the menu panel: the running clock, the two
// countdown lengths, pause or resume, and reset.

#include <QList>
#include <QWidget>

class OmbrySymbolLabel;
class QLabel;
class QPushButton;
class QToolButton;

class OmbryMenuSessionControl : public QWidget {
    Q_OBJECT
public:
    /// The countdown lengths offered, in minutes.
    static const QList<int>& lengths();

    explicit OmbryMenuSessionControl(QWidget* parent = nullptr);

    /// Re-reads the controller, the language and the appearance.
    void refresh();

    QLabel* clock() const { return clock_; }
    /// One button per length, in order.
    const QList<QPushButton*>& lengthButtons() const { return lengthButtons_; }
    /// Pause while a countdown runs, resume otherwise.
    QToolButton* pauseResumeButton() const { return pauseResume_; }
    QToolButton* resetButton() const { return reset_; }
    /// Whether the pause/resume button offers pause now.
    bool offersPause() const { return offersPause_; }

private:
    OmbrySymbolLabel* title_;
    QLabel* clock_;
    QList<QPushButton*> lengthButtons_;
    QToolButton* pauseResume_;
    QToolButton* reset_;
    bool offersPause_ = false;
};
