#pragma once

// The "Check for Updates…" button: asks the update manager for a check the
// user started. Disabled while no check can start (always, when the build is
// not configured for updates); its tooltip then says the feed is not
// configured.

#include <QPointer>
#include <QPushButton>

class OmbryUpdateManager;

class OmbryUpdateCheckButton : public QPushButton {
    Q_OBJECT
public:
    /// A button for manager (OmbryUpdateManager::shared() when null); flat
    /// when borderless.
    explicit OmbryUpdateCheckButton(OmbryUpdateManager* manager = nullptr, bool borderless = false,
                                    QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void restyle();

    QPointer<OmbryUpdateManager> manager_;
    bool restyling_ = false;
};
