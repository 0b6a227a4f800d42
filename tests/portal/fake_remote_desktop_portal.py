#!/usr/bin/python3
"""A remote-desktop portal as GNOME and KDE offer it, on the session bus it
is started on: the user's answer to the keyboard dialog comes from the
command line ("grant" or "refuse"), and every call is written to a log, one
line each, after a first line "ready" once the portal's name is taken.

Usage: fake_remote_desktop_portal.py grant|refuse LOG
"""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

BUS_NAME = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"
REMOTE_DESKTOP = "org.freedesktop.portal.RemoteDesktop"
KEYBOARD = 1


def sender_part(sender):
    return sender[1:].replace(".", "_")


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, code, results):
        pass


class Session(dbus.service.Object):
    def __init__(self, portal, path):
        super().__init__(portal.connection, path)
        self.portal = portal
        self.path = path
        self.restore_token = None
        self.started = False

    @dbus.service.method("org.freedesktop.portal.Session", in_signature="", out_signature="")
    def Close(self):
        self.portal.log("Close")
        self.started = False
        del self.portal.sessions[self.path]
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self, bus, answer, log_file):
        super().__init__(bus, PORTAL_PATH)
        self.answer = answer
        self.log_file = log_file
        self.sessions = {}
        self.issued = set()
        self.tokens_given = 0

    def log(self, line):
        self.log_file.write(line + "\n")
        self.log_file.flush()

    # The answer comes as a signal on the request object, after the call's
    # reply, as the real portal sends it.
    def respond(self, sender, options, code, results):
        path = "%s/request/%s/%s" % (PORTAL_PATH, sender_part(sender), options["handle_token"])
        request = Request(self.connection, path)

        def emit():
            request.Response(dbus.UInt32(code), dbus.Dictionary(results, signature="sv"))
            request.remove_from_connection()
            return False

        GLib.idle_add(emit)
        return dbus.ObjectPath(path)

    def session(self, handle):
        if str(handle) not in self.sessions:
            raise dbus.exceptions.DBusException("no such session",
                                                name="org.freedesktop.DBus.Error.AccessDenied")
        return self.sessions[str(handle)]

    @dbus.service.method(REMOTE_DESKTOP, in_signature="a{sv}", out_signature="o",
                         sender_keyword="sender")
    def CreateSession(self, options, sender):
        self.log("CreateSession")
        path = "%s/session/%s/%s" % (PORTAL_PATH, sender_part(sender),
                                     options["session_handle_token"])
        self.sessions[path] = Session(self, path)
        return self.respond(sender, options, 0, {"session_handle": dbus.String(path)})

    @dbus.service.method(REMOTE_DESKTOP, in_signature="oa{sv}", out_signature="o",
                         sender_keyword="sender")
    def SelectDevices(self, handle, options, sender):
        session = self.session(handle)
        session.restore_token = options.get("restore_token")
        self.log("SelectDevices types=%d persist_mode=%d restore_token=%s" % (
            options.get("types", -1), options.get("persist_mode", -1),
            session.restore_token or "-"))
        return self.respond(sender, options, 0, {})

    @dbus.service.method(REMOTE_DESKTOP, in_signature="osa{sv}", out_signature="o",
                         sender_keyword="sender")
    def Start(self, handle, parent_window, options, sender):
        session = self.session(handle)
        restored = session.restore_token in self.issued
        self.log("Start " + ("restored" if restored else "asked"))
        # A token restores one grant: the next run gets a new one.
        self.issued.discard(session.restore_token)
        if not restored and self.answer == "refuse":
            return self.respond(sender, options, 1, {})
        session.started = True
        self.tokens_given += 1
        token = "token-%d" % self.tokens_given
        self.issued.add(token)
        return self.respond(sender, options, 0, {
            "devices": dbus.UInt32(KEYBOARD),
            "persist_mode": dbus.UInt32(2),
            "restore_token": dbus.String(token),
        })

    @dbus.service.method(REMOTE_DESKTOP, in_signature="oa{sv}iu", out_signature="")
    def NotifyKeyboardKeysym(self, handle, options, keysym, state):
        if not self.session(handle).started:
            raise dbus.exceptions.DBusException("not started",
                                                name="org.freedesktop.DBus.Error.AccessDenied")
        self.log("key 0x%x %d" % (keysym, state))


def main():
    answer, log_path = sys.argv[1], sys.argv[2]
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    with open(log_path, "w", encoding="utf-8") as log_file:
        portal = Portal(bus, answer, log_file)
        name = dbus.service.BusName(BUS_NAME, bus, do_not_queue=True)
        portal.log("ready")
        GLib.MainLoop().run()
        del name


if __name__ == "__main__":
    main()
