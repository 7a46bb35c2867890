// The recorder of the controls bridge and the windows interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/controls_recording.h"

// A recorder sees the bridge's calls and the windows' while it lives, and
// puts back what it replaced, so a recorder inside another leaves the outer
// one installed, not a bridge that is gone.
TEST(ScopedRecorder, SeesBothInterfacesAndPutsBackWhatItReplaced)
{
    controls::Bridge* bridge_before = controls::installed;
    controls::Windows* windows_before = controls::installed_windows;
    {
        controls::ScopedRecorder outer;
        {
            controls::ScopedRecorder inner;
            controls::set_text("ilg", "4000");
            controls::windows().fill_main_window();
            controls::windows().refill_chart();
            EXPECT_EQ(inner.rec.texts.at("ilg"), "4000");
            EXPECT_EQ(inner.rec.window_calls, (std::vector<std::string>{"fill", "chart refill"}));
        }
        EXPECT_TRUE(outer.rec.calls.empty());
        controls::set_text("ilg", "6000");
        controls::windows().show_yield_results();
        EXPECT_EQ(outer.rec.texts.at("ilg"), "6000");
        EXPECT_EQ(outer.rec.window_calls, std::vector<std::string>{"yield"});
    }
    EXPECT_EQ(controls::installed, bridge_before);
    EXPECT_EQ(controls::installed_windows, windows_before);
}
