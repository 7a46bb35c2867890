/*
 * Builds the path of a help document in the Help folder under the program folder and hands it to
 * the desktop's default viewer. When no file is there, a message is shown instead.
 */
#include "mainwin/help_documents.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "engine/controls.h"
#include "engine/state.h"
#include "platform/base/text.h"

namespace help {

std::string document_path(const std::string& file_name)
{
    // A non-text app_folder counts as empty, which gives the relative path "Help/" plus the name.
    std::string folder = app_settings.app_folder.is_text() ? app_settings.app_folder.text() : std::string();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + "Help/" + file_name;
}

void open_document(const std::string& file_name)
{
    std::string path = document_path(file_name);
    QString qpath = text::qt(path);
    // isFile is also false for a folder of that name.
    if (!QFileInfo(qpath).isFile()) {
        controls::message("can't find file - " + path);
        return;
    }
    // As the shell's "open": whether a viewer took it is not looked at.
    QDesktopServices::openUrl(QUrl::fromLocalFile(qpath));
}

}  // namespace help
