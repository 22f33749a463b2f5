// A window for the end-to-end runs: a black-and-white checkerboard, so that
// a screenshot tells a sharp window (strong contrast) from one seen through
// the backdrop (little contrast).
//   checkerboard-client <app id> <title> [width height]
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class Checkerboard final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        constexpr int square = 16;
        for (int y = 0; y < height(); y += square) {
            for (int x = 0; x < width(); x += square) {
                const bool white = ((x / square) + (y / square)) % 2 == 0;
                painter.fillRect(x, y, square, square, white ? Qt::white : Qt::black);
            }
        }
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        return 2;
    }
    QGuiApplication::setDesktopFileName(args.at(1));
    Checkerboard window;
    window.setTitle(args.at(2));
    window.resize(args.size() >= 5 ? args.at(3).toInt() : 500,
                  args.size() >= 5 ? args.at(4).toInt() : 400);
    window.show();
    return QGuiApplication::exec();
}
