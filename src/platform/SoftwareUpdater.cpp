#include "platform/SoftwareUpdater.h"

namespace {

/// An updater that can never check: what this build offers until a real
/// updater is added. It reports its (constant) state honestly.
class UnavailableSoftwareUpdater final : public SoftwareUpdater {
public:
    void start() override {}
    void clearStoredFeedUrl() override {}
    bool canCheckForUpdates() const override { return false; }
    void checkForUpdates() override {}
    void setCanCheckObserver(std::function<void()>) override {}
};

} // namespace

namespace {

SoftwareUpdater::Factory& installedFactory() {
    static SoftwareUpdater::Factory factory;
    return factory;
}

} // namespace

void SoftwareUpdater::setFactory(Factory factory) {
    installedFactory() = std::move(factory);
}

std::unique_ptr<SoftwareUpdater> SoftwareUpdater::create(const Feed& feed) {
    if (installedFactory()) {
        if (std::unique_ptr<SoftwareUpdater> updater = installedFactory()(feed)) {
            return updater;
        }
    }
    return std::make_unique<UnavailableSoftwareUpdater>();
}
