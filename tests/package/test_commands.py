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
import os
import re
import subprocess
import sys
from pathlib import Path

from build_commands import cmake_commands, scan_cpp
from debian_packages import closure, file_candidates, installed_packages, owners, resolve_command
from python_commands import scan_python
from shell_commands import Found, Script, scan_shell

SOURCE = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]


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
    commands, resolve = cmake_commands(cmake_files, SOURCE)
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
