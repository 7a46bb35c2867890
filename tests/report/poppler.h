// A printed PDF read back with the poppler tools: its fields, its words with
// their boxes, its text, and the page rendered to an image.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

namespace poppler {

inline QString tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdfinfo_field(const QString& pdf, const QString& field)
{
    QRegularExpression re("^" + field + ":\\s*(.*)$", QRegularExpression::MultilineOption);
    return re.match(tool("pdfinfo", {pdf})).captured(1).trimmed();
}

struct Word {
    QString text;
    QRectF box;  // points, y down
};

inline std::vector<Word> words(const QString& pdf)
{
    std::vector<Word> out;
    QRegularExpression re(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    auto it = re.globalMatch(tool("pdftotext", {"-bbox", pdf, "-"}));
    while (it.hasNext()) {
        auto m = it.next();
        out.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return out;
}

inline QString text_of(const QString& pdf) { return tool("pdftotext", {"-layout", pdf, "-"}); }

// The first page at dpi, as pdftoppm renders it to a PNG beside the PDF.
inline QImage rendered(const QString& pdf, int dpi)
{
    QString stem = pdf;
    stem.chop(4);
    if (QProcess::execute("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, stem}) != 0)
        return {};
    return QImage(stem + ".png");
}

}  // namespace poppler
