#pragma once

#include "engine/core/Format.h"

namespace engine {
class TextFace;
}

/// Builds one text after another in a buffer of fixed capacity. Exceeding it throws std::length_error.
class UStringBuilder {
public:
    explicit UStringBuilder(int len) : _capacity(len) { builder.reserve(len); }

    UStringBuilder& Clear();
    UStringBuilder& Append(std::string_view text) { return Insert(builder.size(), text); }
    UStringBuilder& Append(int value) { return Append(engine::ToText(value)); }
    UStringBuilder& AppendToStart(std::string_view text) { return Insert(0, text); }
    template <class... Args>
    UStringBuilder& AppendFormat(std::string_view format, const Args&... args) {
        return Append(engine::Format(format, args...));
    }

    /// Without blanks at either end.
    std::string ToString() const;
    /// Shows the whole buffer: the text, then blanks up to the capacity.
    void SetText(engine::TextFace& label) const;

private:
    UStringBuilder& Insert(std::size_t position, std::string_view text);

    int _capacity;
    std::string builder;
};
