#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "game/app/save/SaveDocument.h"

namespace Framework {

/// A save document as an asset. Content holds its bare form in Base64.
class SaveDocumentAsset : public engine::Asset {
public:
    static void Reflect(engine::Type<SaveDocumentAsset>& type);

    SaveDocument Document() const;
    void SetDocument(const SaveDocument& document);

private:
    std::string _data;
};

}  // namespace Framework
