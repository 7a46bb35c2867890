// current_file names the file that the case on screen came from or was last
// written to, or "New File"; the main window's caption shows it.
#pragma once

#include <string>

// Names the file and shows it in the caption. from_project: a project was
// read from or written to it, so Save may write there without asking; a
// batch file is never one, so a batch line is never saved over a project.
void set_current_file(const std::string& path, bool from_project);
