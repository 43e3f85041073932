#!/usr/bin/python3
# A stand-in for the desktop's notification service on a private session bus. Each Notify call
# is written to the log as one JSON line; SIGUSR1 presses the first action of the latest
# notification, as a user would.
#   notification_service.py LOG_FILE
import json
import signal
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


class Service(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, PATH)
        self.log = log
        self.next_id = 1
        self.latest = None

    def write(self, entry):
        self.log.write(json.dumps(entry) + "\n")
        self.log.flush()

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        notification_id = int(replaces) or self.next_id
        self.next_id = max(self.next_id, notification_id + 1)
        self.latest = (notification_id, [str(a) for a in actions])
        self.write({"call": "Notify", "id": notification_id, "app": str(app), "summary": str(summary),
                    "body": str(body), "actions": [str(a) for a in actions]})
        return notification_id

    @dbus.service.method(NAME, in_signature="u")
    def CloseNotification(self, notification_id):
        self.write({"call": "CloseNotification", "id": int(notification_id)})
        self.NotificationClosed(notification_id, 3)

    @dbus.service.method(NAME, out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body"]

    @dbus.service.method(NAME, out_signature="ssss")
    def GetServerInformation(self):
        return ["stand-in", "nuvar tests", "1", "1.2"]

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, notification_id, key):
        pass

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, notification_id, reason):
        pass

    def press_first_action(self):
        if self.latest and self.latest[1]:
            self.write({"call": "pressed", "id": self.latest[0], "key": self.latest[1][0]})
            self.ActionInvoked(self.latest[0], self.latest[1][0])
        return False


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    log = open(sys.argv[1], "a")
    service = Service(bus, log)
    name = dbus.service.BusName(NAME, bus)  # kept: the name goes with the object
    loop = GLib.MainLoop()
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, lambda: service.press_first_action() or True)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: loop.quit() or False)
    service.write({"call": "ready", "name": name.get_name()})
    loop.run()


main()
