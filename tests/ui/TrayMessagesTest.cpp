/*
 * Checks how the tray program sorts library messages and words the loss of its display. A message
 * is classified by its text alone as noise to drop, a broken display connection or something to
 * pass on. A second function then names the lost X display or Wayland compositor in the selected
 * language.
 */
#include "app/OmbryTrayMessages.h"
#include "preferences/OmbryLanguagePreferences.h"

#include <gtest/gtest.h>

TEST(TrayMessagesTest, FontNoiseIsDroppedAndALostDisplayAnnounced) {
    // Both wordings of the X11 message count as a lost display, with "(error 1)" or ": I/O error".
    // Unrelated and empty messages pass through, so nothing unknown is swallowed.
    const struct {
        const char* message;
        OmbryTrayMessageAction action;
    } cases[] = {
        {"  OpenType support missing for \"DejaVu Sans\", script 11", OmbryTrayMessageAction::drop},
        {"The X11 connection broke (error 1). Did the X11 server die?",
         OmbryTrayMessageAction::lostDisplay},
        {"The X11 connection broke: I/O error (code 1)", OmbryTrayMessageAction::lostDisplay},
        {"The Wayland connection broke. Did the Wayland compositor die?",
         OmbryTrayMessageAction::lostDisplay},
        {"QWidget::setLayout: already has a layout", OmbryTrayMessageAction::pass},
        {"", OmbryTrayMessageAction::pass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(ombryTrayMessageAction(QString::fromUtf8(c.message)), c.action);
    }
}

// The lost connection is named by window system, in the interface's language.
TEST(TrayMessagesTest, LostDisplayMessageNamesTheSessionsWindowSystem) {
    OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    // These tests run without the interface fixture, so the shared selection is saved here and put
    // back at the end for the tests that follow.
    const OmbryLanguage before = language.selection();
    language.setSelection(OmbryLanguage::english);
    EXPECT_EQ(ombryLostDisplayMessage(false),
              QStringLiteral("Lost the connection to the X display."));
    EXPECT_EQ(ombryLostDisplayMessage(true),
              QStringLiteral("Lost the connection to the Wayland compositor."));
    language.setSelection(OmbryLanguage::french);
    EXPECT_EQ(ombryLostDisplayMessage(true),
              QStringLiteral("La connexion au compositeur Wayland a été perdue."));
    language.setSelection(before);
}
