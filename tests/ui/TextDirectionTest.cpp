// Left-to-right runs inside right-to-left text: paths, names and key
// combinations keep their written order, the sentence around them reads from
// the right.
#include "InterfaceFixture.h"

#include "ui/theme/OmbryTextDirection.h"

#include <QTextLayout>

namespace {

class TextDirectionTest : public InterfaceFixture {};

// "<" and ">" stand for the isolate's start (U+2066) and end (U+2069).
QString marked(const char* text) {
    QString result = QString::fromUtf8(text);
    result.replace(QLatin1Char('<'), QChar(0x2066));
    result.replace(QLatin1Char('>'), QChar(0x2069));
    return result;
}

TEST_F(TextDirectionTest, IsolatesLeftToRightRunsInsideRightToLeftText) {
    const struct {
        const char* text;
        const char* isolated;
    } cases[] = {
        // A path: brackets and the full stop stay outside and mirror.
        {"يضيف مدخلًا (~/.config/autostart).", "يضيف مدخلًا (<~/.config/autostart>)."},
        // The breadcrumb: the name first, read from the right.
        {"OMBRY  /  عام", "<OMBRY>  /  عام"},
        // Words of one name stay together, in their order.
        {"اجعل ULVENOR OMBRY جاهزًا", "اجعل <ULVENOR OMBRY> جاهزًا"},
        // Keys and a following number belong to the run; a lone number does not.
        {"Ctrl+Alt+Super+F  ·  تشغيل", "<Ctrl+Alt+Super+F>  ·  تشغيل"},
        {"الإصدار 1.0 · macOS 13+", "الإصدار 1.0 · <macOS 13+>"},
        // A bracket opened inside the run closes inside it.
        {"الإصدار 0.4.8 · Linux (X11)", "الإصدار 0.4.8 · <Linux (X11)>"},
        // Quotes and an Arabic comma stay outside.
        {"افتح «Editor»، الآن", "افتح «<Editor>»، الآن"},
        {"رنگت: Noto Naskh؟", "رنگت: <Noto Naskh>؟"},
        // Nothing right-to-left: unchanged.
        {"Launch at login (~/.config/autostart).", "Launch at login (~/.config/autostart)."},
        {"", ""},
        {"عام", "عام"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString once = ombryIsolateLeftToRight(QString::fromUtf8(c.text));
        EXPECT_EQ(once, marked(c.isolated));
        // Isolating twice changes nothing.
        EXPECT_EQ(ombryIsolateLeftToRight(once), once);
    }
}

// What the reader sees: the path keeps its characters in order from left to
// right inside the Arabic sentence.
TEST_F(TextDirectionTest, TheIsolatedPathIsDrawnInItsWrittenOrder) {
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::arabic);
    const QString path = QStringLiteral("~/.config/autostart");
    const QString text = ombryInterfaceText(QStringLiteral("مجلد (") + path + QStringLiteral(")"));
    EXPECT_EQ(text.at(0), QChar(0x200F));
    QTextLayout layout(text, QFont());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    // Left to right on the screen, the path's characters appear in order
    // (the cursor at either end of the run belongs to the Arabic around it).
    const qsizetype start = text.indexOf(path);
    qreal previous = -1;
    for (qsizetype i = start + 1; i < start + path.size() - 1; ++i) {
        const qreal x = line.cursorToX(static_cast<int>(i));
        EXPECT_GT(x, previous) << "character " << i - start;
        previous = x;
    }
    // And the sentence reads from the right: its first word is at the right.
    EXPECT_GT(line.cursorToX(1), line.cursorToX(static_cast<int>(start)));

    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::english);
    EXPECT_EQ(ombryInterfaceText(QStringLiteral("مجلد (") + path + QStringLiteral(")")),
              QStringLiteral("مجلد (") + path + QStringLiteral(")"));
}

} // namespace
