/*
 * Parses an assignment into a type name and a nested JSON object of fields, tries it out, and only
 * then adds it to the world's list of overrides. A failure leaves the list as it was and names the
 * assignment in its error.
 */
#include "engine/scene/FieldOverrides.h"

#include "engine/scene/internal/ContentReader.h"
#include "engine/scene/internal/WorldState.h"

namespace engine::FieldOverrides {
namespace {

/// Type names have dots too, so the type is the longest leading part of the path that names one.
FieldOverride Parse(std::string_view path, Json value) {
    // "Menu.Window.size.x=3" wraps the value as {x: 3}, then {size: {x: 3}}, and stops once
    // "Menu.Window" names a type.
    for (size_t dot = path.rfind('.'); dot != std::string_view::npos; dot = path.rfind('.')) {
        value = Json().Set(path.substr(dot + 1), std::move(value));
        path = path.substr(0, dot);
        if (TypeInfo::Find(path)) return {std::string(path), std::move(value)};
    }
    throw ContentError("expected Type.field=value with a known type");
}

void Check(const FieldOverride& entry) {
    const TypeInfo& type = *TypeInfo::Find(entry.typeName);
    const std::string& field = entry.fields.Members().front().first;
    if (!type.FindField(field)) throw ContentError(fmt::format("{} has no field \"{}\"", type.name, field));
    // A trial read into a throwaway instance finds values that do not fit. The cast to void* gives
    // the start of the whole object, from which field offsets count.
    if (type.create) ContentReader().ReadFields(dynamic_cast<void*>(type.create().get()), type, entry.fields);
}

}  // namespace

void Add(std::string_view assignment) {
    try {
        const size_t equals = assignment.find('=');
        if (equals == std::string_view::npos) throw ContentError("expected Type.field=value");
        const std::string_view path = assignment.substr(0, equals);
        const std::string_view text = assignment.substr(equals + 1);

        FieldOverride entry = Parse(path, Json::TryParse(text).value_or(text));
        const TypeInfo::Field* field = TypeInfo::Find(entry.typeName)->FindField(entry.fields.Members().front().first);
        // For a text field, 12 must stay the text "12" and not become a number.
        if (field && field->codec->type == typeid(std::string) && !text.starts_with('"')) entry = Parse(path, text);
        Check(entry);
        State().fieldOverrides.push_back(std::move(entry));
    } catch (const std::exception&) {
        coding::RethrowAt(assignment);
    }
}

}  // namespace engine::FieldOverrides
