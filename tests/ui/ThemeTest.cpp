/*
 * Checks the look of the interface: palettes, adaptive colours, the glass surface, section
 * headings and symbols. An adaptive colour is settled only when it is resolved, and the tests
 * drive that through three inputs: the stored appearance, a scheme set on a window and a
 * replaceable provider that says whether the desktop is dark. The store and the provider are
 * reached through static functions, so a test sets what it depends on before it resolves anything,
 * and the provider is cleared after each test. The drawing tests work on widgets, effects and
 * images in memory and compare pixels or geometry.
 */
#include "InterfaceFixture.h"

#include "platform/SettingsStore.h"
#include "ui/theme/OmbryAdaptiveColor.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryDarkStyle.h"
#include "ui/theme/OmbryGlassCard.h"
#include "ui/theme/OmbryLightStyle.h"
#include "ui/theme/OmbryLiquidRim.h"
#include "ui/theme/OmbryLiquidSurface.h"
#include "ui/theme/OmbrySectionEyebrow.h"
#include "ui/theme/OmbrySymbols.h"
#include "ui/theme/OmbrySystemColorScheme.h"
#include "ui/theme/OmbryTheme.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// QColor rounds each channel to 16 bits, so the exact comparisons below hold when both sides start
// from the same float values. Comparing with 8-bit colours would fail for most fractions.
QColor rgb(float r, float g, float b, float a = 1.0f) {
    return QColor::fromRgbF(r, g, b, a);
}

class ThemeTest : public InterfaceFixture {
protected:
    // No value removes the key, which is a different state from a stored text that is not
    // recognised. The cases below cover both.
    void storeAppearance(const std::optional<QString>& text) {
        if (text) {
            SettingsStore::standard().setString(OmbryAppearancePreferences::storageKey, *text);
        } else {
            SettingsStore::standard().removeObject(OmbryAppearancePreferences::storageKey);
        }
    }
    // The provider is set statically and would outlive the test that installed it. One of them
    // refers to a local variable of its test body, so it is dropped here, before the fixture's own
    // tear-down runs.
    void TearDown() override {
        OmbryAppearancePreferences::setSystemIsDarkProvider({});
        InterfaceFixture::TearDown();
    }
};

TEST_F(ThemeTest, FixedPalettesHoldTheirColours) {
    EXPECT_EQ(OmbryLightStyle::palette().background, rgb(0.97f, 0.977f, 0.986f));
    EXPECT_EQ(OmbryLightStyle::palette().stroke, rgb(0.79f, 0.83f, 0.88f, 0.7f));
    EXPECT_EQ(OmbryDarkStyle::palette().primary, rgb(0.958f, 0.971f, 0.986f));
    EXPECT_EQ(OmbryDarkStyle::palette().shadow, rgb(0, 0, 0, 0.22f));
    // Comparing addresses shows that ombryStyle hands out the shared palette itself and not an
    // equal copy. True selects the light one.
    EXPECT_EQ(&ombryStyle(true), &OmbryLightStyle::palette());
    EXPECT_EQ(&ombryStyle(false), &OmbryDarkStyle::palette());
}

TEST_F(ThemeTest, StoredAppearancePinsAdaptiveColoursExactlyByItsText) {
    QWidget widget;
    const QColor inkLight = rgb(0.15f, 0.18f, 0.22f);
    const QColor inkDark = rgb(0.96f, 0.97f, 0.99f);
    // The stored text is matched exactly. "Light" on a dark desktop gives the light ink, while
    // "light" on the same desktop gives the dark ink, because the unknown spelling leaves the
    // choice to the desktop just as "Automatic" or a missing key does.
    const struct {
        std::optional<QString> stored;
        bool systemDark;
        QColor ink;
    } cases[] = {
        {QString("Dark"), false, inkDark},       {QString("Light"), true, inkLight},
        {QString("light"), true, inkDark},       {QString("Automatic"), true, inkDark},
        {QString("Automatic"), false, inkLight}, {std::nullopt, true, inkDark},
        {std::nullopt, false, inkLight},
    };
    // The widget has no scheme of its own, so nothing but the stored text and the provider can
    // decide the result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("<none>").toStdString() +
                     (c.systemDark ? " on dark" : " on light"));
        storeAppearance(c.stored);
        const bool dark = c.systemDark;
        OmbryAppearancePreferences::setSystemIsDarkProvider([dark] { return dark; });
        EXPECT_EQ(OmbryTheme::ink().resolved(&widget), c.ink);
    }
    // A stored "Light" also outranks a scheme passed in by the caller: the card is asked for its
    // dark colour and still answers with the pinned one.
    storeAppearance(QString("Light"));
    EXPECT_EQ(OmbryTheme::card().resolved(OmbryColorScheme::dark), rgb(1, 1, 1, 0.84f));
}

TEST_F(ThemeTest, AutomaticColoursFollowTheDrawingSchemeWithoutBeingMadeAgain) {
    storeAppearance(std::nullopt);
    // This one object is resolved through the whole test, so a colour fixed at creation would fail
    // as soon as the scheme changes.
    const OmbryAdaptiveColor subInk = OmbryTheme::subInk();
    EXPECT_EQ(subInk.resolved(OmbryColorScheme::light), rgb(0.34f, 0.39f, 0.45f));
    EXPECT_EQ(subInk.resolved(OmbryColorScheme::dark), rgb(0.75f, 0.8f, 0.86f));
    QWidget window;
    QWidget child(&window);
    bool dark = false;
    // The capture is by reference, so assigning to dark below changes what the desktop reports
    // without installing a new provider.
    OmbryAppearancePreferences::setSystemIsDarkProvider([&dark] { return dark; });
    EXPECT_EQ(subInk.resolved(&child), rgb(0.34f, 0.39f, 0.45f));
    dark = true;
    EXPECT_EQ(subInk.resolved(&child), rgb(0.75f, 0.8f, 0.86f));
    // A window's own scheme wins over the desktop's for its descendants.
    ombrySetColorScheme(&window, OmbryColorScheme::light);
    // The provider still reports dark here. The light result comes from the parent window, since
    // the child itself was given no scheme.
    EXPECT_EQ(subInk.resolved(&child), rgb(0.34f, 0.39f, 0.45f));
}

TEST_F(ThemeTest, AliasesAndTheWarmDarkBackground) {
    for (const OmbryColorScheme scheme : {OmbryColorScheme::light, OmbryColorScheme::dark}) {
        // Aliases are compared with their counterparts and not with numbers, so a palette change
        // that touches both needs no edit here.
        EXPECT_EQ(OmbryTheme::bronze().resolved(scheme), OmbryTheme::accentDark().resolved(scheme));
        EXPECT_EQ(OmbryTheme::subInk().resolved(scheme), OmbryTheme::muted().resolved(scheme));
    }
    EXPECT_EQ(OmbryTheme::darkBackground(), rgb(0.18f, 0.15f, 0.14f));
    const QGradientStops stops = OmbryTheme::gradientStops(OmbryColorScheme::dark);
    // The size is asserted first because the lines below index into the list, and a shorter one
    // would be read past its end.
    ASSERT_EQ(stops.size(), 3);
    EXPECT_NEAR(stops[1].second.alphaF(), 0.98, 1e-3);
    EXPECT_NEAR(stops[2].second.alphaF(), 0.88, 1e-3);
}

TEST_F(ThemeTest, RimIsBrighterWhenLight) {
    const QGradientStops light = ombryLiquidRimStops(true);
    const QGradientStops dark = ombryLiquidRimStops(false);
    ASSERT_EQ(light.size(), 4);
    ASSERT_EQ(dark.size(), 4);
    EXPECT_NEAR(light[0].second.alphaF(), 0.95, 1e-3);
    EXPECT_NEAR(light[2].second.alphaF(), 0.09, 1e-3);
    // QColor::rgb() returns an opaque alpha byte above the colour. The mask removes it, so the
    // comparison with zero means black, whatever the alpha checked above.
    EXPECT_EQ(light[2].second.rgb() & 0xffffff, 0u);
    EXPECT_NEAR(dark[0].second.alphaF(), 0.47, 1e-3);
    EXPECT_NEAR(dark[2].second.alphaF(), 0.2, 1e-3);
}

TEST_F(ThemeTest, GlassCardInsetsItsContentAndLetsClicksThrough) {
    auto* button = new QPushButton("Inside");
    OmbryGlassCard* card = keep(ombryGlassCard(button));
    layOut(card, 300);
    EXPECT_EQ(card->padding(), 16);
    // The button starts at (16, 16), which is the card's padding on both axes, so the margin is
    // applied once and no layout spacing is added to it.
    EXPECT_EQ(button->geometry().topLeft(), QPoint(16, 16));
    auto* effect = qobject_cast<OmbryLiquidSurfaceEffect*>(card->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->radius(), OmbryGlassCard::cornerRadius);
    // The surface draws outside the card (shadow) but takes no clicks: the
    // child under a point on the rim is the card itself, not an overlay.
    EXPECT_EQ(card->childAt(1, 1), nullptr);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    button->click();
    EXPECT_EQ(clicks, 1);
    // The effect's bounding rectangle has to reach more than 5 pixels below the card, otherwise
    // the shadow would be cut off when the effect is painted.
    const QRectF bounds = effect->boundingRectFor(QRectF(card->rect()));
    EXPECT_GT(bounds.bottom(), card->rect().bottom() + 5);
}

TEST_F(ThemeTest, TintDoesNotChangeTheFallbackSurface) {
    QImage plain(120, 80, QImage::Format_ARGB32_Premultiplied);
    QImage tinted = plain;
    // A new QImage has undefined pixels, and the second one starts as a copy of the first. Both
    // are cleared so that any difference comes from the surfaces alone.
    plain.fill(Qt::transparent);
    tinted.fill(Qt::transparent);
    auto* a = keep(new QWidget);
    auto* b = keep(new QWidget);
    a->resize(120, 80);
    b->resize(120, 80);
    ombryLiquidSurface(a, 12);
    ombryLiquidSurface(b, 12, QColor(Qt::red));
    a->render(&plain);
    b->render(&tinted);
    EXPECT_EQ(plain, tinted);
}

TEST_F(ThemeTest, EyebrowIsUpperCaseWhateverTheKey) {
    OmbrySectionEyebrow eyebrow("Focus mode");
    EXPECT_EQ(eyebrow.text(), "FOCUS MODE");
    EXPECT_EQ(eyebrow.palette().color(QPalette::WindowText),
              OmbryTheme::subInk().resolved(&eyebrow));
}

TEST_F(ThemeTest, EveryInterfaceSymbolAndImageIsDrawn) {
    const QStringList names{"checkmark.circle",
                            "info.circle",
                            "lock.fill",
                            "arrow.clockwise",
                            "arrow.counterclockwise",
                            "arrow.triangle.2.circlepath",
                            "macwindow.on.rectangle",
                            "chevron.up.chevron.down",
                            "checkmark",
                            "hand.raised",
                            "chevron.right",
                            "slider.horizontal.3",
                            "eye.slash",
                            "timer",
                            "pause.fill",
                            "play.fill",
                            "gearshape",
                            "keyboard",
                            "power",
                            "circle.lefthalf.filled",
                            "sun.max",
                            "moon.stars",
                            "circle.dotted.circle",
                            "circle.dotted.circle.fill",
                            "cloud.fog",
                            "square.stack.3d.up",
                            "square.3.layers.3d",
                            "square.on.square",
                            "paintpalette",
                            "globe"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(ombryHasSymbol(name));
        // Red is used because it makes tinting visible: a symbol that kept a colour of its own
        // would show a red channel below 255.
        const QImage image = ombrySymbolPixmap(name, 24, Qt::red).toImage();
        ASSERT_EQ(image.size(), QSize(24, 24));
        int painted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Fully transparent pixels carry no meaningful colour. Half-transparent edge
                // pixels are still checked, because pixelColor undoes the premultiplied alpha.
                if (pixel.alpha() > 0) {
                    ++painted;
                    EXPECT_EQ(pixel.red(), 255);
                }
            }
        }
        // More than 20 of the 576 pixels must be painted, which tells a real drawing from an empty
        // pixmap or a stray dot.
        EXPECT_GT(painted, 20);
    }
    EXPECT_FALSE(ombryHasSymbol("no.such.symbol"));
    // An unknown name gives a null pixmap and no placeholder, so a misspelt symbol draws nothing.
    EXPECT_TRUE(ombrySymbolPixmap("no.such.symbol", 12, Qt::black).isNull());
    EXPECT_FALSE(ombryImage("OmbryBrand", QSize(64, 64)).isNull());
    EXPECT_FALSE(ombryImage("OmbrySandGrain").isNull());
    EXPECT_EQ(ombryMenuBarGlyph(Qt::black, 2).size(), QSize(38, 38));
    EXPECT_TRUE(ombryImage("NoSuchImage").isNull());
}

TEST_F(ThemeTest, PortalAnswersAndPaletteLightnessDecideTheDesktopScheme) {
    // In the desktop portal's colour scheme setting 1 means dark and 2 means light. 0 means no
    // preference, and it is answered with no value, as is the unknown 7, so that the caller can
    // tell "not stated" from "light".
    EXPECT_EQ(OmbrySystemColorScheme::darkFromPortal(1), std::optional<bool>(true));
    EXPECT_EQ(OmbrySystemColorScheme::darkFromPortal(2), std::optional<bool>(false));
    EXPECT_EQ(OmbrySystemColorScheme::darkFromPortal(0), std::nullopt);
    EXPECT_EQ(OmbrySystemColorScheme::darkFromPortal(7), std::nullopt);
    // A window background of lightness 40 counts as dark and one of 239 as light, on a scale from
    // 0 to 255.
    EXPECT_TRUE(OmbrySystemColorScheme::darkFromWindowLightness(40));
    EXPECT_FALSE(OmbrySystemColorScheme::darkFromWindowLightness(239));
}

} // namespace
