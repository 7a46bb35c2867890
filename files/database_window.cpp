/*
 * Builds the modeless "database" window over a batch input file. Open reads the file into
 * batch_table, lists every line in the combo and loads the first girder line; choosing a girder
 * line loads it through batch_run::load_line; Save writes the results of all lines beside the
 * input file. case_line records which table line last reached the case, and show_case_line copies
 * it into the combo and batch_selected after each command. install_batch_display gives batch_run
 * its window side: while holding, the main window stops painting and, after half a second, a modal
 * progress dialog is fed through batch::line_progress.
 */
#include "files/database_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "engine/controls.h"
#include "engine/numeric.h"
#include "engine/quietly.h"
#include "engine/state.h"
#include "files/batch_file.h"
#include "files/batch_run.h"
#include "platform/base/colours.h"
#include "platform/windows/modal.h"
#include "platform/windows/owned_window.h"
#include "platform/base/units.h"

namespace database_window {

namespace {

// units::px converts these, and the constructor adds the menu bar's measured height on top, so the
// area below the bar keeps this size whatever the bar's font.
constexpr int window_width = 7716, window_height = 2376;  // twips, below the menu bar
constexpr int caption_left = 180, file_left = 1080;        // twips

QString utf8(const std::string& s) { return QString::fromStdString(s); }

void database_error(const std::string& reason)
{
    // The reason goes on a second line under a fixed heading, with no icon.
    controls::message("Error in Database File\n" + reason, controls::Icon::none);
}

// The Open dialog; a name that does not exist is returned as typed, so that
// the command can say it is missing.
QString ask_for_input_file(QWidget* parent, const QString& start)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter("*.korvi");
    dialog->setDefaultSuffix("korvi");
    dialog->setDirectory(start);
    // The name box starts with the filter pattern rather than a file name.
    dialog->selectFile("*.korvi");
    return modal::chosen_file(dialog);
}

class Database : public OwnedWindow {
public:
    explicit Database(QWidget* owner);

private:
    template <class W>
    W* add(const char* name, int l, int t, int w, int h);
    QLabel* caption(const char* name, const char* text, int top, int width);
    QLabel* file_label(const char* name, int top);

    void open_file();
    void choose(int index);
    void save_results();
    // Loads a girder line as the one case; why it did not load, or "".
    std::string load_line(int index);
    // The combo and batch_selected name the line the case holds, or none.
    void show_case_line();
    void update_save();

    QWidget* client_ = nullptr;
    QAction* save_ = nullptr;
    QLabel* databasefile_ = nullptr;
    QLabel* outputfile_ = nullptr;
    QComboBox* combo_ = nullptr;
    bool listed_ = false;  // the list holds the lines of the table
    int case_line = -1;    // the line of the table whose fields reached the case
};

template <class W>
W* Database::add(const char* name, int l, int t, int w, int h)
{
    // Widgets are children of client_, so their positions count from below the menu bar; client_
    // must exist before the first add.
    auto* widget = new W(client_);
    widget->setObjectName(name);
    widget->setGeometry(units::px(l), units::px(t), units::px(w), units::px(h));
    return widget;
}

QLabel* Database::caption(const char* name, const char* text, int top, int width)
{
    auto* lab = add<QLabel>(name, caption_left, top, width, 240);
    lab->setText(text);
    return lab;
}

QLabel* Database::file_label(const char* name, int top)
{
    auto* lab = add<QLabel>(name, file_left, top, 6450, 285);
    lab->setText(" ");
    lab->setFrameShape(QFrame::Box);
    // File labels are boxed and filled with the palette's HighlightedText colour, so they read as
    // fields rather than captions.
    colours::fill(lab, QApplication::palette().color(QPalette::HighlightedText));
    return lab;
}

Database::Database(QWidget* owner) : OwnedWindow(owner, "database", "Database ", window_width, window_height)
{
    auto* bar = new QMenuBar(this);
    QAction* open = bar->addAction("&Open Database File");
    open->setObjectName("mnfileopen");
    save_ = bar->addAction("&Save Result to File");
    save_->setObjectName("mnufilesave");
    int bar_height = bar->sizeHint().height();
    bar->setGeometry(0, 0, units::px(window_width), bar_height);
    client_ = new QWidget(this);
    client_->setGeometry(0, bar_height, units::px(window_width), units::px(window_height));
    setFixedSize(units::px(window_width), units::px(window_height) + bar_height);

    caption("Label1", "Input file:", 270, 690);
    databasefile_ = file_label("databasefile", 225);
    caption("Label2", "Output file:", 675, 825);
    outputfile_ = file_label("outputfile", 630);
    add<QLabel>("Label3", caption_left, 1215, 1815, 285)->setText("Show reults for girder:");
    combo_ = add<QComboBox>("cbodatabase", 1980, 1170, 3615, 345);
    combo_->setEditable(false);
    // One blank item, disabled, until open_file replaces the items with the table's lines.
    combo_->addItem(" ");
    combo_->setEnabled(false);
    auto* back = add<QPushButton>("Command1", 5715, 1755, 1755, 375);
    back->setText("Back to Program");
    back->setAutoDefault(false);

    connect(open, &QAction::triggered, this, [this] { quietly::run([this] { open_file(); }); });
    connect(save_, &QAction::triggered, this, [this] { quietly::run([this] { save_results(); }); });
    // activated comes only from the user, so the setCurrentIndex calls in show_case_line do not
    // run choose again; picking the line already shown loads it again.
    connect(combo_, &QComboBox::activated, this, [this](int i) { quietly::run([this, i] { choose(i); }); });
    connect(back, &QPushButton::clicked, this, [this] { quietly::run([this] { close(); }); });
    update_save();
}

// Save is offered only once a batch file has been read.
void Database::update_save() { save_->setEnabled(!batch_table.batch_source.empty()); }

void Database::show_case_line()
{
    // A case_line of -1 clears the combo's selection, while batch_selected falls back to 0 because
    // it is never negative here.
    if (listed_)
        combo_->setCurrentIndex(case_line);
    batch_table.batch_selected = static_cast<int16_t>(case_line < 0 ? 0 : case_line);
}

std::string Database::load_line(int index)
{
    // The index must be within the table; open_file and choose only pass valid girder lines.
    const BatchLine& line = batch_table.lines[static_cast<size_t>(index)];
    std::string where = "line " + std::to_string(index + 1) + ": ";
    if (!line.batch_error.empty())
        return where + line.batch_error;  // refused before anything reached the case
    // The refused line above returns before this, so the previous case line stays; from here
    // case_line changes even if the load throws.
    case_line = index;
    try {
        // The window is refilled from the state whatever happens.
        batch_run::load_line(static_cast<int16_t>(index));
        return {};
    } catch (const std::exception& e) {
        return where + e.what();
    }
}

void Database::open_file()
{
    QString start = utf8(app_settings.data_folder);
    // When a test has set choose_input_file it replaces the dialog; an empty result means
    // cancelled and nothing changes.
    QString chosen = choose_input_file ? choose_input_file(start) : ask_for_input_file(this, start);
    if (chosen.isEmpty())
        return;
    std::string path = chosen.toStdString();
    try {
        // After a failed read the list, labels and case_line stay as they were; only the message
        // appears.
        batch::read_batch_file(path);
    } catch (const num::RuntimeError& e) {
        if (e.number() == num::err_file_not_found)
            controls::message("can't find file - " + path, controls::Icon::warning);
        else
            database_error(e.what());
        return;
    } catch (const std::exception& e) {
        database_error(e.what());
        return;
    }
    // The folder, with a trailing slash, is remembered only after a successful read.
    app_settings.last_folder = QFileInfo(chosen).absolutePath().toStdString() + "/";
    // Indices of the old table no longer name the case.
    case_line = -1;

    QStringList items;
    for (int g = 0; g < batch_table.batch_line_count; ++g) {
        const BatchLine& line = batch_table.lines[static_cast<size_t>(g)];
        // Comment lines are listed by their text and girder lines by their identifier; item g is
        // table line g, so combo indices and line indices match.
        const std::string& text = line.batch_is_comment ? line.batch_text : line.batch_ident;
        items << utf8(text);
    }
    {
        QSignalBlocker block(combo_);
        combo_->clear();
        combo_->addItems(items);
        // No item is selected until a line loads.
        combo_->setCurrentIndex(-1);
    }
    listed_ = true;
    // An empty file leaves the combo disabled.
    combo_->setEnabled(batch_table.batch_line_count > 0);
    databasefile_->setText(chosen);
    update_save();

    // The window is complete before a line that does not load says so.
    int first = batch::first_girder_line();
    // With no girder line there is no failure and case_line stays -1, so the combo stays blank and
    // batch_selected becomes 0.
    std::string failure = first >= 0 ? load_line(first) : std::string();
    show_case_line();
    if (!failure.empty())
        database_error(failure);
}

void Database::choose(int index)
{
    // Indices outside the table, such as the -1 of an empty combo, are ignored.
    if (index < 0 || index >= batch_table.batch_line_count)
        return;
    // A comment line is only selected: the case and case_line stay, and the combo keeps showing
    // the comment line because show_case_line is not called.
    if (batch_table.lines[static_cast<size_t>(index)].batch_is_comment) {
        batch_table.batch_selected = static_cast<int16_t>(index);
        return;
    }
    batch_table.batch_selected = static_cast<int16_t>(index);
    std::string failure = load_line(index);
    show_case_line();
    if (!failure.empty())
        database_error(failure);
}

void Database::save_results()
{
    if (batch_table.batch_source.empty())
        return;
    // For example, "a/b.KORVI" gives "a/b.korvo".
    std::string target = batch_run::result_path(batch_table.batch_source);
    // The run names the lines that gave each message.
    batch_run::Outcome out = batch_run::run([&] { batch::write_batch_results(target); });
    // The last line whose fields reached the case.
    case_line = -1;
    for (int g = batch_table.batch_line_count - 1; g >= 0 && case_line < 0; --g) {
        const BatchLine& line = batch_table.lines[static_cast<size_t>(g)];
        if (!line.batch_is_comment && line.batch_error.empty())
            case_line = g;
    }
    show_case_line();
    // The held messages come before this command's own error message.
    batch_run::show(out.messages);
    std::string failure;
    bool written = true;
    if (out.error) {
        try {
            std::rethrow_exception(out.error);
        } catch (const num::RuntimeError& e) {
            // Only a path-access error counts as nothing written; other errors still set the
            // output label and are then shown as database errors.
            written = e.number() != num::err_path_access;
            failure = e.what();
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    if (!written) {
        // The output label keeps its previous name.
        controls::message("can't save file - " + target, controls::Icon::warning);
        return;
    }
    outputfile_->setText(utf8(target));
    if (out.error)
        database_error(failure);
}

}  // namespace

void show()
{
    // Reset on every call, also when the window is already open.
    batch_table.batch_selected = 0;
    owned::show("database", [](QWidget* owner) { return new Database(owner); }, on_screen::centred_on_owner);
}

QWidget* window() { return owned::find("database"); }

void install_batch_display(QWidget* main_window)
{
    // Shared through a shared_ptr between hold_window and line_progress, so it lives as long as
    // either closure.
    struct Progress {
        QElapsedTimer clock;
        QPointer<QDialog> dialog;  // a child of the main window
        std::unique_ptr<modal::Showing> showing;
        QLabel* text = nullptr;
        QProgressBar* bar = nullptr;
        qint64 shown_at = 0;  // ms of the last update
    };
    auto progress = std::make_shared<Progress>();
    // The hook may outlive the window it was installed for.
    QPointer<QWidget> main = main_window;
    batch_run::hold_window = [main, progress](bool holding) {
        if (!holding) {
            // The box ends, and what waited for it follows, also when the
            // main window has gone.
            batch::line_progress = nullptr;
            progress->showing.reset();
            delete progress->dialog.data();
        }
        if (!main)
            return;
        // Painting is switched off while holding; on release it is switched on and an update is
        // requested below.
        main->setUpdatesEnabled(!holding);
        if (holding) {
            progress->clock.start();
            // Each batch times from zero, so a dialog appears only for a batch that itself runs
            // past half a second.
            progress->shown_at = 0;
            batch::line_progress = [main, progress](int line, int count) {
                Progress& p = *progress;
                if (!main)
                    return;
                if (!p.dialog) {
                    // No dialog before 500 ms, so short batches show none.
                    if (p.clock.elapsed() < 500)
                        return;
                    p.dialog = new QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
                    p.dialog->setWindowTitle("korva_g");
                    p.dialog->setWindowModality(Qt::ApplicationModal);
                    // Modal without exec: no window closes under it either.
                    p.showing = std::make_unique<modal::Showing>(p.dialog);
                    auto* lay = new QVBoxLayout(p.dialog);
                    p.text = new QLabel(p.dialog);
                    p.bar = new QProgressBar(p.dialog);
                    p.bar->setTextVisible(false);
                    lay->addWidget(p.text);
                    lay->addWidget(p.bar);
                    p.dialog->resize(units::px(4000), p.dialog->sizeHint().height());
                    p.dialog->show();
                }
                // A few updates a second are enough to see it move.
                if (line != count && p.clock.elapsed() - p.shown_at < 100)
                    return;
                p.shown_at = p.clock.elapsed();
                p.text->setText(QString("Line %1 of %2").arg(line).arg(count));
                p.bar->setRange(0, count);
                p.bar->setValue(line);
                // The dialog repaints while the batch goes on, but clicks and keys wait until the
                // run ends.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            };
        } else {
            main->update();
        }
    };
}

}  // namespace database_window
