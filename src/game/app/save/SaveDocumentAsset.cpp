/*
 * Keeps a save document inside an asset as Base64 text, decoding it anew on each Document() call
 * and replacing the whole text on SetDocument().
 */
#include "game/app/save/SaveDocumentAsset.h"

#include "engine/core/Digest.h"
#include "engine/scene/Reflect.h"

namespace Framework {

REGISTER_TYPE(SaveDocumentAsset);

void SaveDocumentAsset::Reflect(engine::Type<SaveDocumentAsset>& type) {
    type.Field("_data", &SaveDocumentAsset::_data);
}

SaveDocument SaveDocumentAsset::Document() const {
    return SaveDocument::FromRawBytes(engine::FromBase64(_data));
}

void SaveDocumentAsset::SetDocument(const SaveDocument& document) {
    _data = engine::ToBase64(document.ToRawBytes());
}

}  // namespace Framework
