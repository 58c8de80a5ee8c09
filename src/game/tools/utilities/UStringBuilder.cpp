/*
 * Edits a text whose length is checked against the capacity on each insertion. Appending and
 * prepending both pass through Insert.
 */
#include "game/tools/utilities/UStringBuilder.h"

#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/widgets/core/TextFace.h"

UStringBuilder& UStringBuilder::Clear() {
    builder.clear();
    return *this;
}

UStringBuilder& UStringBuilder::Insert(std::size_t position, std::string_view text) {
    // Checked before the change, so a text that does not fit leaves the buffer as it was: with
    // capacity 5, "abc" refuses "xyz".
    if (engine::text::Length(builder) + engine::text::Length(text) > _capacity)
        throw std::length_error("the text builder is full");
    builder.insert(position, text);
    return *this;
}

std::string UStringBuilder::ToString() const {
    // Trims the returned text only; the buffer keeps its blanks.
    return engine::text::Trim(builder);
}

void UStringBuilder::SetText(engine::TextFace& label) const {
    label.SetText(engine::text::PadRight(builder, _capacity));
}
