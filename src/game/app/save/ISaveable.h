#pragma once

#include "game/app/save/SaveValue.h"

namespace Framework {

class SaveDocument;

/// Something whose state travels in the save document. By convention Save returns an object keyed by the
/// implementer's own SaveTag enumeration, and Load changes nothing unless it is given an object.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    virtual void Load(const SaveValue& value, const SaveDocument& document) = 0;
    virtual SaveValue Save(const SaveDocument& document) = 0;
};

}  // namespace Framework
