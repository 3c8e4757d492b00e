// SPDX-License-Identifier: MIT
// The fixture of the tests that drive the one item-set mechanism through its three windows.
#pragma once

#include "fillin/unit10window.h"
#include "fillin/unit5window.h"
#include "support/windowtest.h"
#include "transform/transformwindow.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace zol::testing {

class ItemSetWindowTest : public WindowTest {
protected:
    // The window of that object name as the selection window leaves it.
    std::unique_ptr<ItemSetWindow> openWindow(const QByteArray& window, const Chosen& chosen,
                                              const std::vector<int>& items = {}) {
        if (window == "zol_prn1")
            return open<Unit5Window>(chosen, items);
        if (window == "zol_prn4")
            return open<Unit10Window>(chosen, items);
        return open<TransformWindow>(chosen, items);
    }
};

} // namespace zol::testing
