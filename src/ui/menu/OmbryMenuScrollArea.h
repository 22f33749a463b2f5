#pragma once

// The scrolling region of the menu panel: no scroll bars, a transparent
// background, and scrolling that can be suspended (while a slider inside is
// dragged).

#include <QScrollArea>

class OmbryMenuScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit OmbryMenuScrollArea(QWidget* parent = nullptr);

    bool isScrollingEnabled() const { return scrollingEnabled_; }
    /// While disabled, wheel and scrolling keys leave the position alone.
    void setScrollingEnabled(bool enabled);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool scrollingEnabled_ = true;
    int frozenValue_ = 0;
};
