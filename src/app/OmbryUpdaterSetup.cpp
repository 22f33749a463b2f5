/*
 * Registers a factory that turns a feed description into a NetworkSoftwareUpdater, taking host,
 * channel and current version from the program itself and only the address and public key from the
 * feed.
 */
#include "app/OmbryUpdaterSetup.h"

#include "OmbryBuildInfo.h"
#include "app/OmbryUpdateOfferWindow.h"
#include "app/updates/NetworkSoftwareUpdater.h"
#include "engine/OmbryUpdateManager.h"
#include "platform/SettingsStore.h"

void ombryInstallNetworkUpdater() {
    SoftwareUpdater::setFactory([](const SoftwareUpdater::Feed& feed) {
        OmbryUpdateSource source;
        // StrictMode leaves a malformed address invalid instead of repairing it.
        source.feedUrl = QUrl(feed.url, QUrl::StrictMode);
        source.host = OmbryUpdateManager::updateHost;
        source.publicKey = feed.publicKey;
        source.channel = QString::fromUtf8(OmbryBuildInfo::updateChannel);
        source.currentVersion = QString::fromUtf8(OmbryBuildInfo::version);
        return std::make_unique<NetworkSoftwareUpdater>(source, SettingsStore::standard(),
                                                        &OmbryUpdateOfferWindow::present);
    });
}
