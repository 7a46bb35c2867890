// The main window's controls by name, for window tests: one that is not
// there fails the test instead of crashing it.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include "mainwin/korva_g.h"
#include "tests/gui/found.h"

inline QLineEdit* box(KorvaG& w, const QString& name) { return found(w.box(name), name.toStdString()); }
inline QRadioButton* option(KorvaG& w, const QString& name) { return found(w.option(name), name.toStdString()); }
inline QCheckBox* check(KorvaG& w, const QString& name) { return found(w.check(name), name.toStdString()); }
inline QComboBox* list(KorvaG& w, const QString& name) { return found(w.list(name), name.toStdString()); }
inline QWidget* control(KorvaG& w, const QString& name) { return found(w.control(name), name.toStdString()); }
