/*
 * Tests the focus window menu by launching programs and opening windows through the harness, then
 * reading the menu's actions back. The windows must be open and reloadFocusWindows called before
 * make, so that the controller's list holds them when the menu is built. Triggering an entry pins
 * a window in the controller, whose change signal refreshes the menu, and the tests compare both
 * ends. titles and checks walk the same action list, so an index means the same entry in both.
 */
#include "InterfaceFixture.h"

#include "ui/menu/OmbryWindowSelectionMenu.h"

#include <QAction>
#include <QMenu>

namespace {

class WindowSelectionMenuTest : public InterfaceFixture {
protected:
    OmbryWindowSelectionMenu* make() {
        auto* menu = keep(new OmbryWindowSelectionMenu);
        // This is the fixture's own connect, which hides nothing the tests need; the Qt one is
        // called with its full name inside it.
        connect(menu);
        layOut(menu, 314);
        return menu;
    }

    // The view follows the controller through its owner; here the test
    // refreshes it after each change.
    void connect(OmbryWindowSelectionMenu* menu) {
        // With the menu as receiver, the connection ends when the menu is destroyed, so a later
        // change of the controller cannot reach a dead menu.
        QObject::connect(&app(), &OmbryController::objectDidChange, menu,
                         &OmbryWindowSelectionMenu::refresh);
    }

    static QStringList titles(const OmbryWindowSelectionMenu* menu) {
        QStringList result;
        for (const QAction* action : menu->entries()->actions()) {
            result << action->text();
        }
        return result;
    }

    static QList<bool> checks(const OmbryWindowSelectionMenu* menu) {
        QList<bool> result;
        for (const QAction* action : menu->entries()->actions()) {
            result << action->isChecked();
        }
        return result;
    }
};

TEST_F(WindowSelectionMenuTest, ListsWindowsFrontToBackAndMarksTheChosenOne) {
    const qint32 editor = harness.launch("org.example.Editor", "Editor");
    const qint32 mail = harness.launch("org.example.Mail", "Mail");
    harness.openWindow(editor, {100, 100, 800, 600}, "Notes");
    harness.openWindow(mail, {120, 110, 700, 500}, "Inbox");
    // The window opened last is expected first. The list is not grouped by program: Mail stands
    // between the two Editor windows.
    harness.openWindow(editor, {140, 120, 600, 400}, "Draft");
    app().reloadFocusWindows();
    OmbryWindowSelectionMenu* menu = make();

    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(menu->toolTip(), "Only this menu can switch the focused window");
    EXPECT_EQ(menu->text(), "Choose Focus Window");
    EXPECT_EQ(titles(menu), (QStringList{"Editor — Draft", "Mail — Inbox", "Editor — Notes"}));
    if (!app().pinnedWindow()) {
        EXPECT_EQ(checks(menu), (QList<bool>{false, false, false}));
    }

    // Index 1 is "Mail — Inbox". The check mark follows by way of the controller's signal, so the
    // last line also covers refresh.
    menu->entries()->actions().at(1)->trigger();
    ASSERT_TRUE(app().pinnedWindow());
    EXPECT_EQ(app().pinnedWindow()->windowTitle, "Inbox");
    EXPECT_EQ(checks(menu), (QList<bool>{false, true, false}));
}

TEST_F(WindowSelectionMenuTest, SameTitlesAreTeldApartByWindowNumber) {
    const qint32 editor = harness.launch("org.example.Editor", "Editor");
    // Opened first, this window lies at the back and is therefore entry 1, the second one. With
    // equal titles, its id is the only thing here that shows which was pinned.
    const qint64 back = harness.openWindow(editor, {100, 100, 800, 600}, "Untitled");
    harness.openWindow(editor, {140, 120, 600, 400}, "Untitled");
    app().reloadFocusWindows();
    OmbryWindowSelectionMenu* menu = make();
    ASSERT_EQ(titles(menu), (QStringList{"Editor — Untitled", "Editor — Untitled"}));
    menu->entries()->actions().at(1)->trigger();
    ASSERT_TRUE(app().pinnedWindow());
    EXPECT_EQ(app().pinnedWindow()->id, back);
    EXPECT_EQ(checks(menu), (QList<bool>{false, true}));
}

TEST_F(WindowSelectionMenuTest, WithoutWindowsTheMenuIsDisabledWithOnePlainEntry) {
    OmbryWindowSelectionMenu* menu = make();
    EXPECT_FALSE(menu->isEnabled());
    ASSERT_EQ(titles(menu), QStringList{"No windows available"});
    // The placeholder can be neither triggered nor checked, so it cannot be taken for a window.
    EXPECT_FALSE(menu->entries()->actions().first()->isEnabled());
    EXPECT_FALSE(menu->entries()->actions().first()->isCheckable());
}

TEST_F(WindowSelectionMenuTest, APinnedWindowMissingFromTheListMarksNothing) {
    const qint32 editor = harness.launch("org.example.Editor", "Editor");
    harness.openWindow(editor, {100, 100, 800, 600}, "Notes");
    app().reloadFocusWindows();
    OmbryWindowChoice gone = app().availableFocusWindows().first();
    // The only listed window has the original id, so the shifted one matches no entry. The pin is
    // set before the menu is built, which must still list the open window, unmarked.
    gone.id += 1000;
    gone.windowTitle = "Closed";
    app().setPinnedWindow(gone);
    OmbryWindowSelectionMenu* menu = make();
    EXPECT_EQ(titles(menu), QStringList{"Editor — Notes"});
    EXPECT_EQ(checks(menu), QList<bool>{false});
}

} // namespace
