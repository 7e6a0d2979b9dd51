#!/usr/bin/env python3
"""Calls and inclusive instructions of functions in a callgrind output file.

  callgrind_calls.py FILE NAME...

For each NAME (the start of a demangled function name, e.g. 'b2World::Step(')
prints 'NAME<TAB>calls<TAB>inclusive Ir', summed over every call into it from
another function. Works with --toggle-collect: a call into a collected function
is recorded at its caller even when the caller itself is not collected.
"""
import re
import sys

_ids = re.compile(r"\((\d+)\)\s*(.*)$")


def calls_into(path, prefixes):
    names = {}
    totals = {p: [0, 0] for p in prefixes}
    current = None
    pending = None  # (callee, calls) until the cost line of the call

    def name(text):
        m = _ids.match(text.strip())
        if not m:
            return text.strip()
        if m.group(2):
            names[m.group(1)] = m.group(2)
        return names.get(m.group(1), "")

    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("fn="):
                current = name(line[3:])
            elif line.startswith("cfn="):
                pending = (name(line[4:]), 0)
            elif line.startswith("calls=") and pending:
                pending = (pending[0], int(line[6:].split()[0]))
            elif pending and line[:1] and (line[0].isdigit() or line[0] in "+-*"):
                callee, n = pending
                pending = None
                parts = line.split()
                if len(parts) < 2 or callee == current:
                    continue
                for p in prefixes:
                    if callee.startswith(p):
                        totals[p][0] += n
                        totals[p][1] += int(parts[1])
    return totals


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    for p, (n, ir) in calls_into(sys.argv[1], sys.argv[2:]).items():
        print(f"{p}\t{n}\t{ir}")


if __name__ == "__main__":
    main()
