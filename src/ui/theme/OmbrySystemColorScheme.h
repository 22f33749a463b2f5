#pragma once

// The desktop's light or dark preference: the freedesktop settings portal's
// "color-scheme" when the portal answers with a preference, otherwise the
// lightness of the window colour of the application palette. Watches both
// and announces changes. Main thread only.

#include <QObject>

#include <optional>

class QDBusVariant;

class OmbrySystemColorScheme : public QObject {
    Q_OBJECT
public:
    /// The portal's answer read as dark (1), light (2) or no preference (0
    /// and anything else).
    static std::optional<bool> darkFromPortal(uint value);

    /// Whether a palette window colour of that lightness (0…255) is dark.
    static bool darkFromWindowLightness(int lightness);

    /// Asks the portal once (briefly; a missing portal costs little), starts
    /// watching, and installs itself as the appearance preferences' source of
    /// the desktop's scheme.
    explicit OmbrySystemColorScheme(QObject* parent = nullptr);
    ~OmbrySystemColorScheme() override;

    /// Whether the desktop prefers dark now.
    bool isDark() const;

signals:
    /// The desktop's preference may have changed.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void readPortal();

    std::optional<bool> portalDark_;
    bool lastDark_ = false;
};
