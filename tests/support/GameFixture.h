#pragma once

#include <gtest/gtest.h>

#include "Fwd.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace kabbit {

/// The whole game with its real bundle and a new save, booted to the title. Errors that the host caught and the test
/// didn't take fail it.
class GameFixture : public ::testing::Test {
protected:
    /// The save folder is filled in here: the records are "Save/0" and "Save/1" in `temp`.
    explicit GameFixture(playtest::DriverOptions options = {});
    ~GameFixture() override;

    /// Puts a screen on top and runs the frame that starts it.
    template <class Form>
    Form& Open(const std::shared_ptr<Form>& form) {
        Push(form);
        return *form;
    }

    TempFolder temp;
    playtest::Driver driver;
    platform::HeadlessHost& host = driver.Host();

private:
    void Push(std::shared_ptr<FormBase> form);

    /// What `Open` returns stays valid after the screen has closed.
    std::vector<std::shared_ptr<FormBase>> opened_;
};

}  // namespace kabbit
