#!/usr/bin/env python3
"""Writes the two large rule bases of the verification goldens into this folder.

RULAYERS.AUB: 1,000 rules in 5 layers; each layer has 100 conclusions, each concluded by 2 rules
of 3 conditions drawn from the conclusions of the layer below (from 300 askables for the first).
RUCHAIN.AUB: a chain of 1,452 rules, each conclusion concluded by one rule.
"""
import random
from pathlib import Path

HERE = Path(__file__).parent


def rule(no, conclusion, conditions):
    names = ",".join(f'"{c}"' for c in conditions)
    return f'rule({no},"{conclusion}",[{names}],1,"0.5")'


def layers():
    pick = random.Random(1)
    lines = ['rem_rule("1,000 rules in 5 layers of 100 conclusions, each concluded by 2 rules '
             'of 3 conditions from the layer below; 300 askables.")']
    below = [f"ask_{i}" for i in range(300)]
    no = 0
    for layer in range(5):
        here = [f"l{layer}_{i}" for i in range(100)]
        for conclusion in here:
            for _ in range(2):
                no += 1
                lines.append(rule(no, conclusion, pick.sample(below, 3)))
        below = here
    return lines


def chain(length=1452):
    lines = [f'rem_rule("A chain of {length:,} rules, each conclusion concluded by one rule.")']
    for i in range(length):
        condition = f"c_{i + 1}" if i + 1 < length else "c_end"
        lines.append(rule(i + 1, f"c_{i}", [condition]))
    return lines


for name, lines in (("RULAYERS.AUB", layers()), ("RUCHAIN.AUB", chain())):
    (HERE / name).write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1250"))
