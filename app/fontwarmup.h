#pragma once

#include <thread>

namespace app {

// Loads the system's font configuration on a second thread while the window system connects, so
// the welcome window's first text does not wait for it. Create before the application object,
// wait() before the first font is used. Where fonts are not found through fontconfig it does nothing.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    void wait();

private:
    std::thread m_thread;
};

} // namespace app
