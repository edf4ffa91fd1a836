#!/usr/bin/python3
"""Every program the tests run comes from a Debian package that `scripts/install-deps.sh test` installs.

Usage: test_commands.py SOURCE_DIRECTORY

Reads the tests as they stand, with no list of their own: the shell scripts (tests/**/*.sh, scripts/lib/*.sh,
scripts/test.sh, their here-documents and the scripts they write, every string run by `bash -c`, `eval` or
`trap`), the Python scripts (tests/**/*.py, scripts/lib/*.py, the Python in the shell scripts' here-documents and
`python3 -c`), the window tests' readers (`Run("pdfinfo", ...)` in tests/**/*.cpp) and the CMake tests (the
command of every `add_test`, through `set` and `find_program`, and the emulator of a cross build). Each command is
looked up on the PATH, its file asked of `dpkg -S`, and its package must be among those install-deps.sh names for
"test", Debian's dependencies of them (Depends and Pre-Depends, as installed here), or the base system that every
Debian has (Essential and priority required, with their dependencies). The Python modules the tests import are
held to the same rule. Prints the table of commands; fails naming each command that no such package provides.
"""
import ast
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

SOURCE = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]

# --- The shell scripts -------------------------------------------------------------------------------------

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
NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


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


def scan_shell(text, where, found, functions, python_words=("python3", "/usr/bin/python3")):
    script = Script(text, where)
    functions = functions | script.functions
    # The scanner takes `;;` as a separator: the next command after a branch is a pattern again.
    scan_commands(script, where, found, functions, python_words)
    return script.functions


def scan_commands(script, where, found, functions, python_words):
    for words, heredocs in simple_commands(script):
        run_words(words, heredocs, where, found, functions, python_words)


def run_words(words, heredocs, where, found, functions, python_words):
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
        run_words(rest, heredocs, where, found, functions, python_words)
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


# --- The Python scripts ------------------------------------------------------------------------------------

RUNNERS = {"run", "Popen", "call", "check_call", "check_output"}


def strings_of(node, scope):
    """The string values a node may stand for: a constant, a name bound to one, or nothing known."""
    if isinstance(node, ast.Constant) and isinstance(node.value, str):
        return [node.value]
    if isinstance(node, ast.Name) and node.id in scope:
        return scope[node.id]
    if isinstance(node, ast.JoinedStr):
        parts = [[""]]
        for value in node.values:
            if isinstance(value, ast.Constant):
                parts.append([value.value])
            else:
                parts.append(strings_of(value.value, scope) or ["$unknown"])
        texts = [""]
        for choices in parts:
            texts = [text + choice for text in texts for choice in choices]
        return texts
    return []


def command_lists(node, scope):
    """The argument lists a run's first argument may be: [program, argument...] with what is known of them."""
    if isinstance(node, (ast.List, ast.Tuple)):
        return [[strings_of(element, scope) for element in node.elts]]
    if isinstance(node, ast.BinOp) and isinstance(node.op, ast.Add):
        lists = []
        for left in command_lists(node.left, scope) or [[]]:
            for right in command_lists(node.right, scope) or [[]]:
                lists.append(left + right)
        return [listed for listed in lists if listed]
    if isinstance(node, ast.Name) and node.id in scope and scope[node.id] and isinstance(scope[node.id], list):
        return [[[value]] for value in scope[node.id]]
    return []


def loop_bindings(tree):
    """Names bound by `for a, b, c in [(...), ...]` to the strings they take in turn."""
    scope = {}
    for node in ast.walk(tree):
        if isinstance(node, ast.For) and isinstance(node.iter, (ast.List, ast.Tuple)):
            targets = node.target.elts if isinstance(node.target, ast.Tuple) else [node.target]
            for row in node.iter.elts:
                values = row.elts if isinstance(row, (ast.List, ast.Tuple)) else [row]
                for target, value in zip(targets, values):
                    if isinstance(target, ast.Name) and isinstance(value, ast.Constant) and isinstance(value.value, str):
                        scope.setdefault(target.id, []).append(value.value)
    return scope


def scan_python(text, where, found, shell_functions):
    try:
        tree = ast.parse(text)
    except SyntaxError as error:
        sys.exit(f"FAIL: {where}: cannot read its Python: {error}")
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            for alias in node.names:
                found.module(alias.name.split(".")[0], where)
        elif isinstance(node, ast.ImportFrom) and node.level == 0 and node.module:
            found.module(node.module.split(".")[0], where)
    scope = loop_bindings(tree)
    # Functions that hand one of their parameters to subprocess: calls of them run their argument.
    wrappers = {}
    for node in ast.walk(tree):
        if isinstance(node, ast.FunctionDef):
            parameters = [argument.arg for argument in node.args.args]
            if node.args.vararg:
                parameters.append("*" + node.args.vararg.arg)
            for call in ast.walk(node):
                if is_subprocess_call(call) and call.args:
                    first = call.args[0]
                    if isinstance(first, ast.Name):
                        for position, parameter in enumerate(parameters):
                            if parameter.lstrip("*") == first.id:
                                wrappers[node.name] = (position, parameter.startswith("*"))
    for node in ast.walk(tree):
        if not isinstance(node, ast.Call) or not node.args:
            continue
        lists = []
        shell = any(keyword.arg == "shell" and getattr(keyword.value, "value", False) for keyword in node.keywords)
        if is_subprocess_call(node):
            if shell:
                for text_run in strings_of(node.args[0], scope):
                    scan_shell(text_run, where, found, shell_functions)
                continue
            lists = command_lists(node.args[0], scope)
        elif isinstance(node.func, ast.Name) and node.func.id in wrappers:
            position, varargs = wrappers[node.func.id]
            if varargs:
                lists = [[strings_of(argument, scope) for argument in node.args[position:]]]
            elif position < len(node.args):
                lists = command_lists(node.args[position], scope)
        for listed in lists:
            if not listed or not listed[0]:
                continue
            for program in listed[0]:
                found.command(program, where)
                if os.path.basename(program) in ("bash", "sh") and len(listed) > 2 and "-c" in listed[1]:
                    for text_run in listed[2]:
                        scan_shell(text_run, where, found, shell_functions)


def is_subprocess_call(node):
    return (isinstance(node, ast.Call) and isinstance(node.func, ast.Attribute) and node.func.attr in RUNNERS and
            isinstance(node.func.value, ast.Name) and node.func.value.id == "subprocess")


# --- The C++ tests and the CMake tests ---------------------------------------------------------------------

# A reader run by a C++ test, through the window tests' Run, the page tests' Output (popen) or QProcess.
CPP_RUN = re.compile(r'\b(?:Run|Output|popen|execute|start)\(\s*(?:QStringLiteral\()?"([^" ]+)')
CPP_PYTHON = re.compile(r'\bRun\(\s*"(?:/usr/bin/)?python3",\s*\{\s*"-c",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)')


def scan_cpp(text, where, found):
    for match in CPP_RUN.finditer(text):
        found.command(match.group(1), where)
    for match in CPP_PYTHON.finditer(text):
        literal = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', match.group(1)))
        code = literal.encode("latin-1", "backslashreplace").decode("unicode_escape")
        found.python.append((code, where))


def cmake_commands(files):
    """The programs of the CMake tests: each add_test's command, through set() and find_program(), and the
    emulator that runs every test of a cross build."""
    texts = {path: re.sub(r"#[^\n]*", "", path.read_text(encoding="utf-8")) for path in files}
    programs, values = {}, {}
    for text in texts.values():
        for match in re.finditer(r"find_program\(\s*(\w+)\s+([^)]*)\)", text):
            words = match.group(2).split()
            names, paths, section = [], [], "NAMES"
            for word in words:
                if word in ("NAMES", "PATHS", "HINTS", "REQUIRED", "DOC", "NO_DEFAULT_PATH"):
                    section = word
                elif section == "NAMES":
                    names.append(word)
                elif section in ("PATHS", "HINTS"):
                    paths.append(word)
            programs[match.group(1)] = (names, [path for path in paths if path.startswith("/")])
        for match in re.finditer(r"\bset\(\s*(\w+)\s+([^\s)]+)", text):
            values.setdefault(match.group(1), match.group(2))
    known = {"CMAKE_COMMAND": "cmake", "CMAKE_CPACK_COMMAND": "cpack", "CMAKE_CTEST_COMMAND": "ctest"}

    def resolve(word, depth=0):
        variable = re.fullmatch(r"\$\{(\w+)\}", word)
        if not variable:
            return [word]
        name = variable.group(1)
        if name in known:
            return [known[name]]
        if name in programs:
            names, paths = programs[name]
            for candidate in names:
                for folder in paths:
                    if os.access(os.path.join(folder, candidate), os.X_OK):
                        return [os.path.join(folder, candidate)]
                if shutil.which(candidate):
                    return [candidate]
            return names[:1]
        if name in values and depth < 5:
            return resolve(values[name], depth + 1)
        return []

    commands = []
    for path, text in texts.items():
        where = str(path.relative_to(SOURCE))
        for match in re.finditer(r"add_test\(\s*NAME\s+\S+\s+COMMAND\s+((?:\"[^\"]*\"|[^\s)\"]+)(?:\s+(?:\"[^\"]*\"|[^\s)\"]+))*)",
                                 text):
            words = re.findall(r"\"[^\"]*\"|[^\s\"]+", match.group(1))
            program = words[0]
            if program.startswith(("$<", "${CMAKE_CURRENT_SOURCE_DIR}", "${PROJECT_SOURCE_DIR}", "${target}")):
                continue  # the tests' own scripts (read as such) and executables
            if not program.startswith("$") and "/" not in program and re.fullmatch(r"[a-z_]+_tests?", program):
                continue  # a test executable of the build, named as its target
            for resolved in resolve(program):
                commands.append((resolved, where, words[1:]))
        if "CMAKE_CROSSCOMPILING_EMULATOR" in values and re.search(r"\badd_test\(|veltrum_add_gtest", text):
            for resolved in resolve("${CMAKE_CROSSCOMPILING_EMULATOR}"):
                commands.append((resolved, where + " (the emulator of the cross build's tests)", []))
    return commands, resolve


# --- Where the commands come from ---------------------------------------------------------------------------

def resolve_command(name):
    """The command's candidate files along the PATH (Debian's, with this machine's in front), as absolute
    paths; an absolute name stands for itself."""
    if name.startswith("/"):
        return [name] if os.path.exists(name) else []
    folders = os.environ.get("PATH", "").split(":") + ["/usr/local/sbin", "/usr/local/bin", "/usr/sbin",
                                                        "/usr/bin", "/sbin", "/bin"]
    found = []
    for folder in dict.fromkeys(folders):
        candidate = os.path.join(folder, name)
        if folder and os.path.isfile(candidate) and os.access(candidate, os.X_OK):
            found.append(candidate)
    return found


def file_candidates(path):
    """The names dpkg may know a file by: itself, each link on the way to its target, and under merged /usr
    each of those without or with the /usr in front."""
    names = [path]
    current = path
    for _ in range(10):
        if not os.path.islink(current):
            break
        current = os.path.normpath(os.path.join(os.path.dirname(current), os.readlink(current)))
        names.append(current)
    names.append(os.path.realpath(path))
    more = []
    for name in names:
        for short in ("/bin/", "/sbin/", "/lib/", "/lib64/"):
            if name.startswith("/usr" + short):
                more.append(name[4:])
            elif name.startswith(short):
                more.append("/usr" + name)
    return list(dict.fromkeys(names + more))


def owners(paths):
    """dpkg -S of every path at once: path -> its packages."""
    done = subprocess.run(["dpkg", "-S"] + paths, capture_output=True, text=True)
    owned = {}
    for line in done.stdout.splitlines():
        if line.startswith("diversion by"):
            continue
        packages, _, path = line.partition(": ")
        owned.setdefault(path.strip(), set()).update(package.split(":")[0] for package in packages.split(", "))
    return owned


def installed_packages():
    fields = "${Package}\t${Status}\t${Essential}\t${Priority}\t${Provides}\t${Pre-Depends}\t${Depends}\n"
    done = subprocess.run(["dpkg-query", "-W", "-f", fields], capture_output=True, text=True, check=True)
    packages, providers = {}, {}
    for line in done.stdout.splitlines():
        name, status, essential, priority, provides, predepends, depends = line.split("\t")
        if not status.endswith(" installed"):
            continue
        packages[name] = (essential == "yes" or priority == "required", f"{predepends}, {depends}")
        for provided in provides.split(","):
            provided = provided.split("(")[0].strip()
            if provided:
                providers.setdefault(provided, set()).add(name)
    return packages, providers


def closure(roots, packages, providers):
    """Every package that installing `roots` brings, as installed here: package -> the one that brought it.
    Of alternatives (a | b), the first one installed here is followed."""
    brought = {}
    queue = []
    for root, reason in roots:
        if root not in brought:
            brought[root] = reason
            queue.append(root)
    while queue:
        package = queue.pop()
        if package not in packages:
            continue
        for group in packages[package][1].split(","):
            for alternative in group.split("|"):
                name = alternative.split("(")[0].strip().split(":")[0]
                if not name:
                    continue
                chosen = [name] if name in packages else sorted(providers.get(name, ()))
                if chosen:
                    for dependency in chosen:
                        if dependency not in brought:
                            brought[dependency] = package
                            queue.append(dependency)
                    break
    return brought


# The reader's own cases: a shell text and the commands it runs. A reader that missed one of these would pass
# the tests' commands unread.
READER_CASES = [
    ('x=$(seq 3); for i in $x; do foo | bar --baz; done', {"seq", "foo", "bar"}),
    ('case "$a" in 1|2) one ;; *) two "$b" ;; esac; three', {"one", "two", "three"}),
    ("trap 'rm -rf \"$w\"' EXIT", {"rm"}),
    ('VAR=1 timeout 5 xclip -o; env A=b strace -f -o t -e trace=x wc -l', {"timeout", "xclip", "env", "strace", "wc"}),
    ('f() { sleep 1; }; f; g=""; [ -n "$g" ] && fail', {"sleep", "fail"}),
    ('read -r a < <(xwininfo -id 1 | awk "{print}") 2>/dev/null', {"xwininfo", "awk"}),
    ('d=${D:-$(sed -n p "$(ls)")}; "$d" --run; $here/own.sh', {"sed", "ls"}),
    ("/usr/bin/python3 - a <<'PY' || exit 1\nimport subprocess\nsubprocess.run(['pdfinfo', 'x'])\nPY\ncut -f1",
     {"/usr/bin/python3", "pdfinfo", "cut"}),
    ('dbus-run-session -- bash -c "xprop -root"; command -v gone; eval "$(xdotool getmouselocation)"',
     {"dbus-run-session", "bash", "xprop", "xdotool"}),
]


def check_reader():
    for text, expected in READER_CASES:
        found = Found()
        scan_shell(text, "a case", found, set())
        for body, where in found.python:
            scan_python(body, where, found, set())
        if set(found.commands) != expected:
            sys.exit(f"FAIL: the reader finds {sorted(found.commands)} in {text!r}, not {sorted(expected)}")


def main():
    check_reader()
    found = Found()
    lib_functions = set()
    shell_files = sorted(set(SOURCE.glob("tests/**/*.sh")) | set(SOURCE.glob("scripts/lib/*.sh")) |
                         {SOURCE / "scripts/test.sh"})
    for path in sorted(SOURCE.glob("scripts/lib/*.sh")) + sorted(SOURCE.glob("tests/support/*.sh")):
        lib_functions |= Script(path.read_text(encoding="utf-8"), str(path)).functions
    for path in shell_files:
        where = str(path.relative_to(SOURCE))
        text = path.read_text(encoding="utf-8")
        interpreter = text.split("\n", 1)[0]
        if interpreter.startswith("#!"):
            for word in interpreter[2:].split()[:2]:
                found.command(word if word != "-" else "", where + " (its interpreter)")
        scan_shell(text, where, found, lib_functions)
    python_files = sorted(set(SOURCE.glob("tests/**/*.py")) | set(SOURCE.glob("scripts/lib/*.py")))
    local_modules = {path.stem for path in python_files}
    for path in python_files:
        found.python.append((path.read_text(encoding="utf-8"), str(path.relative_to(SOURCE))))
    for path in sorted(SOURCE.glob("tests/**/*.cpp")) + sorted(SOURCE.glob("tests/**/*.h")):
        if "windows" not in path.parts:
            scan_cpp(path.read_text(encoding="utf-8"), str(path.relative_to(SOURCE)), found)
    cmake_files = sorted(SOURCE.glob("tests/**/CMakeLists.txt")) + sorted(SOURCE.glob("cmake/**/*.cmake"))
    commands, resolve = cmake_commands(cmake_files)
    for program, where, arguments in commands:
        found.command(program, where)
        if os.path.basename(program) in ("sh", "bash") and len(arguments) > 1 and arguments[0] == "-c":
            shell = re.sub(r"\$\{\w+\}", lambda match: (resolve(match.group(0)) or ["$unknown"])[0],
                           arguments[1].strip('"'))
            scan_shell(shell, where, found, lib_functions)
    done_python = 0
    while done_python < len(found.python):
        text, where = found.python[done_python]
        scan_python(text, where, found, lib_functions)
        done_python += 1
    found.commands.pop("", None)

    # The packages that install-deps.sh installs for the tests, and what they bring.
    listed = subprocess.run(["bash", str(SOURCE / "scripts/install-deps.sh"), "--list", "test"],
                            capture_output=True, text=True, check=True).stdout.split()
    packages, providers = installed_packages()
    missing_listed = [package for package in listed if package not in packages]
    roots = [(package, "install-deps.sh") for package in listed]
    roots += [(package, "the base system") for package, (base, _) in packages.items() if base]
    brought = closure(roots, packages, providers)

    def origin(package):
        chain = [package]
        while brought.get(chain[-1]) not in (None, "install-deps.sh", "the base system") and len(chain) < 12:
            chain.append(brought[chain[-1]])
        return " <- ".join(chain) + f" ({brought.get(chain[-1])})"

    failures = []
    rows = []
    files = {}
    for name in found.commands:
        files[name] = resolve_command(name)
    every_path = sorted({candidate for paths in files.values() for path in paths for candidate in file_candidates(path)})
    owned = owners(every_path) if every_path else {}
    for name in sorted(found.commands):
        where = found.commands[name]
        if not files[name]:
            failures.append(f"{name} (run by {where}) is not installed: no package that install-deps.sh installs "
                            "provides it")
            continue
        verdict = None
        seen_owners = []
        for path in files[name]:
            packages_of = set()
            for candidate in file_candidates(path):
                packages_of |= owned.get(candidate, set())
            seen_owners.append((path, packages_of))
            provided = sorted(package for package in packages_of if package in brought)
            if provided:
                verdict = (path, provided[0])
                break
        if verdict is None:
            described = "; ".join(f"{path} from {', '.join(sorted(p)) or 'no package'}" for path, p in seen_owners)
            failures.append(f"{name} (run by {where}) is not provided by a package that install-deps.sh installs "
                            f"for the tests: {described}")
            continue
        path, package = verdict
        shadow = files[name][0]
        note = f" (here {shadow} comes first on the PATH, from no package)" if shadow != path else ""
        rows.append((name, path, origin(package) + note))
    modules_rows = []
    module_files = {}
    for module in sorted(found.modules):
        if module in local_modules or module in sys.builtin_module_names:
            continue
        spec = subprocess.run(["/usr/bin/python3", "-c",
                               "import importlib.util, sys; s = importlib.util.find_spec(sys.argv[1]); "
                               "print(s.origin if s and s.origin else (list(s.submodule_search_locations)[0] "
                               "if s and s.submodule_search_locations else ''))", module],
                              capture_output=True, text=True).stdout.strip()
        if spec in ("built-in", "frozen"):
            continue
        if not spec:
            failures.append(f"the Python module {module} (imported by {found.modules[module]}) is not installed "
                            "for /usr/bin/python3")
            continue
        module_files[module] = spec
    owned = owners(sorted({c for spec in module_files.values() for c in file_candidates(spec)}))
    for module, spec in module_files.items():
        packages_of = set()
        for candidate in file_candidates(spec):
            packages_of |= owned.get(candidate, set())
        provided = sorted(package for package in packages_of if package in brought)
        if not provided:
            failures.append(f"the Python module {module} (imported by {found.modules[module]}, {spec}) is not "
                            "provided by a package that install-deps.sh installs for the tests: from "
                            f"{', '.join(sorted(packages_of)) or 'no package'}")
        elif module not in sys.stdlib_module_names:
            modules_rows.append((module, spec, origin(provided[0])))

    width = max((len(row[0]) for row in rows + modules_rows), default=0)
    print(f"{len(rows)} commands the tests run, each with its file and the package that brings it:")
    for name, path, chain in rows:
        print(f"  {name:<{width}}  {path}  {chain}")
    print(f"{len(modules_rows)} Python modules the tests import beside the standard library's own:")
    for name, path, chain in modules_rows:
        print(f"  {name:<{width}}  {path}  {chain}")
    for package in missing_listed:
        failures.append(f"{package}, which install-deps.sh installs for the tests, is not installed here: "
                        "run bash scripts/install-deps.sh test")
    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        return 1
    print(f"PASS: all {len(rows)} commands and {len(modules_rows)} modules come from the packages install-deps.sh "
          "installs for the tests")
    return 0


if __name__ == "__main__":
    sys.exit(main())
