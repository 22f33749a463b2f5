#pragma once

// The fixed sidebar of the settings window, 232 wide: the brand header, the
// eyebrow "Your workspace", one row per section and the credit line. The
// selected row follows SettingsNavigation; a click selects its section, and
// a click on Applications also refreshes the running applications (even when
// it is already selected).

#include <QAbstractButton>
#include <QList>
#include <QWidget>

class QLabel;

/// One section row: symbol, title and, while selected, a small bronze dot.
class SettingsSidebarRow : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int rowHeight = 43;

    SettingsSidebarRow(int index, const QString& titleKey, const QString& symbol,
                       QWidget* parent = nullptr);
    int index() const { return index_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    /// Recolours the row for the current appearance.
    void restyle();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int index_;
    bool focusVisible_ = false;
    QString symbol_;
    bool selected_ = false;
    QLabel* icon_;
    QLabel* title_;
    QWidget* dot_;
};

class SettingsSidebar : public QWidget {
    Q_OBJECT
public:
    static constexpr int sidebarWidth = 232;

    /// The sections in order: title key and symbol.
    struct Section {
        QString titleKey;
        QString symbol;
    };
    static const QList<Section>& sections();

    /// The wash over the sidebar's material: the light style's soft surface
    /// at 0.27 when light, the dark style's surface at 0.37 otherwise.
    static QColor washColor(bool light);
    /// The fill of the selected row: the style's selected colour at 0.25
    /// when light, 0.3 otherwise.
    static QColor selectedRowFill(bool light);

    explicit SettingsSidebar(QWidget* parent = nullptr);
    const QList<SettingsSidebarRow*>& rows() const { return rows_; }
    /// Follows the appearance after a change.
    void restyle();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void select(int index);
    void showSelection();

    QList<SettingsSidebarRow*> rows_;
};
