#!/usr/bin/python3
"""Checks that a running program shows the texts of its translation files, read by name through
the accessibility bus (see a11y.py). The expected texts come from the .ts files, never from the
test, so a translator's fix does not break it.

  translated.py TS_DIR LANG shown CONTEXT SOURCE [--role ROLE]
      a shown object reads as the translation of SOURCE; a %1, %2 ... in it stands for any text
  translated.py TS_DIR LANG countdown "COUNTDOWN"
      the countdown label reads as the translation of COUNTDOWN (nuvar-cli's English, such as
      "2 Hours and 54 Minutes for ASR"), its numbers in any digits
  translated.py TS_DIR LANG right-of CONTEXT SOURCE CONTEXT SOURCE
      the label of the first text stands right of the label of the second
  translated.py TS_DIR LANG text CONTEXT SOURCE
      prints the translation as shown (keyboard marks taken out)

Exit status: 0 when it holds, 1 when not (what was shown is printed), 3 when a translation needed
is not finished in the file (nothing is checked), 2 on a usage error. Waits up to --timeout
seconds (default 5) for the window to show it.
"""

import argparse
import os
import re
import sys
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y  # noqa: E402

NOT_FINISHED = 3
# Marks that set the direction of a run of text; they are not seen, and names may carry them.
BIDI_MARKS = re.compile("[\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]")
# A number as a translation writes %n: in Latin, Arabic-Indic or Persian digits.
NUMBER = "[0-9\u0660-\u0669\u06f0-\u06f9]+"


class NotFinished(Exception):
    pass


class Translations:
    def __init__(self, ts_dir, language):
        self.path = os.path.join(ts_dir, "nuvar_%s.ts" % language)
        self.root = ElementTree.parse(self.path).getroot()

    def _message(self, context, source):
        for ctx in self.root.iter("context"):
            if ctx.findtext("name") != context:
                continue
            for message in ctx.iter("message"):
                if message.findtext("source") == source:
                    return message
        raise NotFinished("%s: no text %r in %s" % (os.path.basename(self.path), source, context))

    def forms(self, context, source):
        """The finished translation's forms (one, or one for each plural form)."""
        translation = self._message(context, source).find("translation")
        forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
        if translation.get("type") is not None or not all(form.strip() for form in forms):
            raise NotFinished("%s: %r (%s) is not translated yet" % (os.path.basename(self.path), source, context))
        return forms

    def text(self, context, source):
        return self.forms(context, source)[0]


def shown_form(text):
    """A text as a screen reader gets it from a caption: the keyboard mark taken out."""
    return re.sub(r"&(.)", r"\1", text).strip()


def clean(text):
    return BIDI_MARKS.sub("", text or "").strip()


def pattern_of(template, arguments=None):
    """A regular expression for a translated template: literal text, with %1 ... %9 given by
    arguments (regular expressions) or standing for any text."""
    arguments = arguments or {}
    parts = re.split(r"(%L?[0-9n])", shown_form(template))
    out = []
    for part in parts:
        placeholder = re.fullmatch(r"%L?([0-9n])", part)
        if placeholder:
            out.append(arguments.get(placeholder.group(1), ".+?"))
        else:
            out.append(re.escape(BIDI_MARKS.sub("", part)))
    return "".join(out)


def shown_objects(role=None):
    for obj in a11y.shown_objects("nuvar"):
        try:
            if not role or obj.getRoleName() == role:
                yield obj
        except Exception:  # an object that went away while read
            continue


def wait_for_match(regex, role, timeout):
    """The first shown object whose name or text matches the whole expression, or None; on
    failure the texts seen are printed."""
    compiled = re.compile(regex, re.DOTALL)
    deadline = time.monotonic() + timeout
    while True:
        seen = []
        for obj in shown_objects(role):
            for text in (obj.name, a11y.text_of(obj)):
                text = clean(text)
                if compiled.fullmatch(text):
                    return obj
                if text:
                    seen.append(text)
        if time.monotonic() >= deadline:
            print("  expected: /%s/" % regex)
            print("  shown%s: %s" % (" (%s)" % role if role else "", sorted(set(seen))))
            return None
        time.sleep(0.3)


def countdown_pattern(ts, english):
    """The countdown as the program words it in the language: nuvar-cli's English read back into
    hours, minutes and the event, each part taken from the translation."""
    match = re.fullmatch(r"(?:(\d+) Hours? and )?(?:(\d+) Minutes? for )?([A-Z]+)", english.strip())
    if not match:
        raise ValueError("not a countdown: %r" % english)
    hours, minutes, event = match.groups()
    context = "PrayerWords"

    def amount(count, one, many):
        if count is None:
            return None
        if int(count) == 1:
            return re.escape(clean(ts.text(context, one)))
        forms = [pattern_of(form, {"n": NUMBER}) for form in ts.forms(context, many)]
        return "(?:%s)" % "|".join(forms)

    name = re.escape(clean(ts.text(context, event)))
    hour_text = amount(hours, "1 Hour", "%n Hours")
    minute_text = amount(minutes, "1 Minute", "%n Minutes")
    if minute_text is None:
        return name
    if hour_text is None:
        return pattern_of(ts.text(context, "%1 for %2"), {"1": minute_text, "2": name})
    return pattern_of(ts.text(context, "%1 and %2 for %3"), {"1": hour_text, "2": minute_text, "3": name})


def label_named(ts, context, source, timeout):
    """The shown label of a text: its translation, or the English while none is finished."""
    names = {source}
    try:
        names.add(clean(shown_form(ts.text(context, source))))
    except NotFinished:
        pass
    regex = "|".join(re.escape(name) for name in names)
    return wait_for_match(regex, "label", timeout)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("ts_dir")
    parser.add_argument("language")
    parser.add_argument("command", choices=["shown", "countdown", "right-of", "text"])
    parser.add_argument("texts", nargs="+")
    parser.add_argument("--role")
    parser.add_argument("--timeout", type=float, default=5.0)
    args = parser.parse_args(argv)
    ts = Translations(args.ts_dir, args.language)
    try:
        if args.command == "text":
            print(shown_form(ts.text(*args.texts[:2])))
            return 0
        if args.command == "shown":
            regex = pattern_of(ts.text(*args.texts[:2]))
            return 0 if wait_for_match(regex, args.role, args.timeout) else 1
        if args.command == "countdown":
            regex = countdown_pattern(ts, args.texts[0])
            return 0 if wait_for_match(regex, "label", args.timeout) else 1
        if args.command == "right-of":
            right = label_named(ts, args.texts[0], args.texts[1], args.timeout)
            left = label_named(ts, args.texts[2], args.texts[3], args.timeout)
            if right is None or left is None:
                return 1
            import pyatspi

            boxes = [obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for obj in (right, left)]
            print("  %r at x=%d..%d, %r at x=%d..%d" % (clean(right.name), boxes[0].x, boxes[0].x + boxes[0].width,
                                                      clean(left.name), boxes[1].x, boxes[1].x + boxes[1].width))
            return 0 if boxes[0].x >= boxes[1].x + boxes[1].width else 1
    except NotFinished as unfinished:
        print("  %s" % unfinished, file=sys.stderr)
        return NOT_FINISHED
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
