/*
 * Keeps the running game's services in a record that starts with a LocalStore.
 */
#include "shell/store_services.h"

#include "engine/records.h"
#include "shell/local_store.h"

namespace ossuvel {
namespace {

struct ChosenServices {
    std::unique_ptr<StoreServices> services = std::make_unique<LocalStore>();
};

} // namespace

StoreServices& store_services() {
    return *record<ChosenServices>().services;
}

void use_store_services(std::unique_ptr<StoreServices> services) {
    // The services held before are destroyed here, so references obtained earlier from
    // store_services() must not be used again.
    record<ChosenServices>().services = std::move(services);
}

} // namespace ossuvel
