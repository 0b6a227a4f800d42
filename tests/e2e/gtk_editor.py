#!/usr/bin/python3
"""A plain GTK 3 editor for the end-to-end tests: one text view whose whole
text is written to FILE after every change, so a test reads what a native
Wayland program received. Usage: gtk_editor.py FILE TITLE"""
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402


def main():
    path, title = sys.argv[1], sys.argv[2]
    open(path, "w").close()
    window = Gtk.Window(title=title)
    window.set_default_size(400, 200)
    view = Gtk.TextView()
    buffer = view.get_buffer()

    def save(changed):
        text = changed.get_text(changed.get_start_iter(), changed.get_end_iter(), True)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)

    buffer.connect("changed", save)
    window.add(view)
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    Gtk.main()


if __name__ == "__main__":
    main()
