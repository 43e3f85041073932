/*
 * Writes each store message to stderr as one line in the local 8-bit encoding.
 */
#include "locations/store/store_messages.h"

#include <cstdio>

namespace nuvar {

void StderrStoreMessages::showMessage(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace nuvar
