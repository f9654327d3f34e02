#pragma once
// The character format that the format bar asks of the active view and hands it (the
// rich-edit record, 60 bytes), and the two notifications that carry it.
#include "platform/core/Comandos.h"

#include <cstdint>
#include <cstring>
#include <string>

struct CHARFORMAT {
    std::uint32_t cbSize = sizeof(CHARFORMAT);
    std::uint32_t dwMask = 0;
    std::uint32_t dwEffects = 0;
    std::int32_t yHeight = 0;
    std::int32_t yOffset = 0;
    std::uint32_t crTextColor = 0; // COLORREF
    std::uint8_t bCharSet = 0;
    std::uint8_t bPitchAndFamily = 0;
    char szFaceName[32] = {};
};
static_assert(sizeof(CHARFORMAT) == 60);
enum : std::uint32_t {
    CFM_BOLD = 0x1, CFM_ITALIC = 0x2, CFM_UNDERLINE = 0x4, CFM_STRIKEOUT = 0x8, CFM_PROTECTED = 0x10,
    CFM_CHARSET = 0x08000000, CFM_OFFSET = 0x10000000, CFM_FACE = 0x20000000, CFM_COLOR = 0x40000000,
    CFM_SIZE = 0x80000000,
    CFE_AUTOCOLOR = 0x40000000,
};
// The paragraph format of the rich-edit control (156 bytes): what is uniform over the
// selection (dwMask), numbering, the three indents in twips and the tab stops.
inline constexpr int MAX_TAB_STOPS = 32;
struct PARAFORMAT {
    std::uint32_t cbSize = sizeof(PARAFORMAT);
    std::uint32_t dwMask = 0;
    std::uint16_t wNumbering = 0;   // 0 none, PFN_BULLET
    std::uint16_t wReserved = 0;
    std::int32_t dxStartIndent = 0; // first line
    std::int32_t dxRightIndent = 0;
    std::int32_t dxOffset = 0;      // the other lines start at dxStartIndent + dxOffset
    std::uint16_t wAlignment = 0;   // PFA_*
    std::int16_t cTabCount = 0;
    std::int32_t rgxTabs[MAX_TAB_STOPS] = {};
};
static_assert(sizeof(PARAFORMAT) == 156);
enum : std::uint32_t {
    PFM_STARTINDENT = 0x1, PFM_RIGHTINDENT = 0x2, PFM_OFFSET = 0x4, PFM_ALIGNMENT = 0x8, PFM_TABSTOPS = 0x10,
    PFM_NUMBERING = 0x20, PFM_OFFSETINDENT = 0x80000000,
};
enum : std::uint16_t { PFN_BULLET = 1 };
enum : std::uint16_t { PFA_LEFT = 1, PFA_RIGHT = 2, PFA_CENTER = 3, PFA_JUSTIFY = 4 };
enum : std::uint32_t { CFE_BOLD = 0x1, CFE_ITALIC = 0x2, CFE_UNDERLINE = 0x4, CFE_STRIKEOUT = 0x8, CFE_PROTECTED = 0x10 };

// Character sets a format or a font may name.
enum : std::uint8_t { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, MAC_CHARSET = 77 };

// A face name into a format's 32 bytes: at most 31 bytes, never cutting a character in two.
inline void CopiarFaceFormato(char (&destino)[32], const std::string& face) {
    std::size_t n = face.size() < sizeof destino ? face.size() : sizeof destino - 1;
    while (n > 0 && n < face.size() && (static_cast<unsigned char>(face[n]) & 0xC0) == 0x80) --n;
    std::memcpy(destino, face.data(), n);
    destino[n] = '\0';
}

// The format bar's answer of a view that keeps no format of its own: 10 points, automatic
// colour, the default character set, in the given face.
inline CHARFORMAT FormatoCaracteresPadrao(const std::string& face) {
    CHARFORMAT cf;
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_SIZE | CFM_COLOR |
                CFM_OFFSET | CFM_CHARSET | CFM_FACE;
    cf.dwEffects = CFE_AUTOCOLOR;
    cf.yHeight = 200;
    cf.yOffset = 0;
    cf.crTextColor = 0;
    cf.bCharSet = DEFAULT_CHARSET;
    cf.bPitchAndFamily = 0;
    CopiarFaceFormato(cf.szFaceName, face);
    return cf;
}

// The format bar's notifications (to its owner, with the bar's id 32839): the active view's
// format asked, a chosen font name or size applied.
enum : int { NF_APLICAR_FORMATO = 0x1000, NF_OBTER_FORMATO = 0x1001 };
// The notices of the bar's boxes gaining and losing the focus, and of Enter, Escape or a
// closing list.
enum : int { NM_RETURN = -4, NM_SETFOCUS = -7, NM_KILLFOCUS = -8 };
struct NMFORMATACAO {
    NMHDR hdr;
    CHARFORMAT cf;
};
