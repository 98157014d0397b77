/*
 * Boots the game on a temporary save folder and, after the test, quits it and reports the errors
 * left in the driver.
 */
#include "support/GameFixture.h"

#include "form/FormManager.h"

namespace kabbit {
namespace {

playtest::DriverOptions SavingIn(playtest::DriverOptions options, const TempFolder& temp) {
    options.dataFolder = temp.Path();
    return options;
}

}  // namespace

GameFixture::GameFixture(playtest::DriverOptions options) : driver(SavingIn(std::move(options), temp)) {
    driver.SkipToTitle();
}

GameFixture::~GameFixture() {
    // The fixture lets go of its screens first, so that it doesn't keep them alive past the game.
    opened_.clear();
    driver.Quit();
    for (const std::string& error : driver.TakeErrors()) ADD_FAILURE() << "the host caught an error in " << error;
}

void GameFixture::Push(std::shared_ptr<FormBase> form) {
    opened_.push_back(form);
    FormManager::GetInstance().Push(std::move(form));
    driver.Wait();
}

}  // namespace kabbit
