#pragma once

// The location store's messages to the user ("City not found in database", "Select a City
// from database"). The desktop program answers them with a message box, the command line with
// a line on stderr, tests by recording them.

#include <QString>

namespace nuvar {

class StoreMessages {
public:
    virtual ~StoreMessages() = default;
    virtual void showMessage(const QString& text) = 0;
};

class StderrStoreMessages : public StoreMessages {
public:
    void showMessage(const QString& text) override;
};

} // namespace nuvar
