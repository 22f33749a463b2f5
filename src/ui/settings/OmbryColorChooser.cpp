#include "ui/settings/OmbryColorChooser.h"

#include "preferences/OmbryLanguagePreferences.h"
#include "ui/settings/TintSwatchButton.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryContinuousRect.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryPopupStyle.h"
#include "ui/theme/OmbryQColor.h"
#include "ui/theme/OmbryStylePalette.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

constexpr int kColumns = 8;
constexpr int kSwatch = 24;

// The square that shows the colour being chosen.
class ColorPatch : public QWidget {
public:
    explicit ColorPatch(QWidget* parent) : QWidget(parent) { setFixedSize(44, 30); }
    void setColor(const QColor& color) {
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool light = ombryIsLight(this);
        painter.setPen(QPen(light ? QColor(0, 0, 0, 60) : QColor(255, 255, 255, 110), 1));
        painter.setBrush(m_color);
        painter.drawPath(ombryContinuousRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6));
    }

private:
    QColor m_color;
};

} // namespace

QColor OmbryColorChooser::parseHex(const QString& text) {
    static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = hex.match(text.trimmed());
    if (!match.hasMatch()) {
        return {};
    }
    return QColor(QLatin1Char('#') + match.captured(1));
}

OmbryColorChooser::OmbryColorChooser(bool light, QWidget* parent)
    : QDialog(parent), m_patch(new ColorPatch(this)), m_hexTitle(new QLabel(this)),
      m_hex(new QLineEdit(this)), m_hint(new QLabel(this)), m_cancel(new QPushButton(this)),
      m_choose(new QPushButton(this)) {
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

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    const QList<TintPreset>& presets = OmbryColor::presets();
    for (qsizetype i = 0; i < presets.size(); ++i) {
        auto* swatch = new TintSwatchButton(presets[i], kSwatch, this);
        swatch->retranslate();
        const QColor color = OmbryColor::qColor(presets[i].hex);
        connect(swatch, &QAbstractButton::clicked, this, [this, color] { showColor(color, true); });
        grid->addWidget(swatch, static_cast<int>(i / kColumns), static_cast<int>(i % kColumns));
        m_swatches.append(swatch);
    }
    column->addLayout(grid);

    auto* hexRow = new QHBoxLayout;
    hexRow->setSpacing(8);
    m_hexTitle->setText(language.localized(QStringLiteral("Hex code")));
    hexRow->addWidget(m_hexTitle);
    hexRow->addStretch(1);
    // A code is written left to right in every language.
    m_hex->setLayoutDirection(Qt::LeftToRight);
    m_hex->setMaxLength(9);
    m_hex->setFixedWidth(96);
    m_hex->setPlaceholderText(QStringLiteral("#RRGGBB"));
    m_hex->setAccessibleName(m_hexTitle->text());
    m_hexTitle->setBuddy(m_hex);
    hexRow->addWidget(m_hex);
    hexRow->addWidget(m_patch);
    column->addLayout(hexRow);

    m_hint->setText(language.localized(QStringLiteral("Enter a color as #RRGGBB.")));
    m_hint->setFont(ombryFont(10.5));
    QPalette hintPalette = m_hint->palette();
    hintPalette.setColor(QPalette::WindowText, ombryStyle(light).secondary);
    m_hint->setPalette(hintPalette);
    m_hint->setVisible(false);
    column->addWidget(m_hint);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel->setText(language.localized(QStringLiteral("Cancel")));
    m_choose->setText(language.localized(QStringLiteral("Choose")));
    m_choose->setDefault(true);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_choose);
    column->addLayout(buttons);

    connect(m_hex, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QColor color = parseHex(text);
        m_hint->setVisible(!color.isValid());
        m_choose->setEnabled(color.isValid());
        if (color.isValid()) {
            showColor(color, false);
        }
    });
    connect(m_hex, &QLineEdit::returnPressed, this, [this] {
        if (m_choose->isEnabled()) {
            accept();
        }
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_choose, &QPushButton::clicked, this, &OmbryColorChooser::accept);
    setCurrentColor(Qt::white);
}

void OmbryColorChooser::setCurrentColor(const QColor& color) {
    QColor opaque = color.isValid() ? color : QColor(Qt::white);
    opaque.setAlpha(255);
    showColor(opaque, true);
}

void OmbryColorChooser::showColor(const QColor& color, bool updateField) {
    m_color = color;
    static_cast<ColorPatch*>(m_patch)->setColor(color);
    const QString hex = OmbryColor::hex(color);
    if (updateField) {
        m_hex->setText(hex);
        m_hint->setVisible(false);
        m_choose->setEnabled(true);
    }
    for (TintSwatchButton* swatch : std::as_const(m_swatches)) {
        swatch->setCurrent(swatch->preset().hex.compare(hex, Qt::CaseInsensitive) == 0);
    }
}

void OmbryColorChooser::accept() {
    const QColor typed = parseHex(m_hex->text());
    if (!typed.isValid()) {
        m_hint->setVisible(true);
        return;
    }
    m_color = typed;
    emit colorSelected(m_color);
    QDialog::accept();
}

void OmbryColorChooser::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    QDialog::paintEvent(event);
}
