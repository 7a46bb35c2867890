// Inside the program every text is UTF-8 (std::string in the engine, QString
// at the widgets). These are the only two conversions between them; Latin-1
// belongs to the file readers and writers alone.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace text {

inline QString qt(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string utf8(const QString& s)
{
    const QByteArray bytes = s.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace text
