#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
"""The build's check of the asyncify list (build-tools/check_asyncify.py) on a small program of
its own, rewritten by binaryen's asyncify as emcc does it and stripped of its names as the page's
program is: a handler shows a box through a helper, the box's loop reaches its dispatcher through
a table, the dispatcher waits in an import, and a second handler waits nowhere. The check passes a list that names the whole way down, also through
a pattern; it fails, naming the function, when a step of the way is left out or when a name on
the list belongs to no function.

Usage: asyncify_list_test.py SCRATCH_DIR WASM_OPT WASM_DIS CHECK_ASYNCIFY.py
"""
import os
import shutil
import subprocess
import sys

PROGRAM = """(module
 (type $step (func))
 (import "env" "wait" (func $wait))
 (table 1 funcref)
 (elem (i32.const 0) $dispatch)
 (func $handler (export "handler") (call $ShowMessage))
 (func $ShowMessage (call $ShowModal))
 (func $ShowModal (call $loop))
 (func $loop (call_indirect (type $step) (i32.const 0)))
 (func $dispatch (call $wait))
 (func $idle (export "idle") (nop))
)
"""
WAY_DOWN = ["handler", "ShowMessage", "ShowModal", "loop", "dispatch"]
# Where the program waits: in the import, and in the loop, whose dispatcher it reaches only
# through the table, as Qt's event loop reaches its dispatcher through a virtual call.
WAITS = ["wait", "loop"]

# The list, then what the check must say: nothing, or each of the lines of its complaint.
CASES = [
    ("the whole way down", WAY_DOWN, []),
    ("a pattern for a step", ["handler", "Show*", "loop", "dispatch"], []),
    ("a helper left out", ["handler", "ShowMessage", "loop", "dispatch"],
     ["ShowMessage calls ShowModal, which can wait, but it is not on the list"]),
    ("the loop left out", ["handler", "ShowMessage", "ShowModal", "dispatch"],
     ["ShowModal calls loop, which can wait, but it is not on the list"]),
    ("a name of no function", WAY_DOWN + ["ShowModal(QMessageBox&)"],
     ['"ShowModal(QMessageBox&)" is on the list but names no function of the program']),
]


def link(folder, wasm_opt, names):
    """The program rewritten for the names, its symbol map, and the program without its names."""
    os.makedirs(folder)
    source, only_list = os.path.join(folder, "program.wat"), os.path.join(folder, "only.txt")
    named, program = os.path.join(folder, "named.wasm"), os.path.join(folder, "program.wasm")
    with open(source, "w", encoding="utf-8") as f:
        f.write(PROGRAM)
    with open(only_list, "w", encoding="utf-8") as f:
        f.write("\n".join(names) + "\n")
    subprocess.run([wasm_opt, source, "--asyncify", "--pass-arg=asyncify-imports@env.wait",
                    f"--pass-arg=asyncify-onlylist@{','.join(names)}", "-g", "-o", named],
                   check=True, capture_output=True)
    symbols = subprocess.run([wasm_opt, named, "--print-function-map"], check=True,
                             capture_output=True, text=True).stdout
    with open(os.path.join(folder, "program.symbols"), "w", encoding="utf-8") as f:
        f.write(symbols)
    subprocess.run([wasm_opt, named, "--strip-debug", "-o", program], check=True)
    return program, os.path.join(folder, "program.symbols"), only_list


def main(scratch, wasm_opt, wasm_dis, check):
    shutil.rmtree(scratch, ignore_errors=True)
    failures = []
    for number, (name, names, complaint) in enumerate(CASES):
        program, symbols, only_list = link(os.path.join(scratch, str(number)), wasm_opt, names)
        result = subprocess.run([sys.executable, check, wasm_dis, program, symbols, only_list, *WAITS],
                                capture_output=True, text=True)
        said = result.stderr.strip()
        if complaint and (result.returncode == 0 or not all(line in said for line in complaint)):
            failures.append(f"{name}: expected the check to fail with {complaint}, "
                            f"it ended with {result.returncode}: {said!r}")
        elif not complaint and result.returncode != 0:
            failures.append(f"{name}: expected the check to pass, it said {said!r}")
        else:
            print(f"{name}: as expected")
    if failures:
        sys.exit("\n".join(failures))


if __name__ == "__main__":
    main(*sys.argv[1:])
