#!/usr/bin/env python3
"""The centre of interactable element ID in a --dump-ui read from stdin, as "X Y".

Usage: game --dump-ui ... | ui_centre.py ID WHO   (WHO names the caller in the error)
"""
import json
import sys

element, who = sys.argv[1], sys.argv[2]
for line in sys.stdin:
    try:
        e = json.loads(line)
    except ValueError:
        continue
    if isinstance(e, dict) and e.get("id") == element and e.get("interactable"):
        x, y, w, h = e["rect"]
        print(round(x + w / 2), round(y + h / 2))
        sys.exit(0)
sys.exit(f"{who}: no usable {element} in the dump")
