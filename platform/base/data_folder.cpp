/*
 * Works out, creates and fills the per-user data folder. path builds the folder from Qt's generic
 * writable data location and the program's folder name. prepare creates that folder and copies in
 * the delivered files it lacks. delivered_beside_program finds the delivered data folder that
 * callers can pass to prepare.
 */
#include "platform/base/data_folder.h"
#include "platform/base/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace data_folder {

std::string path()
{
    // The application data folder of "korva_g" without an organisation,
    // whatever name the running application object carries (tests).
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // cleanPath tidies the base and the name before the slash is appended, so the result ends in
    // exactly one "/".
    return text::utf8(QDir::cleanPath(base + "/korva_g")) + "/";
}

std::string prepare(const QString& delivered_from)
{
    std::string folder = path();
    QDir dir(text::qt(folder));
    dir.mkpath(".");
    if (!delivered_from.isEmpty()) {
        QDir from(delivered_from);
        for (const QString& name : from.entryList(QDir::Files)) {
            // A file already in the folder under the same name is never overwritten by a later
            // call.
            if (!dir.exists(name))
                QFile::copy(from.filePath(name), dir.filePath(name));
        }
    }
    return folder;
}

QString delivered_beside_program()
{
    QDir program(QCoreApplication::applicationDirPath());
    // The first candidate that exists wins; with neither, the empty result makes prepare copy
    // nothing.
    for (const QString& candidate : {QStringLiteral("data"), QStringLiteral("../data")}) {
        if (program.exists(candidate))
            return QDir::cleanPath(program.filePath(candidate));
    }
    return {};
}

}  // namespace data_folder
