// The main window: every frame and control of the case with its name, the
// handlers of the input boxes, options and check boxes, and the
// recalculation on activation.
#pragma once

#include <QMainWindow>
#include <QString>
#include <map>

#include "mainwin/layout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
namespace input_box {
class BoxSet;
}

class KorvaG : public QMainWindow {
    Q_OBJECT
public:
    explicit KorvaG(QWidget* parent = nullptr);
    ~KorvaG() override;

    // The one main window while it exists, else null.
    static KorvaG* instance();

    // "KORVA-G: " and the current file.
    void update_caption();

    // Sizes the window from the screen's resolution (when it is in its
    // normal state) and lays out the frames from its size.
    void size_and_lay_out();
    const layout::MainWindow& geometry_twips() const { return geometry_; }
    int dpi() const { return dpi_; }

    // Controls by name.
    QLineEdit* box(const QString& name) const;
    QRadioButton* option(const QString& name) const;
    QCheckBox* check(const QString& name) const;
    QComboBox* list(const QString& name) const;
    QTabWidget* tabs() const { return sstabcont_; }
    QWidget* control(const QString& name) const;

    // Recalculates the case; every recalculation of the window goes here.
    void recalculate();
    int recalculations() const { return recalculations_; }

    // The handlers of the input boxes (also called by the key and focus events).
    void box_got_focus(const QString& name);
    // True when leaving the box showed a message.
    bool box_lost_focus(const QString& name);
    void enter_pressed(const QString& name);
    void arrow_pressed(const QString& name, bool down);
    void material_chosen(bool plate, int index);
    // The control Enter moves to from a box or list of the ring.
    QWidget* enter_target(const QString& name) const;
    void toggle_pressure_sign();

    // Before a command that reads the case without the box being left (a
    // menu item does not take the focus): stores iproj and iident and commits
    // the focused numeric box as leaving it would. False when that showed a
    // message, which ends the command.
    bool commit_typed_input();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void create_controls();
    void connect_handlers();
    void apply_geometry();
    // The error frame sized to the message it shows (design size when hidden).
    void fit_error_frame();

    // The option handlers.
    void safety_format_chosen(bool wsd);
    void check_mode_chosen(int mode);
    void width_method_chosen(int method);
    void cont_values_chosen(int user_values);
    void sniped_values_chosen(int user_values);
    void tab_chosen(int index);
    void check_box_changed(const QString& name, bool ticked);

    std::map<QString, QWidget*> named_;
    QTabWidget* sstabcont_ = nullptr;
    layout::MainWindow geometry_;
    int dpi_ = 96;
    int recalculations_ = 0;
    input_box::BoxSet* boxes_ = nullptr;  // every input box of the window
};
