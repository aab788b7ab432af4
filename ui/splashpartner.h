// What the splash's closing needs of the main window, so the About box can reach
// it without knowing the whole window.
#pragma once

namespace quiffle {

class SplashPartner
{
public:
    virtual ~SplashPartner() = default;
    virtual bool splashTimerRunning() const = 0;
    virtual void EnableMainControls(bool enabled) = 0;
};

} // namespace quiffle
