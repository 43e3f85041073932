/*
 * Each call of the factory builds a new settings window over the given widget from its own copy of
 * the services.
 */
#include "ui/settings/settings_factory.h"

namespace nuvar {

WindowFactory settingsWindowFactory(SettingsWindowServices services) {
    return [services](QWidget* mainWindow) -> QWidget* { return new SettingsWindow(services, mainWindow); };
}

} // namespace nuvar
