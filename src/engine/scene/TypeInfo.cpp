#include "engine/scene/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <map>

#include "engine/scene/Reflect.h"

namespace engine {
namespace {

using TypeRegistry = std::map<std::string, const TypeInfo& (*)(), std::less<>>;

TypeRegistry& RegisteredTypes() {
    static TypeRegistry types;
    return types;
}

void ReplaceInName(std::string& name, std::string_view from, std::string_view to) {
    for (size_t at = name.find(from); at != std::string::npos; at = name.find(from, at))
        name.replace(at, from.size(), to);
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& type) : name(NameOf(type)) {
    static std::atomic<size_t> count = 0;
    index = count++;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto entry = RegisteredTypes().find(name);
    return entry != RegisteredTypes().end() ? &entry->second() : nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Registered() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, describe] : RegisteredTypes()) types.push_back(&describe());
    return types;
}

bool TypeInfo::Register(const std::type_info& type, const TypeInfo& (*describe)()) {
    const auto [entry, isNew] = RegisteredTypes().emplace(NameOf(type), describe);
    if (entry->second != describe) throw std::logic_error("two types are called " + entry->first);
    return isNew;
}

std::string TypeInfo::NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    ReplaceInName(name, "(anonymous namespace)::", "");
    ReplaceInName(name, "engine::", "");
    ReplaceInName(name, "::", ".");
    return name;
}

bool TypeInfo::IsNamed(std::string_view typeName) const {
    const bool matches =
        name == typeName || (name.ends_with(typeName) && name[name.size() - typeName.size() - 1] == '.');
    return matches || (base && base->IsNamed(typeName));
}

const TypeInfo::Field* TypeInfo::FindField(std::string_view fieldName) const {
    const auto field = std::ranges::find(fields, fieldName, &Field::name);
    return field != fields.end() ? &*field : nullptr;
}

bool TypeInfo::HasOperation(std::string_view operationName) const {
    return std::ranges::count(operations, operationName, &Operation::name) > 0;
}

void TypeInfo::AddField(Field field) {
    if (FindField(field.name)) throw std::logic_error(fmt::format("{} lists \"{}\" twice", name, field.name));
    fields.push_back(field);
}

void TypeInfo::Inherit(const TypeInfo& parent, ptrdiff_t offset) {
    base = &parent;
    if (order == 0) order = parent.order;
    for (const Field& field : parent.fields) AddField({field.name, field.offset + offset, field.codec});
    operations.insert(operations.end(), parent.operations.begin(), parent.operations.end());
}

void* FieldAddress(Authored& entity, std::string_view name, const std::type_info& type) {
    const TypeInfo::Field* field = entity.Reflection().FindField(name);
    if (!field || field->codec->type != type) return nullptr;
    return static_cast<char*>(dynamic_cast<void*>(&entity)) + field->offset;
}

Authored* reflecting::Adapt(Authored* entity, const Kind& kind) {
    if (!entity || kind.matches(entity)) return entity;
    auto* component = dynamic_cast<Component*>(entity);
    SceneObject* object = component ? &component->Object() : dynamic_cast<SceneObject*>(entity);
    if (!object || kind.matches(object)) return object;
    const auto fitting = std::ranges::find_if(object->Components(), kind.matches);
    return fitting != object->Components().end() ? *fitting : nullptr;
}

}  // namespace engine
