/*
 * Moves a toolkit window to the top right from a worker queue, repeating the command until sway
 * finds the window.
 */
#include "platform/wayland/SwayToolkitWindows.h"

#include "platform/wayland/SwayIpcClient.h"
#include "platform/wayland/SwayPanelPlacement.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace {

// 80 attempts with 25 ms between them make two seconds of waiting, the time the requests take not
// counted.
constexpr int kAttempts = 80;
constexpr std::chrono::milliseconds kRetry(25);

} // namespace

SwayToolkitWindows::SwayToolkitWindows(const QString& socketPath, std::function<void()> placed)
    : ipc_(std::make_shared<SwayIpcClient>(socketPath)), placed_(std::move(placed)),
      queue_(QStringLiteral("com.ulvenor.ombry.window-placement")) {}

SwayToolkitWindows::~SwayToolkitWindows() = default;

bool SwayToolkitWindows::anchorTopRight(const QString& title, QSize size, int margin) {
    const qint64 pid = QCoreApplication::applicationPid();
    // Captures copies and a shared client, not this, so the task does not depend on the object's
    // members.
    queue_.async([ipc = ipc_, placed = placed_, title, size, margin, pid] {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // Asked anew on each attempt, so the window follows the focus if it moves to another
            // output meanwhile.
            const std::optional<QByteArray> outputs =
                ipc->request(SwayIpc::MessageType::getOutputs);
            if (!outputs) {
                return; // sway is gone or not answering: nothing to retry for
            }
            const std::optional<QPoint> topLeft =
                SwayPanelPlacement::topRightOfFocusedOutput(*outputs, size, margin);
            if (!topLeft) {
                return;
            }
            if (ipc->runCommand(SwayPanelPlacement::placeCommand(pid, title, *topLeft))) {
                if (placed) {
                    placed();
                }
                return;
            }
            std::this_thread::sleep_for(kRetry);
        }
    });
    // Means the move was queued, not that it succeeded.
    return true;
}
