#pragma once

#include "engine/scene/Component.h"

/// An editing aid that gives the toolkit widgets at and below its object canvas twins of the same size and colour.
/// Pictures, fonts and anchors are not carried over. With `beRemove` the toolkit components go.
class ChangeWispToYorv : public engine::Component {
public:
    static void Reflect(engine::Type<ChangeWispToYorv>& type);

    void ChangeImage(bool beRemove);
    void ChangeRawImage(bool beRemove);
    void ChangeText(bool beRemove);
};
