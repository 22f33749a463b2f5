// The wheel over a slider or drop-down in a scrolling page scrolls the page
// unless the control has keyboard focus; it never edits a setting by passing
// under the pointer.
#include "InterfaceFixture.h"

#include "ui/settings/OmbryStrengthSlider.h"
#include "ui/settings/SettingsNavigation.h"
#include "ui/settings/SettingsView.h"
#include "ui/theme/OmbryWheelGuard.h"

#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

/// One notch of the wheel turned toward the user (scrolls down) over the
/// middle of widget.
void turnWheel(QWidget* widget) {
    // The point is in the widget's own coordinates, so a widget of 200 by 20 is hit at (100, 10).
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    // The angle delta counts eighths of a degree, so -120 is 15 degrees, one step of a common
    // wheel. The pixel delta stays null, as for a plain mouse wheel.
    QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns, so the caller can compare values on the next line
    // without running the event loop.
    QApplication::sendEvent(widget, &event);
}

/// Gives widget keyboard focus in its active window.
bool focus(QWidget* widget) {
    // Activation comes before setFocus because a widget holds keyboard focus only inside the
    // active window. The result tells whether focus really arrived, so that a test can stop there
    // instead of blaming the guard.
    widget->window()->activateWindow();
    QApplication::setActiveWindow(widget->window());
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return widget->hasFocus();
}

class WheelGuardTest : public InterfaceFixture {
protected:
    /// A page 200 high over a 1200-high column: a slider, a drop-down and a
    /// decoy that takes the focus away.
    QScrollArea* makePage() {
        // The table test builds a page per case, so install runs several times in one process.
        OmbryWheelGuard::install();
        auto* page = keep(new QScrollArea);
        // The column takes the width of the viewport but keeps its minimum height of 1200. In a
        // page 200 high this leaves a scroll range of about 1000.
        page->setWidgetResizable(true);
        auto* column = new QWidget;
        column->setMinimumHeight(1200);
        auto* layout = new QVBoxLayout(column);
        slider = new QSlider(Qt::Horizontal, column);
        slider->setRange(0, 100);
        // 56 lies away from both ends of the range, so a notch in either direction could change
        // it. The drop-down starts at its middle entry for the same reason.
        slider->setValue(56);
        layout->addWidget(slider);
        combo = new QComboBox(column);
        combo->addItems(
            {QStringLiteral("Soft"), QStringLiteral("Frosted"), QStringLiteral("Dense")});
        combo->setCurrentIndex(1);
        layout->addWidget(combo);
        decoy = new QSlider(Qt::Horizontal, column);
        layout->addWidget(decoy);
        // The stretch takes the spare height, which keeps the controls together at the top of the
        // page.
        layout->addStretch(1);
        page->setWidget(column);
        layOut(page, 300, 200);
        return page;
    }

    // These point into the latest page made by makePage. The page's widget tree owns them, so they
    // must not be used once that page is gone.
    QSlider* slider = nullptr;
    QComboBox* combo = nullptr;
    QSlider* decoy = nullptr;
};

TEST_F(WheelGuardTest, AControlTakesTheWheelOnlyWithKeyboardFocus) {
    struct Case {
        const char* name;
        bool useCombo;
        bool focused;
    };
    for (const Case& c :
         {Case{"slider, unfocused", false, false}, Case{"slider, focused", false, true},
          Case{"drop-down, unfocused", true, false}, Case{"drop-down, focused", true, true}}) {
        SCOPED_TRACE(c.name);
        QScrollArea* page = makePage();
        QWidget* control = c.useCombo ? static_cast<QWidget*>(combo) : slider;
        // In the unfocused cases another control of the same page holds the focus. This shows that
        // the guard looks at the control under the pointer, not at whether the page has focus
        // somewhere.
        ASSERT_TRUE(focus(c.focused ? control : decoy));
        const int before = c.useCombo ? combo->currentIndex() : slider->value();

        turnWheel(control);

        const int after = c.useCombo ? combo->currentIndex() : slider->value();
        const int scrolled = page->verticalScrollBar()->value();
        // Both effects are checked in both branches, because a wheel that moved the control and
        // the page together would otherwise pass.
        if (c.focused) {
            EXPECT_NE(after, before);
            EXPECT_EQ(scrolled, 0);
        } else {
            EXPECT_EQ(after, before);
            EXPECT_GT(scrolled, 0);
        }
        // Empties the fixture's list before the next case builds its own page, whose scroll
        // position starts at 0 again.
        widgets.clear();
    }
}

TEST_F(WheelGuardTest, ScrollBarsAndControlsOutsideAPageKeepTheirWheel) {
    QScrollArea* page = makePage();
    EXPECT_TRUE(OmbryWheelGuard::governs(slider));
    EXPECT_TRUE(OmbryWheelGuard::governs(combo));
    // A scroll bar shares the QAbstractSlider base with QSlider, so a guard that went by that base
    // would stop the page from scrolling.
    EXPECT_FALSE(OmbryWheelGuard::governs(page->verticalScrollBar()));
    // A drop-down no longer takes the focus from the wheel.
    EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus);

    auto* loose = keep(new QSlider(Qt::Horizontal));
    loose->setRange(0, 100);
    loose->setValue(50);
    layOut(loose, 200);
    // This slider has no scroll area around it, so there is no page to pass the wheel to, and it
    // reacts without having been given focus.
    EXPECT_FALSE(OmbryWheelGuard::governs(loose));
    turnWheel(loose);
    EXPECT_NE(loose->value(), 50);

    turnWheel(page->verticalScrollBar());
    EXPECT_GT(page->verticalScrollBar()->value(), 0);
}

TEST_F(WheelGuardTest, TheFrostedStrengthSliderIsLeftAloneWhileTheAppearancePageScrolls) {
    // The selection is shared beyond this test, so it is set before the view is built and put back
    // to 0 at the end.
    SettingsNavigation::shared().setSelection(1);
    auto* view = keep(new SettingsView);
    layOut(view, 890, 400);
    auto* frost = view->findChild<OmbryStrengthSlider*>(QStringLiteral("frostSlider"));
    ASSERT_NE(frost, nullptr);
    // Without a scroll range the last scroll check could not succeed, so a page that fits its view
    // is reported here instead.
    ASSERT_GT(view->scrollArea()->verticalScrollBar()->maximum(), 0);
    // The setting and the slider's value are both kept, since the wheel must change neither.
    const double strength = app().frostStrength();
    const int value = frost->value();

    turnWheel(frost);

    EXPECT_EQ(frost->value(), value);
    EXPECT_DOUBLE_EQ(app().frostStrength(), strength);
    EXPECT_GT(view->scrollArea()->verticalScrollBar()->value(), 0);
    SettingsNavigation::shared().setSelection(0);
}

} // namespace
