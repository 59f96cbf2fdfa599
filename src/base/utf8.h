// UTF-8, as the program keeps every text, and UTF-16, as Windows takes it: one decoder and one
// encoder for both directions. A byte that starts no whole, shortest, valid sequence, and a
// surrogate half without its partner, each become U+FFFD: broken text is kept readable and is
// never passed on as garbage. Char16 is char16_t, or wchar_t where it is 16 bits (Windows).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at text[at], and at moved past it; U+FFFD and one byte on for a
// byte that starts no valid sequence. at must be below text.size().
inline char32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  size_t length = 0;
  char32_t point = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07, least = 0x10000;
  }
  if (length == 0 || text.size() - at < length) {
    ++at;
    return kReplacementCharacter;
  }
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      ++at;
      return kReplacementCharacter;
    }
    point = point << 6 | (byte(at + i) & 0x3F);
  }
  // Overlong forms, surrogates and points past U+10FFFF are not UTF-8.
  if (point < least || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
    ++at;
    return kReplacementCharacter;
  }
  at += length;
  return point;
}

inline void AppendUtf8(std::string& out, char32_t point) {
  if (point >= 0xD800 && point <= 0xDFFF) point = kReplacementCharacter;
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | point >> 6);
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | point >> 12);
    out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | point >> 18);
    out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// Whether the whole text is valid UTF-8.
inline bool IsUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const size_t from = at;
    if (NextCodePoint(text, at) == kReplacementCharacter &&
        text.substr(from, at - from) != "\xEF\xBF\xBD")
      return false;
  }
  return true;
}

// text's UTF-16 after what out holds: a caller that converts text after text into one string
// keeps its room.
template <class Char16>
void AppendUtf16(std::basic_string<Char16>& out, std::string_view text) {
  out.reserve(out.size() + text.size());
  for (size_t at = 0; at < text.size();) {
    // ASCII, most of every text, goes over as it is.
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      out += static_cast<Char16>(text[at++]);
      continue;
    }
    const char32_t point = NextCodePoint(text, at);
    if (point < 0x10000) {
      out += static_cast<Char16>(point);
    } else {
      out += static_cast<Char16>(0xD800 + ((point - 0x10000) >> 10));
      out += static_cast<Char16>(0xDC00 + ((point - 0x10000) & 0x3FF));
    }
  }
}

template <class Char16>
std::basic_string<Char16> Utf16OfUtf8(std::string_view text) {
  std::basic_string<Char16> out;
  AppendUtf16(out, text);
  return out;
}

template <class Char16>
std::string Utf8OfUtf16(std::basic_string_view<Char16> text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    const auto unit = static_cast<char32_t>(static_cast<uint16_t>(text[at]));
    if (unit < 0x80) {
      out += static_cast<char>(unit);
    } else if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < text.size() &&
               static_cast<uint16_t>(text[at + 1]) >= 0xDC00 &&
               static_cast<uint16_t>(text[at + 1]) <= 0xDFFF) {
      AppendUtf8(out,
                 0x10000 + ((unit - 0xD800) << 10) + (static_cast<uint16_t>(text[++at]) - 0xDC00));
    } else {
      AppendUtf8(out, unit);  // a lone surrogate half becomes U+FFFD there
    }
  }
  return out;
}
