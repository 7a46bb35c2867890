#include <gtest/gtest.h>

#include "engine/state.h"
#include "mainwin/korva_g.h"

TEST(MainWindow, CaptionNamesTheCurrentFile)
{
    reset_project_defaults();
    KorvaG w;
    EXPECT_EQ(w.objectName(), "korva_g");
    EXPECT_EQ(w.windowTitle(), "KORVA-G: New File");
    app_settings.current_file = "/home/u/a.tlvn";
    w.update_caption();
    EXPECT_EQ(w.windowTitle(), "KORVA-G: /home/u/a.tlvn");
}
