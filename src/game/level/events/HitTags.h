#pragma once

#include "engine/scene/Component.h"

/// Marks the object of a person's head collider.
class TagHead : public engine::Component {};

/// Marks the object of a person's heart collider.
class TagHeart : public engine::Component {};
