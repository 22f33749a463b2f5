#pragma once

// The window rule that keeps our stationary backdrop from ever taking the
// focus (and out of the task bar, the switcher and the pager, without a
// frame), installed in the user's kwinrulesrc while we run and removed at
// quit, after which KWin is asked to read its rules again. A rule file that
// did not exist before is removed whole. Main thread.

#include <QDBusConnection>
#include <QRect>
#include <QString>

class KWinWindowRule {
public:
    static constexpr const char* group = "ulvenor-ombry-backdrop";

    explicit KWinWindowRule(QDBusConnection bus) : bus_(std::move(bus)) {}
    /// Removes the rule if installed.
    ~KWinWindowRule();
    KWinWindowRule(const KWinWindowRule&) = delete;
    KWinWindowRule& operator=(const KWinWindowRule&) = delete;

    /// Installs the rule for windows with exactly this title, placed at
    /// place (layout coordinates); whether the file could be written.
    bool install(const QString& title, const QRect& place);
    void remove();

    /// The rule file KWin reads.
    static QString path();

private:
    void reconfigure();

    QDBusConnection bus_;
    bool installed_ = false;
    bool fileExisted_ = false;
};
