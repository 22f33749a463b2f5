#include "ui/theme/OmbryTextDirection.h"

#include "preferences/OmbryLanguagePreferences.h"

#include <QLabel>
#include <QLocale>

Qt::Alignment ombryInterfaceLeading() {
    const bool rtl = OmbryLanguagePreferences::shared().direction() == Qt::RightToLeft;
    return Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
}

void ombryAlignToInterface(QLabel* label, Qt::Alignment vertical) {
    if (label != nullptr) {
        label->setAlignment(ombryInterfaceLeading() | (vertical & Qt::AlignVertical_Mask));
    }
}

QString ombryLocalDigits(const QString& text) {
    const QString zero = OmbryLanguagePreferences::shared().locale().zeroDigit();
    // Digits outside the basic plane would need two code units each; no
    // interface language uses such digits.
    if (zero.size() != 1 || zero == QLatin1String("0")) {
        return text;
    }
    const char16_t base = zero.at(0).unicode();
    QString result = text;
    for (QChar& c : result) {
        if (c >= u'0' && c <= u'9') {
            c = QChar(static_cast<char16_t>(base + (c.unicode() - u'0')));
        }
    }
    return result;
}
