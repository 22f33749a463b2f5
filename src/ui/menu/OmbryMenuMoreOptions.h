#pragma once

// The collapsible last section of the menu panel. Closed it is one row,
// "More options" with the summary "Timer · Apps · Shortcuts"; open it adds
// the focus session, the button that excludes the current application, the
// update check and the shortcut reminder. Opening and closing animate in
// 0.18 s, the chevron turning with it.

#include <QAbstractButton>
#include <QWidget>

class OmbryMenuSessionControl;
class QFrame;
class QLabel;
class QPushButton;
class QVariantAnimation;

/// The row that opens and closes the section.
class OmbryMoreOptionsToggle : public QAbstractButton {
    Q_OBJECT
public:
    explicit OmbryMoreOptionsToggle(QWidget* parent = nullptr);

    /// Quarter turns of the chevron, 0 (closed) to 1 (open).
    void setTurn(qreal turn);
    qreal turn() const { return turn_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal turn_ = 0;
};

class OmbryMenuMoreOptions : public QWidget {
    Q_OBJECT
public:
    /// Length of the open and close animation, in milliseconds.
    static constexpr int animationMilliseconds = 180;

    explicit OmbryMenuMoreOptions(QWidget* parent = nullptr);

    bool isExpanded() const { return expanded_; }
    /// Opens or closes the details, animated unless animated is false.
    void setExpanded(bool expanded, bool animated = true);

    /// Re-reads the controller, the language and the appearance.
    void refresh();

    OmbryMoreOptionsToggle* toggleRow() const { return toggle_; }
    QWidget* details() const { return details_; }
    OmbryMenuSessionControl* sessionControl() const { return session_; }
    QPushButton* excludeButton() const { return exclude_; }
    /// The reminder's line (its catalogue text, "keys  ·  what they do")
    /// as rich text: the keys in keysFamily, unbroken, the rest in the
    /// label's own font, wrapping within the card.
    static QString shortcutMarkup(const QString& line, const QString& keysFamily);
    QLabel* shortcutReminder() const { return shortcut_; }

signals:
    void expandedChanged(bool expanded);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyProgress(qreal progress);

    bool expanded_ = false;
    OmbryMoreOptionsToggle* toggle_;
    QWidget* details_;
    QFrame* firstRule_;
    QFrame* secondRule_;
    OmbryMenuSessionControl* session_;
    QPushButton* exclude_;
    QWidget* updateCheck_;
    QLabel* shortcut_;
    QVariantAnimation* animation_;
};
