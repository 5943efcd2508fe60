#pragma once

namespace soramina {

// Characters that break a line, reorder what follows them or are not seen at all, so that a name
// could pass for another: the line and paragraph separators, the bidirectional marks,
// embeddings, overrides and isolates, and every other formatting character (zero-width
// characters and joiners, the byte order mark, the soft hyphen).
inline constexpr char16_t kHiddenCharacters[]
    = {0x2028, 0x2029, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069,
        0x200E, 0x200F, 0x061C, 0x200B, 0x200D, 0x2060, 0xFEFF, 0x00AD};

} // namespace soramina
