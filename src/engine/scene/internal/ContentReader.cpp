#include "engine/scene/internal/ContentReader.h"

#include "engine/assets/ModelLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/internal/Cloner.h"
#include "engine/scene/internal/WorldState.h"

namespace engine {
namespace {

template <class F>
void AtStep(std::string_view step, F read) {
    try {
        read();
    } catch (const std::exception&) {
        coding::RethrowAt(step);
    }
}

template <class T>
T PlainValue(const Json& json) {
    T value{};
    coding::ReadPlain(value, json);
    return value;
}

const TypeInfo& NamedType(const Json& json) {
    const std::string& name = json.At("$type").AsString();
    if (const TypeInfo* type = TypeInfo::Find(name)) return *type;
    throw ContentError(fmt::format("there is no type \"{}\"", name));
}

void MoveToLayer(SceneObject& root, int layer) {
    root.ForEachInTree([layer, old = root.Layer()](SceneObject& object) {
        if (object.Layer() == old) object.SetLayer(layer);
    });
}

}  // namespace

template <class F>
void ContentReader::UndoOnFailure(F read) {
    try {
        read();
    } catch (...) {
        for (const auto& root : _roots) DestroyNow(root);
        for (const auto& asset : _assets) State().resources.Discard(*asset);
        throw;
    }
}

std::vector<Ref<SceneObject>> ContentReader::ReadScene(const Json& json) {
    _isScene = true;
    UndoOnFailure([&] {
        for (const auto& [key, objects] : json.Members()) {
            if (key != "objects") throw ContentError(fmt::format("unknown key \"{}\"", key));
            for (const Json& object : objects.Items()) BuildObject(object, nullptr);
        }
        ReadPendingFields();
    });
    return _roots;
}

SceneObject& ContentReader::ReadTemplate(const Json& json) {
    UndoOnFailure([&] {
        SceneObject& root = BuildObject(json, nullptr);
        if (!json.Contains("name")) root.SetName(_file->name);
        _file->Publish(root);
        ReadPendingFields();
    });
    return *_roots.front();
}

Asset& ContentReader::ReadAsset(const Json& json) {
    UndoOnFailure([&] { BuildAsset(json, true); });
    return *_assets.front();
}

SceneObject& ContentReader::BuildObject(const Json& json, SceneObject* parent) {
    const Json* name = json.Find("name");
    const Json* source = json.Find("template");
    SceneObject* object = nullptr;
    AtStep(name     ? name->AsString()
           : source ? source->AsString()
                    : "(unnamed)",
           [&] {
               object = source ? &BuildInstance(source->AsString(), parent) : &State().graph.NewObject({}, parent);
               if (!parent) _roots.emplace_back(object);
               if (parent && object->Layer() == 0) MoveToLayer(*object, parent->Layer());
               ApplyKeys(*object, json, false);
           });
    return *object;
}

SceneObject& ContentReader::BuildInstance(const std::string& path, SceneObject* parent) {
    Ref<SceneObject> original = Resources::Load<SceneObject>(path);
    if (!original) {
        Log::Error("{}: there is no template or model \"{}\"", Where(), path);
        original = StandInModel(path);
    }
    if (State().resources.IsBeingRead(*original)) {
        throw ContentError(fmt::format("\"{}\" leads back to this file, so it cannot be instanced here", path));
    }
    SceneObject& instance = Cloner().CloneTree(*original);
    State().graph.Attach(instance, parent);
    return instance;
}

void ContentReader::ApplyKeys(SceneObject& object, const Json& json, bool isOverride) {
    // Children inherit the layer and overrides address the template's own objects, so these come in a fixed order.
    for (const auto& [key, value] : json.Members()) {
        if (key == "template" || key == "overrides" || key == "components" || key == "children") continue;
        AtStep(key, [&, &key = key, &value = value] { ApplyKey(object, key, value, isOverride); });
    }
    if (const Json* overrides = json.Find("overrides")) ApplyOverrides(object, *overrides);
    if (const Json* components = json.Find("components")) {
        for (const Json& fields : components->Items()) {
            AddFields(State().graph.NewComponent(object, NamedType(fields)), fields);
        }
    }
    if (const Json* children = json.Find("children")) {
        for (const Json& child : children->Items()) BuildObject(child, &object);
    }
}

void ContentReader::ApplyKey(SceneObject& object, const std::string& key, const Json& value, bool isOverride) {
    if (key == "name") return object.SetName(value.AsString());
    if (key == "tag") return object.SetTag(value.AsString());
    if (key == "layer") return MoveToLayer(object, value.AsInt());
    if (key == "active") return object.SetActive(value.AsBool());
    if (key == "position") return object.SetLocalPosition(PlainValue<Vector3>(value));
    if (key == "rotation") return object.SetLocalRotation(PlainValue<Quaternion>(value));
    if (key == "scale")
        return object.SetLocalScale(value.IsNumber() ? Vector3(value.AsFloat()) : PlainValue<Vector3>(value));

    const Ref<Component> component = isOverride ? object.GetComponent(key) : nullptr;
    if (!component)
        throw ContentError(isOverride ? "neither an object's key nor one of its components" : "unknown key");
    AddFields(*component, value);
}

void ContentReader::ApplyOverrides(SceneObject& instance, const Json& overrides) {
    // All are looked up first, as one may rename the object that another's path runs through.
    std::vector<Ref<SceneObject>> targets;
    for (const auto& [path, keys] : overrides.Members()) {
        const Ref<SceneObject> child = instance.FindChild(path);
        targets.push_back(child ? child : instance.FindDescendant(path));
        if (!targets.back()) throw ContentError(fmt::format("overrides: the template has no \"{}\"", path));
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        const auto& entry = overrides.Members()[i];
        AtStep(entry.first, [&] { ApplyKeys(*targets[i], entry.second, true); });
    }
}

void ContentReader::AddFields(Component& component, const Json& json) {
    if (const Json* enabled = json.Find("$enabled")) component._enabled = enabled->AsBool();
    if (const Json* order = json.Find("$order")) component._stepOrder = order->AsInt();
    _pending.push_back({&component, &json});
}

void ContentReader::ReadPendingFields() {
    const auto forEachPending = [this](auto read) {
        for (const PendingFields& pending : _pending) {
            try {
                read(*pending.component, *pending.json);
            } catch (const std::exception&) {
                coding::RethrowAt(pending.component->Describe());
            }
        }
    };
    _index = ObjectIndex(_roots);
    forEachPending([this](Component& component, const Json& json) {
        _referrer = &component.Object();
        ReadFields(dynamic_cast<void*>(&component), component.Reflection(), json);
        OverrideFields(component);
    });
    forEachPending([](Authored& component, const Json&) { component.OnRead(); });
}

Asset& ContentReader::BuildAsset(const Json& json, bool isFileRoot) {
    const TypeInfo& type = NamedType(json);
    if (type.isComponent || !type.create) throw ContentError(type.name + " is not an asset that can be created");
    auto& asset = dynamic_cast<Asset&>(State().ownership.Adopt(type.create(), type));
    _assets.emplace_back(asset);
    if (_isScene) _referrer->_inlineAssets.emplace_back(asset);

    const Json* name = json.Find("$name");
    asset.SetAssetName(name ? name->AsString() : isFileRoot ? _file->name : "");
    if (_file && (isFileRoot || name)) _file->Publish(asset, isFileRoot ? "" : asset.AssetName());
    ReadFields(dynamic_cast<void*>(&asset), type, json);
    OverrideFields(asset);
    static_cast<Authored&>(asset).OnRead();
    State().resources.EnableWhenLoaded(asset);
    return asset;
}

void ContentReader::ReadFields(void* record, const TypeInfo& type, const Json& json) {
    for (const auto& [key, value] : json.Members()) {
        if (const TypeInfo::Field* field = type.FindField(key)) {
            AtStep(key, [&, &value = value] {
                field->codec->read(static_cast<char*>(record) + field->offset, value, *this);
            });
        } else if (_unknownKeys == UnknownKeys::Refuse && key != "$type" && key != "$name" && key != "$enabled" &&
                   key != "$order") {
            throw ContentError(fmt::format("{} has no field \"{}\"", type.name, key));
        }
    }
}

void ContentReader::OverrideFields(Authored& entity) {
    for (const FieldOverride& entry : State().fieldOverrides) {
        if (entity.Reflection().IsNamed(entry.typeName)) {
            ReadFields(dynamic_cast<void*>(&entity), entity.Reflection(), entry.fields);
        }
    }
}

Authored* ContentReader::ReadReference(const Json& json, const Kind& kind, coding::StandInMaker standIn) {
    if (json.IsNull()) return nullptr;
    if (json.IsObject()) {
        Asset& asset = BuildAsset(json, false);
        if (kind.matches(&asset)) return &asset;
        throw ContentError(fmt::format("expected {}, found {}", TypeInfo::NameOf(kind.type), asset.Reflection().name));
    }

    std::string_view reference = json.AsString();
    std::string problem;
    if (reference.starts_with('@')) {
        reference.remove_prefix(1);
    } else if (Authored* inFile = FindInFile(reference, kind, problem)) {
        return inFile;
    }
    if (Authored* resource = Resources::Load(reference, kind)) return resource;

    if (problem.empty()) problem = fmt::format("there is no {} \"{}\"", TypeInfo::NameOf(kind.type), reference);
    if (!standIn) throw ContentError(problem);
    Log::Error("{}: {}", Where(), problem);
    return standIn(std::string(reference));
}

std::string ContentReader::Where() const {
    if (_file) return _file->file;
    if (_referrer) return _referrer->Path();
    const std::string file = State().resources.FileBeingRead();
    return file.empty() ? "content" : file;
}

Authored* ContentReader::FindInFile(std::string_view reference, const Kind& kind, std::string& problem) const {
    if (!_referrer) return nullptr;
    const size_t colon = reference.rfind(':');
    const std::string_view path = reference.substr(0, colon);
    const ObjectIndex::Match match = _index.Resolve(path, *_referrer);
    if (match.ambiguous) problem = fmt::format("several objects that \"{}\" could name are equally near", path);
    if (!match.object) return nullptr;

    Authored* found = colon == std::string_view::npos ? reflecting::Adapt(match.object, kind)
                                                      : match.object->GetComponent(reference.substr(colon + 1)).Get();
    if (found && kind.matches(found)) return found;
    problem = fmt::format("\"{}\" ({}) has no {}", reference, match.object->Path(), TypeInfo::NameOf(kind.type));
    return nullptr;
}

}  // namespace engine
