#pragma once

// The interface-appearance picker of the settings window: the header "App
// appearance", one segment per appearance mode (Automatic, Light, Dark) on a
// glass row, and a line describing the current choice. A segment writes the
// shared appearance preferences directly. Follows the preferences and the
// desktop's scheme without being rebuilt.

#include "values/OmbryAppearanceMode.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

class QLabel;

/// One segment: the mode's localised name, semibold on the selected fill
/// while it is the current mode.
class OmbryAppearanceSegment : public QAbstractButton {
    Q_OBJECT
public:
    OmbryAppearanceSegment(OmbryAppearanceMode mode, QWidget* parent = nullptr);
    OmbryAppearanceMode mode() const { return mode_; }
    /// Whether the segment's mode is the current one.
    bool isCurrent() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OmbryAppearanceMode mode_;
};

class OmbryAppearancePicker : public QWidget {
    Q_OBJECT
public:
    explicit OmbryAppearancePicker(QWidget* parent = nullptr);

    const QList<OmbryAppearanceSegment*>& segments() const { return segments_; }
    QLabel* descriptionLabel() const { return description_; }

    /// The description for mode, with the desktop's scheme dark or not (used
    /// under the automatic mode).
    static QString description(OmbryAppearanceMode mode, bool systemIsDark);

    /// Reads the preferences and the scheme again.
    void refresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* symbol_;
    QLabel* title_;
    QWidget* row_;
    QList<OmbryAppearanceSegment*> segments_;
    QLabel* description_;
    bool refreshing_ = false;
};
