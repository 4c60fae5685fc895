/*
 * Hands out the identities that make handles checkable, and turns type names into readable text
 * for errors. An entity takes a slot and its current generation; retiring it raises the
 * generation, so older handles stop matching even after the slot is reused.
 */
#include "platform/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/scene/event.h"
#include "platform/scene/world.h"
#include "platform/services/log.h"

namespace tolvo {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

template class Event<>;

std::string ReadableName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void detail::ThrowEmptyHandle(const std::type_info& pointerType) {
    std::string name = ReadableName(pointerType);
    // The type is that of a pointer, so the trailing "*" is cut off.
    name.pop_back();
    Fail("empty handle to a {}", name);
}

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(detail::generations.size()));
        // Generations start at 1 because 0 marks an empty handle.
        detail::generations.push_back(1);
    }
    entityId = {freeSlots.back(), detail::generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    // The destructor comes here again after an early `Retire`; without this check the slot would
    // be freed twice and shared by two entities.
    if (!IsAlive()) return;
    ++detail::generations[entityId.slot];
    freeSlots.push_back(entityId.slot);
}

}  // namespace tolvo
