// SPDX-License-Identifier: MIT
#include "ui/fontconfiguration.h"

#ifdef ZOL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zol {

std::thread readFontConfigurationAside() {
#ifdef ZOL_HAVE_FONTCONFIG
    // The toolkit's own call finds the configuration loaded and returns at once.
    return std::thread([] { FcInit(); });
#else
    return {};
#endif
}

} // namespace zol
