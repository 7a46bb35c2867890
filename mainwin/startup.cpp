#include "mainwin/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include "dialogs/bracket_art.h"
#include "dialogs/stiffener_art.h"
#include "display/picture_art.h"
#include "engine/controls.h"
#include "engine/number_input.h"
#include "engine/numeric.h"
#include "engine/quietly.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "files/batch_run.h"
#include "files/database_window.h"
#include "files/file_commands.h"
#include "files/recent_files.h"
#include "mainwin/fill_window.h"
#include "mainwin/korva_g.h"
#include "mainwin/korva_windows.h"
#include "mainwin/menus.h"
#include "platform/base/data_folder.h"
#include "platform/base/program_locale.h"
#include "platform/base/text.h"
#include "report/print_command.h"

namespace startup {

std::string table_message(const std::string& path, int error_number)
{
    if (error_number == num::err_file_not_found)
        return "can't find file - " + path;
    return "Error in Database File - " + path;
}

namespace {

// Every table is needed by the calculation, but one that cannot be read must
// not keep the program from starting: its file is named, the rest are read.
void read_tables()
{
    void (*readers[])() = {tables::read_material_table, tables::read_bulb_table, tables::read_l_table,
                           tables::read_t_table, tables::read_flat_table};
    for (size_t i = 0; i < std::size(readers); ++i) {
        std::string path = app_settings.data_folder + table_files[i];
        try {
            readers[i]();
        } catch (const num::RuntimeError& e) {
            controls::message(table_message(path, e.number()), controls::Icon::warning);
        } catch (const std::exception&) {
            controls::message(table_message(path, 0), controls::Icon::warning);
        }
    }
}

// The messages of the start-up batch wait for the main window to show, so
// that they are owned by it and centred on it.
BatchOutcome run_startup_batch(KorvaG& window)
{
    std::string input = app_settings.data_folder + "dummy.korvi";
    std::string output = app_settings.data_folder + "dummy.korvo";
    batch_run::StartUpLines lines;
    batch_run::Outcome out = batch_run::run([&] { batch_run::start_up_lines(input, output, lines); });
    std::string line_failure = lines.first_line_failure.value_or("");
    std::vector<batch_run::Message> messages = std::move(out.messages);
    if (out.error) {
        try {
            std::rethrow_exception(out.error);
        } catch (const std::exception& e) {
            line_failure = e.what();
        }
    }
    // Once the input was read the result file is written, failed lines and
    // all; only its save can fail then.
    BatchOutcome outcome{output, lines.written, {}};
    if (lines.read && !lines.written) {
        outcome.message = "can't save file - " + output;
        messages.push_back({outcome.message, controls::Icon::warning});
    } else if (!line_failure.empty()) {
        outcome.message = "Error in databasefile\n" + line_failure;
        messages.push_back({outcome.message, controls::Icon::none});
    }
    if (!messages.empty())
        QTimer::singleShot(0, &window, [messages] { quietly::run([&] { batch_run::show(messages); }); });
    return outcome;
}

}  // namespace

void install_print_command(KorvaG& window)
{
    KorvaG* w = &window;
    menus::print_report_copies = [w] {
        if (w->commit_typed_input())
            report::print_report_copies(w);
    };
    menus::enable_commands(window);
}

void connect_commands(KorvaG& window)
{
    menus::file_new = file_commands::file_new;
    menus::file_open = file_commands::file_open;
    menus::file_save = file_commands::file_save;
    menus::file_save_as = file_commands::file_save_as;
    menus::open_recent_file = file_commands::open_recent_file;
    menus::enable_commands(window);
}

BatchOutcome run(KorvaG& window, const QString& delivered_from)
{
    // The pictures of the buttons and figures; the program's windows as the
    // engine, the batch loader and the file commands ask for them.
    pictures_art::draw_all();
    bracket_art::draw_all();
    stiffener_art::draw_all();
    menus::install_window_commands(window);
    static KorvaWindows windows;
    controls::install_windows(&windows);
    connect_commands(window);
    install_print_command(window);
    database_window::install_batch_display(&window);
    QString program = QCoreApplication::applicationDirPath() + "/";
    app_settings.app_folder = Variant(text::utf8(program));
    app_settings.last_folder = text::utf8(program);
    app_settings.data_folder = data_folder::prepare(delivered_from);
    input::probe_decimal_separator(program_locale::decimal_sign());
    window.size_and_lay_out();
    reset_project_defaults();
    read_tables();
    // The steps before the start-up batch: an error in one ends that step
    // and the start-up goes on (the window still shows).
    quietly::run([] {
        tables::set_plate_yield(case_input.plate_material);
        tables::set_girder_yield(case_input.girder_material);
    });
    quietly::run([] {
        sections::calc_girder_profile(girder_profile.girder_type);
        sections::calc_stiffener_section(stiffener_profile.stiff_type);
    });
    quietly::run([] {
        fill::show_input_values();
        fill::show_check_options();
    });
    window.update_caption();
    quietly::run([] { recent::load_recent_file_menu(); });
    return run_startup_batch(window);
}

std::string result_note(const BatchOutcome& batch)
{
    if (batch.written)
        return "Results of the start-up batch: " + batch.result_file;
    return "The start-up batch wrote no result file (" + one_line(batch.message) + ")";
}

std::string one_line(std::string message)
{
    for (size_t at = message.find('\n'); at != std::string::npos; at = message.find('\n', at))
        message.replace(at, 1, ": ");
    return message;
}

}  // namespace startup
