#pragma once

namespace mondaro {

// The program's language codes (1 to 24), shared by the dictionary and the interface languages.
// The dictionary uses two of them: language 1 and language 2 of the data files.
inline constexpr int kEnglish = 1;
inline constexpr int kGreek = 17;

inline constexpr int kFirstLanguage = 1;
inline constexpr int kLastLanguage = 24;

}  // namespace mondaro
