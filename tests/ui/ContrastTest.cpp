// Contrast of the interface's colours: every text against what it is drawn
// on (4.5:1) and every part of a control that shows its state (3:1), in the
// light and the dark appearance, as a table of pairs; and the same measured
// on the rendered settings window, where a colour the palette does not know
// (a link's own colour, a style's default) would show.
#include "InterfaceFixture.h"

#include "app/SettingsWindowManager.h"
#include "ui/settings/SettingsBlocks.h"
#include "ui/settings/SettingsNavigation.h"
#include "ui/settings/SettingsView.h"
#include "ui/theme/OmbryContrast.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbryTheme.h"
#include "values/RawValueEnum.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The tests switch the shared appearance mode freely: the inherited SetUp and TearDown put it back
// to light, so no test sees the dark mode another one left.
class ContrastTest : public InterfaceFixture {};

// Pins the measuring function before the other tests rely on it. The first two rows swap black and
// white and expect 21 both times, so the order of the colours must not matter. The greys 0x77 and
// 0x76 give 4.48 and 4.54, one on either side of the 4.5 that text needs.
TEST_F(ContrastTest, RatioFollowsRelativeLuminance) {
    const struct {
        QColor foreground;
        QColor background;
        QColor backdrop;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, Qt::white, 21.0},
        {Qt::white, Qt::black, Qt::white, 21.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, Qt::white, 4.48},
        {QColor(0x76, 0x76, 0x76), Qt::white, Qt::white, 4.54},
        {QColor(0x33, 0x66, 0x99), QColor(0x33, 0x66, 0x99), Qt::white, 1.0},
        // Half-transparent black over white is mid grey.
        {QColor(0, 0, 0, 128), Qt::white, Qt::white, 4.0},
        // A translucent background takes the backdrop's colour under it.
        {Qt::white, QColor(0, 0, 0, 0), Qt::black, 21.0},
        {Qt::white, QColor(0, 0, 0, 0), Qt::white, 1.0},
    };
    for (const auto& c : cases) {
        // HexArgb keeps the alpha in the trace; without it the fully transparent background would
        // read as plain black.
        SCOPED_TRACE(c.foreground.name(QColor::HexArgb).toStdString() + " on " +
                     c.background.name(QColor::HexArgb).toStdString());
        // The tolerance of 0.02 is smaller than the 0.06 between the two greys, so a result that
        // took one for the other would fail.
        EXPECT_NEAR(ombryContrastRatio(c.foreground, c.background, c.backdrop), c.ratio, 0.02);
    }
}

// One row of the table: what names the row in a failure, needed is the lowest ratio it may have.
// The background has to be the final colour under the foreground, because the rows are measured
// without naming a backdrop.
struct Pair {
    const char* what;
    QColor foreground;
    QColor background;
    qreal needed;
};

// What the settings window and the panel draw, for one appearance. Cards
// are translucent over the window's canvas.
QList<Pair> pairs(bool light) {
    // Theme colours carry both appearances and need a side picked; the style palette and the
    // settings colour functions take light and answer for one appearance.
    auto side = [light](const OmbryAdaptiveColor& color) {
        return light ? color.light() : color.dark();
    };
    const OmbryStylePalette& style = ombryStyle(light);
    const QColor canvas = side(OmbryTheme::canvas());
    // The layers are flattened from the bottom up: the card over the canvas here, then the well
    // over that card. Taking the raw card colour would measure against a translucent colour that
    // never appears on screen.
    const QColor card = ombryComposite(side(OmbryTheme::card()), canvas);
    const SettingsButtonColors prominent = settingsButtonColors(light, true);
    const SettingsButtonColors plain = settingsButtonColors(light, false);
    const QColor well = ombryComposite(settingsWellColors(light).fill, card);
    const QColor menu = light ? style.surface : style.softSurface;
    // These two literals are what the error row measures, so they have to be kept equal to the
    // error colour that is drawn.
    const QColor error = light ? QColor(0xC0, 0x25, 0x1D) : QColor(0xFF, 0x6B, 0x5E);
    // Text rows use the text limit, shapes and marks the lower control limit. prominent.fill is
    // held from two sides: as a background it must stand off from the button's text and the box's
    // mark, as a foreground from the card, so a change to it touches five rows.
    return {
        {"titles (ink) on a card", side(OmbryTheme::ink()), card, ombryTextContrast},
        {"explanations (subInk) on a card", side(OmbryTheme::subInk()), card, ombryTextContrast},
        {"emphasis (bronze) on a card", side(OmbryTheme::bronze()), card, ombryTextContrast},
        {"primary text on a card", style.primary, card, ombryTextContrast},
        {"secondary text on a card", style.secondary, card, ombryTextContrast},
        {"the maker's link (accent) on a card", style.accent, card, ombryTextContrast},
        {"success on a card", side(OmbryTheme::success()), card, ombryTextContrast},
        {"an error on a card", error, card, ombryTextContrast},
        {"text on the window canvas", style.primary, canvas, ombryTextContrast},
        {"Apply Settings: text on its fill", prominent.text, prominent.fill, ombryTextContrast},
        {"Apply Settings: fill on a card", prominent.fill, card, ombryControlContrast},
        {"a plain button's text on its face", plain.text, plain.fill, ombryTextContrast},
        {"the key chip's keys in their well", side(OmbryTheme::bronze()), well, ombryTextContrast},
        {"the current segment's text", style.primary, style.selected, ombryTextContrast},
        {"another segment's text in the track", style.secondary, well, ombryTextContrast},
        {"an unchecked box's outline on a card", settingsCheckBoxOutline(light), card,
         ombryControlContrast},
        {"a checked box's fill on a card", prominent.fill, card, ombryControlContrast},
        {"a checked box's mark on its fill", side(OmbryTheme::onAccent()), prominent.fill,
         ombryControlContrast},
        {"a switch that is on, on a card", prominent.fill, card, ombryControlContrast},
        {"a switch that is off, on a card", settingsSwitchOffTrack(light), card,
         ombryControlContrast},
        {"a switch's knob on the off track", Qt::white, settingsSwitchOffTrack(light),
         ombryControlContrast},
        {"a menu entry", style.primary, menu, ombryTextContrast},
        {"the highlighted menu entry", style.primary, style.selected, ombryTextContrast},
    };
}

// EXPECT rather than ASSERT lets one run report each pair that falls short, named by its
// appearance and its what.
TEST_F(ContrastTest, EveryTextAndControlMeetsItsRatioInBothAppearances) {
    for (const bool light : {true, false}) {
        for (const Pair& pair : pairs(light)) {
            SCOPED_TRACE(std::string(light ? "light: " : "dark: ") + pair.what);
            EXPECT_GE(ombryContrastRatio(pair.foreground, pair.background), pair.needed);
        }
    }
}

// The contrast of what widget shows, measured on the window's picture: the
// commonest colour of its rectangle is the background, the colour farthest
// from it in luminance the text (antialiased edges only lower it).
qreal renderedContrast(const QImage& window, const QWidget* widget, const QWidget* root) {
    // Widget geometry is in logical pixels, the picture in device pixels. At a ratio of 2 a 100 by
    // 30 widget at (10, 20) covers 200 by 60 picture pixels from (20, 40).
    const qreal dpr = window.devicePixelRatio();
    const QRect area(widget->mapTo(root, QPoint(0, 0)) * dpr, widget->size() * dpr);
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Forcing the alpha to opaque counts pixels of the same colour under one key, whatever
            // alpha the picture stored.
            ++counts[window.pixel(x, y) | 0xFF000000u];
        }
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // 1 is the ratio of a colour with itself and the lowest there is. A widget that drew no text
    // in a different colour therefore returns 1 and fails the caller's limit.
    qreal best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        best = std::max(best, ombryContrastRatio(QColor(it.key()), QColor(background)));
    }
    return best;
}

TEST_F(ContrastTest, RenderedSettingsTextsReadInBothAppearances) {
    for (const OmbryAppearanceMode mode : {OmbryAppearanceMode::light, OmbryAppearanceMode::dark}) {
        OmbryAppearancePreferences::shared().setMode(mode);
        // Each row gives a section to open and the object names of the widgets to measure in it.
        const struct {
            int section;
            QStringList names;
        } sections[] = {{0, {"applySettings", "headingTitle", "headingEyebrow", "keyChip"}},
                        {3, {"makerLink", "versionLine"}}};
        // A new manager for each appearance means the window measured is built after the mode was
        // set.
        SettingsWindowManager manager;
        for (const auto& section : sections) {
            manager.show(section.section);
            QWidget* window = manager.settingsWindow();
            // Pending layout and show events have to run before the grab, or the widgets'
            // rectangles would not match the picture. One picture then serves the whole section.
            QApplication::processEvents();
            const QImage picture = window->grab().toImage();
            for (const QString& name : section.names) {
                SCOPED_TRACE(rawValue(mode).toStdString() + ": " + name.toStdString());
                const QWidget* widget = window->findChild<QWidget*>(name);
                // The pointer is used on the next line, so a renamed or absent widget has to end
                // the test here.
                ASSERT_NE(widget, nullptr);
                EXPECT_GE(renderedContrast(picture, widget, window), ombryTextContrast);
            }
        }
    }
}

// Unchecked boxes in the applications list are wells, not white squares, on
// the dark card.
TEST_F(ContrastTest, DarkCheckBoxesAreNotWhiteSquares) {
    OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::dark);
    harness.start();
    // A running application gives the list an entry, and with it a check box to look at.
    harness.launch(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
    SettingsWindowManager manager;
    manager.show(2);
    QWidget* view = manager.settingsWindow();
    QApplication::processEvents();
    const QImage picture = view->grab().toImage();
    const QList<QCheckBox*> boxes = view->findChildren<QCheckBox*>();
    // Without this check an empty list would skip the loop and the test would pass having measured
    // nothing.
    ASSERT_FALSE(boxes.isEmpty());
    for (const QCheckBox* box : boxes) {
        // Only the unchecked look is judged here; a checked box is filled with another colour.
        ASSERT_FALSE(box->isChecked());
        const QPoint centre = box->mapTo(view, box->rect().center()) * picture.devicePixelRatio();
        // Relative luminance runs from 0 for black to 1 for white, so a white square fails by far
        // and a dark well passes.
        EXPECT_LT(ombryRelativeLuminance(QColor(picture.pixel(centre))), 0.1);
    }
}

} // namespace
