"""What the language-file writer scripts share: the bytes of the C string
literals in a built-in text table, and the rewrite of a .lng file that puts
one id range's texts in and keeps every other id's line, sorted by id, with
CR LF line ends and exact CP1252 bytes.

A writer imports it with
    sys.path.insert(0, os.path.join(<repository root>, "scripts"))
    import language_files
"""
import os
import re

# {id, "text"} entries of a table; adjacent literals ("Fl\xE4" "chen") make
# one text.
ENTRY = re.compile(r'\{(\d+), ((?:"(?:[^"\\]|\\.)*"\s*)+)\}')


def c_literal_bytes(literal_run):
    """The bytes of adjacent C string literals such as '"Fl\\xE4" "chen"'."""
    out = bytearray()
    for part in re.findall(r'"((?:[^"\\]|\\.)*)"', literal_run):
        i = 0
        while i < len(part):
            c = part[i]
            if c == "\\":
                nxt = part[i + 1]
                if nxt == "x":
                    j = i + 2
                    while j < len(part) and part[j] in "0123456789abcdefABCDEF":
                        j += 1
                    out.append(int(part[i + 2:j], 16))
                    i = j
                    continue
                out.extend({"\\": b"\\", '"': b'"', "n": b"\n", "t": b"\t"}[nxt])
                i += 2
                continue
            out.extend(c.encode("ascii"))
            i += 1
    return bytes(out)


def table_entries(path):
    """(id, bytes) for each {id, "text"} entry of the C++ source at `path`."""
    source = open(path, encoding="ascii").read()
    return [(int(m.group(1)), c_literal_bytes(m.group(2))) for m in ENTRY.finditer(source)]


def read_lines(path):
    """id -> bytes of every `id<TAB>text` line of the .lng file at `path`."""
    lines = {}
    if os.path.exists(path):
        for raw in open(path, "rb").read().split(b"\n"):
            raw = raw.rstrip(b"\r")
            if b"\t" not in raw:
                continue
            key, text = raw.split(b"\t", 1)
            if key.isdigit():
                lines[int(key)] = text
    return lines


def copy_range(path, source, first, last):
    """Puts the file's texts of ids source + 1 .. source + (last - first + 1)
    into ids first .. last of the same file, for an editor that shows another
    editor's table slot for slot. Returns how many texts were copied."""
    count = last - first + 1
    texts = {key - source + first - 1: text for key, text in read_lines(path).items()
             if source < key <= source + count}
    rewrite(path, texts, first, last)
    return len(texts)


def rewrite(path, texts, first, last):
    """Puts `texts` (id -> bytes) into the .lng file at `path`, dropping its
    other lines of ids `first` to `last` and keeping every other id's line."""
    lines = {key: text for key, text in read_lines(path).items() if not first <= key <= last}
    lines.update(texts)
    with open(path, "wb") as out:
        for key in sorted(lines):
            out.write(str(key).encode("ascii") + b"\t" + lines[key] + b"\r\n")
