// The addresses that the About box shows and opens, fixed when the program is built.
#pragma once

// Opened unchanged, in the user's web browser.
inline constexpr char HomePageUrl[] = "http://strokewright.org";
// Opened as "mailto:" + SupportEmail, a new message in the user's mail program.
inline constexpr char SupportEmail[] = "help@strokewright.org";
