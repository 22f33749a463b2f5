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

    QColor currentColor() const { return color_; }
    /// Shows color (made opaque) as the current choice.
    void setCurrentColor(const QColor& color);

    /// The colour of text such as "#1a2B3c" or "1A2B3C" (surrounding spaces
    /// allowed), or an invalid colour.
    static QColor parseHex(const QString& text);

    QLineEdit* hexField() const { return hex_; }
    QPushButton* chooseButton() const { return choose_; }
    QPushButton* cancelButton() const { return cancel_; }
    QLabel* hint() const { return hint_; }
    const QList<TintSwatchButton*>& swatches() const { return swatches_; }

    void accept() override;

signals:
    /// Choose was pressed with color current.
    void colorSelected(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showColor(const QColor& color, bool updateField);

    QColor color_;
    QWidget* patch_;
    QLabel* hexTitle_;
    QLineEdit* hex_;
    QLabel* hint_;
    QPushButton* cancel_;
    QPushButton* choose_;
    QList<TintSwatchButton*> swatches_;
};
