/*
 * Keeps one colour in step across the saturation and brightness field, the hue strip, the hex text
 * and the patch. An edit in the field, in the strip or of a valid code goes through showColor(),
 * which stores the colour and brings the other views in line. Accepting reads the hex text once
 * more, so the text decides the result, and reports the colour before the dialog closes.
 */
#include "ui/settings/OmbryColorChooser.h"

#include "preferences/OmbryLanguagePreferences.h"
#include "ui/settings/OmbryColorField.h"
#include "ui/settings/OmbryHueStrip.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryContinuousRect.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryPopupStyle.h"
#include "ui/theme/OmbryQColor.h"
#include "ui/theme/OmbryStylePalette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// The square that shows the colour being chosen.
class ColorPatch : public QWidget {
public:
    explicit ColorPatch(QWidget* parent) : QWidget(parent) { setFixedSize(44, 30); }
    void setColor(const QColor& color) {
        color_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool light = ombryIsLight(this);
        // A translucent outline that contrasts with the scheme keeps the patch visible when its
        // colour is close to the window's.
        painter.setPen(QPen(light ? QColor(0, 0, 0, 60) : QColor(255, 255, 255, 110), 1));
        painter.setBrush(color_);
        painter.drawPath(ombryContinuousRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6));
    }

private:
    QColor color_;
};

} // namespace

QColor OmbryColorChooser::parseHex(const QString& text) {
    // Exactly six digits: "#abc" and eight-digit codes are refused here, although QColor itself
    // would read them.
    static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = hex.match(text.trimmed());
    if (!match.hasMatch()) {
        return {};
    }
    return QColor(QLatin1Char('#') + match.captured(1));
}

// The dialog owns the children, and the order in which they are created is also the order in which
// Tab visits them. The patch is held as a plain QWidget because its class is local to this file.
OmbryColorChooser::OmbryColorChooser(bool light, QWidget* parent)
    : QDialog(parent), field_(new OmbryColorField(this)), hueStrip_(new OmbryHueStrip(this)),
      patch_(new ColorPatch(this)), hexTitle_(new QLabel(this)), hex_(new QLineEdit(this)),
      hint_(new QLabel(this)), cancel_(new QPushButton(this)), choose_(new QPushButton(this)) {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    // A window of its own: it carries the scheme and direction itself.
    ombrySetColorScheme(this, light ? OmbryColorScheme::light : OmbryColorScheme::dark);
    ombryStylePopupWindow(this, light);
    setLayoutDirection(language.direction());
    setFont(ombryFont(12));
    setWindowTitle(language.localized(QStringLiteral("Custom color")));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 14);
    column->setSpacing(12);

    // Saturation and value over the hue strip: any colour in two moves,
    // with the pointer or the arrow keys.
    field_->setAccessibleName(language.localized(QStringLiteral("Saturation and brightness")));
    hueStrip_->setAccessibleName(language.localized(QStringLiteral("Hue")));
    column->addWidget(field_);
    column->addWidget(hueStrip_);
    connect(field_, &OmbryColorField::picked, this, [this](int saturation, int value) {
        // The hue comes from the strip because the field reports only the other two. It also
        // survives a drag to the grey edge: at hue 210 and saturation 0 the strip still says 210,
        // and dragging back brings the blue again.
        showColor(QColor::fromHsv(hueStrip_->hue(), saturation, value), true);
    });
    connect(hueStrip_, &OmbryHueStrip::picked, this, [this](int hue) {
        // The strip reports only a hue; saturation and value are taken from the field, so its mark
        // stays in place while the hue turns.
        field_->setHue(hue);
        showColor(QColor::fromHsv(hue, field_->saturation(), field_->value()), true);
    });

    auto* hexRow = new QHBoxLayout;
    hexRow->setSpacing(8);
    hexTitle_->setText(language.localized(QStringLiteral("Hex code")));
    hexRow->addWidget(hexTitle_);
    hexRow->addStretch(1);
    // A code is written left to right in every language.
    hex_->setLayoutDirection(Qt::LeftToRight);
    // Room for the seven characters of #RRGGBB and two spaces, which parseHex() trims.
    hex_->setMaxLength(9);
    hex_->setFixedWidth(96);
    hex_->setPlaceholderText(QStringLiteral("#RRGGBB"));
    hex_->setAccessibleName(hexTitle_->text());
    hexTitle_->setBuddy(hex_);
    hexRow->addWidget(hex_);
    hexRow->addWidget(patch_);
    column->addLayout(hexRow);

    hint_->setText(language.localized(QStringLiteral("Enter a color as #RRGGBB.")));
    hint_->setFont(ombryFont(10.5));
    QPalette hintPalette = hint_->palette();
    hintPalette.setColor(QPalette::WindowText, ombryStyle(light).secondary);
    hint_->setPalette(hintPalette);
    hint_->setVisible(false);
    column->addWidget(hint_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_->setText(language.localized(QStringLiteral("Cancel")));
    choose_->setText(language.localized(QStringLiteral("Choose")));
    choose_->setDefault(true);
    buttons->addWidget(cancel_);
    buttons->addWidget(choose_);
    column->addLayout(buttons);

    // textEdited is sent for the user's typing but not for setText(), so showColor() can rewrite
    // the text without coming back here. While a code is incomplete, the patch and the current
    // colour stay at the last valid one.
    connect(hex_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QColor color = parseHex(text);
        hint_->setVisible(!color.isValid());
        choose_->setEnabled(color.isValid());
        if (color.isValid()) {
            // The text is left as typed; rewriting it would change its form and move the cursor
            // under the user's hands.
            showColor(color, false);
        }
    });
    connect(hex_, &QLineEdit::returnPressed, this, [this] {
        if (choose_->isEnabled()) {
            accept();
        }
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(choose_, &QPushButton::clicked, this, &OmbryColorChooser::accept);
    // Comes last, since showColor() touches the widgets set up above. It also gives color_ a valid
    // value before a caller sets one.
    setCurrentColor(Qt::white);
}

void OmbryColorChooser::setCurrentColor(const QColor& color) {
    // An invalid colour becomes white, and transparency is dropped: an alpha of 128 turns into 255
    // with red, green and blue unchanged.
    QColor opaque = color.isValid() ? color : QColor(Qt::white);
    opaque.setAlpha(255);
    showColor(opaque, true);
}

// updateField says whether the hex text is rewritten; it is false when the colour came from that
// text.
void OmbryColorChooser::showColor(const QColor& color, bool updateField) {
    color_ = color;
    static_cast<ColorPatch*>(patch_)->setColor(color);
    if (updateField) {
        // Replaces whatever was half typed, so the hint and the disabled button that went with it
        // are undone too.
        hex_->setText(OmbryColor::hex(color));
        hint_->setVisible(false);
        choose_->setEnabled(true);
    }
    // A grey has no hue of its own: the strip keeps the one it shows.
    const QColor hsv = color.toHsv();
    if (hsv.hsvHue() >= 0) {
        hueStrip_->setHue(hsv.hsvHue());
        field_->setHue(hsv.hsvHue());
    }
    // Set for greys too: white has hue -1, saturation 0 and value 255, so the mark goes to the top
    // left corner while the hue stays.
    field_->setSaturationValue(hsv.hsvSaturation(), hsv.value());
}

void OmbryColorChooser::accept() {
    // Checked again because accept() can also be called from code, past the disabled button. An
    // invalid text shows the hint and leaves the dialog open.
    const QColor typed = parseHex(hex_->text());
    if (!typed.isValid()) {
        hint_->setVisible(true);
        return;
    }
    color_ = typed;
    // Sent before the dialog finishes, so receivers have the colour by the time accepted()
    // arrives.
    emit colorSelected(color_);
    QDialog::accept();
}

void OmbryColorChooser::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    QDialog::paintEvent(event);
}
