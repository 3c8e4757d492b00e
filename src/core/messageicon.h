// SPDX-License-Identifier: MIT
#pragma once

namespace zol {

// The icon of a modal message: the exclamation mark, the letter i, or none.
enum class MessageIcon { Warning, Information, None };

} // namespace zol
