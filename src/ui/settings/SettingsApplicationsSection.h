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

    const QList<Row>& rows() const { return m_rows; }
    /// The whole-app card; null outside compatibility mode.
    QWidget* wholeAppCard() const { return m_wholeAppCard; }
    QCheckBox* wholeAppToggle() const { return m_wholeApp; }
    QLabel* keepCaption() const { return m_keepCaption; }
    QLabel* emptyLabel() const { return m_empty; }
    QPushButton* refreshButton() const { return m_refresh; }

private:
    void sync();
    void rebuildRows();

    OmbryController& m_app;
    QWidget* m_wholeAppCard = nullptr;
    QCheckBox* m_wholeApp = nullptr;
    QLabel* m_keepCaption = nullptr;
    QLabel* m_empty = nullptr;
    QPushButton* m_refresh = nullptr;
    QVBoxLayout* m_list = nullptr;
    QList<Row> m_rows;
    QList<AppChoice> m_shownApps;
    bool m_shownCompatibility = false;
};
