#pragma once

// The chooser a colour well opens: a saturation and brightness field over a
// hue strip (both keyboard-operable), a hex field with a patch of the colour,
// and Cancel / Choose, in the interface language and appearance (the
// desktop's stock colour dialog speaks neither). The palette's swatches stay
// beside the well, not here. Opaque colours only.

#include <QColor>
#include <QDialog>

class OmbryColorField;
class OmbryHueStrip;
class QLabel;
class QLineEdit;
class QPushButton;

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
    OmbryColorField* field() const { return field_; }
    OmbryHueStrip* hueStrip() const { return hueStrip_; }

    void accept() override;

signals:
    /// Choose was pressed with color current.
    void colorSelected(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showColor(const QColor& color, bool updateField);

    QColor color_;
    OmbryColorField* field_;
    OmbryHueStrip* hueStrip_;
    QWidget* patch_;
    QLabel* hexTitle_;
    QLineEdit* hex_;
    QLabel* hint_;
    QPushButton* cancel_;
    QPushButton* choose_;
};
