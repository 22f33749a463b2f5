// The custom colour chooser's field and hue strip: where a point or a hue
// lies, and the keys that move them.
#include "InterfaceFixture.h"

#include "ui/settings/OmbryColorChooser.h"
#include "ui/settings/OmbryColorField.h"
#include "ui/settings/OmbryHueStrip.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ColorFieldTest : public InterfaceFixture {};

// Sends only the press, without a release, so the widgets have to act on the press itself.
void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &event);
}

TEST_F(ColorFieldTest, PointsMapToSaturationAndValueAndBack) {
    // At 256 wide, one point is one saturation step. At 101 high, y runs from 0 to 100 while the
    // value runs from 255 to 0, so y = 50 gives 127.5, which rounds to 128.
    const QSizeF size(256, 101);
    const struct {
        QPointF point;
        QPoint saturationValue;
    } cases[] = {
        {{0, 0}, {0, 255}},        // top left: white
        {{255, 0}, {255, 255}},    // top right: the full hue
        {{0, 100}, {0, 0}},        // bottom: black
        {{255, 100}, {255, 0}},    // bottom right: black too
        {{127.5, 50}, {128, 128}}, // the middle
        {{-20, -5}, {0, 255}},     // outside: the nearest edge
        {{400, 300}, {255, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y());
        EXPECT_EQ(OmbryColorField::saturationValueAt(c.point, size), c.saturationValue);
    }
    // The inverse lands on the same values for every point of the field.
    for (const int saturation : {0, 1, 77, 128, 254, 255}) {
        for (const int value : {0, 3, 128, 200, 255}) {
            // Positions have to stay fractional. Value 200 lies at y = 21.57; rounded to 22 it
            // would come back as 199.
            const QPointF at = OmbryColorField::positionOf(saturation, value, size);
            EXPECT_EQ(OmbryColorField::saturationValueAt(at, size), QPoint(saturation, value));
        }
    }
    const struct {
        qreal x;
        int hue;
    } hues[] = {{0, 0}, {359, 359}, {179.5, 180}, {-10, 0}, {1000, 359}};
    // On a strip 360 wide, x equals the hue. Points beyond the end stop at 359 instead of wrapping
    // round to 0.
    for (const auto& c : hues) {
        EXPECT_EQ(OmbryHueStrip::hueAt(c.x, 360), c.hue) << c.x;
    }
    // With 232 points for 360 hues, neighbouring hues lie less than one point apart, so the round
    // trip again needs fractional positions.
    for (const int hue : {0, 1, 90, 240, 359}) {
        EXPECT_EQ(OmbryHueStrip::hueAt(OmbryHueStrip::positionOf(hue, 232), 232), hue);
    }
}

TEST_F(ColorFieldTest, ArrowKeysMoveTheMarkAndStopAtTheEdges) {
    auto* field = keep(new OmbryColorField);
    int picked = 0;
    QObject::connect(field, &OmbryColorField::picked, [&picked](int, int) { ++picked; });
    field->setSaturationValue(100, 100);
    // Setting the mark from code must stay silent; picked reports only what the user does.
    EXPECT_EQ(picked, 0);
    // The rows build on each other, starting from 100, 100. A plain arrow moves by 5 and one with
    // Shift by 50: 105 becomes 55. Home and End change only the saturation, and steps past an edge
    // stop there.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int saturation;
        int value;
    } cases[] = {
        {Qt::Key_Right, Qt::NoModifier, 105, 100},  {Qt::Key_Up, Qt::NoModifier, 105, 105},
        {Qt::Key_Left, Qt::ShiftModifier, 55, 105}, {Qt::Key_Down, Qt::ShiftModifier, 55, 55},
        {Qt::Key_Home, Qt::NoModifier, 0, 55},      {Qt::Key_Left, Qt::NoModifier, 0, 55},
        {Qt::Key_End, Qt::NoModifier, 255, 55},     {Qt::Key_Right, Qt::NoModifier, 255, 55},
        {Qt::Key_Down, Qt::ShiftModifier, 255, 5},  {Qt::Key_Down, Qt::NoModifier, 255, 0},
        {Qt::Key_Down, Qt::NoModifier, 255, 0},
    };
    int expectedSignals = 0;
    int lastSaturation = 100;
    int lastValue = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        press(field, c.key, c.modifiers);
        EXPECT_EQ(field->saturation(), c.saturation);
        EXPECT_EQ(field->value(), c.value);
        // A key that cannot move the mark further says nothing.
        if (c.saturation != lastSaturation || c.value != lastValue) {
            ++expectedSignals;
        }
        lastSaturation = c.saturation;
        lastValue = c.value;
        EXPECT_EQ(picked, expectedSignals);
    }

    auto* strip = keep(new OmbryHueStrip);
    // Shift moves the hue by 10, so 5 would become -5 and is held at 0. A plain arrow moves by 1,
    // and at 359 a further step changes nothing.
    strip->setHue(5);
    press(strip, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(strip->hue(), 0);
    press(strip, Qt::Key_Right);
    EXPECT_EQ(strip->hue(), 1);
    press(strip, Qt::Key_End);
    EXPECT_EQ(strip->hue(), 359);
    press(strip, Qt::Key_Up);
    EXPECT_EQ(strip->hue(), 359);
}

// The chooser keeps field, strip, hex code and the chosen colour in step,
// whichever of them the user moves.
TEST_F(ColorFieldTest, ChooserFollowsTheFieldTheStripAndTheHexCode) {
    auto* chooser = keep(new OmbryColorChooser(true));
    QColor chosen;
    QObject::connect(chooser, &OmbryColorChooser::colorSelected,
                     [&](const QColor& color) { chosen = color; });
    // The strip and the field both hold the hue, so a colour set from code has to reach each of
    // them.
    chooser->setCurrentColor(QColor::fromHsv(200, 128, 200));
    EXPECT_EQ(chooser->hueStrip()->hue(), 200);
    EXPECT_EQ(chooser->field()->hue(), 200);
    EXPECT_EQ(chooser->field()->saturation(), 128);
    EXPECT_EQ(chooser->field()->value(), 200);

    press(chooser->hueStrip(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(chooser->field()->hue(), 210);
    EXPECT_EQ(chooser->currentColor().toHsv().hsvHue(), 210);
    // End raises the saturation from 128 to 255, and Shift with Up raises the value from 200 to
    // 250; together with the hue of 210 from the strip this gives the expected colour.
    press(chooser->field(), Qt::Key_End);
    press(chooser->field(), Qt::Key_Up, Qt::ShiftModifier);
    const QColor expected = QColor::fromHsv(210, 255, 250);
    EXPECT_EQ(chooser->hexField()->text(), expected.name().toUpper());

    // A typed code moves the marks; a grey keeps the hue shown.
    chooser->hexField()->setText("#808080");
    // QLineEdit emits textEdited for typing but not for setText, so the signal is sent by hand to
    // stand for the user's input.
    emit chooser->hexField()->textEdited("#808080");
    // A grey has no hue of its own, so the 210 must be kept instead of jumping to some default.
    // 0x80 is 128, hence the value.
    EXPECT_EQ(chooser->hueStrip()->hue(), 210);
    EXPECT_EQ(chooser->field()->saturation(), 0);
    EXPECT_EQ(chooser->field()->value(), 128);
    chooser->chooseButton()->click();
    // QColor equality also compares the colour model, so the chooser has to deliver an RGB colour
    // here and not the same grey in HSV.
    EXPECT_EQ(chosen, QColor(0x80, 0x80, 0x80));
}

} // namespace
