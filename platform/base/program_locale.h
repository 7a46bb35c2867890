// The one locale the program formats with: the system's (QLocale::system(),
// which Qt reads from the environment, also where the C library lacks that
// locale), or the default a test gives Qt. The boxes, the results and the
// report's date all follow it.
#pragma once

#include <QLocale>

namespace program_locale {

QLocale locale();

// Its decimal sign, as the engine's formatters place it; "." where the
// locale's sign is not a single Latin-1 character.
char decimal_sign();

}  // namespace program_locale
