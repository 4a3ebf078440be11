"""Prints every character of the strings in the JSON files below a folder: the text the game
can show, which the browser build's Japanese font is cut down to."""
import json
import pathlib
import sys


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for item in value.values():
            yield from strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from strings(item)


chars = set()
for path in sorted(pathlib.Path(sys.argv[1]).rglob("*.json")):
    try:
        document = json.loads(path.read_text(encoding="utf-8"))
    except ValueError:
        continue
    for text in strings(document):
        chars.update(text)
sys.stdout.write("".join(sorted(chars)) + "\n")
