/*
 * Plain data that describes how an inspector should present fields. A UToggleField carries a
 * condition for showing a field, with a text tag that says which of its members are in use. The
 * TarrowInspector family describes labels, tags, buttons and boxes, and each derived constructor
 * stores the matching enumerator in the base. Nothing here evaluates a condition or calls a
 * method.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Text.h"

// Notes on fields for an editor's inspector. Nothing reads them while the game runs.

/// When to show a field: while other fields are true or false, or hold certain enumerators.
struct UToggleField {
    UToggleField(std::string field, bool value) : flagofShow("bool"), name(std::move(field)), isTrue(value) {}
    // "a,b" gives the two names "a" and "b"; `values` is stored as given.
    UToggleField(std::string_view fields, std::vector<bool> values)
        : flagofShow("bools"), names(engine::text::Split(fields, ',')), isTrues(std::move(values)) {}
    // `CheckIs` only selects the tag: true gives "enum_True", false gives "enum_False".
    UToggleField(std::string field, int value, bool CheckIs)
        : flagofShow(CheckIs ? "enum_True" : "enum_False"), ename(std::move(field)), evalue(value) {}
    UToggleField(std::string field, std::vector<int> values, bool CheckIs)
        : flagofShow(CheckIs ? "enums_True" : "enums_False"), newename(std::move(field)), evalues(std::move(values)) {}

    // Says which members below hold the condition: "bool" means `name` and `isTrue`, "bools" the
    // two lists after them, the "enum_" tags `ename` and `evalue`, and the "enums_" tags the last
    // two. The others keep their defaults.
    std::string flagofShow;
    std::string name;
    bool isTrue = false;
    std::vector<std::string> names;
    std::vector<bool> isTrues;
    std::string ename;
    int evalue = 0;
    std::string newename;
    std::vector<int> evalues;
};

struct EditorName {
    std::string cnName;
    bool showSaveLoadBtn = false;
    bool enable = true;
    bool visible = true;
};

// HIDE and BAR have no derived struct in this header; a plain TarrowInspector can carry them.
enum class TarrowInspectorType { NONE, LABEL, TAG, BUTTON, HIDE, BOX_START, BOX_END, BAR };

// The base has no virtual functions, so `m_inspectorType` is the only way to tell the kind from a
// base reference, and a derived object must not be deleted through a base pointer.
struct TarrowInspector {
    TarrowInspectorType m_inspectorType = TarrowInspectorType::NONE;
    int index = 0;
};

struct TarrowInspectorLabel : TarrowInspector {
    explicit TarrowInspectorLabel(std::string labelVal)
        : TarrowInspector{TarrowInspectorType::LABEL}, m_label(std::move(labelVal)) {}

    // The constructor sets only the label; the other texts stay empty until someone assigns them.
    std::string m_label, toolTip, keyClear, keySet, keyGet;
    float height = 0;
};

struct TarrowInspectorTag : TarrowInspector {
    explicit TarrowInspectorTag(std::string tagValue)
        : TarrowInspector{TarrowInspectorType::TAG}, m_tag(std::move(tagValue)) {}

    std::string m_tag;
};

struct TarrowInspectorButton : TarrowInspector {
    TarrowInspectorButton(std::string labelValue, std::string methodValue)
        : TarrowInspector{TarrowInspectorType::BUTTON},
          m_label(std::move(labelValue)),
          m_method(std::move(methodValue)) {}

    // The method is held by name, as text, so the compiler does not notice when the method is
    // renamed.
    std::string m_label, m_method;
    bool isRefresh = false;
};

struct TarrowInspectorBoxStart : TarrowInspector {
    explicit TarrowInspectorBoxStart(bool isFirstVal)
        : TarrowInspector{TarrowInspectorType::BOX_START}, m_isFirst(isFirstVal) {}

    // Has no default, so the constructor must be given it.
    bool m_isFirst;
};

struct TarrowInspectorBoxEnd : TarrowInspector {
    TarrowInspectorBoxEnd() : TarrowInspector{TarrowInspectorType::BOX_END} {}
};
