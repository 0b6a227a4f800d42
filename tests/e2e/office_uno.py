#!/usr/bin/python3
"""Reads and prepares a running LibreOffice document through UNO, for the
end-to-end tests (LibreOffice started with --accept="pipe,name=NAME;urp;").

  office_uno.py PIPE ready             exits 0 once a document is loaded and shown
  office_uno.py PIPE cells A1 A2 ...   prints each cell's content (its text, or its number in full) a line each
  office_uno.py PIPE value A1          prints a cell's number (Python's shortest form)
  office_uno.py PIPE put A1 TEXT       writes TEXT into a cell (as if typed)
  office_uno.py PIPE select A1:C1      selects a cell or range, as a user's click or drag
  office_uno.py PIPE text              prints a text document's whole text
  office_uno.py PIPE clear             empties every cell of the sheet or the document's text
Exits 1 when the office cannot be reached or has no document yet.
"""
import sys

import uno  # noqa: F401  (python3-uno; it must come before the com.sun imports)


def connect(pipe):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    context = resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
    return context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)


def document(desktop):
    components = desktop.getComponents().createEnumeration()
    while components.hasMoreElements():
        component = components.nextElement()
        if component.supportsService("com.sun.star.sheet.SpreadsheetDocument") or \
                component.supportsService("com.sun.star.text.TextDocument"):
            return component
    return None


def sheet(doc):
    return doc.getCurrentController().getActiveSheet()


def main():
    pipe, what, args = sys.argv[1], sys.argv[2], sys.argv[3:]
    try:
        doc = document(connect(pipe))
    except Exception:  # not up yet: the caller polls
        return 1
    if doc is None:
        return 1
    frame = doc.getCurrentController().getFrame()
    if what == "ready":
        return 0 if frame.getContainerWindow().isVisible() else 1
    if what == "cells":
        for name in args:
            print(sheet(doc).getCellRangeByName(name).getFormula())
    elif what == "value":
        print(repr(sheet(doc).getCellRangeByName(args[0]).getValue()))
    elif what == "put":
        sheet(doc).getCellRangeByName(args[0]).setFormula(args[1])
    elif what == "select":
        doc.getCurrentController().select(sheet(doc).getCellRangeByName(args[0]))
    elif what == "text":
        sys.stdout.write(doc.getText().getString())
    elif what == "clear":
        if doc.supportsService("com.sun.star.text.TextDocument"):
            doc.getText().setString("")
        else:
            sheet(doc).getCellRangeByName("A1:Z200").clearContents(0xFFFF)
    else:
        print(f"office_uno.py: unknown request {what}", file=sys.stderr)
        return 2
    return 0


sys.exit(main())
