#pragma once

#include <vector>

#include "engine/scene/Authored.h"

namespace engine {

class Cloner;
class ContentReader;
class Json;
template <class T>
struct Codec;

/// An authored callback: `{ target: 'Gate', method: 'Open', argument: 3 }`. The target's first component with that
/// operation receives it. Instead of `argument`, `object` passes a reference. Checked when it is read.
struct Binding {
    Ref<Authored> target;
    std::string method;
    Argument argument;

    /// Does nothing once the target is destroyed; an exception ends this call only.
    void operator()() const { (*this)({}); }
    /// Passes `fallback` if no argument was authored.
    void operator()(const Argument& fallback) const;
};

/// Calls a snapshot of the list in order.
void CallAll(std::vector<Binding> bindings, const Argument& fallback = {});

template <>
struct Codec<Binding> {
    static void Read(Binding& binding, const Json& json, ContentReader& reader);
    static void Copy(Binding& to, const Binding& from, const Cloner& cloner);
};

}  // namespace engine
