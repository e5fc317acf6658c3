// A clock started on the fake toolkit, with helpers to reach its windows.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "clock/program.h"
#include "fake/fake_toolkit.h"
#include "forms/frm_bg.h"
#include "forms/frm_hms.h"
#include "forms/frm_main.h"
#include "forms/frm_menu.h"

namespace quorvel::testing {

class ClockTest : public ::testing::Test {
 protected:
  // Starts the clock with whatever the test stored in the fake's settings file.
  void Start();

  FrmHMS& Character(int index) { return program->CharWindows(index); }
  fake::FakeWindow& CharacterWindow(int index);
  fake::FakeWindow& BackgroundWindow();
  fake::FakeTimer& Timer1();
  // The character index of a window, -1 for none of the eight.
  int IndexOf(const fake::FakeWindow* window);
  // Fires one tick of the clock timer; fails the test if the timer is stopped.
  void Tick();

  fake::FakeToolkit toolkit;
  std::unique_ptr<Program> program;
};

}  // namespace quorvel::testing
