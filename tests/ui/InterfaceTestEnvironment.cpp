// Keeps the interface tests away from the user's settings: before any test
// runs, the standard store becomes an in-memory one and there is no
// predecessor store. Registered once for the whole test binary.
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class InterfaceTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        SettingsStore::setStandard(std::make_shared<MemorySettingsStore>());
        SettingsStore::setPredecessor(nullptr);
    }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new InterfaceTestEnvironment);

} // namespace
