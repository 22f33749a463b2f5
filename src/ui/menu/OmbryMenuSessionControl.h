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

    QLabel* clock() const { return m_clock; }
    /// One button per length, in order.
    const QList<QPushButton*>& lengthButtons() const { return m_lengthButtons; }
    /// Pause while a countdown runs, resume otherwise.
    QToolButton* pauseResumeButton() const { return m_pauseResume; }
    QToolButton* resetButton() const { return m_reset; }
    /// Whether the pause/resume button offers pause now.
    bool offersPause() const { return m_offersPause; }

private:
    OmbrySymbolLabel* m_title;
    QLabel* m_clock;
    QList<QPushButton*> m_lengthButtons;
    QToolButton* m_pauseResume;
    QToolButton* m_reset;
    bool m_offersPause = false;
};
