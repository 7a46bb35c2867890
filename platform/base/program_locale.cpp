#include "platform/base/program_locale.h"

#include <QString>

namespace program_locale {

// QLocale() is the system locale until a default is set: the program sets
// none, so tests can give Qt another one.
QLocale locale() { return QLocale(); }

char decimal_sign()
{
    const QString sign = locale().decimalPoint();
    if (sign.size() != 1 || sign[0].unicode() > 0xff)
        return '.';
    return char(sign[0].unicode());
}

}  // namespace program_locale
