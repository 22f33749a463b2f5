#pragma once

// The Applications section of the settings window: in compatibility mode the
// whole-app switch, then the Refresh card, then the running applications with
// an IGNORE box (and in compatibility mode a KEEP box) each. The list never
// shows this application itself. Follows the shared controller: the rows are
// rebuilt when the list or the mode changes, the boxes follow the sets.

#include "values/AppChoice.h"

#include <QList>
#include <QWidget>

class OmbryController;
class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

class SettingsApplicationsSection : public QWidget {
    Q_OBJECT
public:
    /// Width of the KEEP and IGNORE columns.
    static constexpr int columnWidth = 52;

    /// One listed application and its boxes.
    struct Row {
        AppChoice app;
        QWidget* widget = nullptr;
        /// Null outside compatibility mode.
        QCheckBox* keep = nullptr;
        QCheckBox* ignore = nullptr;
    };

    /// Works on OmbryController::shared().
    explicit SettingsApplicationsSection(QWidget* parent = nullptr);

    /// The applications the list shows: the controller's, without this one.
    static QList<AppChoice> listedApps(const QList<AppChoice>& running);

    const QList<Row>& rows() const { return rows_; }
    /// The whole-app card; null outside compatibility mode.
    QWidget* wholeAppCard() const { return wholeAppCard_; }
    QCheckBox* wholeAppToggle() const { return wholeApp_; }
    QLabel* keepCaption() const { return keepCaption_; }
    QLabel* emptyLabel() const { return empty_; }
    QPushButton* refreshButton() const { return refresh_; }

private:
    void sync();
    void rebuildRows();

    OmbryController& app_;
    QWidget* wholeAppCard_ = nullptr;
    QCheckBox* wholeApp_ = nullptr;
    QLabel* keepCaption_ = nullptr;
    QLabel* empty_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QVBoxLayout* list_ = nullptr;
    QList<Row> rows_;
    QList<AppChoice> shownApps_;
    bool shownCompatibility_ = false;
};
