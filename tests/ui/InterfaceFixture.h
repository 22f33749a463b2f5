#pragma once

// A controller on the simulated desktop installed as the shared controller,
// English texts and the light appearance, for tests of the interface widgets.
// Widgets made in a test are deleted before the controller.

#include "engine/OmbryController.h"
#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "support/ControllerHarness.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class InterfaceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        OmbryAppearancePreferences::setSystemIsDarkProvider({});
        OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::light);
        OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::english);
        OmbryController::setShared(&harness.controller());
    }

    void TearDown() override {
        widgets.clear();
        OmbryController::setShared(nullptr);
        OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::light);
        OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::english);
    }

    OmbryController& app() { return harness.controller(); }

    /// Keeps widget until the end of the test and returns it.
    template <class W> W* keep(W* widget) {
        widgets.emplace_back(widget);
        return widget;
    }

    /// Lays widget out at width (height from its hint unless given) and
    /// processes pending events.
    static void layOut(QWidget* widget, int width, int height = 0) {
        widget->resize(width, height > 0 ? height : widget->sizeHint().height());
        widget->show();
        QApplication::processEvents();
    }

    static QImage render(QWidget* widget) { return widget->grab().toImage(); }

    ControllerHarness harness;
    std::vector<std::unique_ptr<QWidget>> widgets;
};
