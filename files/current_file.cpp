/*
 * Stores the file's name and whether it is a project in app_settings, then refreshes the caption.
 */
#include "files/current_file.h"

#include "engine/controls.h"
#include "engine/state.h"

void set_current_file(const std::string& path, bool from_project)
{
    app_settings.current_file = path;
    app_settings.current_file_from_project = from_project;
    controls::windows().update_caption();
}
