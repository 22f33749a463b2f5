#pragma once

// Makes configured builds use the network updater, whose outcomes show in
// OmbryUpdateOfferWindow. Called once by the tray application before the
// update manager starts.
void ombryInstallNetworkUpdater();
