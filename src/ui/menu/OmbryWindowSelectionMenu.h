#pragma once

// The pull-down that locks the backdrop to a chosen window: one entry per
// selectable window in front-to-back order, a check mark on the locked one
// (compared by window number), "No windows available" and disabled when
// there is none.

#include "values/OmbryWindowChoice.h"

#include <QList>
#include <QToolButton>

#include <optional>

class QMenu;

class OmbryWindowSelectionMenu : public QToolButton {
    Q_OBJECT
public:
    explicit OmbryWindowSelectionMenu(QWidget* parent = nullptr);

    /// Re-reads the controller, the language and the appearance; the
    /// entries are rebuilt when the windows or the locked one changed.
    void refresh();

    /// The menu of entries.
    QMenu* entries() const { return menu_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild(const QList<OmbryWindowChoice>& windows, std::optional<qint64> pinned);

    QMenu* menu_;
    QString title_;
    QList<OmbryWindowChoice> windows_;
    std::optional<qint64> pinned_;
    QString language_;
    bool built_ = false;
};
