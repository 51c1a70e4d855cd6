#pragma once
// A surface on the fake clock for the custom controls' tests: the controls' timers run in
// virtual time as the tests advance it.

#include "support/fake_clock.h"
#include "ui/surface.h"

#include <gtest/gtest.h>

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest()
    {
        surface.setClock(&clock);
        surface.resize(1024, 768);
    }

    FakeClock clock;
    ui::Surface surface{QStringLiteral("Pic1")};
};
