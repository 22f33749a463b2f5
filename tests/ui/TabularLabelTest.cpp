// The session clock keeps its width while it runs, in every script's digits.
#include "InterfaceFixture.h"

#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryTabularLabel.h"
#include "ui/theme/OmbryTextDirection.h"
#include "values/RawValueEnum.h"

#include <QFontMetricsF>

namespace {

// The five languages stand for different digit shapes, and the test switches the shared language
// selection for each pass of its loop.
class TabularLabelTest : public InterfaceFixture {};

TEST_F(TabularLabelTest, EveryTimeTakesTheSameWidthInEveryLanguage) {
    for (const OmbryLanguage language :
         {OmbryLanguage::english, OmbryLanguage::hindi, OmbryLanguage::urdu, OmbryLanguage::arabic,
          OmbryLanguage::bengali}) {
        SCOPED_TRACE(rawValue(language).toStdString());
        OmbryLanguagePreferences::shared().setSelection(language);
        // The selection has to be set before this point, because neither the font nor the digit
        // conversion is told a language here.
        const QFont font = ombryFont(17, QFont::Medium, OmbryFontDesign::monospaced);
        auto* clock = keep(new OmbryTabularLabel);
        clock->setFont(font);
        QList<int> widths;
        // Each time has five characters, so equal widths can be demanded even of "11:11" and
        // "00:00", whose digits differ in natural width in many fonts.
        for (const char* time : {"00:00", "11:11", "25:00", "07:48", "19:59"}) {
            clock->setText(ombryLocalDigits(QString::fromLatin1(time)));
            widths << clock->sizeHint().width();
        }
        for (const int width : widths) {
            EXPECT_EQ(width, widths.first());
        }
        // The cell is the widest digit: no digit is squeezed.
        const QString digits = ombryLocalDigits(QStringLiteral("0123456789"));
        const QFontMetricsF metrics(font);
        // Stepping by QChar works because the digits of these scripts each fit in one UTF-16 unit.
        for (const QChar digit : digits) {
            // The 0.01 allows for rounding in fractional font metrics.
            EXPECT_LE(metrics.horizontalAdvance(QString(digit)),
                      OmbryTabularLabel::tabularWidth(QStringLiteral("0"), font) + 0.01);
        }
    }
}

} // namespace
