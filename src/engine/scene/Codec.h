#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

/// Reads a `T` from content and copies it into a clone. Specialise it to make another kind of value authorable.
template <class T>
struct Codec;

/// A plain class with a `Reflect` of its own.
template <class T>
concept Record = !std::is_base_of_v<Authored, T> && requires { &T::Reflect; };

/// What codecs stand on.
namespace coding {

using StandInMaker = Ref<Authored> (*)(const std::string& path);

void ReadFields(void* record, const TypeInfo& type, const Json& json, ContentReader& reader);
void CopyFields(void* to, const void* from, const TypeInfo& type, const Cloner& cloner);
Authored* ReadReference(const Json& json, const Kind& kind, StandInMaker standIn, ContentReader& reader);
/// The entity's counterpart in the clone, or itself when it lies outside what is cloned.
Authored* Counterpart(Authored* original, const Cloner& cloner);
int ReadEnum(const Json& json, const EnumTable& table);
/// The same, and where the reader was asked to, a text that holds a number gives that number.
int ReadEnum(const Json& json, const EnumTable& table, const ContentReader& reader);
/// Throws the exception being handled again, as a `ContentError` one step further out on its path.
[[noreturn]] void RethrowAt(std::string_view step);
[[noreturn]] void RethrowAt(size_t index);

void ReadPlain(bool& value, const Json& json);
void ReadPlain(int& value, const Json& json);
/// Also takes a negative number, as in a mask of -1.
void ReadPlain(uint32_t& value, const Json& json);
void ReadPlain(int64_t& value, const Json& json);
void ReadPlain(float& value, const Json& json);
void ReadPlain(double& value, const Json& json);
void ReadPlain(std::string& value, const Json& json);
void ReadPlain(Json& value, const Json& json);
void ReadPlain(Vector2& value, const Json& json);
void ReadPlain(Vector3& value, const Json& json);
void ReadPlain(Vector4& value, const Json& json);
void ReadPlain(Quaternion& value, const Json& json);
void ReadPlain(Color& value, const Json& json);
void ReadPlain(Rect& value, const Json& json);
void ReadPlain(Bounds& value, const Json& json);
void ReadPlain(Curve& value, const Json& json);

template <class T>
struct CopiedByValue {
    static void Copy(T& to, const T& from, const Cloner&) { to = from; }
};

template <class T, class Step>
void ReadAt(const Step& step, T& value, const Json& json, ContentReader& reader) {
    try {
        Codec<T>::Read(value, json, reader);
    } catch (const std::exception&) {
        RethrowAt(step);
    }
}

template <class T>
inline const ErasedCodec Erased{
    typeid(T),
    [](void* value, const Json& json, ContentReader& reader) { Codec<T>::Read(*static_cast<T*>(value), json, reader); },
    [](void* to, const void* from, const Cloner& cloner) {
        Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), cloner);
    }};

}  // namespace coding

template <class T>
    requires requires(T& value, const Json& json) { coding::ReadPlain(value, json); }
struct Codec<T> : coding::CopiedByValue<T> {
    static void Read(T& value, const Json& json, ContentReader&) { coding::ReadPlain(value, json); }
};

template <NamedEnum T>
struct Codec<T> : coding::CopiedByValue<T> {
    static void Read(T& value, const Json& json, ContentReader& reader) {
        value = static_cast<T>(coding::ReadEnum(json, EnumTable::Of<T>(), reader));
    }
};

template <Record T>
struct Codec<T> {
    static void Read(T& value, const Json& json, ContentReader& reader) {
        coding::ReadFields(&value, TypeOf<T>(), json, reader);
    }
    static void Copy(T& to, const T& from, const Cloner& cloner) {
        coding::CopyFields(&to, &from, TypeOf<T>(), cloner);
    }
};

/// A type with `static Ref<T> StandIn(const std::string& path)` gets that, and an error line, for a missing resource.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, ContentReader& reader) {
        coding::StandInMaker standIn = nullptr;
        if constexpr (requires { T::StandIn(std::string()); }) {
            standIn = [](const std::string& path) -> Ref<Authored> { return T::StandIn(path); };
        }
        value = dynamic_cast<T*>(coding::ReadReference(json, Kind::Of<T>(), standIn, reader));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Cloner& cloner) {
        to = dynamic_cast<T*>(coding::Counterpart(dynamic_cast<Authored*>(from.Get()), cloner));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& items, const Json& json, ContentReader& reader) {
        items.clear();
        for (const Json& source : json.Items()) {
            T item{};
            coding::ReadAt(items.size(), item, source, reader);
            items.push_back(std::move(item));
        }
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Cloner& cloner) {
        to.clear();
        for (const T& source : from) {
            T item{};
            Codec<T>::Copy(item, source, cloner);
            to.push_back(std::move(item));
        }
    }
};

template <class T, size_t Count>
struct Codec<std::array<T, Count>> {
    static void Read(std::array<T, Count>& items, const Json& json, ContentReader& reader) {
        if (json.Items().size() != Count) throw ContentError("expected " + std::to_string(Count) + " items");
        for (size_t i = 0; i < Count; ++i) coding::ReadAt(i, items[i], json.At(i), reader);
    }
    static void Copy(std::array<T, Count>& to, const std::array<T, Count>& from, const Cloner& cloner) {
        for (size_t i = 0; i < Count; ++i) Codec<T>::Copy(to[i], from[i], cloner);
    }
};

/// Keys are texts or enumerators.
template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    static void Read(std::map<Key, T, Less>& entries, const Json& json, ContentReader& reader) {
        for (const auto& [name, source] : json.Members()) {
            Key key{};
            coding::ReadAt(name, key, Json(name), reader);
            coding::ReadAt(name, entries[key], source, reader);
        }
    }
    static void Copy(std::map<Key, T, Less>& to, const std::map<Key, T, Less>& from, const Cloner& cloner) {
        to.clear();
        for (const auto& [key, source] : from) Codec<T>::Copy(to[key], source, cloner);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, ContentReader& reader) {
        if (json.IsNull()) return value.reset();
        Codec<T>::Read(value ? *value : value.emplace(), json, reader);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Cloner& cloner) {
        if (!from) return to.reset();
        Codec<T>::Copy(to.emplace(), *from, cloner);
    }
};

/// A record with an identity. A clone gets one of its own.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, ContentReader& reader) {
        if (json.IsNull()) return value.reset();
        if (!value) value = std::make_shared<T>();
        Codec<T>::Read(*value, json, reader);
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const Cloner& cloner) {
        to = from ? std::make_shared<T>() : nullptr;
        if (from) Codec<T>::Copy(*to, *from, cloner);
    }
};

enum class UnknownKeys { Refuse, Ignore };
/// How a text is read into an enumeration: by its enumerator's name only, or also as a number ("2").
enum class EnumTexts { Names, NamesOrNumbers };
void ReadValue(void* value, const ErasedCodec& codec, const Json& json, UnknownKeys unknownKeys,
               EnumTexts enumTexts = EnumTexts::Names);

/// Reads a record, a list of them or any other authorable value from JSON that is not part of a scene. What the JSON
/// leaves out keeps its value. Throws `ContentError`.
template <class T>
void ReadValue(T& value, const Json& json, UnknownKeys unknownKeys = UnknownKeys::Refuse,
               EnumTexts enumTexts = EnumTexts::Names) {
    ReadValue(&value, coding::Erased<T>, json, unknownKeys, enumTexts);
}

}  // namespace engine
