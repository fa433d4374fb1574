#pragma once

#include <functional>

// The loading panel and the popup that go with each of the campaign's downloads.
namespace ContentUpdate {

void Begin();
void ShowProgress(float progress);
// Tells the player, and tries again when the popup is closed.
void Fail(std::function<void()> retry);
void End();

} // namespace ContentUpdate
