#include "ui/theme/OmbryTextDirection.h"

#include "preferences/OmbryLanguagePreferences.h"

#include <QLabel>
#include <QList>
#include <QLocale>
#include <QStringView>

#include <algorithm>

namespace {

constexpr char16_t kLeftToRightIsolate = 0x2066;
constexpr char16_t kPopDirectionalIsolate = 0x2069;
constexpr char16_t kRightToLeftMark = 0x200F;

bool isStrongRightToLeft(QChar c) {
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

bool isStrongLeftToRight(QChar c) {
    return c.direction() == QChar::DirL && !c.isSpace();
}

bool hasIsolates(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; });
}

// Opening marks that stay outside a run, in front of it.
bool opensOutside(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Punctuation_Open || category == QChar::Punctuation_InitialQuote ||
           c == u'"' || c == u'\'';
}

// Closing marks and sentence punctuation that stay outside a run, after it.
bool closesOutside(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Punctuation_Close || category == QChar::Punctuation_FinalQuote ||
           QStringView(u".,;:!?\"'\u060C\u061B\u061F\u06D4").contains(c);
}

// Whether run opens more brackets than it closes.
bool unclosed(QStringView run) {
    qsizetype depth = 0;
    for (const QChar c : run) {
        if (c.category() == QChar::Punctuation_Open) {
            ++depth;
        } else if (c.category() == QChar::Punctuation_Close && depth > 0) {
            --depth;
        }
    }
    return depth > 0;
}

enum class Word { rightToLeft, leftToRight, number, other };

Word kindOf(QStringView word) {
    // Marks that stay outside a run do not decide its direction (the Arabic
    // question mark is a right-to-left letter to the algorithm).
    while (!word.isEmpty() && opensOutside(word.front())) {
        word = word.mid(1);
    }
    while (!word.isEmpty() && closesOutside(word.back())) {
        word.chop(1);
    }
    bool left = false;
    bool digits = false;
    for (const QChar c : word) {
        if (isStrongRightToLeft(c)) {
            return Word::rightToLeft;
        }
        left = left || isStrongLeftToRight(c);
        digits = digits || c.direction() == QChar::DirEN;
    }
    return left ? Word::leftToRight : (digits ? Word::number : Word::other);
}

} // namespace

QString ombryIsolateLeftToRight(const QString& text) {
    if (hasIsolates(text) || std::none_of(text.begin(), text.end(), isStrongRightToLeft)) {
        return text;
    }
    // Words are the stretches between white space. A run starts at a
    // left-to-right word and takes the following left-to-right words and
    // numbers ("macOS 13+"); it never starts with a number.
    struct Span {
        qsizetype start;
        qsizetype end;
        Word kind;
    };
    QList<Span> words;
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i).isSpace()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !text.at(end).isSpace()) {
            ++end;
        }
        words.append({i, end, kindOf(QStringView(text).mid(i, end - i))});
        i = end;
    }
    QString result;
    result.reserve(text.size() + 8);
    qsizetype copied = 0;
    for (qsizetype w = 0; w < words.size();) {
        if (words[w].kind != Word::leftToRight) {
            ++w;
            continue;
        }
        qsizetype last = w;
        while (last + 1 < words.size() && (words[last + 1].kind == Word::leftToRight ||
                                           words[last + 1].kind == Word::number)) {
            ++last;
        }
        qsizetype start = words[w].start;
        qsizetype end = words[last].end;
        while (start < end && opensOutside(text.at(start))) {
            ++start;
        }
        // A closing bracket whose opening one is in the run stays with it
        // ("Linux (X11)").
        while (end > start && closesOutside(text.at(end - 1)) &&
               !(text.at(end - 1).category() == QChar::Punctuation_Close &&
                 unclosed(QStringView(text).mid(start, end - 1 - start)))) {
            --end;
        }
        result += QStringView(text).mid(copied, start - copied);
        result += QChar(kLeftToRightIsolate);
        result += QStringView(text).mid(start, end - start);
        result += QChar(kPopDirectionalIsolate);
        copied = end;
        w = last + 1;
    }
    result += QStringView(text).mid(copied);
    return result;
}

QString ombryInterfaceText(const QString& text) {
    if (OmbryLanguagePreferences::shared().direction() != Qt::RightToLeft ||
        std::none_of(text.begin(), text.end(), isStrongRightToLeft) || hasIsolates(text) ||
        text.startsWith(QChar(kRightToLeftMark))) {
        return text;
    }
    return QChar(kRightToLeftMark) + ombryIsolateLeftToRight(text);
}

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
