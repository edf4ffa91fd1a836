"""Where a command comes from: its file on the PATH, the package dpkg says owns it, and the packages that
installing a list of them brings, as Debian's dependencies installed here say."""
import os
import subprocess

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
