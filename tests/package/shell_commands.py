"""The commands a shell text runs, read as bash reads it: each simple command's first word, through pipes, lists,
compound commands, substitutions ($(...), `...`, <(...), a parameter's default), functions, here-documents
(the Python that python3 reads from one, a script the test writes) and the texts that bash -c, eval and trap
run. A word that only a run can know (an expansion) names the tests' own programs and is passed over."""
import os
import re
import subprocess

BUILTINS = set(subprocess.run(["bash", "-c", "compgen -b; compgen -k"], capture_output=True, text=True,
                              check=True).stdout.split())
# Commands whose own arguments name a command to run: the options to skip first, and those that take a value.
WRAPPERS = {
    "exec": ("", ""), "command": ("", ""), "builtin": ("", ""), "time": ("", ""), "nohup": ("", ""),
    "setsid": ("", ""), "nice": ("n", ""), "env": ("u", "assignments"), "timeout": ("sk", "duration"),
    "xargs": ("IndEsLP", ""), "strace": ("oepsSEabuIX", ""), "dbus-run-session": ("", "after --"),
    "xvfb-run": ("asnfeswp", ""), "stdbuf": ("ioe", ""),
}
ASSIGNMENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?\+?=")


class Word:
    """A shell word: its text with the quotes removed, and whether an expansion makes it unknown till run."""

    def __init__(self):
        self.text = ""
        self.dynamic = False
        self.quoted = False


class Script:
    """The commands of one shell text: the words of each simple command, here-documents with the command they
    feed, and the functions it defines."""

    def __init__(self, text, origin):
        self.text = text
        self.origin = origin
        self.at = 0
        self.commands = []  # (words, heredoc bodies)
        self.functions = set()
        self.nested = []  # shell texts found inside words: $(...), `...`, <(...)
        self.in_case = 0
        self.parse_list(stop=None)
        for inner in self.nested:
            self.merge(Script(inner, origin))

    def merge(self, other):
        self.commands += other.commands
        self.functions |= other.functions

    # The scanner: commands separated by operators and newlines, each a list of words.
    def parse_list(self, stop):
        words, pending, heredocs = [], [], []
        text = self.text

        def finish(terminator="\n"):
            nonlocal words, heredocs
            if words or heredocs or terminator == ";;":
                self.commands.append((words, heredocs, terminator))
            words, heredocs = [], []

        while self.at < len(text):
            c = text[self.at]
            if c in " \t":
                self.at += 1
            elif c == "\\" and text.startswith("\\\n", self.at):
                self.at += 2
            elif c == "#":
                while self.at < len(text) and text[self.at] != "\n":
                    self.at += 1
            elif c == "\n":
                self.at += 1
                finish()
                for delimiter, strip, command in pending:
                    command.append(self.read_heredoc(delimiter, strip))
                pending = []
            elif c in ";&|":
                start = self.at
                while self.at < len(text) and text[self.at] in ";&|":
                    self.at += 1
                finish(text[start:self.at])
            elif c == ")" and stop == ")" and not self.in_case:
                self.at += 1
                finish()
                return
            elif c in "()":
                if text.startswith("((", self.at) and not words:
                    self.at = self.skip_balanced(self.at + 2, "((", "))")
                else:
                    self.at += 1
                    finish(c)
            elif c in "<>" and text.startswith(("<(", ">("), self.at):
                self.at += 2
                self.nested.append(self.sub_script(")"))
            elif c in "<>" or (c.isdigit() and re.match(r"\d+[<>]", text[self.at:self.at + 3])):
                match = re.match(r"\d*(<<<|<<-?|&>>?|[<>]&|>>|>\||[<>])", text[self.at:])
                operator = match.group(1)
                self.at += match.end()
                if operator in ("<&", ">&") and re.match(r"[0-9-]", text[self.at:self.at + 1]):
                    while self.at < len(text) and text[self.at] not in " \t\n;&|)":
                        self.at += 1
                    continue
                while self.at < len(text) and text[self.at] in " \t":
                    self.at += 1
                target = self.read_word()
                if operator.startswith("<<") and operator != "<<<":
                    heredocs_of = heredocs
                    pending.append((target.text, operator == "<<-", heredocs_of))
            else:
                word = self.read_word()
                rest = text[self.at:self.at + 4]
                if not words and not word.dynamic and re.match(r"\s*\(\s*\)", rest):
                    # A function's definition: NAME () BODY.
                    self.functions.add(word.text)
                    self.at = text.index(")", self.at) + 1
                    continue
                if not words and word.text == "function" and not word.quoted:
                    continue
                if not words and not word.quoted and word.text in ("case", "esac"):
                    self.in_case += 1 if word.text == "case" else -1
                if ASSIGNMENT.match(word.text) and word.text.endswith("=") and text.startswith("(", self.at):
                    self.at = self.skip_balanced(self.at + 1, "(", ")")  # an array's words
                    word.text += "()"
                words.append(word)
        finish()

    def read_heredoc(self, delimiter, strip):
        lines = []
        while self.at < len(self.text):
            end = self.text.find("\n", self.at)
            end = len(self.text) if end < 0 else end
            line = self.text[self.at:end]
            self.at = end + 1
            if (line.lstrip("\t") if strip else line) == delimiter:
                break
            lines.append(line)
        return "\n".join(lines) + "\n"

    def skip_balanced(self, at, opening, closing):
        depth = 1
        while at < len(self.text) and depth:
            if self.text.startswith(closing, at):
                depth -= 1
                at += len(closing)
            elif self.text.startswith(opening, at):
                depth += 1
                at += len(opening)
            else:
                at += 1
        return at

    def sub_script(self, stop):
        """The shell text of $(...) or <(...), read up to its closing parenthesis."""
        start = self.at
        inner = Script.__new__(Script)
        inner.text, inner.origin, inner.at = self.text, self.origin, start
        inner.commands, inner.functions, inner.nested, inner.in_case = [], set(), [], 0
        inner.parse_list(stop=stop)
        self.at = inner.at
        self.commands += inner.commands
        self.functions |= inner.functions
        for nested in inner.nested:
            self.merge(Script(nested, self.origin))
        return ""

    def read_word(self):
        word = Word()
        text = self.text
        while self.at < len(text):
            c = text[self.at]
            if c in " \t\n;&|()<>":
                break
            if c == "\\":
                word.text += text[self.at + 1:self.at + 2]
                self.at += 2
            elif c == "'":
                end = text.index("'", self.at + 1)
                word.text += text[self.at + 1:end]
                word.quoted = True
                self.at = end + 1
            elif c == '"':
                word.quoted = True
                self.at += 1
                while self.at < len(text) and text[self.at] != '"':
                    if text[self.at] == "\\":
                        word.text += text[self.at + 1:self.at + 2]
                        self.at += 2
                    elif text[self.at] in "$`":
                        self.read_expansion(word)
                    else:
                        word.text += text[self.at]
                        self.at += 1
                self.at += 1
            elif c in "$`":
                self.read_expansion(word)
            else:
                word.text += c
                self.at += 1
        return word

    def read_expansion(self, word):
        text = self.text
        word.dynamic = True
        word.text += "$"
        if text.startswith("$((", self.at):
            self.at = self.skip_balanced(self.at + 3, "((", "))")
        elif text.startswith("$(", self.at):
            self.at += 2
            self.sub_script(")")
        elif text.startswith("${", self.at):
            # A parameter's expansion, whose default may run a command: ${NAME:-$(...)}.
            self.at += 2
            depth = 1
            while self.at < len(text) and depth:
                if text.startswith("$(", self.at) and not text.startswith("$((", self.at):
                    self.at += 2
                    self.sub_script(")")
                    continue
                depth += {"{": 1, "}": -1}.get(text[self.at], 0)
                self.at += 1
        elif text[self.at] == "`":
            end = text.index("`", self.at + 1)
            self.nested.append(text[self.at + 1:end])
            self.at = end + 1
        else:
            self.at += 1
            while self.at < len(text) and (text[self.at].isalnum() or text[self.at] == "_"):
                self.at += 1
            if self.at < len(text) and text[self.at - 1] == "$" and text[self.at] in "@*#?$!-0123456789":
                self.at += 1


class Found:
    """What the tests run and import, each with where it was first seen."""

    def __init__(self):
        self.commands = {}  # name or absolute path -> where
        self.modules = {}  # top-level module -> where
        self.python = []  # (python text, where)

    def command(self, name, where):
        self.commands.setdefault(name, where)

    def module(self, name, where):
        self.modules.setdefault(name, where)


def simple_commands(script):
    """Each simple command's words from the command word on, and the here-documents it reads, with the case
    patterns, for-lists and assignments set aside."""
    mode = []  # for each `case` open: "subject", "pattern" (up to its parenthesis) or "branch"
    for words, heredocs, terminator in script.commands:
        index = 0
        while index < len(words):
            word = words[index]
            if mode and mode[-1] == "subject":
                if word.text == "in" and not word.quoted:
                    mode[-1] = "pattern"
                index += 1
                continue
            if mode and mode[-1] == "pattern":
                if word.text == "esac" and not word.quoted:
                    mode.pop()
                    index += 1
                    continue
                if terminator == ")":
                    mode[-1] = "branch"
                break
            if ASSIGNMENT.match(word.text):
                index += 1
                continue
            if word.quoted or word.dynamic:
                yield words[index:], heredocs
                break
            if word.text in ("if", "then", "else", "elif", "do", "while", "until", "!", "{", "}", "fi", "done",
                             "time", "coproc"):
                index += 1
                continue
            if word.text == "[[":
                break
            if word.text == "case":
                mode.append("subject")
                index += 1
                continue
            if word.text in ("for", "select"):
                break  # its list of words runs nothing; the body follows after `do`
            yield words[index:], heredocs
            break
        if mode and mode[-1] == "branch" and terminator in (";;", ";&", ";;&"):
            mode[-1] = "pattern"
        elif mode and mode[-1] == "pattern" and not words and terminator == ")":
            mode[-1] = "branch"


def scan_shell(text, where, found, functions):
    script = Script(text, where)
    functions = functions | script.functions
    scan_commands(script, where, found, functions)
    return script.functions


def scan_commands(script, where, found, functions):
    for words, heredocs in simple_commands(script):
        run_words(words, heredocs, where, found, functions)


def run_words(words, heredocs, where, found, functions):
    if not words:
        return
    first = words[0]
    if first.dynamic:
        return  # a program named by a variable: the tests' own builds, or a path written where it is set
    name = first.text
    if name in functions:
        return
    if name in BUILTINS and name not in WRAPPERS:
        if name in ("eval",):
            for word in words[1:]:
                if not word.dynamic:
                    scan_shell(word.text, where, found, functions)
        if name == "trap" and len(words) > 1 and not words[1].dynamic:
            scan_shell(words[1].text, where, found, functions)
        return
    if name in WRAPPERS:
        if name == "command" and len(words) > 1 and words[1].text in ("-v", "-V"):
            return  # a look-up, not a run
        if name not in BUILTINS:
            found.command(name, where)
        valued, kind = WRAPPERS[name]
        rest = words[1:]
        if kind == "after --":
            while rest and rest[0].text != "--":
                rest = rest[1:]
            rest = rest[1:]
        while rest and rest[0].text.startswith("-") and not rest[0].dynamic:
            option = rest[0].text
            rest = rest[1:]
            if len(option) == 2 and option[1] in valued and rest:
                rest = rest[1:]
        if kind == "duration" and rest:
            rest = rest[1:]
        if kind == "assignments":
            while rest and ASSIGNMENT.match(rest[0].text):
                rest = rest[1:]
        run_words(rest, heredocs, where, found, functions)
        return
    if "/" in name and not name.startswith("/"):
        return  # a path below the tests' own folders
    found.command(name, where)
    base = os.path.basename(name)
    arguments = [word for word in words[1:]]
    if base in ("bash", "sh", "dash"):
        for index, word in enumerate(arguments[:-1]):
            if word.text == "-c" and not arguments[index + 1].dynamic:
                scan_shell(arguments[index + 1].text, where, found, functions)
    if base.startswith("python3"):
        for index, word in enumerate(arguments[:-1]):
            if word.text == "-c":
                found.python.append((arguments[index + 1].text, where))
        if any(word.text == "-" for word in arguments):
            for body in heredocs:
                found.python.append((body, where + " (here-document)"))
    for body in heredocs:
        # A script written by the test, to be run by another program.
        if body.startswith("#!"):
            interpreter = body.split("\n", 1)[0][2:].split()
            if interpreter:
                found.command(interpreter[0], where + " (written script)")
            scan_shell(body, where + " (written script)", found, functions)
