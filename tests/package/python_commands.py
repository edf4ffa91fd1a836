"""The commands a Python text runs through subprocess (directly, or through a function of its own that hands
subprocess one of its parameters) and the modules it imports."""
import ast
import os
import sys

from shell_commands import scan_shell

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
