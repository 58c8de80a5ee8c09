#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

class Authored;
class TypeInfo;
template <class T>
class Type;

/// The type's description, built from its `Reflect` on first use. Defined in Reflect.h.
template <class T>
const TypeInfo& TypeOf();

/// What a by-name operation or a message may be given.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<Authored>>;

/// What content can describe and the world owns: a scene object, a component or an asset.
class Authored : public Entity {
public:
    const TypeInfo& Reflection() const { return *_type; }
    /// Where it is, for the log.
    virtual std::string Describe() const = 0;

    /// Calls the operation that `Reflect` lists under that name. False when there is none that takes the argument;
    /// an operation without a parameter ignores it.
    bool CallByName(std::string_view operation, const Argument& argument = {});

protected:
    /// Runs when content has set its fields, also on templates: the place to check them and throw.
    virtual void OnRead() {}
    /// Runs on a clone when its authored fields are copied: the place to copy what they leave out.
    virtual void OnCopied([[maybe_unused]] const Authored& original) {}

private:
    friend class Cloner;
    friend class ContentReader;
    friend class Activation;
    friend class Ownership;

    const TypeInfo* _type = nullptr;
    size_t _ownershipSlot = 0;
    bool _dying = false;
};

/// A class or an interface to search by, in a form that needs no template.
struct Kind {
    template <class T>
    static const Kind& Of() {
        static const Kind kind{typeid(T), [](Authored* entity) { return dynamic_cast<T*>(entity) != nullptr; }};
        return kind;
    }

    const std::type_info& type;
    bool (*matches)(Authored*);
};

/// Destroys at the end of this frame, or of the frame in which that much scaled time has passed. Null is ignored.
void Destroy(Authored* entity, float afterSeconds = 0);
/// Destroys inside the call. The memory stays until the frame ends, so `this` remains usable.
void DestroyNow(Authored* entity);

/// Logs the exception being handled as a fault of `culprit`, which may be null.
void ReportFault(const Authored* culprit);

/// Runs one callback: an exception ends it, is logged and goes no further.
template <class F>
void Guarded(const Authored* culprit, F&& callback) {
    try {
        callback();
    } catch (...) {
        ReportFault(culprit);
    }
}

}  // namespace engine
