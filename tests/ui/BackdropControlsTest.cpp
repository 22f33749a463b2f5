/*
 * Drives the backdrop settings controls, in their compact and full forms, together with the
 * application controller that the fixture provides through app(). State is checked in both
 * directions: clicks, drags and keys go to child widgets found by object name and are read back
 * from the controller, while values set on the controller are read back from labels, sliders and
 * segments. All controls built in one test share that controller, so a single mode change must
 * reach each of them. Tests of swatches and sliders select the hybrid mode first, because it shows
 * both the frost and the tint section.
 */
#include "InterfaceFixture.h"

#include "ui/settings/BackdropControls.h"
#include "ui/settings/BackdropModeSelector.h"
#include "ui/settings/OmbryColorChooser.h"
#include "ui/settings/OmbryColorWell.h"
#include "ui/settings/OmbryStrengthSlider.h"
#include "ui/settings/TintSwatchButton.h"
#include "values/GlassDepth.h"
#include "values/OmbryColor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

class BackdropControlsTest : public InterfaceFixture {
protected:
    // The controls are laid out before they are returned, because the tests derive pointer
    // positions and expected heights from real widget sizes.
    BackdropControls* make(bool compact, int width = 344) {
        auto* controls = keep(new BackdropControls(compact));
        layOut(controls, width);
        return controls;
    }

    // A missing widget is recorded as a failure and null is returned; ASSERT macros cannot be used
    // in a function that returns a value. Callers that go on to use the pointer depend on the
    // object name being right.
    template <class W> static W* child(QWidget* root, const QString& name) {
        W* found = root->findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Gives an empty string when the label is missing, so the caller's comparison fails instead of
    // crashing.
    static QString text(QWidget* root, const QString& name) {
        QLabel* label = child<QLabel>(root, name);
        return label != nullptr ? label->text() : QString();
    }

    // The object name includes the number sign of the colour, as in "swatch#212020".
    static TintSwatchButton* swatch(QWidget* root, const QString& hex) {
        return child<TintSwatchButton>(root, QStringLiteral("swatch") + hex);
    }

    // buttons is the state after the event: the left button for a press or a move during a drag,
    // none for the release. sendEvent delivers at once, so the result can be checked on the next
    // line.
    static void mouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    static void key(QWidget* target, Qt::Key code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
};

} // namespace

TEST_F(BackdropControlsTest, GroupsAndWordingFollowTheMode) {
    // The titles are null for the frost mode because its tint section is hidden and they are not
    // read.
    struct Row {
        BackdropMode mode;
        bool frost;
        bool tint;
        const char* colorTitle;
        const char* strengthTitle;
        const char* explanationStart;
    };
    const Row rows[] = {
        {BackdropMode::color, false, true, "Sand color", "Sand color strength",
         "At 0% the color disappears"},
        {BackdropMode::frost, true, false, nullptr, nullptr, "At 0% the desktop is fully visible"},
        {BackdropMode::hybrid, true, true, "Tint color", "Color strength",
         "Glass and tint have independent strengths"},
    };
    // Both forms exist before the first mode change, so the loop tests that they follow the
    // controller and not merely that they start out right.
    BackdropControls* full = make(false);
    BackdropControls* compact = make(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(rawValue(row.mode).toStdString());
        app().setBackdropMode(row.mode);
        for (BackdropControls* controls : {full, compact}) {
            // isVisibleTo asks whether the section would show if the controls did, so the check
            // does not depend on a window being on screen.
            EXPECT_EQ(child<QWidget>(controls, "frostSection")->isVisibleTo(controls), row.frost);
            EXPECT_EQ(child<QWidget>(controls, "tintSection")->isVisibleTo(controls), row.tint);
            if (row.tint) {
                EXPECT_EQ(text(controls, "colorTitle"), row.colorTitle);
                EXPECT_EQ(text(controls, "tintStrengthTitle"), row.strengthTitle);
            }
            auto* selector = child<BackdropModeSelector>(controls, "modeSelector");
            // Comparing every segment also proves that the one for the previous mode was
            // unchecked.
            for (const BackdropMode mode : allCases<BackdropMode>()) {
                EXPECT_EQ(selector->segment(mode)->isChecked(), mode == row.mode);
            }
        }
        EXPECT_TRUE(text(full, "modeExplanation").startsWith(row.explanationStart));
        // Uses findChild directly because absence is expected here; child() would record it as a
        // failure.
        EXPECT_EQ(compact->findChild<QLabel*>("modeExplanation"), nullptr);
    }
}

TEST_F(BackdropControlsTest, CompactAndFullSizes) {
    app().setBackdropMode(BackdropMode::hybrid); // the most content
    BackdropControls* compact = make(true);
    BackdropControls* full = make(false, 600);
    // The compact form is as high as its sections: lower with fewer of them.
    const int hybridHeight = compact->sizeHint().height();
    for (const BackdropMode fewer : {BackdropMode::frost, BackdropMode::color}) {
        app().setBackdropMode(fewer);
        // A changed layout is recalculated through posted events, so they have to run before the
        // size hint is read again.
        QApplication::processEvents();
        // The margin of 60 makes sure that a whole section's height is gone, not just some
        // spacing.
        EXPECT_LT(compact->sizeHint().height(), hybridHeight - 60);
    }
    app().setBackdropMode(BackdropMode::hybrid);
    QApplication::processEvents();
    // Going back to hybrid must restore the exact height, with nothing left over from the smaller
    // modes.
    EXPECT_EQ(compact->sizeHint().height(), hybridHeight);

    struct Row {
        BackdropControls* controls;
        int segmentHeight;
        int swatchDiameter;
        int menuWidth;
    };
    for (const Row& row : {Row{compact, 30, 22, 146}, Row{full, 34, 26, 170}}) {
        auto* selector = child<BackdropModeSelector>(row.controls, "modeSelector");
        for (const BackdropMode mode : allCases<BackdropMode>()) {
            EXPECT_EQ(selector->segment(mode)->height(), row.segmentHeight);
        }
        const auto swatches = row.controls->findChildren<TintSwatchButton*>();
        // Stops here if a swatch is missing, since the loop below would only check those that
        // exist.
        ASSERT_EQ(swatches.size(), OmbryColor::presets().size());
        for (const TintSwatchButton* s : swatches) {
            EXPECT_EQ(s->diameter(), row.swatchDiameter);
            EXPECT_EQ(s->height(), row.swatchDiameter);
        }
        EXPECT_EQ(child<QComboBox>(row.controls, "glassDepthMenu")->width(), row.menuWidth);
        EXPECT_EQ(child<QComboBox>(row.controls, "glassToneMenu")->width(), row.menuWidth);
    }
}

TEST_F(BackdropControlsTest, SwatchesMarkTheCurrentTintWithAReadableCheck) {
    app().setBackdropMode(BackdropMode::hybrid);
    BackdropControls* controls = make(true);

    struct Row {
        const char* hex;
        QColor check;
    };
    // Graphite counts as dark (white check), Champagne as light (black check).
    for (const Row& row : {Row{"#212020", Qt::white}, Row{"#D8C2A3", Qt::black}}) {
        SCOPED_TRACE(row.hex);
        TintSwatchButton* target = swatch(controls, row.hex);
        ASSERT_NE(target, nullptr);
        target->click();
        EXPECT_EQ(app().tintHex(), row.hex);
        EXPECT_EQ(text(controls, "tintHex"), row.hex);
        // Counting over all swatches catches a previous one that kept its mark when the new one
        // was clicked.
        int current = 0;
        for (const TintSwatchButton* s : controls->findChildren<TintSwatchButton*>()) {
            current += s->isCurrent() ? 1 : 0;
        }
        EXPECT_EQ(current, 1);
        EXPECT_TRUE(target->isCurrent());
        EXPECT_EQ(target->checkmarkColor(), row.check);
        // The check mark crosses the centre of the swatch.
        const QImage image = render(target);
        const QPoint centre = image.rect().center();
        bool found = false;
        // Searches the 5 x 5 pixels around the centre and allows each channel to be up to 39 off,
        // because a thin smoothed stroke need not cover the exact centre in its pure colour.
        for (int dx = -2; dx <= 2 && !found; ++dx) {
            for (int dy = -2; dy <= 2 && !found; ++dy) {
                const QColor pixel = image.pixelColor(centre + QPoint(dx, dy));
                found = std::abs(pixel.red() - row.check.red()) < 40 &&
                        std::abs(pixel.green() - row.check.green()) < 40 &&
                        std::abs(pixel.blue() - row.check.blue()) < 40;
            }
        }
        EXPECT_TRUE(found);
    }

    // A colour of no preset, chosen in the colour well: no swatch is current.
    auto* well = child<OmbryColorWell>(controls, "colorWell");
    // Clicking the well creates its chooser, so chooser() is read only afterwards; accepting it is
    // what the test relies on to commit the colour.
    well->click();
    ASSERT_NE(well->chooser(), nullptr);
    well->chooser()->setCurrentColor(QColor(0x12, 0x34, 0x56));
    well->chooser()->accept();
    EXPECT_EQ(app().tintHex(), "#123456");
    EXPECT_EQ(text(controls, "tintHex"), "#123456");
    for (const TintSwatchButton* s : controls->findChildren<TintSwatchButton*>()) {
        EXPECT_FALSE(s->isCurrent()) << s->preset().hex.toStdString();
        // A swatch that is not current has no check colour at all, rather than an unused one.
        EXPECT_FALSE(s->checkmarkColor().has_value());
    }
}

TEST_F(BackdropControlsTest, SliderDragsWriteTheControllerAndRaiseTheDraggingFlag) {
    app().setBackdropMode(BackdropMode::hybrid);
    BackdropControls* controls = make(true);
    // Reports count starts and ends together, so a missing or doubled signal shows in the total
    // even if the flag ends up right.
    bool dragging = false; // the panel's flag, bound like the menu binds it
    int reports = 0;
    QObject::connect(controls, &BackdropControls::sliderDragStarted, [&] {
        dragging = true;
        ++reports;
    });
    QObject::connect(controls, &BackdropControls::sliderDragEnded, [&] {
        dragging = false;
        ++reports;
    });

    for (const char* name : {"frostSlider", "tintSlider"}) {
        SCOPED_TRACE(name);
        auto* slider = child<OmbryStrengthSlider>(controls, name);
        // Maps each slider to the controller value it writes: the frost slider to frostStrength,
        // the tint slider to dimOpacity.
        const auto strength = [&] {
            return QString(name) == "frostSlider" ? app().frostStrength() : app().dimOpacity();
        };
        // Pressing at 80 % of the width must already set the value, without a move. The bounds of
        // 60 and 40 are loose because the track need not span the full width of the widget.
        const QPointF at(slider->width() * 0.8, slider->height() / 2.0);
        mouse(slider, QEvent::MouseButtonPress, at, Qt::LeftButton);
        EXPECT_TRUE(dragging);
        EXPECT_TRUE(controls->isDragging());
        EXPECT_NEAR(strength(), slider->value() / 100.0, 1e-9);
        EXPECT_GT(slider->value(), 60);

        // The move to 20 % arrives while the button is held, so the controller has to follow
        // during the drag and not only at its end.
        mouse(slider, QEvent::MouseMove, QPointF(slider->width() * 0.2, at.y()), Qt::LeftButton);
        EXPECT_TRUE(dragging);
        EXPECT_LT(slider->value(), 40);
        EXPECT_NEAR(strength(), slider->value() / 100.0, 1e-9);

        mouse(slider, QEvent::MouseButtonRelease, QPointF(slider->width() * 0.2, at.y()),
              Qt::NoButton);
        EXPECT_FALSE(dragging);
        EXPECT_FALSE(controls->isDragging());

        // Keys change the value without a drag.
        const int before = slider->value();
        key(slider, Qt::Key_Right);
        EXPECT_EQ(slider->value(), before + 1);
        EXPECT_NEAR(strength(), (before + 1) / 100.0, 1e-9);
        EXPECT_FALSE(dragging);
    }
    // Two sliders with one start and one end each give 4; the arrow keys must have added none.
    EXPECT_EQ(reports, 4);
    EXPECT_TRUE(app().presetCustomized());
}

TEST_F(BackdropControlsTest, PercentagesTruncate) {
    struct Row {
        double value;
        qint64 percent;
    };
    // 0.29 gives 28 because 0.29 * 100 is slightly below 29 in double arithmetic, and the fraction
    // is cut off. NaN is mapped to 0, as it has no integer value to convert to.
    const Row rows[] = {{0.5, 50},  {0.289999, 28}, {0.29, 28},
                        {1.0, 100}, {0.0, 0},       {std::nan(""), 0}};
    for (const Row& row : rows) {
        EXPECT_EQ(BackdropControls::percent(row.value), row.percent) << row.value;
    }

    app().setBackdropMode(BackdropMode::hybrid);
    BackdropControls* controls = make(false);
    app().setFrostStrength(0.289999);
    app().setDimOpacity(0.5);
    EXPECT_EQ(text(controls, "frostPercent"), "28%");
    EXPECT_EQ(text(controls, "tintPercent"), "50%");
    // The slider rounds where the label truncates: 0.289999 is 28.9999 percent, shown as 28% but
    // placed at 29. If the slider wrote its position back, the strength would turn into 0.29.
    EXPECT_EQ(child<OmbryStrengthSlider>(controls, "frostSlider")->value(), 29);
    EXPECT_EQ(child<OmbryStrengthSlider>(controls, "tintSlider")->value(), 50);
    // Showing a value never writes it back.
    EXPECT_DOUBLE_EQ(app().frostStrength(), 0.289999);
}

TEST_F(BackdropControlsTest, ModeSegmentsAndMenusWriteTheController) {
    BackdropControls* controls = make(false);
    auto* selector = child<BackdropModeSelector>(controls, "modeSelector");
    selector->segment(BackdropMode::color)->click();
    EXPECT_EQ(app().backdropMode(), BackdropMode::color);
    EXPECT_TRUE(selector->segment(BackdropMode::color)->isChecked());
    EXPECT_FALSE(child<QWidget>(controls, "frostSection")->isVisibleTo(controls));

    selector->segment(BackdropMode::frost)->click();
    EXPECT_EQ(app().backdropMode(), BackdropMode::frost);
    // The selection is also exposed as text for assistive technology, and it has to change on the
    // segment that lost it as well.
    EXPECT_EQ(selector->segment(BackdropMode::frost)->accessibleDescription(), "Selected");
    EXPECT_EQ(selector->segment(BackdropMode::color)->accessibleDescription(), "Not selected");
    EXPECT_EQ(selector->segment(BackdropMode::hybrid)->accessibleName(), "Hybrid background style");

    auto* depth = child<QComboBox>(controls, "glassDepthMenu");
    // Sets a known starting entry, so that one Down key leads to a predictable neighbour; the menu
    // must follow the controller before the key is sent.
    app().setGlassDepth(GlassDepth::soft);
    EXPECT_EQ(depth->currentText(), "Soft");
    key(depth, Qt::Key_Down);
    EXPECT_EQ(app().glassDepth(), GlassDepth::frosted);
    auto* tone = child<QComboBox>(controls, "glassToneMenu");
    app().setFrostTone(FrostTone::automatic);
    // The step from automatic to light fixes the order of the menu entries as well as the write to
    // the controller.
    key(tone, Qt::Key_Down);
    EXPECT_EQ(app().frostTone(), FrostTone::light);
    EXPECT_EQ(tone->currentText(), "Light");
}
