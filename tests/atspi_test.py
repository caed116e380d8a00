#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Walks the running lesson's window as a screen reader does, over AT-SPI:
#   atspi_test.py <language: en|hu> <played.raw> [tree dump file]
# Every picture on the first page is a button with a name, a description
# other than its name and a Press action, and pressing one plays its
# recording (SDL's disk driver writes it to played.raw); the Dictation page's
# controls are named; the hidden load button is not in the tree; pressing
# Begin announces the new state and progress; with each word checked, the
# revealed answer is announced; on the Practice page, an answer's feedback is
# announced. Exit status 0 when all holds.
import sys
import time

import pyatspi
from gi.repository import GLib

language, played = sys.argv[1], sys.argv[2]
dump_path = sys.argv[3] if len(sys.argv) > 3 else None

TEXTS = {
    "en": {"begin": "Begin", "stop": "Stop", "slider": "Seconds between two words", "word": "Word picture",
           "word_description": "Plays the word again", "progress": "Word 1 of", "dictation": "Dictation",
           "guidance": "Click a picture to hear it.", "check": "Check each word", "reveal": "Show the answer",
           "practice": "Practice", "start": "Start a round (Enter)", "choice": "Choice 1: ",
           "feedback": ("Right!", "Not this one"), "paper": "I write on paper", "check_typed": "Check",
           "field": "Type the word you heard", "next": "Next word   [Enter]"},
    "hu": {"begin": "Kezdés", "stop": "Állj", "slider": "Másodperc két szó között", "word": "A szó képe",
           "word_description": "Újra lejátssza a szót", "progress": "1. szó (összesen", "dictation": "Diktálás",
           "guidance": "Kattints egy képre, és hallgasd meg!", "check": "Minden szó ellenőrzése",
           "reveal": "Mutasd a választ", "practice": "Gyakorlás", "start": "Kör indítása (Enter)",
           "choice": "1. válasz: ", "feedback": ("Helyes!", "Nem ez"), "paper": "Papírra írok",
           "check_typed": "Ellenőrzés", "field": "Írd be a hallott szót", "next": "Következő szó   [Enter]"},
}[language]

failures = []


def fail(text):
    failures.append(text)
    print("FAIL:", text)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(seconds, condition):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        pump(0.1)
    return condition()


def lesson_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Tallovan (lesson 5)":
            return app
    return None


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def actions_of(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def describe(node, depth):
    text = "  " * depth + node.getRoleName()
    if node.name:
        text += ' "%s"' % node.name
    if node.description:
        text += " — %s" % node.description
    actions = actions_of(node)
    if actions:
        text += " [%s]" % ", ".join(actions)
    if not showing(node):
        text += " (not showing)"
    return text


def dump(app, title):
    lines = ["== " + title]
    for node, depth in walk(app):
        # The pages not on show hold nothing a reader would speak.
        lines.append(describe(node, depth))
    if dump_path:
        with open(dump_path, "a", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")


def sound_bytes():
    try:
        with open(played, "rb") as f:
            return sum(1 for b in f.read() if b)
    except FileNotFoundError:
        return 0


app = None
if not wait_for(30, lambda: lesson_application() is not None):
    print("FAIL: the lesson never appeared on the accessibility bus")
    sys.exit(1)
app = lesson_application()
if not wait_for(10, lambda: any(n.getRoleName() == "push button" and showing(n) for n, _ in walk(app))):
    fail("no button shows on the first page")
dump(app, "first page (%s)" % language)

# --- The first page's pictures ----------------------------------------------
# The page on show: the parent of the guidance line that shows.
guidance = next((n for n, _ in walk(app) if showing(n) and n.name == TEXTS["guidance"]), None)
if guidance is None:
    fail("no guidance line %r on the first page" % TEXTS["guidance"])
    sys.exit(1)
page = guidance.parent
pictures = [n for n in page if n is not None and n.getRoleName() == "push button"]
others = [n for n in page if n is not None and n.getRoleName() not in ("push button", "label")]
if others:
    fail("the first page holds more than its guidance and its picture buttons: %r"
         % [(n.getRoleName(), n.name) for n in others])
if len(pictures) < 5:
    fail("expected the letter and four words as buttons on the first page, found %d" % len(pictures))
for picture in pictures:
    if not picture.name:
        fail("a picture has no name")
    if not picture.description or picture.description == picture.name:
        fail("%r: description %r should say what pressing does" % (picture.name, picture.description))
    if "Press" not in actions_of(picture):
        fail("%r has no Press action: %r" % (picture.name, actions_of(picture)))

lion = next((p for p in pictures if p.name.startswith("oroszlán")), None)
if lion is None:
    fail("no picture named 'oroszlán (lion)' on the first page")
else:
    before = sound_bytes()
    lion.queryAction().doAction(actions_of(lion).index("Press"))
    if not wait_for(10, lambda: sound_bytes() > before):
        fail("pressing %r played nothing" % lion.name)

# --- The Dictation page -----------------------------------------------------
tabs = next((n for n, _ in walk(app) if n.getRoleName() == "page tab list"), None)
dictation_index = None
if tabs is None:
    fail("no page tab list")
else:
    for i, tab in enumerate(tabs):
        if tab.name == TEXTS["dictation"]:
            dictation_index = i
    if dictation_index is None:
        fail("no tab named %r" % TEXTS["dictation"])
    else:
        tab = tabs[dictation_index]
        tab.queryAction().doAction(actions_of(tab).index("Press"))

def shown_named(role, name):
    return next((n for n, _ in walk(app) if showing(n) and n.getRoleName() == role and n.name == name), None)

begin = None
if dictation_index is not None:
    if not wait_for(10, lambda: shown_named("push button", TEXTS["begin"]) is not None):
        fail("no %r button shows on the Dictation page" % TEXTS["begin"])
    dump(app, "Dictation page (%s)" % language)
    begin = shown_named("push button", TEXTS["begin"])
    if shown_named("slider", TEXTS["slider"]) is None:
        fail("no slider named %r" % TEXTS["slider"])
    word = shown_named("push button", TEXTS["word"])
    if word is None:
        fail("no word picture button named %r" % TEXTS["word"])
    elif word.description != TEXTS["word_description"] or "Press" not in actions_of(word):
        fail("word picture: description %r, actions %r" % (word.description, actions_of(word)))
    for node, _ in walk(app):
        if node.name == "load file":
            fail("the hidden load button is in the tree")

# --- Announcements: Begin turns into Stop, the progress is told -------------
if begin is not None:
    heard = []

    def listener(event):
        heard.append((event.type, event.source.name if event.source else ""))

    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    begin.queryAction().doAction(actions_of(begin).index("Press"))
    wait_for(5, lambda: any(name == TEXTS["stop"] for _, name in heard)
             and any(name.startswith(TEXTS["progress"]) for _, name in heard))
    pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")
    if not any(name == TEXTS["stop"] for _, name in heard):
        fail("pressing Begin announced no %r: %r" % (TEXTS["stop"], heard))
    if not any(name.startswith(TEXTS["progress"]) for _, name in heard):
        fail("no progress %r announced: %r" % (TEXTS["progress"], heard))
    stop = shown_named("push button", TEXTS["stop"])
    if stop is not None:
        stop.queryAction().doAction(actions_of(stop).index("Press"))



def press(node):
    actions = actions_of(node)
    name = "Press" if "Press" in actions else ("Toggle" if "Toggle" in actions else None)
    if name is None:
        fail("%r has no Press or Toggle action: %r" % (node.name, actions))
        return
    node.queryAction().doAction(actions.index(name))


def heard_while(do, until, seconds=10):
    """The accessible-name changes announced while `do` runs and after it,
    until `until(heard)` holds or the time is up."""
    heard = []

    def listener(event):
        heard.append((event.source.getRoleName() if event.source else "", event.source.name if event.source else ""))

    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    do()
    wait_for(seconds, lambda: until(heard))
    pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")
    return heard


def arabic(text):
    return any("\u0600" <= c <= "\u06ff" for c in text)


# --- The checked dictation: the revealed answer is told ----------------------
check = shown_named("check box", TEXTS["check"]) if dictation_index is not None else None
if dictation_index is not None and check is None:
    fail("no check box named %r" % TEXTS["check"])
if check is not None:
    if not check.getState().contains(pyatspi.STATE_CHECKED):
        press(check)
        if not wait_for(5, lambda: check.getState().contains(pyatspi.STATE_CHECKED)):
            fail("%r did not become checked" % TEXTS["check"])
    # Stop was pressed at the end of the first run; the button is told to be
    # Begin again when the window has handled that press, not when the
    # action's call returns.
    wait_for(5, lambda: shown_named("push button", TEXTS["begin"]) is not None)
    begin = shown_named("push button", TEXTS["begin"])
    if begin is None:
        fail("no %r button after the first run" % TEXTS["begin"])
    else:
        press(begin)
        # Typed: two letters on the on-screen keys, pressed as a screen
        # reader presses them, then Check; the checked word is told.
        if not wait_for(10, lambda: shown_named("push button", "ب") is not None):
            fail("no on-screen key named ب while a word waits to be typed")
        else:
            field = next((n for n, _ in walk(app) if showing(n) and n.getRoleName() == "text"
                          and n.name == TEXTS["field"]), None)
            if field is None:
                fail("no text field named %r" % TEXTS["field"])
            for letter in ("ب", "ا"):
                press(shown_named("push button", letter))
            typed = lambda: field.queryText().getText(0, -1) if field is not None else ""
            if field is not None and not wait_for(5, lambda: typed() == "با"):
                fail("the keys typed %r, not %r" % (typed(), "با"))
            check_typed = shown_named("push button", TEXTS["check_typed"])
            if check_typed is None:
                fail("no %r button beside the field" % TEXTS["check_typed"])
            else:
                heard = heard_while(lambda: press(check_typed), lambda h: any(arabic(name) for _, name in h))
                if not any(arabic(name) for _, name in heard):
                    fail("the checked word was not announced: %r" % heard)
        # On paper: the answer is revealed and marked by the learner.
        paper = shown_named("check box", TEXTS["paper"])
        if paper is None:
            fail("no check box named %r" % TEXTS["paper"])
        else:
            press(paper)
            wait_for(5, lambda: paper.getState().contains(pyatspi.STATE_CHECKED))
        next_word = shown_named("push button", TEXTS["next"])
        if next_word is not None:
            press(next_word)
        if not wait_for(10, lambda: shown_named("push button", TEXTS["reveal"]) is not None):
            fail("no %r button while a word waits for its answer; showing: %r" % (
                TEXTS["reveal"], [(n.getRoleName(), n.name) for n, _ in walk(app) if showing(n) and n.name]))
        else:
            reveal = shown_named("push button", TEXTS["reveal"])
            heard = heard_while(lambda: press(reveal), lambda h: any(arabic(name) for _, name in h))
            if not any(arabic(name) for _, name in heard):
                fail("the revealed answer was not announced: %r" % heard)
        stop = shown_named("push button", TEXTS["stop"])
        if stop is not None:
            press(stop)

# --- The Practice page: an answer's feedback is told -------------------------
practice_tab = next((t for t in tabs if t.name == TEXTS["practice"]), None) if tabs is not None else None
if practice_tab is None:
    fail("no tab named %r" % TEXTS["practice"])
else:
    press(practice_tab)
    if not wait_for(10, lambda: shown_named("push button", TEXTS["start"]) is not None):
        fail("no %r button on the Practice page" % TEXTS["start"])
    else:
        press(shown_named("push button", TEXTS["start"]))
        first_choice = lambda: next((n for n, _ in walk(app) if showing(n) and n.getRoleName() == "push button"
                                     and n.name.startswith(TEXTS["choice"]) and len(n.name) > len(TEXTS["choice"])),
                                    None)
        if not wait_for(10, lambda: first_choice() is not None):
            fail("no choice named %r... once a round starts" % TEXTS["choice"])
        else:
            choice = first_choice()
            told = lambda h: any(name.startswith(TEXTS["feedback"]) for _, name in h)
            heard = heard_while(lambda: press(choice), told)
            if not told(heard):
                fail("pressing %r announced no feedback %r: %r" % (choice.name, TEXTS["feedback"], heard))

if failures:
    sys.exit(1)
print("%s: %d pictures pressed and named, Dictation controls named, announcements heard "
      "(Begin, progress, revealed answer, practice feedback)" % (language, len(pictures)))
