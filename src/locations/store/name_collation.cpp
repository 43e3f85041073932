#include "locations/store/name_collation.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace nuvar {

namespace {

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using CollatorPointer = std::unique_ptr<UCollator, CollatorCloser>;

// The root locale's rules: no language's special letters, the order most readers expect.
// Punctuation and spaces count only where the letters tie, so 'Ali Sabieh stands among the A's
// and 's-Gravenzande among the S's, where a reader looks for them.
const UCollator* rootCollator() {
    static const CollatorPointer collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        CollatorPointer opened(ucol_open("", &status));
        if (U_SUCCESS(status))
            ucol_setAttribute(opened.get(), UCOL_ALTERNATE_HANDLING, UCOL_SHIFTED, &status);
        return U_SUCCESS(status) ? std::move(opened) : CollatorPointer();
    }();
    return collator.get();
}

int compareBytes(std::string_view a, std::string_view b) {
    const int shared = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    if (shared != 0)
        return shared;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Characters of plain-ASCII names that the root rules weigh as a reader does: letters (case
// aside) and digits (before letters) by their order, and the blank and punctuation marks that
// names hold ignored (symbols such as '+' have weights of their own, so they are not here).
bool isPlainAscii(unsigned char c) {
    return std::isalnum(c) || c == ' ' || c == '-' || c == '\'' || c == '.' || c == ',' || c == '(' ||
           c == ')' || c == '/';
}

// The root rules' first-level comparison of two plain-ASCII names: their letters and digits alone,
// case aside. 0 when it cannot tell (a name is not plain ASCII, or the letters tie), for ICU to
// decide; a sort mostly compares names whose letters differ, and this is many times quicker.
int compareAsciiLetters(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        while (i < a.size() && !std::isalnum(static_cast<unsigned char>(a[i]))) {
            if (!isPlainAscii(static_cast<unsigned char>(a[i])))
                return 0;
            ++i;
        }
        while (j < b.size() && !std::isalnum(static_cast<unsigned char>(b[j]))) {
            if (!isPlainAscii(static_cast<unsigned char>(b[j])))
                return 0;
            ++j;
        }
        if (i == a.size() || j == b.size())
            break;
        const int x = std::tolower(static_cast<unsigned char>(a[i++]));
        const int y = std::tolower(static_cast<unsigned char>(b[j++]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // One name's letters run out first: it comes first, once the rest of the other is plain too.
    const bool aLeft = i < a.size();
    const bool bLeft = j < b.size();
    for (const std::string_view rest : {a.substr(i), b.substr(j)}) {
        for (const char c : rest) {
            if (!isPlainAscii(static_cast<unsigned char>(c)))
                return 0;
        }
    }
    if (aLeft == bLeft)
        return 0;
    return aLeft ? 1 : -1;
}

int compareForSqlite(void*, int aLength, const void* a, int bLength, const void* b) {
    return compareAlphabetically(std::string_view(static_cast<const char*>(a), static_cast<size_t>(aLength)),
                                 std::string_view(static_cast<const char*>(b), static_cast<size_t>(bLength)));
}

} // namespace

int compareAlphabetically(std::string_view a, std::string_view b) {
    if (const int byLetters = compareAsciiLetters(a, b); byLetters != 0)
        return byLetters;
    if (const UCollator* collator = rootCollator()) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result = ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()),
                                                         b.data(), static_cast<int32_t>(b.size()), &status);
        if (U_SUCCESS(status) && result != UCOL_EQUAL)
            return result == UCOL_LESS ? -1 : 1;
    }
    return compareBytes(a, b);
}

bool registerAlphabeticalCollation(const QSqlDatabase& db) {
    const QSqlDriver* driver = db.driver();
    if (!driver)
        return false;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    auto* connection = *static_cast<sqlite3* const*>(handle.data());
    if (!connection)
        return false;
    return sqlite3_create_collation_v2(connection, kAlphabeticalCollation, SQLITE_UTF8, nullptr,
                                       compareForSqlite, nullptr) == SQLITE_OK;
}

} // namespace nuvar
