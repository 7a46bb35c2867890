/*
 * Gives the material names for the plate or girder list, reading rows up to the last row or the
 * end of the table, whichever comes first.
 */
#include "mainwin/materials.h"

#include "engine/tables.h"
#include "platform/base/text.h"

namespace materials {

QStringList names(bool plate)
{
    const auto& rows = plate ? material_table.mat_names_plate : material_table.mat_names_girder;
    QStringList out;
    for (int i = 0; i <= last_row(plate) && i < int(rows.size()); ++i)
        out << text::qt(rows[i]);
    return out;
}

int last_row(bool plate) { return plate ? material_table.mat_last_plate : material_table.mat_last_girder; }

}  // namespace materials
