// SPDX-License-Identifier: MIT
// A source of one layer that includes a header of a layer it must not see (ZOL_UPWARD_HEADER):
// it must fail to compile because that header is not on the layer's include path.
#include ZOL_UPWARD_HEADER
