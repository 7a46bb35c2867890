// The project file (*.tlvn): one case, one value a line, headed by its format
// version. Plain C++: the caption is changed through the windows interface.
//
// Reading goes text -> record -> check -> apply, so that a file that fails
// anywhere changes nothing of the case; writing goes case -> record -> text
// -> a whole-file save. Neither recalculates, refills the window or shows a
// message: the file commands do that.
#pragma once

#include <string>
#include <string_view>

#include "engine/numeric.h"
#include "engine/state.h"

namespace project {

// The records a project file reads into. The file's fields are read over a
// base (the case as it stands), so that what the file does not hold (the
// trapezoid offsets, the built-up inputs of the other types, the report kind)
// keeps its value.
struct ProjectRecord {
    CaseInput in;
    CaseOptions op;
    GirderProfile g;
    StiffenerProfile s;
};

// A file that cannot be taken as a project: what() names the line and the
// field, as in "line 27 (fyp): not a number". The number is 13 for a line
// that is not of its field's kind, 62 for a file that ends too soon, 6 for a
// value beyond its kind and 9 for a type or row beyond its table.
class ReadError : public num::RuntimeError {
public:
    ReadError(int number, int line, const std::string& field, const std::string& reason);
    int line() const { return line_; }
    const std::string& field() const { return field_; }

private:
    int line_;
    std::string field_;
};

// The version this program writes.
constexpr int16_t current_version = 230;

// The case as a record.
ProjectRecord record_of_case();

// The file's fields over base. Versions below 220 hold three more lines after
// p1, which is stored with the opposite sign; below 191 there is no girder_a,
// below 160 no wsd, below 170 no web_reduction, below 196 no only_point2
// (each then 0); a version above 230 is read as 230; later lines are ignored.
// Raises ReadError.
ProjectRecord parse_project_text(std::string_view bytes, ProjectRecord base);

// Re-finds the table rows of the current girder and stiffener from their
// working dimensions, or copies those into the built-up inputs of the current
// type; sets the check mode to Buckling and the three legacy loads to 0; then
// checks the types and the rows against the tables read. Returns a note for
// each profile whose dimensions are in no row of its table (its row is kept),
// one a line, or an empty text. Raises ReadError.
std::string check_project_record(ProjectRecord& r);

// The 57 lines of the current version, each ended by CR LF.
std::string project_text(const ProjectRecord& r);

// Whether two records hold the same value of the same kind in every field
// that a file of the current version holds.
bool same_file_fields(const ProjectRecord& a, const ProjectRecord& b);

// The path a save writes to: in the file name (not the folders), every
// ".jx" becomes ".tlvn"; without one, every ".mub" does. Case-sensitive.
std::string project_file_path(const std::string& path);

// Reads the file into the case, then names it current_file as a project,
// with the caption. Returns the note of check_project_record. A missing file
// raises 53, one that cannot be read 75, a file that is not a project
// ReadError; on any failure nothing has changed.
std::string read_project_file(const std::string& path);

// Writes the case whole to the path after the extension rule, then names
// that path current_file as a project, with the caption, and returns it. A
// failed save raises 75 and leaves the file that was there, current_file and
// the caption as they were.
std::string write_project_file(const std::string& path);

}  // namespace project
