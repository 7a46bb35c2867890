// The batch input file (*.korvi), the loader of one of its lines, and the
// batch result file (*.korvo). Plain C++: no window is touched but through
// the windows interface of engine/controls.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One line of a batch input file.
struct BatchLine {
    bool batch_is_comment = false;
    std::string batch_text;   // project name, or the whole first field of a comment
    std::string batch_ident;
    int16_t batch_wsd = 0;
    float batch_ufa = 0;
    float batch_fyp = 0, batch_fys = 0;  // MPa
    float batch_e = 0;                   // MPa
    float batch_gm = 0;
    float batch_optimize_zstar = 0;
    float batch_effwidth_method = 0;
    float batch_girder_sniped = 0;
    float batch_cont_user_values = 0;
    int16_t batch_sniped_user_values = 0;
    float batch_lk = 0;  // mm
    float batch_mcs = 0;
    float batch_mcf = 0, batch_msf = 0;
    int16_t batch_stiffener_continuous = 0, batch_web_reduction = 0, batch_only_point2 = 0;
    int16_t batch_girder_type = 0;
    float batch_girder_h = 0, batch_girder_b = 0, batch_girder_tw = 0, batch_girder_tf = 0;
    float batch_girder_lb_a = 0;
    float batch_girder_usp_a = 0;
    int16_t batch_girder_l_row = 0, batch_girder_bulb_row = 0;
    int16_t batch_class4_web_ignored = 0;
    int16_t batch_stiff_type = 0;
    float batch_stiff_h = 0, batch_stiff_b = 0, batch_stiff_tw = 0, batch_stiff_tf = 0;
    float batch_stiff_usp_a = 0;
    int16_t batch_stiff_l_row = 0, batch_stiff_bulb_row = 0;
    float batch_l1 = 0, batch_l2 = 0, batch_lg = 0, batch_lpp = 0, batch_lt = 0, batch_s1 = 0,
          batch_t = 0;                                                    // mm
    float batch_sigx1 = 0, batch_sigx3 = 0, batch_sigy1 = 0, batch_tau1 = 0;  // MPa
    float batch_p1 = 0;                                                   // MPa

    // The profiles as the file wrote them (code and dimensions), for a line
    // that cannot be calculated.
    std::string girder_code, girder_dims, stiff_code, stiff_dims;
    // Whether the code is known and its table dimensions match a row.
    bool girder_resolved = false, stiff_resolved = false;
    // Why the line cannot be loaded (an unknown profile code, dimensions that
    // match no table row); empty for a sound line.
    std::string batch_error;

    bool operator==(const BatchLine&) const = default;
};

struct BatchTable {
    static constexpr int max_index = 10000;
    // The lines of the file up to its "End" line, that line included; a line
    // index up to max_index beyond them is an empty line.
    std::vector<BatchLine> lines;
    int16_t batch_line_count = 0;  // lines before "End" of the last file read completely
    int16_t batch_selected = 0;    // the line chosen in the batch window
    std::string batch_source;      // the file the lines were read from; "" before any

    bool operator==(const BatchTable&) const = default;
};

extern BatchTable batch_table;

namespace batch {

// Reads a batch input file into the batch table. The table changes only when
// the whole file up to its "End" line has been read; errors go to the caller,
// the text of one that belongs to a line beginning "line n: " (n from 1,
// comment lines counted).
void read_batch_file(const std::string& path);
// Copies one girder line into the case, names its batch file current_file,
// not as a project, fills the main window from it and recalculates once. A
// line whose profile the reader could not resolve is refused before anything
// of the case changes; a calculation that fails leaves the line in the case
// with its failure shown, and raises.
void load_batch_girder(int16_t index);
// Loads and calculates every line and writes the result file (Latin-1, put
// in place only when whole). A line that cannot be loaded or calculated is
// written as failed and the rest follow; the first such error is raised once
// the whole file is in place, its text beginning "line n: " (n from 1). A
// file that cannot be written raises err_path_access and leaves the old file
// as it was.
void write_batch_results(const std::string& path);
// The same, saying whether the file was written whole (also when a line failed).
void write_batch_results(const std::string& path, bool& written);
// Called before each line the writer handles, with the line (from 1) and the
// number of lines; the windows show progress through it.
inline std::function<void(int line, int count)> line_progress;
// Called as load_batch_girder takes a line (index from 0), before anything of
// it reaches the case: a batch run names the lines a message came from.
inline std::function<void(int16_t index)> line_loading;

// The first girder line of the table, or -1 when it holds none.
int first_girder_line();

// The last row of the L table whose H, B and tw equal these, or -1.
int find_l_profile_index(float h, float b, float tw);
// The last row of the bulb flat table whose H and tw equal these, or -1.
int find_bulb_profile_index(float h, float tw);

// The header line of the result file, without its line end, the result row
// of the case as the last load left it, and the row of a line that could not
// be calculated: three walks over the one table of the 72 columns.
std::string result_header();
std::string result_row();
std::string failed_row(const BatchLine& line, const std::string& reason);
// The "Comment" column of a calculated line from its calculation message.
std::string comment_of(const std::string& calc_message);

}  // namespace batch
