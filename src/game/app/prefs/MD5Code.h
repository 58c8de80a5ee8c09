#pragma once

#include <string>
#include <string_view>

/// The scrambler of preference keys and values. Despite its name it is a reversible encoding and no digest: the bytes
/// regrouped six bits at a time over 64 consecutive characters, without padding.
class MD5Code {
public:
    static std::string Encode(std::string_view source);
    /// Text that Encode did not produce gives meaningless bytes.
    static std::string Decode(std::string_view source);
};

/// The name under which the publisher's layer knows the same scrambler.
namespace UCommonModule {
using MD5Code = ::MD5Code;
}
