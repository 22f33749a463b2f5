#pragma once

// The chooser a colour well opens: the tint palette's swatches, a hex field
// and Cancel / Choose, in the interface language and appearance (the
// desktop's stock colour dialog speaks neither). Opaque colours only.

#include <QColor>
#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class TintSwatchButton;

class OmbryColorChooser : public QDialog {
    Q_OBJECT
public:
    /// Drawn light or dark as light says (it is a window of its own and
    /// inherits no appearance).
    explicit OmbryColorChooser(bool light, QWidget* parent = nullptr);

    QColor currentColor() const { return m_color; }
    /// Shows color (made opaque) as the current choice.
    void setCurrentColor(const QColor& color);

    /// The colour of text such as "#1a2B3c" or "1A2B3C" (surrounding spaces
    /// allowed), or an invalid colour.
    static QColor parseHex(const QString& text);

    QLineEdit* hexField() const { return m_hex; }
    QPushButton* chooseButton() const { return m_choose; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* hint() const { return m_hint; }
    const QList<TintSwatchButton*>& swatches() const { return m_swatches; }

    void accept() override;

signals:
    /// Choose was pressed with color current.
    void colorSelected(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showColor(const QColor& color, bool updateField);

    QColor m_color;
    QWidget* m_patch;
    QLabel* m_hexTitle;
    QLineEdit* m_hex;
    QLabel* m_hint;
    QPushButton* m_cancel;
    QPushButton* m_choose;
    QList<TintSwatchButton*> m_swatches;
};
