// The five information pop-ups of the main window: one window class, set up
// from a descriptor per pop-up (name, caption, size, background, content).
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <string>

class QLabel;

namespace info_popups {

enum class Popup { stress, method, lgt0, moment, usage_factor };

// Shows the pop-up modeless, owned by owner and centred over it; one that is
// open already is brought forward as it is, without being filled again.
QWidget* show(QWidget& owner, Popup which);

// An open Lgt0 pop-up shows the state's Lgt0 (lgt0_value_text).
void refill_lgt0();

// ---- What the windows show, decided without a widget ----

// Whether Lgt0 is computed for the girder type (L, T and bulb flat).
bool girder_type_has_lgt0(int16_t girder_type);
// The text of olgto: lgt0 as "#0", or nothing for a girder type without Lgt0.
std::string lgt0_value_text();

// The bending-moment and shear-force factors of elastic beam theory for a
// beam of span L under a lateral line load: M = q L^2 / km and V = kr q L,
// at support 1, in the field (2) and at support 3; 0 where none arises.
// q is the uniform load, or the mean of a triangular load, which is largest
// at support 1, so that the whole load is q L in both cases.
struct BeamCase {
    bool triangular;
    bool end1_fixed;  // else simply supported
    bool end3_fixed;
    double km1, km2, km3;
    double kr1, kr3;
};
inline constexpr BeamCase beam_cases[6] = {
    {false, true, true, 12.0, 24.0, 12.0, 0.5, 0.5},
    {false, true, false, 8.0, 128.0 / 9.0, 0.0, 0.625, 0.375},
    {false, false, false, 0.0, 8.0, 0.0, 0.5, 0.5},
    {true, true, true, 10.0, 23.32, 15.0, 0.7, 0.3},
    {true, true, false, 7.5, 16.77, 0.0, 0.8, 0.2},
    {true, false, false, 0.0, 7.794, 0.0, 2.0 / 3.0, 1.0 / 3.0},
};

// The basic usage factors of the working-stress format by loading condition.
struct UsageCondition {
    const char* condition;  // "a)" ...
    const char* what;
    double eta0;
};
inline constexpr UsageCondition usage_conditions[5] = {
    {"a)", "Functional loads", 0.60},
    {"b)", "Maximum combination of environmental loads and associated functional loads", 0.80},
    {"c)", "Accidental loads and associated functional loads", 1.00},
    {"d)", "Environmental and functional loads after credible failures or accidental events", 1.00},
    {"e)", "Environmental and functional loads in a heeled condition after accidental flooding", 1.00},
};

// The two tables drawn at a size; the usage-factor table at the program's
// text size, as high as its wrapped rows need for a width.
QPixmap draw_moment_table(QSize size);
QPixmap draw_usage_factor_table(QSize size);
int usage_factor_table_height(int width);

// The pop-up window.
class InfoPopup : public QWidget {
public:
    InfoPopup(QWidget* owner, Popup which);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Popup which_;
    QLabel* picture_ = nullptr;
};

// Closes the window of the control it watches when the control is clicked
// with the left button.
class CloseOnClick : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace info_popups
