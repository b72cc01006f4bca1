#!/usr/bin/env python3
"""Writes the inputs of compare_tohtml.sh: a 1 MB RTF file using every format the conversion keeps
(fonts, sizes, colours, bold, italic, underline, alignment, indents) and a 1 MB text file."""
import random
import sys

out = sys.argv[1] if len(sys.argv) > 1 else "."
rnd = random.Random(7)
words = ("script side kode html tekst dokument linje afsnit farve skrift stor lille fed "
         "kursiv understreget venstre midte højre indryk æble grød").split()

head = ("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}{\\f2 Georgia;}"
        "{\\f3 Times New Roman;}}{\\colortbl;\\red0\\green0\\blue0;\\red200\\green0\\blue0;"
        "\\red0\\green120\\blue0;\\red0\\green0\\blue220;}\n")
parts = [head]
size = len(head)
aligns = ["\\ql", "\\qc", "\\qr", "\\qj"]
while size < 1_000_000:
    para = ["\\pard", rnd.choice(aligns), "\\li%d\\fi%d " % (rnd.choice([0, 0, 360, 720]), rnd.choice([0, 0, 180]))]
    para.append("\\f%d\\fs%d\\cf%d " % (rnd.randrange(4), rnd.choice([20, 24, 28, 21]), rnd.randrange(5)))
    for _ in range(rnd.randrange(6, 30)):
        w = rnd.choice(words).replace("æ", "\\'e6").replace("ø", "\\'f8").replace("å", "\\'e5")
        r = rnd.random()
        if r < 0.1:
            para.append("\\b %s\\b0  " % w)
        elif r < 0.2:
            para.append("\\i %s\\i0  " % w)
        elif r < 0.28:
            para.append("\\ul %s\\ulnone  " % w)
        elif r < 0.33:
            para.append("{\\cf%d\\fs%d %s} " % (rnd.randrange(5), rnd.choice([18, 32]), w))
        else:
            para.append(w + " ")
    para.append("\\par\n")
    s = "".join(para)
    parts.append(s)
    size += len(s)
parts.append("}\n")
with open(f"{out}/bench.rtf", "w", encoding="latin-1") as f:
    f.write("".join(parts))

lines = []
size = 0
while size < 1_000_000:
    n = rnd.randrange(0, 14)
    line = "    " * rnd.randrange(0, 3) + " ".join(rnd.choice(words) for _ in range(n))
    if rnd.random() < 0.05:
        line += " If a<b & c>d Then"
    lines.append(line)
    size += len(line.encode("utf-8")) + 1
with open(f"{out}/bench.txt", "w", encoding="utf-8") as f:
    f.write("\n".join(lines) + "\n")
