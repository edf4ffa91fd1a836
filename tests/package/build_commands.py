"""The commands of the C++ tests (the readers they run) and of the CMake tests (each add_test's command)."""
import os
import re
import shutil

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


def cmake_commands(files, source):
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
        where = str(path.relative_to(source))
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
