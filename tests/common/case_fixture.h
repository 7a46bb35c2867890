// The one starting point of every test that touches the case: the records as
// a fresh program holds them, no profile or material table read, "." as the
// decimal sign, then the defaults of a new project.
#pragma once

#include <gtest/gtest.h>

#include "engine/number_input.h"
#include "engine/state.h"
#include "engine/tables.h"

inline void fresh_case()
{
    clear_case_state();
    profile_tables = ProfileTables{};
    material_table = MaterialTable{};
    input::probe_decimal_separator('.');
    reset_project_defaults();
}

// Each test starts from fresh_case; a test whose cases each need it calls it
// again per case.
class CaseTest : public ::testing::Test {
protected:
    void SetUp() override { fresh_case(); }
};
