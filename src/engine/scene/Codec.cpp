/*
 * Turns JSON into engine values and copies records between objects. The codec templates call in
 * here: plain values are parsed by the ReadPlain overloads, while records and references are
 * handed on to the ContentReader when reading, and references to the Cloner when copying.
 * ReadValue serves JSON outside a scene by making a reader of its own and running a type-erased
 * codec. Errors leave as exceptions, and RethrowAt adds the path to them on the way out.
 */
#include "engine/scene/Codec.h"

#include <charconv>

#include "engine/core/NumberText.h"

#include "engine/scene/internal/Cloner.h"
#include "engine/scene/internal/ContentReader.h"

namespace engine {
namespace coding {
namespace {

template <int Count>
glm::vec<Count, float> Numbers(const Json& json) {
    // The count must match exactly, so a Vector3 given two or four numbers is refused, not padded
    // or cut.
    if (!json.IsArray() || json.Size() != Count) throw ContentError(fmt::format("expected {} numbers", Count));
    glm::vec<Count, float> numbers;
    for (int i = 0; i < Count; ++i) numbers[i] = json.At(i).AsFloat();
    return numbers;
}

Color HexColor(const std::string& text) {
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so text[0] and text[1] exist. from_chars stops at the first
    // character that is no hex digit, so comparing where it stopped with the end refuses
    // "#12345G".
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(&text[1], end, bits, 16).ptr != end) {
        throw ContentError(fmt::format("expected #RRGGBB or #RRGGBBAA, found \"{}\"", text));
    }
    // Six digits get an opaque alpha: "#FF8000" is read as 0xFF8000, becomes 0xFF8000FF and splits
    // into 255, 128, 0, 255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    return Color::FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

Curve::Wrap CurveWrap(const Json& json) {
    static const EnumTable names("Clamp, Loop, PingPong");
    const Json* wrap = json.Find("wrap");
    return wrap ? static_cast<Curve::Wrap>(ReadEnum(*wrap, names)) : Curve::Wrap::Clamp;
}

}  // namespace

void ReadFields(void* record, const TypeInfo& type, const Json& json, ContentReader& reader) {
    reader.ReadFields(record, type, json);
}

void CopyFields(void* to, const void* from, const TypeInfo& type, const Cloner& cloner) {
    // Offsets count from the start of the record, so both pointers must be to objects of exactly
    // this type.
    for (const TypeInfo::Field& field : type.fields) {
        field.codec->copy(static_cast<char*>(to) + field.offset, static_cast<const char*>(from) + field.offset, cloner);
    }
}

Authored* ReadReference(const Json& json, const Kind& kind, StandInMaker standIn, ContentReader& reader) {
    return reader.ReadReference(json, kind, standIn);
}

Authored* Counterpart(Authored* original, const Cloner& cloner) {
    return cloner.Counterpart(original);
}

int ReadEnum(const Json& json, const EnumTable& table) {
    if (json.IsNumber()) return json.AsInt();
    if (const std::optional<int> value = table.ValueOf(json.AsString())) return *value;
    // Each name brings its own ", ", so the message needs no separator before "found": expected
    // one of Clamp, Loop, PingPong, found "Bounce".
    std::string names;
    for (const EnumTable::Entry& entry : table.Entries()) names += entry.name + ", ";
    throw ContentError(fmt::format("expected one of {}found \"{}\"", names, json.AsString()));
}

int ReadEnum(const Json& json, const EnumTable& table, const ContentReader& reader) {
    // With NamesOrNumbers, "2" gives 2, and a text that is no number falls through to the lookup
    // by name.
    if (json.IsString() && reader.EnumTextsRead() == EnumTexts::NamesOrNumbers) {
        if (const std::optional<int> number = TryParseInt(json.AsString())) return *number;
    }
    return ReadEnum(json, table);
}

// Call it only while an exception is being handled, since a bare throw with none ends the program.
// Each level puts its step in front, so nested calls build a path such as "points: [2]: expected 3
// numbers".
void RethrowAt(std::string_view step) {
    try {
        throw;
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", step, error.what()));
    }
}

void RethrowAt(size_t index) {
    RethrowAt(fmt::format("[{}]", index));
}

void ReadPlain(bool& value, const Json& json) {
    value = json.AsBool();
}

void ReadPlain(int& value, const Json& json) {
    value = json.AsInt();
}

void ReadPlain(uint32_t& value, const Json& json) {
    // Going through 64 bits lets -1 wrap to 0xFFFFFFFF and also takes values above the int range.
    value = static_cast<uint32_t>(json.AsInt64());
}

void ReadPlain(int64_t& value, const Json& json) {
    value = json.AsInt64();
}

void ReadPlain(float& value, const Json& json) {
    value = json.AsFloat();
}

void ReadPlain(double& value, const Json& json) {
    value = json.AsDouble();
}

void ReadPlain(std::string& value, const Json& json) {
    value = json.AsString();
}

void ReadPlain(Json& value, const Json& json) {
    value = json;
}

void ReadPlain(Vector2& value, const Json& json) {
    value = Numbers<2>(json);
}

void ReadPlain(Vector3& value, const Json& json) {
    value = Numbers<3>(json);
}

void ReadPlain(Vector4& value, const Json& json) {
    value = Numbers<4>(json);
}

void ReadPlain(Quaternion& value, const Json& json) {
    // Any count but four is taken as Euler angles, where Numbers refuses all but three.
    if (json.Size() != 4) {
        value = FromEuler(Numbers<3>(json));
        return;
    }
    const Vector4 xyzw = Numbers<4>(json);
    // Content lists x, y, z, w, but this constructor takes w first.
    value = glm::normalize(Quaternion(xyzw.w, xyzw.x, xyzw.y, xyzw.z));
}

void ReadPlain(Color& value, const Json& json) {
    if (json.IsString()) {
        value = HexColor(json.AsString());
    } else {
        const Vector4 channels = json.Size() == 3 ? Vector4(Numbers<3>(json), 1) : Numbers<4>(json);
        value = {channels.x, channels.y, channels.z, channels.w};
    }
}

void ReadPlain(Rect& value, const Json& json) {
    const Vector4 numbers = Numbers<4>(json);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(Bounds& value, const Json& json) {
    // Bounds keeps half the size: a size of [2, 4, 6] is stored as (1, 2, 3).
    value = {Numbers<3>(json.At("center")), Numbers<3>(json.At("size")) * 0.5f};
}

void ReadPlain(Curve& value, const Json& json) {
    const Json::Array& items = (json.IsObject() ? json.At("keys") : json).Items();
    // A single key of four numbers makes the whole curve sloped; its two-number keys then get
    // slopes of 0. Without one, the curve is a polyline.
    const bool hasSlopes = std::ranges::any_of(items, [](const Json& key) { return key.Size() == 4; });
    std::vector<Curve::Key> keys;
    for (const Json& item : items) {
        const Vector4 key = item.Size() == 4 ? Numbers<4>(item) : Vector4(Numbers<2>(item), 0, 0);
        keys.push_back({key.x, key.y, key.z, key.w});
    }
    value = hasSlopes ? Curve(std::move(keys), CurveWrap(json)) : Curve::Polyline(std::move(keys), CurveWrap(json));
}

}  // namespace coding

void ReadValue(void* value, const ErasedCodec& codec, const Json& json, UnknownKeys unknownKeys, EnumTexts enumTexts) {
    ContentReader reader(nullptr, unknownKeys, enumTexts);
    try {
        codec.read(value, json, reader);
    } catch (const JsonError& error) {
        // Callers outside a scene then have one exception type to catch for malformed values.
        throw ContentError(error.what());
    }
}

}  // namespace engine
