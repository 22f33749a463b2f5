// Reading our KWin script's reports: window facts, front-to-back order from
// KWin's stacking order, minimised and other-desktop windows, window numbers
// that stay with a window, refusal of what is not a report; and the shipped
// script filled in with the bridge's name and token; every output a screen;
// changes announced because the script reports each one.
#include "platform/wayland/KWinReport.h"
#include "platform/sim/SimulatedScheduler.h"
#include "platform/wayland/KWinScript.h"
#include "platform/wayland/SwayLayoutCache.h"
#include "platform/wayland/SwayScreens.h"
#include "platform/wayland/SwayWindowList.h"

#include <QHash>

#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace {

const char* const kReport = R"({
  "outputs": [{"name": "", "x": 0, "y": 0, "w": 1280, "h": 800,
               "wx": 0, "wy": 0, "ww": 1280, "wh": 760},
              {"name": "", "x": 1280, "y": 0, "w": 0, "h": 0}],
  "windows": [
    {"id": "{a}", "pid": 10, "appId": "org.kde.konsole", "title": "Shell",
     "x": 0, "y": 0, "w": 640, "h": 400, "active": false, "minimized": false,
     "visible": true, "stack": 3},
    {"id": "{b}", "pid": 20, "appId": "firefox", "title": "Web",
     "x": 640, "y": 0, "w": 640, "h": 800, "active": true, "minimized": false,
     "visible": true, "stack": 7},
    {"id": "{c}", "pid": 30, "appId": "gimp", "title": "Paint",
     "x": 5, "y": 5, "w": 100, "h": 100, "active": false, "minimized": true,
     "visible": true, "stack": 5},
    {"id": "{d}", "pid": 40, "appId": "kate", "title": "Elsewhere",
     "x": 5, "y": 5, "w": 100, "h": 100, "active": false, "minimized": false,
     "visible": false, "stack": 1},
    {"id": "", "pid": 50, "title": "no id", "stack": 9}
  ]})";

struct Numbers {
    QHash<QString, qint64> known;
    KWinReport::NumberFor function() {
        return [this](const QString& id, const QString&, qint32) {
            return known.contains(id) ? known.value(id)
                                      : known.insert(id, known.size() + 1).value();
        };
    }
};

TEST(KWinReportTest, readsWindowsFrontToBackWithTheirFacts) {
    Numbers numbers;
    const std::optional<SwayLayout> layout = KWinReport::parse(kReport, numbers.function());
    ASSERT_TRUE(layout);
    QStringList order;
    for (const SwayWindow& w : layout->windows) {
        order.append(w.title);
    }
    // Highest stacking position first; the window without an id is dropped.
    EXPECT_EQ(order, (QStringList{"Web", "Paint", "Shell", "Elsewhere"}));

    const SwayWindow web = layout->windows.at(0);
    EXPECT_EQ(web.pid, 20);
    EXPECT_EQ(web.appId, "firefox");
    EXPECT_EQ(web.rect, QRect(640, 0, 640, 800));
    EXPECT_TRUE(web.focused);
    EXPECT_TRUE(web.visible);
    EXPECT_EQ(layout->focusedWindow()->title, "Web");

    // Minimised: hidden and counted as the compositor's "scratchpad";
    // on another desktop: hidden but not minimised.
    EXPECT_TRUE(layout->windows.at(1).scratchpad);
    EXPECT_FALSE(layout->windows.at(1).visible);
    EXPECT_FALSE(layout->windows.at(3).scratchpad);
    EXPECT_FALSE(layout->windows.at(3).visible);

    // The empty output is left out; the work area is kept.
    ASSERT_EQ(layout->outputs.size(), 1);
    EXPECT_EQ(layout->outputs.at(0).workArea, QRect(0, 0, 1280, 760));
}

TEST(KWinReportTest, aWindowKeepsItsNumberAcrossReports) {
    Numbers numbers;
    const std::optional<SwayLayout> first = KWinReport::parse(kReport, numbers.function());
    const std::optional<SwayLayout> second = KWinReport::parse(
        R"({"outputs": [], "windows": [{"id": "{new}", "stack": 1}, {"id": "{b}", "stack": 2}]})",
        numbers.function());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->windows.at(0).id, first->windows.at(0).id); // {b}
    EXPECT_NE(second->windows.at(1).id, first->windows.at(0).id);
}

TEST(KWinReportTest, refusesWhatIsNotAReport) {
    Numbers numbers;
    for (const char* text : {"", "[]", "{", R"({"windows": []})", R"({"outputs": []})",
                             R"({"outputs": {}, "windows": []})"}) {
        EXPECT_FALSE(KWinReport::parse(text, numbers.function())) << text;
    }
    EXPECT_TRUE(KWinReport::parse(R"({"outputs": [], "windows": []})", numbers.function()));
}

TEST(KWinReportTest, theShippedScriptIsFilledWithTheBridgeAndItsToken) {
    const QString source = KWinScript::source();
    ASSERT_TRUE(source.contains("@OMBRY_SERVICE@") && source.contains("@OMBRY_TOKEN@"));
    const QString filled = KWinScript::fill(source, ":1.42", "t0k3n");
    EXPECT_FALSE(filled.contains("@OMBRY_"));
    EXPECT_TRUE(filled.contains("var service = \":1.42\";"));
    EXPECT_TRUE(filled.contains("var token = \"t0k3n\";"));
}

} // namespace

TEST(KWinReportTest, everyReportedOutputIsAScreenThoughNoneHasAName) {
    // KWin's script cannot tell output names: two outputs side by side and
    // a third below the first, all unnamed.
    const QByteArray report = R"({"outputs": [
        {"name": "", "x": 0, "y": 0, "w": 1280, "h": 800},
        {"name": "", "x": 1280, "y": 0, "w": 1280, "h": 800, "wx": 1280, "wy": 0, "ww": 1280, "wh": 760},
        {"name": "", "x": 0, "y": 800, "w": 1024, "h": 768}], "windows": []})";
    Numbers numbers;
    const std::optional<SwayLayout> layout = KWinReport::parse(report, numbers.function());
    ASSERT_TRUE(layout);
    SimulatedScheduler scheduler;
    SwayLayoutCache cache([layout]() { return layout; }, scheduler);
    ASSERT_TRUE(cache.loadNow());
    const QList<OmbryScreen> screens = SwayScreens(cache).screens();
    ASSERT_EQ(screens.size(), 3);
    // Screen coordinates: y up from the bottom of the first output.
    EXPECT_EQ(screens.at(0).frame, QRectF(0, 0, 1280, 800));
    EXPECT_EQ(screens.at(1).frame, QRectF(1280, 0, 1280, 800));
    EXPECT_EQ(screens.at(1).visibleFrame, QRectF(1280, 40, 1280, 760));
    EXPECT_EQ(screens.at(2).frame, QRectF(0, -768, 1024, 768));
}

TEST(KWinReportTest, theWindowListAnnouncesChangesOnlyWhereTheyAreReported) {
    SimulatedScheduler scheduler;
    SwayLayoutCache cache([]() { return std::optional<SwayLayout>(SwayLayout{}); }, scheduler);
    SwayWindowList sway(cache);
    EXPECT_FALSE(sway.setChangeHandler([] {})) << "sway's IPC does not announce floating moves";

    SwayWindowList kwin(cache);
    kwin.announceChanges(scheduler);
    int calls = 0;
    ASSERT_TRUE(kwin.setChangeHandler([&calls] { ++calls; }));
    // Reports close together share one call, made on a later turn.
    kwin.layoutChanged();
    kwin.layoutChanged();
    EXPECT_EQ(calls, 0);
    scheduler.runPending();
    EXPECT_EQ(calls, 1);
    kwin.layoutChanged();
    scheduler.runPending();
    EXPECT_EQ(calls, 2);
    // An empty handler ends the calls.
    ASSERT_TRUE(kwin.setChangeHandler({}));
    kwin.layoutChanged();
    scheduler.runPending();
    EXPECT_EQ(calls, 2);
}

TEST(KWinReportTest, aReaderOffTheMainThreadSeesTheLatestReportNotACopyFromMomentsAgo) {
    // The geometry reader runs on a worker and may reuse a layout read
    // there a few milliseconds before; a report applied since must win.
    auto layoutAt = [](int x) {
        SwayLayout layout;
        SwayWindow w;
        w.id = 1;
        w.rect = QRect(x, 150, 500, 400);
        layout.windows.append(w);
        return layout;
    };
    std::mutex mutex;
    SwayLayout source = layoutAt(402);
    SimulatedScheduler scheduler;
    SwayLayoutCache cache(
        [&]() {
            std::lock_guard lock(mutex);
            return std::optional<SwayLayout>(source);
        },
        scheduler);
    ASSERT_TRUE(cache.loadNow());
    auto readOnWorker = [&cache]() {
        std::optional<SwayLayout> read;
        std::thread([&]() { read = cache.current(); }).join();
        return read ? read->windows.value(0).rect.x() : -1;
    };
    EXPECT_EQ(readOnWorker(), 402);
    for (const int x : {406, 408}) {
        {
            std::lock_guard lock(mutex);
            source = layoutAt(x);
        }
        ASSERT_TRUE(cache.loadNow()); // the report arrives
        EXPECT_EQ(readOnWorker(), x);
    }
}
