// The help documents, opened with the desktop's default application from
// the folder Help/ below the program's folder.
#pragma once

#include <string>

namespace help {

inline constexpr const char* theory_manual = "KORVA-G Theory Manual.pdf";
inline constexpr const char* database_document = "KORVA-G Database File.pdf";

// app_folder joined with "Help/" and the document's name.
std::string document_path(const std::string& file_name);

// Opens the document. The documents are not delivered with the program, so a
// missing one gets "can't find file - " and its path instead of nothing.
void open_document(const std::string& file_name);

}  // namespace help
