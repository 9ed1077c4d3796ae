/*
 * Runs FcInit on a thread started at construction. wait() joins it, and the joinable check makes
 * repeated waits and builds without fontconfig harmless.
 */
#include "app/fontwarmup.h"

#ifdef STUPENI_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace app {

FontWarmUp::FontWarmUp()
{
#ifdef STUPENI_HAVE_FONTCONFIG
    m_thread = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace app
