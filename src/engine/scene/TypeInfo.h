#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/scene/Authored.h"

namespace engine {

class Cloner;
class ContentReader;
class Json;

/// Bad content. The message leads from the file through the path inside it to what was expected.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How values of one C++ type are read from content and copied into a clone.
struct ErasedCodec {
    const std::type_info& type;
    void (*read)(void* value, const Json& json, ContentReader& reader);
    void (*copy)(void* to, const void* from, const Cloner& cloner);
};

/// What `Reflect` says of a type, bases included.
class TypeInfo {
public:
    struct Field {
        std::string_view name;
        ptrdiff_t offset;
        const ErasedCodec* codec;
    };
    struct Operation {
        std::string_view name;
        bool takesArgument;
        /// False when the argument does not fit.
        std::function<bool(Authored&, const Argument&)> call;
    };
    struct Steps {
        bool physics = false, frame = false, lateFrame = false;
    };

    explicit TypeInfo(const std::type_info& type);

    /// Null for a name that no `REGISTER_TYPE` gave.
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> Registered();
    static bool Register(const std::type_info& type, const TypeInfo& (*describe)());
    /// The C++ name with dots for "::" and without "engine::".
    static std::string NameOf(const std::type_info& type);

    /// Whether it or a base has that name, with or without the namespace.
    bool IsNamed(std::string_view typeName) const;
    const Field* FindField(std::string_view fieldName) const;
    bool HasOperation(std::string_view operationName) const;
    void AddField(Field field);
    void Inherit(const TypeInfo& parent, ptrdiff_t offset);

    std::string name;
    /// Counts the described types from 0.
    size_t index;
    const TypeInfo* base = nullptr;
    std::vector<Field> fields;
    /// Those of a base come last.
    std::vector<Operation> operations;
    /// Null for records and for types that are abstract or need constructor arguments.
    std::unique_ptr<Authored> (*create)() = nullptr;
    bool isComponent = false;
    Steps steps;
    int order = 0;
};

/// The address of an authored field, or null when there is none of that name and C++ type.
void* FieldAddress(Authored& entity, std::string_view name, const std::type_info& type);

template <class T>
T* FieldAddress(Authored& entity, std::string_view name) {
    return static_cast<T*>(FieldAddress(entity, name, typeid(T)));
}

}  // namespace engine
