#include "app/OmbryTrayMessages.h"

#include <gtest/gtest.h>

TEST(TrayMessagesTest, FontNoiseIsDroppedAndALostDisplayAnnounced) {
    const struct {
        const char* message;
        OmbryTrayMessageAction action;
    } cases[] = {
        {"  OpenType support missing for \"DejaVu Sans\", script 11", OmbryTrayMessageAction::drop},
        {"The X11 connection broke (error 1). Did the X11 server die?",
         OmbryTrayMessageAction::lostDisplay},
        {"The X11 connection broke: I/O error (code 1)", OmbryTrayMessageAction::lostDisplay},
        {"QWidget::setLayout: already has a layout", OmbryTrayMessageAction::pass},
        {"", OmbryTrayMessageAction::pass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(ombryTrayMessageAction(QString::fromUtf8(c.message)), c.action);
    }
}
