#pragma once

// Building blocks shared by the sections of the settings window: text in one
// of the theme's inks, section headings, preference rows with a switch, the
// symbol tile, the 1-point rule and the shortcut's key chip.
//
// Texts are given already localised; the window rebuilds its content when the
// interface language changes. Colours are re-resolved by settingsRecolor()
// after an appearance change, so a widget tree built light can turn dark.

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

class OmbrySwitch;
class QCheckBox;
class OmbrySymbolLabel;

/// Which colour a text of the settings window is drawn in.
enum class SettingsInk {
    ink,       ///< OmbryTheme::ink: titles
    subInk,    ///< OmbryTheme::subInk: explanations
    bronze,    ///< OmbryTheme::bronze: small emphasis
    primary,   ///< the palette's primary text
    secondary, ///< the palette's secondary text
    accent,    ///< the palette's accent
    error,     ///< a failure, in red
};

/// The colour of ink for widget's appearance.
QColor settingsInkColor(SettingsInk ink, const QWidget* widget);

/// Gives label ink (remembered for settingsRecolor) and colours it now.
void settingsSetInk(QLabel* label, SettingsInk ink, qreal opacity = 1);

/// A label showing text in font and ink, wrapping when wrap is set, aligned
/// to the interface's leading side; in a right-to-left interface its
/// left-to-right runs are isolated (ombryInterfaceText).
QLabel* settingsLabel(const QString& text, const QFont& font, SettingsInk ink, bool wrap = false,
                      QWidget* parent = nullptr);

/// The face of a settings button: its fill, its text and its outline.
struct SettingsButtonColors {
    QColor fill;
    QColor text;
    QColor border;
};

/// The colours of a settings button in the light or the dark appearance
/// (prominent: filled with the accent, text in OmbryTheme::onAccent).
SettingsButtonColors settingsButtonColors(bool light, bool prominent);

/// A link showing text (already localised) that emits linkActivated(address)
/// on a click or from the keyboard, in ink, which it follows when
/// settingsRecolor recolours it.
QLabel* settingsLink(const QString& address, const QString& text, const QFont& font,
                     SettingsInk ink, QWidget* parent = nullptr);

/// Marks button as a settings button (prominent: filled with the accent)
/// and styles it for the current appearance; settingsRecolor restyles it.
void settingsStyleButton(QAbstractButton* button, bool prominent);

/// The colour of a switch's track while it is off.
QColor settingsSwitchOffTrack(bool light);

/// The outline of an unchecked check box.
QColor settingsCheckBoxOutline(bool light);

/// Draws box's indicator in the interface's colours: a well-coloured square
/// with an outline while unchecked (no white square on a dark card), the
/// accent with a mark while checked. settingsRecolor restyles it.
void settingsStyleCheckBox(QCheckBox* box);

/// Colours every label under root again by the ink it was given, every
/// switch by the accent and every check box (after an appearance change).
void settingsRecolor(QWidget* root);

/// A symbol followed by a text (already localised) in font and ink, wrapping
/// onto up to maxLines lines; recoloured by settingsRecolor().
OmbrySymbolLabel* settingsSymbolLabel(const QString& symbol, const QString& text, const QFont& font,
                                      SettingsInk ink, int maxLines = 3, QWidget* parent = nullptr);

/// A symbol drawn at points in ink, resolved each time it paints.
class SettingsSymbolIcon : public QWidget {
    Q_OBJECT
public:
    SettingsSymbolIcon(const QString& symbol, qreal points, SettingsInk ink,
                       QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    qreal points_;
    SettingsInk ink_;
};

/// A 1-point line in OmbryTheme::border, horizontal (full width) unless
/// vertical is set.
class SettingsRule : public QWidget {
    Q_OBJECT
public:
    explicit SettingsRule(bool vertical = false, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A symbol at 15 medium in OmbryTheme::bronze in a 33 × 33 tile of glass
/// (radius 10).
class SettingsSymbolTile : public QWidget {
    Q_OBJECT
public:
    explicit SettingsSymbolTile(const QString& symbol, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {33, 33}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
};

/// The heading of a section: the eyebrow "OMBRY  /  <index label>", the
/// title (27 semibold rounded) and the subtitle (12, subInk). Keys are
/// looked up here.
QWidget* settingsHeading(const QString& indexLabelKey, const QString& titleKey,
                         const QString& subtitleKey, QWidget* parent = nullptr);

/// A preference row: symbol tile, title (12.5 semibold) over description
/// (11, subInk), and a switch at the trailing end. Texts are keys.
class SettingsPreferenceRow : public QWidget {
    Q_OBJECT
public:
    SettingsPreferenceRow(const QString& titleKey, const QString& descriptionKey,
                          const QString& symbol, QWidget* parent = nullptr);
    OmbrySwitch* toggle() const { return switch_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* descriptionLabel() const { return description_; }
    /// Shows value without emitting toggled().
    void setValue(bool value);

signals:
    /// The user flipped the switch.
    void toggled(bool value);

private:
    QLabel* title_;
    QLabel* description_;
    OmbrySwitch* switch_;
};

/// The colours of a well: a recessed surface inside a card (the key chip,
/// the track of a segmented control), darker than the card in both
/// appearances and outlined so it shows on glass.
struct SettingsWellColors {
    QColor fill;
    QColor stroke;
};
SettingsWellColors settingsWellColors(bool light);

/// Draws a well of radius under widget's own painting, in the colours of
/// the widget's appearance each time it paints.
void settingsWell(QWidget* widget, qreal radius);

/// A label drawn in a well (radius given), padded vertical and horizontal
/// points: the key chip of the shortcut, for instance.
QLabel* settingsChip(const QString& text, const QFont& font, SettingsInk ink, qreal radius,
                     int vertical, int horizontal, QWidget* parent = nullptr);
