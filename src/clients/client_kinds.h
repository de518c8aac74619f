#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "clients/hero_parent.h"
#include "engine/registry.h"

namespace ossuvel {

using ClientFactory = std::unique_ptr<Instance> (*)(const ClientTemplate&);

// Names a row's class: behaving_as<Runner>. Any arguments follow the template into its constructor.
template <class Behaviour, auto... arguments>
std::unique_ptr<Instance> behaving_as(const ClientTemplate& pattern) {
    return std::make_unique<Behaviour>(pattern, arguments...);
}

// Kinds of client that differ only in their bodies.
struct ClientRow {
    std::string_view kinds; // see kinds_in()
    ClientTemplate pattern;
    ClientFactory make = behaving_as<hero_parent>;
};

// Registers every kind of the rows as a child of hero_parent.
void add_clients(Registry& registry, std::span<const ClientRow> rows);

// Of a neutral or a member of a family.
Sex sex_of(Kind kind);

// The families, the theme days and the fate mode's additions.
void register_client_kinds(Registry& registry);

} // namespace ossuvel
