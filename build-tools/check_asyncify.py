#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""Checks the linked page program against the list of functions asyncify rewrote for its boxes.

While a box waits, every function on the stack below it is unwound into memory and wound up
again when the box closes. Asyncify rewrites only the functions on its list for that; one left
out makes the page stop ("unreachable") the moment the box opens. The list is written by hand, so
this check reads the program as linked (the code through binaryen's wasm-dis, the names from the
symbol map emcc writes beside it) and fails when the list has gone stale:
  - a name on the list matches no function of the program: renamed by a new Qt or folded into its
    callers, the path it stood for is no longer rewritten;
  - a rewritten function calls, directly, one that can reach a wait and is not rewritten itself
    (a helper put between a handler and the box, or a step a new Qt adds).
The calls the list follows through virtual functions, slots and event callbacks cannot be read
from the code; the page's tests take each of those paths. So a wait is named where the direct
calls end: the import that suspends, and an event loop, whose dispatcher is a virtual call away.

Usage: check_asyncify.py WASM_DIS PROGRAM.wasm PROGRAM.symbols LIST WAIT...
  WASM_DIS is binaryen's disassembler, LIST the file given to -sASYNCIFY_ONLY=@LIST, each WAIT a
  function (or pattern, as on the list) in which the program can wait.
"""
import collections
import fnmatch
import re
import subprocess
import sys

FUNCTION = re.compile(r'^ \(func \$([^\s()]+)')
IMPORT = re.compile(r'^ \(import "[^"]*" "([^"]*)" \(func \$([^\s()]+)')
EXPORT = re.compile(r'^ \(export "([^"]*)" \(func \$([^\s()]+)\)\)')
CALL = re.compile(r'\(call \$([^\s()]+)')
GLOBAL_GET = re.compile(r'\(global\.get \$([^\s()]+)\)')
ESCAPE = re.compile(r'\\([0-9a-f]{2})')


def read_program(wasm_dis, wasm):
    """The direct calls of each function, the globals each reads, imports and exports by name;
    functions by their index, as the symbol map counts them: imports first."""
    calls = collections.defaultdict(set)
    reads = collections.defaultdict(set)
    imports, exports = {}, {}
    text = subprocess.run([wasm_dis, wasm], check=True, capture_output=True, text=True,
                          errors='replace').stdout
    # wasm-dis names imported functions fimport$<index> and the others $<index among them>.
    index = lambda name: (int(name.removeprefix('fimport$')) if name.startswith('fimport$')
                          else int(name) + len(imports))
    function = None
    for line in text.splitlines():
        if match := FUNCTION.match(line):
            function = index(match[1])
            calls[function] = set()
        elif match := IMPORT.match(line):
            imports[match[1]] = index(match[2])
        elif match := EXPORT.match(line):
            exports[match[1]] = index(match[2])
        elif function is not None:
            calls[function].update(map(index, CALL.findall(line)))
            reads[function].update(GLOBAL_GET.findall(line))
    return calls, reads, imports, exports


def read_names(symbols):
    """The program's own name of each function by its index; the map writes bytes other than
    letters, digits and a few signs as backslash and two hex digits."""
    names = {}
    with open(symbols, encoding='utf-8') as lines:
        for line in lines:
            index, _, name = line.rstrip('\n').partition(':')
            names[int(index)] = ESCAPE.sub(lambda match: chr(int(match[1], 16)), name)
    return names


def read_list(path):
    with open(path, encoding='utf-8') as lines:
        return [line.strip() for line in lines if line.strip()]


def matches(name, pattern):
    # Binaryen's patterns: '*' stands for any text, everything else for itself ('[' included).
    return fnmatch.fnmatchcase(name, pattern.replace('[', '[[]'))


def main(wasm_dis, wasm, symbols, only_list, *waits):
    calls, reads, imports, exports = read_program(wasm_dis, wasm)
    names = read_names(symbols)
    name = lambda function: names.get(function, f'function {function}')

    # Asyncify keeps its state in one global, which its exported getter returns and every
    # rewritten function reads.
    state = reads[exports['asyncify_get_state']]
    if len(state) != 1:
        sys.exit(f'check_asyncify: no asyncify state found in {wasm}; was it linked with ASYNCIFY?')
    rewritten = {function for function in calls if reads[function] & state} - {
        exports[export] for export in exports if export.startswith('asyncify_')}

    # Everything that reaches a wait by direct calls.
    callers = collections.defaultdict(set)
    for caller, callees in calls.items():
        for callee in callees:
            callers[callee].add(caller)
    pending = [function for function in names
               if any(matches(name(function), wait) for wait in waits)]
    reaching = set(pending)
    while pending:
        for caller in callers[pending.pop()] - reaching:
            reaching.add(caller)
            pending.append(caller)

    faults = []
    every_name = [name(function) for function in calls]
    for pattern in read_list(only_list):
        if not any(matches(each, pattern) for each in every_name):
            faults.append(f'"{pattern}" is on the list but names no function of the program')
    for function in sorted(rewritten, key=name):
        for callee in sorted(calls[function] & reaching - rewritten - set(imports.values()), key=name):
            faults.append(f'{name(function)} calls {name(callee)}, which can wait, but it is not '
                          'on the list')
    if faults:
        sys.exit(f'check_asyncify: the list {only_list} does not fit {wasm}:\n  ' +
                 '\n  '.join(faults))


if __name__ == '__main__':
    main(*sys.argv[1:])
