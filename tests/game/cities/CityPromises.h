#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

/// What the bake promises of a city by that name, from the fixtures: its scenery, paths, sights and street spots.
inline engine::Json CityPromises(const std::string& name) {
    const engine::Json all = engine::Json::Parse(engine::Resources::ReadFile("Cities/Promises.json").value());
    for (const engine::Json& promised : all.Items()) {
        if (promised.At("name").AsString() == name) return promised;
    }
    return {};
}

inline engine::Vector3 PromisedPoint(const engine::Json& xyz) {
    return {xyz.At(0).AsFloat(), xyz.At(1).AsFloat(), xyz.At(2).AsFloat()};
}
